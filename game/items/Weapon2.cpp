/*
 * Holds what the melee weapons share: posing helpers, the damage roll, log lines, and the effects
 * of hitting monsters, bosses and solid objects. A weapon rolls its damage once, gathers contacts,
 * and passes each to the matching helper. Two members tie a swing together: creaturesAttacked
 * stops a second hit on the same creature and also suppresses the deflection, while
 * hasHitSomethingSolid limits the recoil to once. Both must be reset for each new swing.
 */
#include "game/items/Weapon2.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/ElementType.h"
#include "game/core/Tags.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/text/ExtensionMethods.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/hud/CombatLog.h"
#include "game/hud/CombatLogEvent.h"
#include "game/hud/FloatingText.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/input/HeroInput.h"
#include "game/input/Vibrator.h"
#include "game/items/WeaponWheel.h"
#include "game/monsters/EntityType.h"
#include "game/monsters/Monster.h"
#include "game/progression/ShrineEffectsManager.h"
#include "game/story/Boss.h"
#include "game/story/BossBody.h"

namespace game {
namespace {

// Knock-back of a melee hit: the monster keeps a tenth of its speed, then takes this push.
constexpr float kKnockBackVelocityKept = 0.1f;
constexpr float kKnockBackXMin = 80.0f;
constexpr float kKnockBackXMax = 100.0f;
constexpr float kKnockBackYMin = 100.0f;
constexpr float kKnockBackYMax = 150.0f;

// The recoil off something solid.
constexpr float kRecoilX = 75.0f;
constexpr float kRecoilY = 50.0f;
// Doubles only the sideways recoil, from 75 to 150.
constexpr float kSpikedClubRecoilFactor = 2.0f;
constexpr float kHitWallPitchMin = 0.9f;
constexpr float kHitWallPitchMax = 1.1f;

// The cage swings away from a blade that bounces off it.
constexpr float kCagePushFactor = 3.0f;
constexpr float kCagePushYMin = 200.0f;
constexpr float kCagePushYMax = 220.0f;

// A critical number is drawn a quarter larger, truncated.
constexpr float kCriticalFontScale = 1.25f;

float SignedByFacing(const Hero& hero, float value) {
  return hero.FacesRight() ? value : -value;
}

engine::Vector2 Flat(engine::Vector3 v) {
  return {v.x, v.y};
}

}  // namespace

// Only the z angle changes; x and y are read back and kept. A missing object is skipped, so
// callers may pass an arm that is not set.
void Weapon2::TurnTo(engine::GameObject* go, float zDegrees) {
  if (!go) return;
  engine::Transform* t = go->transform();
  engine::Vector3 angles = t->localEulerAngles();
  angles.z = zDegrees;
  t->SetLocalEulerAngles(angles);
}

void Weapon2::SetScaleY(engine::GameObject* go, float y) {
  if (!go) return;
  engine::Vector3 scale = go->transform()->localScale();
  scale.y = y;
  go->transform()->SetLocalScale(scale);
}

engine::Vector3 Weapon2::Midpoint(engine::Vector3 a, engine::Vector3 b) {
  return {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, (a.z + b.z) * 0.5f};
}

// An object with several colliders in the list appears once for each of them; the struck list is
// what keeps it from being hit twice. Null entries are dropped.
std::vector<engine::Ref<engine::GameObject>> Weapon2::ContactObjects(
    std::span<engine::Collider2D* const> colliders) {
  std::vector<engine::Ref<engine::GameObject>> objects;
  objects.reserve(colliders.size());
  for (engine::Collider2D* c : colliders) {
    if (c) objects.emplace_back(c->gameObject());
  }
  return objects;
}

CombatLog* Weapon2::CombatLogOf(const Hero& hero) {
  MyUI* ui = UIOf(hero);
  return ui ? ui->combatLog.get() : nullptr;
}

// A subclass that overrides this gets the starting damage of 1 only if it calls it.
void Weapon2::Awake() {
  hasHitSomethingSolid = false;
  baseDamage = 1;
}

void Weapon2::Vibrate(Hero* hero) {
  if (hero && hero->vibrator) hero->vibrator->AddVibration(kVibrationIntensity, kVibrationDuration);
}

// With no UI or no wheel the wheel counts as closed, so attacks are not blocked.
bool Weapon2::WeaponWheelIsOpen(const Hero& hero) {
  MyUI* ui = UIOf(hero);
  return ui && ui->weaponWheel && ui->weaponWheel->IsActive();
}

// The hero must not be null, since he is dereferenced here. The checks stop at the first refusal,
// so the later ones run only when Attack has just been pressed.
bool Weapon2::AttackMayStart(Hero* hero) {
  // Asked in this order: the Attack query also stamps the hero's attack rate limit.
  return HeroInput::GetActionDown(MimAction::Attack, hero) &&
         !HeroInput::GetAction(MimAction::ShieldBlock, hero) && hero->CanDoStuff() &&
         !WeaponWheelIsOpen(*hero);
}

Weapon2::MeleeDamage Weapon2::RollMeleeDamage(const Hero& hero, int before) {
  MeleeDamage damage;
  damage.before = before;
  // The roll doubles whatever it is given, so asking it about a single point reads the roll
  // itself. The flag then means a critical roll also when the damage is 0 and when the
  // double-damage boon doubles every hit.
  damage.isCrit = hero.GetAdjustedDamage(1) == 2;
  // The two doublings stack: 7 becomes 14 on a critical roll and 28 with the boon as well. With
  // the boon alone it is 14 and isCrit stays false.
  damage.final = damage.isCrit ? 2 * before : before;
  const ShrineEffectsManager* shrines = ShrineEffectsManager::Global.get();
  if (shrines && shrines->doubleDamageEffectIsActive) damage.final *= 2;
  return damage;
}

void Weapon2::ShowDamageNumber(const Creature& victim, engine::Vector3 hitPosition, int damage,
                               bool isCrit, Hero* hero) {
  // Tests the health before the blow, so this must be called before the damage is dealt; otherwise
  // a killing hit would show no number.
  if (victim.health <= 0) return;
  const engine::Vector3 at = victim.floatingTextSpawnPoint
                                 ? victim.floatingTextSpawnPoint->transform()->position()
                                 : hitPosition;
  const int size = isCrit ? static_cast<int>(FloatingText::DamageDealtFontSize * kCriticalFontScale)
                          : FloatingText::DamageDealtFontSize;
  FloatingText::CreateFloatingText(at, FloatingText::FormatDamageForText(damage),
                                   engine::Color::white(), size, hero);
}

// Fills the placeholders of a translated line. Lines without a victim or number pass an empty name
// and 0, which matter only if the text holds those placeholders. The German wording is adjusted
// last, on the finished line.
std::string Weapon2::BuildCombatLogLine(const char* stringID, const std::string& weaponName,
                                        const std::string& victimName, int number) const {
  std::string line = LanguageManager::GetString(stringID);
  line = ReplaceAll(line, "%WEAPON_NAME%", weaponName);
  line = ReplaceAll(line, "%MONSTER_NAME%", victimName);
  line = ReplaceAll(line, "%NUMBER%", std::to_string(number));
  ExtensionMethods::ReplaceGermanYourForWeapon(line, germanGender);
  return line;
}

// Repeated hits by one weapon on the same victim grow a single line: a hit of 5 followed by one of
// 7 rewrites it to show 12. Only the newest event is compared, so a different event in between
// starts a new line.
void Weapon2::AddRunningTotalLine(CombatLog& log, const char* stringID,
                                  const std::string& weaponName, const Monster& victim, int damage,
                                  const engine::Sprite& icon) const {
  const std::string victimName = CombatLog::FormatStringWithColorTag(
      victim.LocalisedNameForCombatLog(), victim.GetEntityType());
  const std::string& thisName = gameObject()->name();
  const std::string& victimObjectName = victim.gameObject()->name();
  CombatLogEvent* last = log.GetLastEvent();
  // Object names are compared, not the coloured names shown in the log, so two monsters whose
  // objects share a name also share a running total.
  if (last && last->weaponName == thisName && last->victimName == victimObjectName) {
    last->damageDealt += damage;
    log.EditLastEntry(BuildCombatLogLine(stringID, weaponName, victimName, last->damageDealt));
    return;
  }
  CombatLogEvent* added = log.AddEntryWithTextures(
      BuildCombatLogLine(stringID, weaponName, victimName, damage), icon, {}, {});
  if (!added) return;
  added->weaponName = thisName;
  added->victimName = victimObjectName;
  added->damageDealt = damage;
}

// Hits a monster at most once per swing, because it is entered in the struck list at the end.
// Without a hero no statistic is kept and the push goes to the right.
void Weapon2::DealMeleeDamageToMonster(Monster* monster, Hero* hero, int damage, bool isCrit) {
  if (!monster || HasStruck(monster)) return;
  if (hero && hero->stats) hero->stats->damageDealt += damage;
  monster->DealDamage(damage, DamageImpactType::Melee, gameObject(), isCrit, hero);
  const float x = engine::Random::Range(kKnockBackXMin, kKnockBackXMax);
  const float y = engine::Random::Range(kKnockBackYMin, kKnockBackYMax);
  KnockBack(*monster, {hero ? SignedByFacing(*hero, x) : x, y});
  creaturesAttacked.emplace_back(monster);
}

void Weapon2::KnockBack(Monster& monster, engine::Vector2 force) {
  auto* body = monster.GetComponent<engine::Rigidbody2D>();
  if (!body) return;
  // Damping first keeps a charging monster's speed from cancelling the push: a speed of 10 drops
  // to 1 before the force is added.
  body->SetVelocity(body->velocity() * kKnockBackVelocityKept);
  body->AddForce(force);
}

// Acts once per swing; until the flag is cleared, further solid contacts bring no recoil, sparks
// or sound.
void Weapon2::MeleeWeaponHitSomethingSolid(Hero* hero) {
  if (hasHitSomethingSolid || !hero) return;
  hasHitSomethingSolid = true;
  // No health is lost; the hit reactions are the recoil.
  hero->DealDamage(0, ElementType::SacrificialKittens);
  if (solidHitSparksPrefab && sparksPoint) {
    engine::Instantiate(solidHitSparksPrefab.get(), sparksPoint->transform()->position(),
                        engine::Quaternion::identity());
  }
  if (auto* body = hero->GetComponent<engine::Rigidbody2D>()) {
    // The recoil goes against the facing: a hero looking right is pushed left.
    float x = hero->FacesRight() ? -kRecoilX : kRecoilX;
    if (gameObject()->tag() == tags::kSpikedClub) x *= kSpikedClubRecoilFactor;
    body->AddForce({x, kRecoilY});
  }
  Vibrate(hero);
  if (hitWallSound) {
    hitWallSound->SetPitch(engine::Random::Range(kHitWallPitchMin, kHitWallPitchMax));
    if (VolumeManager::Global) VolumeManager::Global->PlaySoundEffect(hitWallSound.get());
  }
}

// Unlike a monster's running total, each boss hit adds a line of its own. The boss may be struck
// through several body parts, so the test is on the boss and not on the part.
void Weapon2::HitBossBody(BossBody& body, Hero& hero, const MeleeDamage& damage,
                          engine::Vector3 hitPosition, const std::string& weaponName,
                          const engine::Sprite& icon, const char* lineID) {
  Boss* boss = body.boss.get();
  if (!boss || HasStruck(boss)) return;
  // Recorded before the damage is dealt, so nothing after the blow needs the boss again.
  creaturesAttacked.emplace_back(boss);
  if (CombatLog* log = CombatLogOf(hero)) {
    const std::string bossName =
        CombatLog::FormatStringWithColorTag(boss->LocalisedNameForCombatLog(), EntityType::Null);
    log->AddEntryWithTextures(BuildCombatLogLine(lineID, weaponName, bossName, damage.final), icon,
                              {}, {});
  }
  hero.passives.GiveHealthOnHit();
  if (hero.stats) hero.stats->damageDealt += damage.final;
  body.DealDamageAndStuff(damage.final, hitPosition, true, damage.isCrit);
}

void Weapon2::DeflectOffSolid(Hero& hero, engine::GameObject& solid, engine::Vector3 hitPosition,
                              float k, const std::string& weaponName, const engine::Sprite& icon) {
  // A swing that has already struck a creature does not bounce off, so callers look at all
  // contacts first and call this last.
  if (!creaturesAttacked.empty()) return;
  MeleeWeaponHitSomethingSolid(&hero);
  const char* lineID = nullptr;
  // Names are matched exactly, suffix included. A solid object with another name still throws the
  // hero back but adds no line here.
  if (solid.name() == "TheCage") {
    if (auto* body = solid.GetComponent<engine::Rigidbody2D>()) {
      // The caller's k already carries the direction, so a k of 110 pushes the cage with 330 the
      // way the hero faces. Applying the force at the hit point can also turn it.
      body->AddForceAtPosition(
          {kCagePushFactor * k, engine::Random::Range(kCagePushYMin, kCagePushYMax)},
          Flat(hitPosition));
    }
    lineID = "Combat_YourWeaponDeflectedOffTheCage";
  } else if (solid.name() == "WallBlock(Clone)") {
    lineID = "Combat_YourWeaponDeflectedOffAWall";
  }
  if (!lineID) return;
  if (CombatLog* log = CombatLogOf(hero)) {
    log->AddEntryWithTextures(BuildCombatLogLine(lineID, weaponName, "", 0), icon, {}, {});
  }
}

// The trap's coloured name goes in after the general placeholders, since BuildCombatLogLine does
// not know this one.
std::string Weapon2::SpikeTrapLine(const std::string& weaponName) const {
  const std::string spikes = CombatLog::FormatStringWithColorTag(
      LanguageManager::GetString("Trap_SpikeTrap"), EntityType::SpikeTrap);
  return ReplaceAll(
      BuildCombatLogLine("Combat_YourWeaponDeflectedOffASpikeTrap", weaponName, "", 0),
      "%SPIKE_TRAP%", spikes);
}

// Compares the creatures themselves and not their names, so two monsters of the same kind are
// struck separately.
bool Weapon2::HasStruck(const Creature* creature) const {
  return std::any_of(creaturesAttacked.begin(), creaturesAttacked.end(),
                     [creature](const engine::Ref<Creature>& c) { return c.get() == creature; });
}

bool Weapon2::Shown(const engine::Ref<engine::GameObject>& effect) {
  return effect && effect->activeSelf();
}

// Belongs at the start of a swing: without it, creatures struck last time would be skipped and the
// next solid hit would pass without recoil. The spiked club resets the two apart, the list on
// raising and the flag on slamming.
void Weapon2::ClearStruckList() {
  creaturesAttacked.clear();
  hasHitSomethingSolid = false;
}

}  // namespace game
