/*
 * Swings a melee weapon and settles what its hit circles touch. LateUpdate starts a Swing when
 * AttackMayStart allows it, and on the release of Attack it raises the arm and clears the list of
 * struck creatures. Swing does its hits within the one call: it rolls the damage once, walks the
 * circles in order and sorts contacts by tag into monsters, solids, spikes and boss bodies.
 * axeIsDown links the two, marking a swing whose release is still to come.
 */
#include "game/items/Axe.h"

#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/text/LanguageManager.h"
#include "game/hud/CombatLog.h"
#include "game/input/HeroInput.h"
#include "game/monsters/DamageImpactType.h"
#include "game/monsters/Monster.h"
#include "game/story/BossBody.h"

namespace game {
namespace {

constexpr float kSwingPitchMin = 0.8f;
constexpr float kSwingPitchMax = 1.0f;
// Horizontal and vertical knock-back of one axe hit.
constexpr float kKnockBackXMin = 100.0f;
constexpr float kKnockBackXMax = 120.0f;
constexpr float kKnockBackYMin = 100.0f;
constexpr float kKnockBackYMax = 120.0f;

}  // namespace

void Axe::Awake() {
  gameObject()->SetName(LanguageManager::GetString("Weapon_Axe_10"));
  // Built from the object's translated name, so that name has to be set first.
  axeString = std::string("<color=") + fontColor + ">" + gameObject()->name() + "</color>";
}

// The hero is stored first because the pose is applied to that hero's arms.
void Axe::Init(Hero* newHero) {
  hero = newHero;
  ResetHeroArmPositions();
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void Axe::ResetHeroArmPositions() {
  if (hero) {
    TurnTo(hero->rightArm.get(), kRightArmIdleAngle);
    if (engine::GameObject* leftArm = hero->leftArm.get()) {
      TurnTo(leftArm, kLeftArmIdleAngle);
      // Only y is reset, which undoes a mirrored or stretched arm and leaves x and z as they are.
      engine::Vector3 scale = leftArm->transform()->localScale();
      scale.y = 1.0f;
      leftArm->transform()->SetLocalScale(scale);
    }
  }
  TurnTo(gameObject(), kAxeIdleAngle);
  transform()->SetLocalScale({kAxeScale, kAxeScale, 1.0f});
}

void Axe::LateUpdate() {
  if (!hero || engine::Time::timeScale() <= 0.0f) return;
  // Put back every unpaused frame, even for a dead hero, so a shift of the axe in the hand doesn't
  // last.
  transform()->SetLocalPosition(localPosition);
  if (!hero->isAlive) return;
  if (AttackMayStart(hero.get())) {
    Swing();
  } else if (axeIsDown && !HeroInput::GetAction(MimAction::Attack, hero.get())) {
    axeIsDown = false;
    // Until this runs, monsters hit by the last swing stay on the list and count as struck.
    ClearStruckList();
    TurnTo(hero->rightArm.get(), kRightArmIdleAngle);
  }
}

void Axe::Swing() {
  Hero& h = *hero;
  axeIsDown = true;
  TurnTo(h.rightArm.get(), kRightArmSwingAngle);

  if (auto* sound = GetComponent<engine::AudioSource>()) {
    sound->SetPitch(engine::Random::Range(kSwingPitchMin, kSwingPitchMax));
    if (VolumeManager::Global) VolumeManager::Global->PlaySoundEffect(sound);
  }
  if (h.stats) ++h.stats->attacksPerformed;

  const Passives& p = h.passives;
  // One roll serves the whole swing, so each monster hit is dealt the same amount and shares the
  // crit.
  const MeleeDamage damage = RollMeleeDamage(
      h, baseDamage + h.baseDamage + p.gear_baseDamage + p.gear_axeDamage + p.gear_meleeDamage);

  CombatLog* log = CombatLogOf(h);
  const engine::Sprite icon = log ? log->axeTexture : engine::Sprite{};
  const engine::Vector3 pointAt = point ? point->transform()->position() : transform()->position();

  engine::GameObject* solid = nullptr;
  engine::Vector3 hitPosition = pointAt;
  float k = 0.0f;
  for (const engine::Ref<engine::CircleCollider2D>& circleRef : circles) {
    engine::CircleCollider2D* circle = circleRef.get();
    if (!circle) continue;
    const engine::Vector3 c = circle->transform()->position();
    const std::vector<engine::Collider2D*> contacts =
        engine::Physics2D::OverlapCircleAll({c.x, c.y}, circle->radius(), kMeleeLayerMask);
    const bool isSmallCircle = circle == smallCircle.get();
    for (engine::Collider2D* contact : contacts) {
      engine::GameObject* other = contact->gameObject();
      hitPosition = Midpoint(pointAt, other->transform()->position());
      // Positive pushes right, so a hero facing left who rolls 110 gets -110.
      k = h.FacesRight() ? engine::Random::Range(kKnockBackXMin, kKnockBackXMax)
                         : -engine::Random::Range(kKnockBackXMin, kKnockBackXMax);
      std::optional<std::string> spikeLine;
      const std::string& tag = other->tag();
      if (tag == tags::kMonster) {
        Monster* monster = other->GetComponent<Monster>();
        // Several circles can overlap the same monster; the list keeps it to one hit per swing.
        if (monster && !HasStruck(monster)) {
          ShowDamageNumber(*monster, hitPosition, damage.final, damage.isCrit, &h);
          if (log) {
            AddRunningTotalLine(*log, "Combat_YourWeaponAssaultedMonsterForXDamage", axeString,
                                *monster, damage.final, icon);
          }
          h.passives.GiveHealthOnHit();
          if (h.stats) h.stats->damageDealt += damage.final;
          // Cold and fire go on before the damage, so they are applied even if this blow kills.
          if (coldEffect && coldEffect->activeSelf()) monster->ActivateIcicles();
          if (fireEffect && fireEffect->activeSelf()) monster->ApplyFireDot(damage.final, &h);
          monster->DealDamage(damage.final, DamageImpactType::Melee, gameObject(), damage.isCrit,
                              &h);
          KnockBack(*monster, {k, engine::Random::Range(kKnockBackYMin, kKnockBackYMax)});
          creaturesAttacked.emplace_back(monster);
        }
      } else if (tag == tags::kBlock || tag == tags::kPinwheel) {
        // The touch is only remembered here; the deflection waits until the contacts are handled
        // and happens once, however many blocks were touched.
        if (isSmallCircle) solid = other;
      } else if (tag == tags::kSpikes) {
        if (isSmallCircle) {
          spikeLine = SpikeTrapLine(axeString);
          MeleeWeaponHitSomethingSolid(&h);
        }
      } else if (tag == tags::kBossBody) {
        if (auto* body = other->GetComponent<BossBody>()) {
          HitBossBody(*body, h, damage, hitPosition, axeString, icon);
        }
      }
      // Skips a line equal to the newest entry, so striking the same spikes again and again
      // doesn't fill the log.
      if (spikeLine && log && log->GetLastEntry() != spikeLine) {
        log->AddEntryWithTextures(*spikeLine, icon, {}, {});
      }
    }
  }
  if (solid) DeflectOffSolid(h, *solid, hitPosition, k, axeString, icon);
}

void Axe::DumpFields(engine::Fields& fields) const {
  fields.Add("baseDamage", baseDamage);
  fields.Add("axeIsDown", axeIsDown);
}

}  // namespace game
