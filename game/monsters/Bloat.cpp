#include "game/monsters/Bloat.h"

#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/core/Hero.h"
#include "game/core/HeroBuffs.h"
#include "game/core/HeroIsStunned.h"
#include "game/core/LanguageManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/FloatingText.h"
#include "game/items/Shield.h"
#include "game/monsters/DamageImpactType.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterAlwaysFacesHero.h"
#include "game/monsters/MonsterIsPatrolling.h"

namespace game {

void Bloat::Init(Hero* newHero) {
  hero = newHero;
  if (Monster* monster = GetComponent<Monster>()) {
    monster->SetUpForKind("Character_Bloat", newHero, &LevelCreator::bloatStats);
  }
  attackSpeed = Monster::AttackSpeedFor(newHero);
}

void Bloat::Reset() {
  state = BloatState::Patrolling;
  canSeeHero = false;
  if (auto* facing = GetComponent<MonsterAlwaysFacesHero>()) facing->SetEnabled(false);
  if (auto* patrol = GetComponent<MonsterIsPatrolling>()) patrol->SetEnabled(true);
}

void Bloat::ResetDaggerTransform() {}

void Bloat::Slay() {
  if (Monster* monster = GetComponent<Monster>()) monster->Slay(DamageImpactType::Explosion);
}

void Bloat::StunHero(Hero* heroToStun) {
  if (!heroToStun || !heroToStun->CanTakeDamage()) return;
  if (heroToStun->buffs && heroToStun->buffs->antiStunPotionEnabled) return;
  if (auto* stun = heroToStun->GetComponent<HeroIsStunned>()) {
    stun->Stun(engine::Random::Range(kMinHeroStunSeconds, kMaxHeroStunSeconds));
  }
  FloatingText::CreateFloatingText(
      heroToStun->transform()->position(), LanguageManager::GetString("Combat_Stunned"),
      FloatingText::OgreBottleColor, FloatingText::StunnedFontSize, heroToStun);
  if (heroToStun->shield) heroToStun->shield->LowerShield(true);
}

const engine::MethodTable& Bloat::Methods() const {
  static const engine::MethodTable t(engine::Behaviour::Methods(),
                                     {engine::Method("Slay", &Bloat::Slay)});
  return t;
}

}  // namespace game
