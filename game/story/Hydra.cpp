/*
 * Handles one hydra's target, its damage look and its death. While it lives, Update may change the
 * shared hero reference, which the rest of the class uses for the target, combat log and rewards.
 * Slay settles this hydra's own drops first, then takes the body apart, and pays the lair's reward
 * only if the manager reports no hydra alive. Dismantle must silence the scripts before it throws
 * the pieces, since both work on the same child objects.
 */
#include "game/story/Hydra.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameInfo.h"
#include "game/core/Layers.h"
#include "game/core/ParticleManager.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/saves/SettingsManager.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/hud/CombatLog.h"
#include "game/hud/MyUI.h"
#include "game/monsters/CreatureHealthBar.h"
#include "game/progression/Punisher.h"
#include "game/story/HydraBodyBase.h"
#include "game/story/HydraHead.h"
#include "game/story/HydraHeadFlinch.h"
#include "game/story/HydraHeadMover.h"
#include "game/story/HydraJaw.h"
#include "game/story/HydraManager.h"
#include "game/story/HydraNostril.h"

namespace game {
namespace {

// Varies the death cry by up to a tenth either way.
constexpr float kDeathPitchMin = 0.9f;
constexpr float kDeathPitchMax = 1.1f;
// The pieces of a slain hydra fly loose.
constexpr float kPieceMass = 2.0f;
constexpr float kPieceAngularDrag = 0.15f;
constexpr float kPieceForceX = 500.0f;
constexpr float kPieceForceYMin = 300.0f;
constexpr float kPieceForceYMax = 500.0f;
constexpr float kPieceTorque = 90.0f;
constexpr int kSmokeParticles = 30;
constexpr int kSparkParticles = 45;
// The integer upper bounds are exclusive: a spout emits 30 to 50 particles and a vomit burst 55 to
// 75.
constexpr int kSpoutMin = 30;
constexpr int kSpoutMaxExclusive = 51;
constexpr int kVomitBurstMin = 55;
constexpr int kVomitBurstMaxExclusive = 76;

// Missing settings count as blood not allowed.
bool BloodIsAllowed() {
  return SettingsManager::Global && SettingsManager::Global->savedSettings.allowBlood;
}

CombatLog* CombatLogOf(const Hero* h) {
  return h && h->ui && h->ui->combatLog ? h->ui->combatLog.get() : nullptr;
}

// The localized text marks its coloured part with two placeholders, which become rich-text tags
// here; text without them passes unchanged.
std::string Coloured(std::string text) {
  text = ReplaceAll(std::move(text), "%COLOR_ON%", std::string("<color=") + Hydra::fontColor + ">");
  return ReplaceAll(std::move(text), "%COLOR_OFF%", "</color>");
}

void EmitAt(engine::ParticleSystem* ps, engine::Vector3 at, int count) {
  if (!ps) return;
  ps->transform()->SetPosition(at);
  ps->Emit(count);
}

void TintSplat(engine::GameObject* splat, engine::Color color) {
  if (auto* look = splat ? splat->GetComponent<engine::SpriteRenderer>() : nullptr) {
    look->SetColor(color);
  }
}

}  // namespace

void Hydra::Start() {
  gameObject()->SetName(LanguageManager::GetString("Character_Hydra"));
  const Hero* h = hero.get();
  const bool twiceAsFast =
      h && h->ui && h->ui->punisher && h->ui->punisher->finalPunishments.EnemiesAttackTwiceAsFast();
  attackSpeed = twiceAsFast ? kTwiceAsFastAttackSpeed : 1.0f;
}

void Hydra::Update() {
  // In co-op the hydras turn to the living hero farthest right, the one nearest the pool.
  const GameInfo* game =
      hero && hero->ui && hero->ui->gameInfo ? hero->ui->gameInfo.get() : GameInfo::global.get();
  // With a single hero the target set at the start stays.
  if (!game || game->heroes.size() < 2) return;
  Hero* pick = nullptr;
  for (const engine::Ref<Hero>& each : game->heroes) {
    if (!each || !each->isAlive) continue;
    // The strict comparison keeps the earlier hero in the list on a tie. If nobody is alive, pick
    // stays null and the old target remains.
    if (!pick || each->transform()->position().x > pick->transform()->position().x) {
      pick = each.get();
    }
  }
  if (pick) hero = pick;
}

// Stage 0 is for untouched health alone: losing a single point already leaves it. The stage is
// used as an index into the sprite lists, so it must stay in step with their order.
int Hydra::BloodStage() const {
  if (health == maxHealth) return 0;
  // Both sides are cast because integer division would give 0 for any health below the maximum.
  const float fraction = static_cast<float>(health) / static_cast<float>(maxHealth);
  if (fraction >= kStageOneFraction) return 1;
  if (fraction >= kStageTwoFraction) return 2;
  return 3;
}

void Hydra::UpdateSpritesForBlood() {
  if (!BloodIsAllowed()) return;
  const auto stage = static_cast<size_t>(BloodStage());
  // A list too short for the stage leaves the current sprite in place.
  if (head && stage < headSprites.size()) {
    if (auto* look = head->GetComponent<engine::SpriteRenderer>())
      look->SetSprite(headSprites[stage]);
  }
  if (stage < bodySprites.size()) {
    for (const engine::Ref<engine::SpriteRenderer>& look : bodySpriteRenderers) {
      if (look) look->SetSprite(bodySprites[stage]);
    }
  }
}

void Hydra::Slay() {
  Boss::Slay();
  Hero* h = hero.get();
  if (CombatLog* log = CombatLogOf(h)) {
    log->AddEntryWithTextures(Coloured(LanguageManager::GetString("Hydra_YouDestroyedHydraHead")),
                              log->skullTexture, {}, {});
  }
  if (h && h->stats) ++h->stats->enemiesSlain;
  isAlive = false;
  if (healthBar) engine::Object::Destroy(healthBar->gameObject());

  // Taken before Dismantle sends the head flying, so coins and hearts drop where it died. Without
  // a head the hydra's own position serves.
  const engine::Vector3 headAt = head ? head->transform()->position() : transform()->position();
  if (head && head->deathSound) {
    head->deathSound->SetPitch(engine::Random::Range(kDeathPitchMin, kDeathPitchMax));
    if (VolumeManager::Global) VolumeManager::Global->PlaySoundEffect(head->deathSound.get());
  }
  DropDeathCoins(headAt);
  DropDeathHearts(headAt, kDeathHearts);
  GameInfo* game = h && h->ui && h->ui->gameInfo ? h->ui->gameInfo.get() : GameInfo::global.get();
  if (game) game->ExecuteHealthOnKillForAllHeroes();

  Dismantle();

  // Asked only after isAlive has been cleared above. With no manager this hydra counts as the last
  // one and the reward is paid.
  const HydraManager* manager = HydraManager::Find();
  if (manager && manager->HydrasAreAlive()) return;
  PayTheLairsReward();
}

// The chests and souls don't depend on a hero; the log entry, the event count and the achievement
// are skipped without one.
void Hydra::PayTheLairsReward() {
  OpenTreasureChests();
  Hero* h = hero.get();
  if (CombatLog* log = CombatLogOf(h)) {
    log->AddEntry(LanguageManager::GetString("Hydra_TheHydraHasBeenSlain"));
  }
  if (h) ++h->eventsCompleted;
  GiveDeathSouls(transform()->position());
  if (h && h->CanSubmitAchievements() && h->ui && h->ui->achievementHelper) {
    h->ui->achievementHelper->SendMessage("HydraSlain");
  }
}

// Works in passes over the children: joints, then scripts, then bodies, then particle systems. The
// scripts go before the bodies so that none of them keeps steering a piece that has been thrown.
void Hydra::Dismantle() {
  engine::GameObject* root = gameObject();
  for (auto* joint : root->GetComponentsInChildren<engine::HingeJoint2D>())
    joint->SetEnabled(false);
  for (HydraHead* each : root->GetComponentsInChildren<HydraHead>()) {
    // Disabling a component doesn't cancel its pending Invokes, so both calls are needed here and
    // in the loops below.
    each->CancelInvoke();
    each->SetEnabled(false);
    for (const engine::Ref<HydraHeadMover>& mover : each->headMovers) {
      if (!mover) continue;
      mover->CancelInvoke();
      mover->SetEnabled(false);
    }
    // The jaw's sprite is hung on the hydra's root, so it no longer follows the part it was
    // attached to.
    if (each->jaw && each->jaw->sr) each->jaw->sr->transform()->SetParent(transform());
  }
  for (auto* flinch : root->GetComponentsInChildren<HydraHeadFlinch>()) {
    flinch->CancelInvoke();
    flinch->SetEnabled(false);
  }
  for (auto* base : root->GetComponentsInChildren<HydraBodyBase>()) {
    base->CancelInvoke();
    base->SetEnabled(false);
  }
  for (auto* nostril : root->GetComponentsInChildren<HydraNostril>()) {
    nostril->CancelInvoke();
    nostril->SetEnabled(false);
    if (auto* ps = nostril->GetComponent<engine::ParticleSystem>()) ps->emission().enabled = false;
  }

  const bool blood = BloodIsAllowed();
  ParticleManager* effects = ParticleManager::Global.get();
  for (auto* body : root->GetComponentsInChildren<engine::Rigidbody2D>()) {
    engine::GameObject* piece = body->gameObject();
    const engine::Vector3 at = piece->transform()->position();
    // With blood, each body becomes loose debris; without it, each vanishes in smoke and sparks.
    if (blood) {
      piece->SetTag(tags::kGib);
      piece->SetLayer(layers::kDebris);
      // Made dynamic before the push, as forces don't move a kinematic or static body.
      body->SetBodyType(engine::RigidbodyType2D::Dynamic);
      body->SetMass(kPieceMass);
      body->SetAngularDrag(kPieceAngularDrag);
      // The sideways force goes either way but the vertical one is always positive, so every piece
      // is thrown upward.
      body->AddForce({engine::Random::Range(-kPieceForceX, kPieceForceX),
                      engine::Random::Range(kPieceForceYMin, kPieceForceYMax)});
      body->AddTorque(engine::Random::Range(-kPieceTorque, kPieceTorque));
    } else {
      if (effects) {
        EmitAt(effects->smokePuffs.get(), at, kSmokeParticles);
        EmitAt(effects->familyFriendlyHitSparks.get(), at, kSparkParticles);
      }
      piece->SetActive(false);
    }
  }

  PrefabMaster* prefabs = PrefabMaster::GetPrefabMaster();
  for (auto* ps : root->GetComponentsInChildren<engine::ParticleSystem>()) {
    const std::string& name = ps->gameObject()->name();
    // The spouts are recognised by object name, so renaming them in the prefab would have them
    // switched off like the other emitters.
    if (name == "BloodSpoutA" || name == "BloodSpoutB") {
      const engine::Vector3 at = ps->transform()->position();
      ps->Play();
      ps->Emit(engine::Random::Range(kSpoutMin, kSpoutMaxExclusive));
      EmitAt(vomitExplosion.get(), at,
             engine::Random::Range(kVomitBurstMin, kVomitBurstMaxExclusive));
      if (prefabs) TintSplat(prefabs->CreateBloodSplat(at), bloodColor);
    } else if (ps != vomitExplosion.get() && ps != bloodSplash.get()) {
      ps->emission().enabled = false;
    }
  }
}

void Hydra::DumpFields(engine::Fields& fields) const {
  Boss::DumpFields(fields);
  fields.Add("number", number);
  fields.Add("baseDamage", baseDamage);
  // An empty string stands for no target.
  fields.Add("target", hero ? hero->gameObject()->name() : std::string());
  fields.Add("bloodStage", BloodStage());
  fields.Add("attackSpeed", attackSpeed);
}

}  // namespace game
