/*
 * Burns heroes and monsters that touch the trigger, with a minimum gap between burns. Enter and
 * stay events both go to ApplyDamage, which picks the branch by tag, checks the gap, deals damage,
 * shows the number and calls Splash. The time of the last burn is kept on the creature, not here,
 * so several pools would share one gap.
 */
#include "game/story/HydraWaterDamageTrigger.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/CombatLog.h"
#include "game/hud/FloatingText.h"
#include "game/hud/MyUI.h"
#include "game/monsters/DamageImpactType.h"
#include "game/monsters/Monster.h"
#include "game/story/HeroDrippingHydraVomit.h"
#include "game/story/Hydra.h"
#include "game/story/HydraVomitExplosion.h"

namespace game {
namespace {

// Burnt at 10.0 s, a creature can be burnt again from 10.8 s. Leaving and coming back does not
// reset the wait.
bool Rested(const Creature& creature) {
  return engine::Time::time() >=
         creature.timeLastHitByHydraWater + HydraWaterDamageTrigger::kBurnInterval;
}

}  // namespace

void HydraWaterDamageTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  ApplyDamage(other);
}

void HydraWaterDamageTrigger::OnTriggerStay2D(engine::Collider2D& other) {
  ApplyDamage(other);
}

// Without a prefab the burn has no splash but still hurts. The splash goes to the hero's own level
// creator when there is one, otherwise to the global one.
void HydraWaterDamageTrigger::Splash(engine::Vector3 at, Hero* h) {
  if (!explosionPrefab) return;
  engine::GameObject* splash =
      engine::Instantiate(explosionPrefab.get(), at, engine::Quaternion::identity());
  LevelCreator* rooms = h && h->levelCreator ? h->levelCreator.get() : LevelCreator::Global.get();
  if (rooms) rooms->AddToCurrentLevel(splash);
  if (auto* burst = splash->GetComponent<HydraVomitExplosion>()) burst->Init(h);
}

void HydraWaterDamageTrigger::ApplyDamage(engine::Collider2D& collider) {
  engine::GameObject* go = collider.gameObject();
  const engine::Vector3 at = collider.transform()->position();
  if (go->CompareTag(tags::kHero)) {
    auto* h = go->GetComponent<Hero>();
    if (!h) return;
    // Kept even when no burn follows, since the monster branch uses this hero for its floating
    // text and splash.
    hero = h;
    if (!h->isAlive || !Rested(*h)) return;
    const int dealt = h->DealDamage(damage, ElementType::Acid);
    FloatingText::CreateFloatingText(at, FloatingText::FormatDamageForText(dealt),
                                     engine::Color::white(), FloatingText::HeroTookDamageFontSize,
                                     h);
    if (h->drippingHydraVomit) h->drippingHydraVomit->StartDripping();
    // Stay events keep arriving while the hero is in the pool; without this stamp each of them
    // could burn.
    h->timeLastHitByHydraWater = engine::Time::time();
    Splash(at, h);
    if (CombatLog* log = h->ui && h->ui->combatLog ? h->ui->combatLog.get() : nullptr) {
      std::string line = LanguageManager::GetString("Combat_HydraCesspoolCorrodedYouForXDamage");
      line = ReplaceAll(std::move(line), "%COLOR_ON%",
                        std::string("<color=") + Hydra::fontColor + ">");
      line = ReplaceAll(std::move(line), "%COLOR_OFF%", "</color>");
      line = ReplaceAll(std::move(line), "%COLOR_FF%", "</color>");
      line = ReplaceAll(std::move(line), "%NUMBER%", std::to_string(dealt));
      log->AddEntry(line);
    }
  } else if (go->CompareTag(tags::kMonster)) {
    auto* monster = go->GetComponent<Monster>();
    if (!monster || !monster->isAlive || !Rested(*monster)) return;
    monster->DealDamage(damage, DamageImpactType::Explosion, gameObject(), false, nullptr);
    // A monster may be burnt before a hero has touched the pool, so one is looked up.
    if (!hero) hero = Hero::GetHero();
    // Shows the configured damage, whereas the hero branch shows what DealDamage returned.
    FloatingText::CreateFloatingText(at, FloatingText::FormatDamageForText(damage),
                                     engine::Color::white(), FloatingText::DamageDealtFontSize,
                                     hero.get());
    monster->timeLastHitByHydraWater = engine::Time::time();
    Splash(at, hero.get());
  }
}

void HydraWaterDamageTrigger::DumpFields(engine::Fields& fields) const {
  fields.Add("damage", damage);
}

}  // namespace game
