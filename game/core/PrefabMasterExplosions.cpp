/*
 * Applies one explosion to a list of colliders that the caller has already found. The entry method
 * turns the producer object into a kind, packs that kind with the damage and flags into one
 * record, then walks the colliders and picks an effect by the layer of each object. Monsters and
 * heroes go through helpers that handle damage, floating text, combat log lines and the physical
 * push, while loot, bombs, shields and missiles are dealt with inside the walk. The kind is worked
 * out once, before the walk, because the helpers choose push strength, wording and special effects
 * from it.
 */
#include "game/core/PrefabMaster.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/ElementType.h"
#include "game/core/Tags.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/saves/PrefKeys.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/dungeon/Bomb.h"
#include "game/hud/CombatLog.h"
#include "game/hud/FloatingText.h"
#include "game/hud/MyUI.h"
#include "game/items/BaseballGrenade.h"
#include "game/items/RocketLauncher.h"
#include "game/items/RocketLauncherRocket.h"
#include "game/items/Shield.h"
#include "game/monsters/Bloat.h"
#include "game/monsters/Conductor.h"
#include "game/monsters/DamageImpactType.h"
#include "game/monsters/FireMage.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterIsStunned.h"
#include "game/monsters/MonsterType.h"

namespace game {

// ---- Explosions ---------------------------------------------------------------------------

namespace {

constexpr float kGrenadeMinPush = 1.3f;
constexpr float kGrenadeMaxPush = 1.6f;
constexpr float kHeavyBlastPush = 1.5f;
constexpr int kLightningSparks = 18;
constexpr float kCritFontFactor = 1.25f;
constexpr float kChainBloatDelay = 0.3f;
constexpr float kMonsterMinPushX = 80.0f;
constexpr float kMonsterMaxPushX = 120.0f;
constexpr float kMonsterMinLift = 110.0f;
constexpr float kMonsterMaxLift = 130.0f;
constexpr float kHeroLift = 100.0f;
constexpr float kRocketHealthCap = 0.333f;
constexpr float kLightningBlockMinPitch = 0.9f;
constexpr float kLightningBlockMaxPitch = 1.1f;

// The kind selects the push factor, the log wording and the special rules for bloats, rockets,
// grenades and lightning. Plain is the fallback: it pushes with factor 1 and writes no log line.
// LevelUpSoul differs from Plain in its stronger push alone.
enum class ExplosionKind { Plain, Bloat, Grenade, Lightning, Rocket, FlameBall, LevelUpSoul };

// Tests run in order and the first match wins. A producer tagged as a monster counts as Bloat only
// if its Monster component says so; other monsters fall through the remaining tests and normally
// end as Plain. The soul explosion is recognised by object name, so renaming that object would
// turn its blast into a Plain one.
ExplosionKind KindOfProducer(engine::GameObject* producer) {
  if (!producer) return ExplosionKind::Plain;
  if (producer->CompareTag(tags::kMonster)) {
    const auto* monster = producer->GetComponent<Monster>();
    if (monster && monster->monsterType == MonsterType::Bloat) return ExplosionKind::Bloat;
  }
  if (producer->CompareTag(tags::kBaseballGrenade)) return ExplosionKind::Grenade;
  if (producer->CompareTag(tags::kLightningBoltGroup)) return ExplosionKind::Lightning;
  if (producer->CompareTag(tags::kRocketLauncherRocket)) return ExplosionKind::Rocket;
  if (producer->CompareTag(tags::kFireMageFlameBall)) return ExplosionKind::FlameBall;
  if (producer->name() == "LevelUpSoulExplosion") return ExplosionKind::LevelUpSoul;
  return ExplosionKind::Plain;
}

// Everything one call needs about its explosion.
struct Blast {
  engine::GameObject* producer = nullptr;
  engine::Vector3 origin;
  ExplosionKind kind = ExplosionKind::Plain;
  int damage = 0;
  Hero* hero = nullptr;
  bool isCrit = false;
  bool isCold = false;
  bool causesFire = false;
};

std::string ColorOn(const char* color) {
  return std::string("<color=") + color + ">";
}

// The localised text with its colour switches set.
std::string ColouredText(const char* stringID, const char* color) {
  // Both switches are replaced, so the part of the translation between them ends up as
  // <color=...>part</color>. A translation without the switches comes back uncoloured.
  std::string text = LanguageManager::GetString(stringID);
  text = ReplaceAll(std::move(text), "%COLOR_ON%", ColorOn(color));
  return ReplaceAll(std::move(text), "%COLOR_OFF%", "</color>");
}

// Null when the hero or its UI is absent; callers test the result and skip logging, so an
// explosion without a hero still does its damage.
CombatLog* LogOf(const Hero* hero) {
  return hero && hero->ui ? hero->ui->combatLog.get() : nullptr;
}

VolumeManager* VolumeOf(const Hero* hero) {
  return hero && hero->ui ? hero->ui->vm.get() : nullptr;
}

// Prefers the creature's own text anchor and falls back to the position of the collider that was
// hit.
engine::Vector3 TextSpot(const Creature& creature, const engine::Collider2D& collider) {
  if (creature.floatingTextSpawnPoint)
    return creature.floatingTextSpawnPoint->transform()->position();
  return collider.transform()->position();
}

// The push factor; drawn (and the sparks shown) for every entry, handled or not.
float PushFactor(const Blast& blast, const engine::Collider2D& collider) {
  switch (blast.kind) {
    case ExplosionKind::Grenade:
      // A new factor is drawn for each collider, so two objects hit by the same grenade usually
      // fly with different strength.
      return engine::Random::Range(kGrenadeMinPush, kGrenadeMaxPush);
    case ExplosionKind::Lightning:
      // One shared particle system serves all the hits, so it has to be moved to the collider
      // before it emits. An object with three colliders in the list gives three bursts of 18
      // sparks, although it is hit once.
      if (blast.hero && blast.hero->ui && blast.hero->ui->lightningSparksHit) {
        engine::ParticleSystem* sparks = blast.hero->ui->lightningSparksHit.get();
        sparks->transform()->SetPosition(collider.transform()->position());
        sparks->Emit(kLightningSparks);
      }
      return 1.0f;
    case ExplosionKind::LevelUpSoul:
    case ExplosionKind::Bloat:
      return kHeavyBlastPush;
    default:
      return 1.0f;
  }
}

// The monster line of the hero's own explosives and of lightning; answers whether the hit
// counts for the hero's passives and stats.
bool LogMonsterHit(const Blast& blast, const Monster& monster) {
  const char* stringID = nullptr;
  // The rocket text names its monster with a different placeholder, so that case overrides this
  // default. With the wrong one the raw placeholder would stay in the log line.
  const char* namePlaceholder = "%MONSTER_NAME%";
  const char* color = nullptr;
  const engine::Sprite* icon = nullptr;
  bool credit = false;
  CombatLog* log = LogOf(blast.hero);
  switch (blast.kind) {
    case ExplosionKind::Grenade:
      stringID = "Combat_YourGrenadeExplosionShreddedMonsterForXDamage";
      color = BaseballGrenade::fontColor;
      // The icon is null exactly when there is no log, which is why it may be dereferenced inside
      // the log check below.
      icon = log ? &log->grenadeTexture : nullptr;
      credit = true;
      break;
    case ExplosionKind::Lightning:
      stringID = "Combat_ConductorLightningZappedMonsterForXDamage";
      color = Conductor::fontColor;
      icon = log ? &log->conductorTexture : nullptr;
      // Credit stays false here: a lightning hit gets a log line but gives the hero no health on
      // hit and adds nothing to the damage statistic.
      break;
    case ExplosionKind::Rocket:
      stringID = "Combat_YourRocketLauncherHitMonsterForXDamage";
      namePlaceholder = "%MONSTER_STRING%";
      color = RocketLauncher::fontColor;
      icon = log ? &log->rocketLauncherTexture : nullptr;
      credit = true;
      break;
    default:
      // Other kinds have no monster line and give no credit, so the hero gains nothing from a
      // bloat or a plain blast.
      return false;
  }
  if (log) {
    std::string text = ColouredText(stringID, color);
    text = ReplaceAll(std::move(text), namePlaceholder,
                      CombatLog::FormatStringWithColorTag(monster.LocalisedNameForCombatLog(),
                                                          monster.GetEntityType()));
    text = ReplaceAll(std::move(text), "%NUMBER%", std::to_string(blast.damage));
    log->AddEntryWithTextures(text, *icon, *icon, *icon);
  }
  return credit;
}

void HitMonster(const Blast& blast, Monster& monster, const engine::Collider2D& collider,
                float push) {
  // A bloat's acid stuns its neighbours instead of hurting them.
  const bool stunsInstead =
      blast.kind == ExplosionKind::Bloat && monster.gameObject() != blast.producer;
  bool credit = false;
  // A monster that takes nothing from the blast shows no damage number.
  if (monster.health > 0 && !stunsInstead) {
    // The cast drops the fraction: a base size of 20 becomes 25 on a critical hit, and 22 becomes
    // 27.
    const int size = blast.isCrit
                         ? static_cast<int>(static_cast<float>(FloatingText::DamageDealtFontSize) *
                                            kCritFontFactor)
                         : FloatingText::DamageDealtFontSize;
    FloatingText::CreateFloatingText(TextSpot(monster, collider),
                                     FloatingText::FormatDamageForText(blast.damage),
                                     engine::Color::white(), size, blast.hero);
    // Asked before the damage is dealt, while health is still above zero. A monster that already
    // had no health therefore earns the hero neither healing nor statistics.
    credit = LogMonsterHit(blast, monster);
  }

  if (stunsInstead) {
    // Uses the stored reference when it is set and otherwise searches the object for the
    // component.
    MonsterIsStunned* stun = monster.monsterIsStunned ? monster.monsterIsStunned.get()
                                                      : monster.GetComponent<MonsterIsStunned>();
    if (stun) {
      stun->Stun();
    } else {
      engine::LogError(monster.gameObject()->name() +
                       " does not have a MonsterIsStunned component!");
    }
    if (monster.monsterType == MonsterType::Bloat) {
      // A neighbouring bloat is slain 0.3 seconds later instead of at once, which spreads a chain
      // of bloats over time. The call goes by method name, so renaming Slay means changing this
      // string too.
      if (Bloat* bloat = monster.GetComponent<Bloat>()) bloat->Invoke("Slay", kChainBloatDelay);
    }
  }

  if (credit && blast.hero) {
    blast.hero->passives.GiveHealthOnHit();
    // Counts the full blast damage, not the health actually lost: 50 damage to a monster with 10
    // health left adds 50.
    if (blast.hero->stats) blast.hero->stats->damageDealt += blast.damage;
  }

  if (!stunsInstead) {
    // Not tied to the health check above, which gates just the number, the log line and the
    // credit. Cold and fire are applied after the direct damage, and the fire effect is given the
    // same damage value.
    monster.DealDamage(blast.damage, DamageImpactType::Explosion, blast.producer, blast.isCrit,
                       blast.hero);
    if (blast.isCold) monster.ActivateIcicles();
    if (blast.causesFire) monster.ApplyFireDot(blast.damage, blast.hero);
  }

  // Pushes away from the origin, and to the left when both x positions are equal. For a monster on
  // the left with r1 = 100, r2 = 120 and a push of 1.5, the force is (-150, 180). Stunned
  // neighbours of a bloat are pushed as well.
  const float side = monster.transform()->position().x > blast.origin.x ? 1.0f : -1.0f;
  const float r1 = engine::Random::Range(kMonsterMinPushX, kMonsterMaxPushX);
  const float r2 = engine::Random::Range(kMonsterMinLift, kMonsterMaxLift);
  if (auto* body = monster.GetComponent<engine::Rigidbody2D>()) {
    body->AddForce(engine::Vector2(side * r1, r2) * push);
  }
}

// Writes a line for grenades, flame balls and lightning; other blocked kinds leave the log
// unchanged. The text carries two colours, one for the shield and one for the source, and both
// spans are closed by the same %COLOR_OFF% switch, so a single replacement covers them.
void LogHeroBlock(const Blast& blast, Hero& hero) {
  CombatLog* log = LogOf(&hero);
  if (!log) return;
  const char* stringID = nullptr;
  const char* placeholder = nullptr;
  const char* color = nullptr;
  switch (blast.kind) {
    case ExplosionKind::Grenade:
      stringID = "Combat_YourShieldBlockedYourGrenadeExplosion";
      placeholder = "%GRENADE_COLOR%";
      color = BaseballGrenade::fontColor;
      break;
    case ExplosionKind::FlameBall:
      stringID = "Combat_YourShieldBlockedFireMageFlameball";
      placeholder = "%FIREMAGE_COLOR%";
      color = FireMage::fontColor;
      break;
    case ExplosionKind::Lightning:
      stringID = "Combat_YourShieldBlockedConductorLightning";
      placeholder = "%CONDUCTOR_COLOR%";
      color = Conductor::fontColor;
      break;
    default:
      return;
  }
  std::string text = LanguageManager::GetString(stringID);
  text = ReplaceAll(std::move(text), "%SHIELD_COLOR%", ColorOn(Shield::fontColor));
  text = ReplaceAll(std::move(text), placeholder, ColorOn(color));
  text = ReplaceAll(std::move(text), "%COLOR_OFF%", "</color>");
  log->AddEntryWithTextures(text, log->shieldTexture, log->shieldTexture, log->shieldTexture);
}

// The number is what the hero's DealDamage returned, which may differ from the blast's damage.
// Bloat falls into the default branch because HitHero writes that line itself, so adding a case
// here would log it twice.
void LogHeroHurt(const Blast& blast, Hero& hero, int taken) {
  CombatLog* log = LogOf(&hero);
  if (!log) return;
  const char* stringID = nullptr;
  const char* color = nullptr;
  const engine::Sprite* icon = nullptr;
  switch (blast.kind) {
    case ExplosionKind::Grenade:
      stringID = "Combat_YourGrenadeExplosionHitYouForXDamage";
      color = BaseballGrenade::fontColor;
      icon = &log->grenadeTexture;
      break;
    case ExplosionKind::FlameBall:
      stringID = "Combat_FireMageFlameballBlazedYouForXDamage";
      color = FireMage::fontColor;
      icon = &log->fireMageTexture;
      break;
    case ExplosionKind::Lightning:
      stringID = "Combat_ConductorLightningZappedYouForXDamage";
      color = Conductor::fontColor;
      icon = &log->conductorTexture;
      break;
    case ExplosionKind::Rocket:
      stringID = "Combat_YourRocketLauncherHitYouForXDamage";
      color = RocketLauncher::fontColor;
      icon = &log->rocketLauncherTexture;
      break;
    default:
      return;
  }
  const std::string text =
      ReplaceAll(ColouredText(stringID, color), "%NUMBER%", std::to_string(taken));
  log->AddEntryWithTextures(CombatLog::WrapTextWithDamageReceivedColor(text), *icon, *icon, *icon);
}

void HitHero(const Blast& blast, Hero& hero, const engine::Collider2D& collider, float push) {
  // There are three outcomes: the blast is blocked, it does damage, or the hero can neither block
  // nor be hurt and nothing is shown. The upward push at the end applies to all three.
  if (hero.CanBlockExplosion(blast.origin)) {
    hero.ShakeScreen();
    // Lightning adds block sounds here, with the pitch varied by up to about a tenth either way so
    // that repeated blocks do not sound identical.
    if (blast.kind == ExplosionKind::Lightning) {
      if (VolumeManager* vm = VolumeOf(&hero)) {
        if (hero.shieldBlockAudioSource) vm->PlaySoundEffect(hero.shieldBlockAudioSource.get());
        if (hero.lightningBlockSound) {
          hero.lightningBlockSound->SetPitch(
              engine::Random::Range(kLightningBlockMinPitch, kLightningBlockMaxPitch));
          vm->PlaySoundEffect(hero.lightningBlockSound.get());
        }
      }
    }
    if (hero.stats) hero.stats->shieldBlocks += 1;
    FloatingText::CreateFloatingText(collider.transform()->position(),
                                     LanguageManager::GetString("Combat_Blocked"),
                                     engine::Color::white(), FloatingText::BlockedFontSize, &hero);
    LogHeroBlock(blast, hero);
  } else if (hero.CanTakeDamage()) {
    const engine::Vector3 at = hero.transform()->position();
    if (hero.ui) {
      if (hero.ui->prefabMaster) hero.ui->prefabMaster->CreateBloodSplat(at);
      hero.ui->EmitBloodSplashAtPosition(at);
    }
    int amount = blast.damage;
    if (blast.kind == ExplosionKind::Rocket) {
      // A rocket takes at most about a third of maximum health: with 100 maximum health the cap is
      // 33, so 50 damage becomes 33 while 20 stays 20. The cap applies before DealDamage.
      amount = std::min(
          amount, engine::Mathf::RoundToInt(static_cast<float>(hero.maxHealth) * kRocketHealthCap));
    }
    // The flags are set before DealDamage, so whatever that call triggers can already see what hit
    // the hero.
    if (blast.kind == ExplosionKind::Grenade) hero.hitByGrenade = true;
    if (blast.kind == ExplosionKind::Rocket) hero.hitByRocketLauncher = true;
    // Bloat blasts count as acid and every other kind, lightning included, as fire.
    const ElementType element =
        blast.kind == ExplosionKind::Bloat ? ElementType::Acid : ElementType::Fire;
    const int taken = hero.DealDamage(amount, element);
    if (blast.kind == ExplosionKind::Bloat) {
      if (CombatLog* log = LogOf(&hero)) {
        const std::string text =
            ReplaceAll(ColouredText("Combat_BloatExplosionNippedYouForXDamage", Bloat::fontColor),
                       "%NUMBER%", std::to_string(taken));
        log->AddEntryWithTextures(CombatLog::WrapTextWithDamageReceivedColor(text),
                                  log->bloatTexture, log->bloatTexture, log->bloatTexture);
      }
      // The stun follows damage that got through; a blocked bloat explosion does not reach this
      // call.
      Bloat::StunHero(&hero);
    }
    LogHeroHurt(blast, hero, taken);
    FloatingText::CreateFloatingText(
        TextSpot(hero, collider), FloatingText::FormatDamageForText(taken), engine::Color::white(),
        FloatingText::HeroTookDamageFontSize, &hero);
  }
  // A hero who is waypointing is not moved. Otherwise the force is straight up, for example 150
  // with a push of 1.5, and the side of the blast plays no part.
  if (!hero.isWaypointing) {
    if (auto* body = hero.GetComponent<engine::Rigidbody2D>()) {
      body->AddForce(engine::Vector2(0.0f, kHeroLift * push));
    }
  }
}

}  // namespace

void PrefabMaster::PushRigidbodiesFromExplosion(std::vector<engine::Collider2D*> colliders,
                                                engine::GameObject* explosionProducer, int damage,
                                                Hero* hero, bool damageIsCrit, bool explosionIsCold,
                                                bool explosionCausesFireDots,
                                                int totalNonAllocCollidersHit) {
  // A negative count means the whole list. Otherwise the count limits the walk to the entries
  // filled in a reused buffer, and never exceeds the list: 10 with 4 listed gives 4, and 0 ends
  // the call before anything happens.
  const int listed = static_cast<int>(colliders.size());
  const int n =
      totalNonAllocCollidersHit < 0 ? listed : std::min(totalNonAllocCollidersHit, listed);
  if (n < 1) return;

  Blast blast;
  blast.producer = explosionProducer;
  // Without a producer the origin is the zero vector, so the sideways push of monsters is judged
  // from x = 0.
  blast.origin =
      explosionProducer ? explosionProducer->transform()->position() : engine::Vector3::zero();
  blast.kind = KindOfProducer(explosionProducer);
  blast.damage = damage;
  blast.hero = hero;
  blast.isCrit = damageIsCrit;
  blast.isCold = explosionIsCold;
  blast.causesFire = explosionCausesFireDots;

  // Remembers objects, not colliders, so a creature with several colliders takes damage once. The
  // first of its colliders in the list supplies the push factor and the fallback text position.
  std::vector<engine::GameObject*> handled;
  for (int i = 0; i < n; ++i) {
    engine::Collider2D* collider = colliders[static_cast<size_t>(i)];
    if (!collider) continue;
    const float push = PushFactor(blast, *collider);
    engine::GameObject* go = collider->gameObject();
    if (std::find(handled.begin(), handled.end(), go) != handled.end()) continue;
    handled.push_back(go);
    // An object already on its way out of the world (slain earlier this frame) is left alone.
    if (go->IsDestroying()) continue;

    switch (go->layer()) {
      case layers::kMonsters:
        if (auto* monster = go->GetComponent<Monster>())
          HitMonster(blast, *monster, *collider, push);
        break;
      case layers::kLoot:
      case layers::kDebris:
        // Loot gets the producer and not the push factor, so the strength chosen above has no
        // influence on it.
        Monster::MakeLootFly(go, explosionProducer);
        break;
      case layers::kHeroes:
        if (auto* h = go->GetComponent<Hero>()) HitHero(blast, *h, *collider, push);
        break;
      case layers::kBombs:
        if (auto* bomb = go->GetComponent<Bomb>()) bomb->Explode();
        break;
      case layers::kShields:
        // A shield in the blast just shakes the screen; whether the explosion is blocked is
        // decided when the hero's own object is handled. Without a hero argument the general
        // lookup supplies one.
        if (Hero* shaken = hero ? hero : Hero::GetHero()) shaken->ShakeScreen();
        break;
      case layers::kHeroMissiles:
        // Thrown grenades and flying rockets go off in lightning only.
        if (blast.kind != ExplosionKind::Lightning) break;
        if (auto* grenade = go->GetComponent<BaseballGrenade>()) {
          grenade->Explode();
        } else if (auto* rocket = go->GetComponent<RocketLauncherRocket>()) {
          rocket->Explode(nullptr);
        }
        break;
      default:
        break;
    }
  }
}

}  // namespace game
