/*
 * Turns a hit on one body part into damage to the whole boss. Health and the alive flag live on
 * the boss, so its parts share them, and a hit on any part can bring on the halfway globe or Slay.
 * The flinch and crit arguments have no effect in this shared step.
 */
#include "game/story/BossBody.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ParticleManager.h"
#include "game/core/PrefabMaster.h"
#include "game/core/gore/SpriteHitFlasher.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/SettingsManager.h"
#include "game/hud/FloatingText.h"
#include "game/story/Boss.h"
#include "game/story/BossBodyOnFire.h"

namespace game {
namespace {

// Without a settings manager blood counts as not allowed, and the sparks are used.
bool BloodIsAllowed() {
  return SettingsManager::Global && SettingsManager::Global->savedSettings.allowBlood;
}

// Blood tinted the boss's own colour where blood is allowed, family-friendly sparks else.
void ShowHitEffect(const Boss& boss, engine::Vector3 at) {
  if (BloodIsAllowed()) {
    PrefabMaster* prefabs = PrefabMaster::GetPrefabMaster();
    engine::GameObject* splat = prefabs ? prefabs->CreateBloodSplat(at) : nullptr;
    if (auto* look = splat ? splat->GetComponent<engine::SpriteRenderer>() : nullptr) {
      look->SetColor(boss.bloodColor);
    }
    // Returns even when no splat could be made, so sparks never stand in for blood.
    return;
  }
  ParticleManager* particles = ParticleManager::Global.get();
  if (!particles || !particles->familyFriendlyHitSparks) return;
  engine::ParticleSystem& sparks = *particles->familyFriendlyHitSparks;
  // One shared spark system serves the hits, so it is moved to the spot before it emits.
  sparks.transform()->SetPosition(at);
  sparks.Emit(BossBody::kHitSparks);
}

}  // namespace

void BossBody::DealDamageAndStuff(int amount, engine::Vector3 positionHit, bool /*flinch*/,
                                  bool /*isCrit*/) {
  Boss* owner = boss.get();
  // Turns away hits on a dead boss, which keeps a later hit from running Slay again.
  if (!owner || !owner->isAlive) return;
  ShowHitEffect(*owner, positionHit);
  if (auto* flasher = owner->GetComponent<SpriteHitFlasher>()) flasher->FlashSprites();
  owner->health -= amount;
  // The globe comes before the death test, so that a blow that kills from full health
  // still drops it.
  const bool dies = owner->health <= 0;
  if (dies) owner->health = 0;
  owner->DropHalfwayHealthGlobeIfNeeded();
  if (dies) {
    // Cleared before Slay, so a hit caused from within Slay is already ignored.
    owner->isAlive = false;
    owner->Slay();
  }
  const engine::Vector3 numberAt = owner->floatingTextSpawnPoint
                                       ? owner->floatingTextSpawnPoint->transform()->position()
                                       : positionHit;
  // Shows the full blow and not the health actually lost: 20 damage against 5 health is passed on
  // as 20.
  FloatingText::CreateFloatingText(numberAt, FloatingText::FormatDamageForText(amount),
                                   engine::Color::white(), FloatingText::DamageDealtFontSize,
                                   owner->hero.get());
}

void BossBody::DumpFields(engine::Fields& fields) const {
  fields.Add("boss", boss ? boss->gameObject()->name() : std::string());
  // Tells whether this part can burn at all, not whether it is alight now.
  fields.Add("burns", onFire.get() != nullptr);
}

}  // namespace game
