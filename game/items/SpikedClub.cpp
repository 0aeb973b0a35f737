/*
 * Runs a held-attack weapon from LateUpdate: the press calls Raise, held frames keep the raised
 * pose, and letting go calls Slam, after which Strike searches for contacts from that same frame
 * on. clubIsUp marks a raise still waiting for its slam, clubIsInFront the time in which Strike
 * runs; ResetHeroArmPositions clears both, by delayed call or on an interruption.
 * creaturesAttacked, emptied on each raise, keeps a swing from hitting the same creature twice.
 * Strike sorts contacts by tag, passing monsters to StrikeMonster and bosses and solid objects to
 * the helpers of Weapon2.
 */
#include "game/items/SpikedClub.h"

#include <cmath>
#include <optional>
#include <span>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/saves/SettingsManager.h"
#include "game/core/text/LanguageManager.h"
#include "game/hud/CombatLog.h"
#include "game/hud/FloatingText.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/input/HeroInput.h"
#include "game/input/Vibrator.h"
#include "game/items/Shield.h"
#include "game/monsters/DamageImpactType.h"
#include "game/monsters/Monster.h"
#include "game/monsters/Zaerie.h"
#include "game/story/Boss.h"
#include "game/story/BossBody.h"

namespace game {
namespace {

constexpr float kPitchMin = 0.9f;
constexpr float kPitchMax = 1.1f;
// The impact rings higher the weaker the monster was.
constexpr float kImpactPitchSpent = 1.2f;
constexpr float kImpactPitchFresh = 0.8f;
constexpr float kKnockBackXMin = 100.0f;
constexpr float kKnockBackXMax = 120.0f;
constexpr float kKnockBackYMin = 100.0f;
constexpr float kKnockBackYMax = 120.0f;
constexpr float kKnockBackVelocityKept = 0.1f;
constexpr float kFreshKnockBackShare = 0.25f;
constexpr float kHitRumble = 0.3f;
constexpr float kHitRumbleSeconds = 0.1f;
// The bonus number is drawn a little smaller than the hit's.
constexpr int kBonusFontShrink = 2;
constexpr float kCriticalFontScale = 1.25f;
constexpr int kGoreParticles = 25;
// Falling frames search only this many circles.
constexpr size_t kFallingCircles = 2;

// The pitch is set before playing, and the sound goes out through the volume manager; without one
// nothing is heard.
void PlayAtPitch(engine::AudioSource* sound, float pitch) {
  if (!sound) return;
  sound->SetPitch(pitch);
  if (VolumeManager::Global) VolumeManager::Global->PlaySoundEffect(sound);
}

// A creature with no maximum health counts as fully spent, which also avoids dividing by zero. The
// casts keep 35 of 100 from becoming 0 in integer division.
float HealthFraction(const Creature& c) {
  return c.maxHealth > 0 ? static_cast<float>(c.health) / static_cast<float>(c.maxHealth) : 0.0f;
}

// Without a settings manager the answer is no.
bool BloodAllowed() {
  return SettingsManager::Global && SettingsManager::Global->savedSettings.allowBlood;
}

void Rumble(Hero& hero) {
  if (hero.vibrator) hero.vibrator->AddVibration(kHitRumble, kHitRumbleSeconds);
}

}  // namespace

// Blends from half of the hit down to zero as health rises. A hit of 10 gives 5 at no health; at
// half health the blend is 2.5, which rounds to 2.
int SpikedClub::Bonus(int final, float healthFraction) {
  const float bonus =
      engine::Mathf::SmoothStep(0.5f * static_cast<float>(final), 0.0f, healthFraction);
  // The default rounding mode takes halves to the even neighbour.
  return static_cast<int>(std::nearbyint(bonus));
}

// Finds the first tenth that the fraction fits under and counts back from ten: 0.35 fits under
// 0.4, step 4, so the index is 6; 0.05 gives 9, and 0.95 passes every step and gives 0. Full
// health gives -1, which must not be used as an index.
int SpikedClub::MaterialIndex(float healthFraction) {
  if (healthFraction >= 1.0f) return -1;
  for (int step = 1; step < kBouncinessSteps; ++step) {
    // The small tolerance keeps an exact tenth in its own step when float rounding puts it just
    // above the product.
    if (healthFraction <= 0.1f * static_cast<float>(step) + 1e-6f) return kBouncinessSteps - step;
  }
  return 0;
}

// Slam schedules the reset by this name, so the string here and those given to Invoke and
// IsInvoking must stay the same.
const engine::MethodTable& SpikedClub::Methods() const {
  static const engine::MethodTable table{
      engine::Method("ResetHeroArmPositions", &SpikedClub::ResetHeroArmPositions)};
  return table;
}

// Replaces Weapon2::Awake without calling it, so baseDamage is not set to 1 here. The object's
// name must be set first, because the coloured name for the log is built from it.
void SpikedClub::Awake() {
  gameObject()->SetName(LanguageManager::GetString("Weapon_SpikedClub_10"));
  axeString = std::string("<color=") + fontColor + ">" + gameObject()->name() + "</color>";
}

// Drops a pending return to idle, so it cannot fire later into a pose taken after the club comes
// back.
void SpikedClub::OnDisable() {
  CancelInvoke();
}

// The hero is stored before the reset, which turns his arms, and the pose is in place before the
// club is activated.
void SpikedClub::Init(Hero* newHero) {
  hero = newHero;
  ResetHeroArmPositions();
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

// Ends a raise or slam at once, since the flags are cleared along with the pose. It leaves a
// scheduled call of itself pending, so a caller that cuts a slam short cancels that first. Without
// a hero only the club is posed.
void SpikedClub::ResetHeroArmPositions() {
  clubIsUp = false;
  clubIsInFront = false;
  if (hero) {
    TurnTo(hero->rightArm.get(), kRightArmIdleAngle);
    TurnTo(hero->leftArm.get(), kLeftArmIdleAngle);
    SetScaleY(hero->rightArm.get(), 1.0f);
    SetScaleY(hero->leftArm.get(), 1.0f);
  }
  TurnTo(gameObject(), kClubIdleAngle);
  transform()->SetLocalScale({kClubScale, kClubScale, 1.0f});
  transform()->SetLocalPosition(kIdleLocalPosition);
}

// Needs a hero. The left arm is also stretched along y, which only the reset sets back to 1.
void SpikedClub::TakeRaisedPose() {
  TurnTo(hero->rightArm.get(), kRightArmRaisedAngle);
  transform()->SetLocalPosition(kRaisedLocalPosition);
  TurnTo(gameObject(), kClubRaisedAngle);
  TurnTo(hero->leftArm.get(), kLeftArmRaisedAngle);
  SetScaleY(hero->leftArm.get(), kLeftArmRaisedScaleY);
}

void SpikedClub::TakeSlamPose() {
  TurnTo(hero->rightArm.get(), kRightArmSlamAngle);
  transform()->SetLocalPosition(kSlamLocalPosition);
  TurnTo(gameObject(), kClubSlamAngle);
  TurnTo(hero->leftArm.get(), kLeftArmSlamAngle);
  SetScaleY(hero->leftArm.get(), kLeftArmSlamScaleY);
}

// Interruptions are handled before input, so a club lowered by a shield or a flinch has clubIsUp
// cleared and cannot slam later in the same frame. Nothing runs while time stands still.
void SpikedClub::LateUpdate() {
  if (!hero || engine::Time::timeScale() <= 0.0f) return;
  Hero& h = *hero;
  const bool shieldRaised = h.shield && h.shield->IsRaised();
  if (shieldRaised && clubIsUp) ResetHeroArmPositions();
  const bool wheelOpen = WeaponWheelIsOpen(h);
  // Cuts the wait after a slam short. Being unable to act because of a flinch does not count, so
  // the delayed reset then still runs its course.
  if (IsInvoking("ResetHeroArmPositions") &&
      (shieldRaised || (!h.CanDoStuff() && !h.isFlinching) || wheelOpen)) {
    CancelInvoke();
    ResetHeroArmPositions();
  }
  if (clubIsUp && h.isFlinching) ResetHeroArmPositions();

  if (h.isAlive && h.CanDoStuff() && !wheelOpen && !shieldRaised) {
    // Holding Attack keeps the pose, but only the press itself calls Raise. If a raise was
    // interrupted while the button stayed down, clubIsUp stays false and letting go brings no
    // slam.
    if (HeroInput::GetAction(MimAction::Attack, &h)) {
      CancelInvoke();
      if (HeroInput::GetActionDown(MimAction::Attack, &h)) Raise();
      TakeRaisedPose();
    } else if (clubIsUp) {
      Slam();
    }
    // Slam has just set this flag on the release frame, so the first strike comes without a
    // frame's delay.
    if (clubIsInFront) Strike();
  } else if (!h.isFlinching) {
    ResetHeroArmPositions();
  }
}

// Starts a new swing: emptying the struck list here lets creatures hit by the last slam be hit
// again.
void SpikedClub::Raise() {
  Hero& h = *hero;
  clubIsUp = true;
  clubIsInFront = false;
  PlayAtPitch(upSound.get(), engine::Random::Range(kPitchMin, kPitchMax));
  if (auto* body = h.thisRigidbody2D.get()) {
    // Vertical speed is zeroed first, so the hop starts with the same push whether the hero was
    // rising or falling.
    body->SetVelocity({body->velocity().x, 0.0f});
    body->AddForce({0.0f, heroJumpAmount}, engine::ForceMode2D::Impulse);
  }
  h.DoJumpEffects(false);
  creaturesAttacked.clear();
}

// The downward speed set here is what lets Strike go on in later frames, and the delayed reset
// closes the striking time after resetDelay seconds.
void SpikedClub::Slam() {
  Hero& h = *hero;
  clubIsUp = false;
  hasHitSomethingSolid = false;
  if (upSound && upSound->isPlaying()) upSound->Stop();
  PlayAtPitch(completeSound.get(), engine::Random::Range(kPitchMin, kPitchMax));
  if (auto* body = h.thisRigidbody2D.get()) {
    // Sideways speed is kept. A jump amount of 4, for example, gives a vertical speed of -10.
    body->SetVelocity({body->velocity().x, heroJumpAmount * kSlamSpeedFactor});
  }
  TakeSlamPose();
  clubIsInFront = true;
  if (h.stats) ++h.stats->attacksPerformed;
  Invoke("ResetHeroArmPositions", resetDelay);
}

// Runs each frame between the slam and the reset. The damage is rolled once per call, so
// everything struck in one frame shares the same critical result.
void SpikedClub::Strike() {
  Hero& h = *hero;
  const Passives& p = h.passives;
  const MeleeDamage damage = RollMeleeDamage(h, baseDamage + h.baseDamage + p.gear_baseDamage +
                                                    p.gear_spikedClubDamage + p.gear_meleeDamage);
  const bool released = HeroInput::GetActionUp(MimAction::Attack, &h);
  const auto* body = h.thisRigidbody2D.get();
  // Between the release and the landing the club strikes only on the way down.
  if (!released && body && body->velocity().y >= 0.0f) return;

  CombatLog* log = CombatLogOf(h);
  const engine::Sprite icon = log ? log->spikedClubTexture : engine::Sprite{};
  const engine::Vector3 pointAt = point ? point->transform()->position() : transform()->position();
  const float facing = h.FacesRight() ? 1.0f : -1.0f;
  engine::GameObject* solid = nullptr;
  engine::Vector3 hitPosition = pointAt;
  float k = 0.0f;
  for (size_t index = 0; index < circles.size(); ++index) {
    engine::CircleCollider2D* circle = circles[index].get();
    if (circle) {
      const engine::Vector3 c = circle->transform()->position();
      // The collider's radius is in local units, so it is scaled by the club: at scale 0.25 a
      // radius of 2 searches 0.5.
      const float radius = circle->radius() * std::abs(transform()->localScale().x);
      const int found = engine::Physics2D::OverlapCircleNonAlloc(
          {c.x, c.y}, radius, std::span<engine::Collider2D*>(colliders), kMeleeLayerMask);
      // The objects are copied out of the shared buffer as Refs and checked again in the loop,
      // because striking one contact may remove another.
      const std::vector<engine::Ref<engine::GameObject>> contacts = ContactObjects(
          std::span<engine::Collider2D* const>(colliders).first(static_cast<size_t>(found)));
      const bool isSmall = circle == smallCircle.get();
      for (const engine::Ref<engine::GameObject>& contactRef : contacts) {
        engine::GameObject* other = contactRef.get();
        if (!other) continue;
        hitPosition = Midpoint(pointAt, other->transform()->position());
        // The sign carries the direction: positive pushes right, negative left.
        k = engine::Random::Range(kKnockBackXMin, kKnockBackXMax) * facing;
        std::optional<std::string> spikeLine;
        const std::string& tag = other->tag();
        if (tag == tags::kMonster) {
          Monster* monster = other->GetComponent<Monster>();
          if (monster && !HasStruck(monster)) StrikeMonster(*monster, hitPosition, k, damage);
        } else if ((tag == tags::kBlock || tag == tags::kPinwheel) && isSmall) {
          solid = other;
        } else if (tag == tags::kSpikes && isSmall) {
          solid = other;
          spikeLine = SpikeTrapLine(axeString);
        } else if (tag == tags::kBossBody) {
          auto* bossBody = other->GetComponent<BossBody>();
          Boss* boss = bossBody ? bossBody->boss.get() : nullptr;
          if (boss && !HasStruck(boss)) {
            // The stronger vibration is for a killing blow, so it is judged before the damage
            // lands: 12 health against a hit of 12 leaves 0, which is below 1.
            if (boss->health - damage.final < 1) Vibrate(&h);
            Rumble(h);
            HitBossBody(*bossBody, h, damage, hitPosition, axeString, icon);
          }
        }
        // Strike can touch the same trap in several frames; comparing with the last entry keeps
        // the line from repeating.
        if (spikeLine && log && log->GetLastEntry() != spikeLine) {
          log->AddEntryWithTextures(*spikeLine, icon, {}, {});
        }
      }
    }
    // Tested at the end of the pass, so a missing circle still counts towards the two. The release
    // frame goes through them all.
    if (index + 1 == kFallingCircles && !released) break;
  }
  // A spike trap throws the hero back too; its line is already in the log.
  if (solid) DeflectOffSolid(h, *solid, hitPosition, k, axeString, icon);
}

// Health is read before the hit, and the bonus, pitch and push all follow from that one fraction.
// The first number, the log line and the damage statistic take the plain hit; the bonus gets a
// number of its own and is added in DealDamage.
void SpikedClub::StrikeMonster(Monster& monster, engine::Vector3 hitPosition, float k,
                               const MeleeDamage& damage) {
  Hero& h = *hero;
  const float f = HealthFraction(monster);
  // A monster already at zero health shows no bonus number, though its fraction gives the largest
  // bonus.
  const bool hadHealth = monster.health >= 1;
  ShowDamageNumber(monster, hitPosition, damage.final, damage.isCrit, &h);
  if (CombatLog* log = CombatLogOf(h)) {
    AddRunningTotalLine(*log, "Combat_YourWeaponAssaultedMonsterForXDamage", axeString, monster,
                        damage.final, log->spikedClubTexture);
  }
  h.passives.GiveHealthOnHit();
  if (h.stats) h.stats->damageDealt += damage.final;
  // At half health the pitch is 1.0, midway between the two ends.
  PlayAtPitch(dealDamageSound.get(),
              engine::Mathf::LerpUnclamped(kImpactPitchSpent, kImpactPitchFresh, f));
  if (auto* body = monster.GetComponent<engine::Rigidbody2D>()) {
    body->SetVelocity(body->velocity() * kKnockBackVelocityKept);
    body->AddForce({k, engine::Random::Range(kKnockBackYMin, kKnockBackYMax)});
    // With a maximum of 8, a monster at full health gets 2, one at half health 5 and one with none
    // left 8.
    const float q = engine::Mathf::LerpUnclamped(maxKnockbackAmount,
                                                 kFreshKnockBackShare * maxKnockbackAmount, f);
    // The hero's own sideways speed is added, so a hit on the run throws the monster farther
    // forward.
    const float heroVx = h.thisRigidbody2D ? h.thisRigidbody2D->velocity().x : 0.0f;
    body->AddForce({(h.FacesRight() ? q : -q) + heroVx, q}, engine::ForceMode2D::Impulse);
    // A zaerie flies back towards its attacker.
    if (monster.GetComponent<Zaerie>()) body->SetVelocity(body->velocity() * -1.0f);
  }
  const int bonus = Bonus(damage.final, f);
  if (bonus > 0 && hadHealth) {
    const engine::Vector3 at = monster.floatingTextSpawnPoint
                                   ? monster.floatingTextSpawnPoint->transform()->position()
                                   : hitPosition;
    // The bonus follows the hit's size: from a normal size of 20, a critical bonus would be drawn
    // at 25 - 2 = 23 and a plain one at 18.
    const int size =
        damage.isCrit ? static_cast<int>(FloatingText::DamageDealtFontSize * kCriticalFontScale) -
                            kBonusFontShrink
                      : FloatingText::DamageDealtFontSize - kBonusFontShrink;
    FloatingText::CreateFloatingText(at, FloatingText::FormatDamageForText(bonus),
                                     engine::Color::white(), size, &h);
  }
  if (monster.health - (damage.final + bonus) < 1) Vibrate(&h);
  Rumble(h);
  const bool cold = coldEffect && coldEffect->activeSelf();
  const bool fire = fireEffect && fireEffect->activeSelf();
  // DealDamage may destroy the monster, so from there on only this Ref is used, tested before each
  // use, and never the reference parameter.
  const engine::Ref<Monster> watched = &monster;
  monster.DealDamage(damage.final + bonus, DamageImpactType::Melee, gameObject(), damage.isCrit,
                     &h);
  if (watched && cold) watched->ActivateIcicles();
  if (watched && fire) watched->ApplyFireDot(damage.final + bonus, &h);
  if (BloodAllowed()) {
    MyUI* ui = UIOf(h);
    if (engine::ParticleSystem* gore = ui ? ui->spikedClubExplosionParticles.get() : nullptr) {
      gore->transform()->SetPosition(hitPosition);
      gore->Emit(kGoreParticles);
    }
  }
  if (!watched) return;
  if (watched->health > 0) {
    // Uses the health left after the hit, so the surface matches the new state: 35 of 100 picks
    // index 6. At full health the current material stays.
    const int step = MaterialIndex(HealthFraction(*watched));
    auto* box = watched->GetComponent<engine::BoxCollider2D>();
    if (step >= 0 && box) box->SetSharedMaterial(physicsMaterials[static_cast<size_t>(step)]);
  }
  // Recorded last, once the monster is known to have outlived the hit as an object; later frames
  // of this slam then skip it.
  creaturesAttacked.emplace_back(watched.get());
}

void SpikedClub::DumpFields(engine::Fields& fields) const {
  fields.Add("baseDamage", baseDamage);
  fields.Add("clubIsUp", clubIsUp);
  fields.Add("clubIsInFront", clubIsInFront);
}

}  // namespace game
