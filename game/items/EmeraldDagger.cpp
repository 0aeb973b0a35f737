/*
 * Drives the stealth dagger: stabbing, the idle sway of the arm, fading into stealth and the close
 * camera view. LateUpdate runs it all, choosing in each frame between a new stab, the release of
 * the last one and stalking. Stab gathers what the point touches and sends monsters to
 * StabMonster, which works out the damage, reports it and deals it. The hero's stealth is shared
 * state: it decides the lunge and the damage, so Stab ends it after the last contact. The list of
 * struck monsters lasts from a stab until Attack is let go.
 */
#include "game/items/EmeraldDagger.h"

#include <cmath>
#include <span>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/core/Game.h"
#include "game/core/GameInfo.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/title/LoadingBar.h"
#include "game/devtools/DevConsole.h"
#include "game/devtools/ThisPlatform.h"
#include "game/dungeon/RoomCreator.h"
#include "game/hud/CombatLog.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/input/HeroInput.h"
#include "game/input/Vibrator.h"
#include "game/items/HeroIsStealthed.h"
#include "game/items/Shield.h"
#include "game/items/StealthKillZoom.h"
#include "game/menu/MassiveGui.h"
#include "game/monsters/DamageImpactType.h"
#include "game/monsters/Monster.h"
#include "game/story/BossBody.h"

namespace game {
namespace {

constexpr float kStabPitchMin = 0.8f;
constexpr float kStabPitchMax = 1.0f;
// The lunge of a visible hero.
constexpr float kLungeVelocityKept = 0.5f;
constexpr float kLungeXMin = 200.0f;
constexpr float kLungeXMax = 220.0f;
constexpr float kLungeYMin = 80.0f;
constexpr float kLungeYMax = 105.0f;
// Knock-back of a stabbed monster.
constexpr float kKnockBackXMin = 80.0f;
constexpr float kKnockBackXMax = 100.0f;
constexpr float kKnockBackYMin = 125.0f;
constexpr float kKnockBackYMax = 145.0f;
// A backstab's rumble.
constexpr float kBackstabRumble = 0.5f;
constexpr float kBackstabRumbleSeconds = 0.15f;

void Unstealth(const Hero& hero) {
  if (hero.stealthComponent) hero.stealthComponent->Unstealth();
}

// A hero who cannot act only because a menu is up or a room is being built keeps his stealth.
bool MenuOrRoomBuildingInTheWay(const Hero& hero) {
  const MyUI* ui = UIOf(hero);
  // Without a UI no menu or loading can explain the hero's idleness, so his stealth is lost.
  if (!ui) return false;
  const bool menuShown = ui->massiveGui && ui->massiveGui->IsVisible();
  const bool roomBuilding = ui->loadingBar && ui->loadingBar->roomCreator;
  return menuShown || roomBuilding;
}

// The achievement counts only where a service would hear it and the run is played fair.
bool BackstabAchievementMayGo(const MyUI* ui) {
  const bool service = (ui && ui->steamManager) || Game::IsSignedIntoGameCenter() ||
                       engine::GameObject::FindWithTag(tags::kLocalAchievementManager) ||
                       ThisPlatform::IsXboxOne();
  const bool cheats = ui && ui->devConsole && ui->devConsole->cheatLines &&
                      ui->devConsole->cheatLines->activeSelf();
  // Tests the UI and its helper even when a service was found without them, so the caller may use
  // both unchecked after a true answer.
  return service && !cheats && ui && ui->achievementHelper;
}

int HeroCount() {
  // Without game info the hero counts as alone, which keeps the stalking view available.
  return GameInfo::global ? static_cast<int>(GameInfo::global->heroes.size()) : 1;
}

}  // namespace

EmeraldDagger::MeleeDamage EmeraldDagger::StabDamage(const Hero& hero, const Monster& monster,
                                                     int before, bool behind) {
  MeleeDamage damage;
  damage.before = before;
  if (behind && hero.isStealthed) {
    // Goes by maximum health, not by what is left. An elite with 25 takes ceil(12.5) = 13, another
    // monster the full 25.
    damage.final = monster.isElite
                       ? static_cast<int>(std::ceil(static_cast<float>(monster.maxHealth) * 0.5f))
                       : monster.maxHealth;
    damage.isCrit = true;
  } else if (behind) {
    // With 10 before, this is a flat 20; the hero's roll is not asked, so it cannot be doubled
    // again.
    damage.final = 2 * before;
    damage.isCrit = true;
  } else {
    // The roll may double it, but only a stab from behind shows as critical.
    damage.final = hero.GetAdjustedDamage(before);
    damage.isCrit = false;
  }
  return damage;
}

void EmeraldDagger::Awake() {
  gameObject()->SetName(LanguageManager::GetString("Weapon_EmeraldDagger_10"));
  // The coloured name is built once here and put into the combat log lines later.
  daggerString = std::string("<color=") + fontColor + ">" + gameObject()->name() + "</color>";
}

void EmeraldDagger::Start() {
  engine::GameObject* rightArm = hero ? hero->rightArm.get() : nullptr;
  if (rightArm) {
    // The arm is really turned to both angles just to read them back as rotations, which the sway
    // blends between. It is left at armZ2 until LateUpdate or another pose moves it. Without a
    // right arm both rotations keep their defaults.
    TurnTo(rightArm, armZ1);
    armQ1 = rightArm->transform()->localRotation();
    TurnTo(rightArm, armZ2);
    armQ2 = rightArm->transform()->localRotation();
  }
  sshArmIdle = SmoothStepHelper::CreateWithDuration(armDuration);
  armMovingTo2 = true;
}

void EmeraldDagger::OnEnable() {
  // Comes first because it can find the hero from the root object, and the next line needs him.
  ResetHeroArmPositions();
  if (hero) Unstealth(*hero);
}

void EmeraldDagger::OnDisable() {
  if (hero) Unstealth(*hero);
}

void EmeraldDagger::Init(Hero* newHero) {
  hero = newHero;
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  // Repeated for a dagger that was already active, where SetActive is skipped and no enabling sets
  // the pose.
  ResetHeroArmPositions();
}

void EmeraldDagger::ResetHeroArmPositions() {
  engine::Transform* root = transform()->root();
  // A dagger that does not hang under a hero leaves here, with its hero field and pose untouched.
  if (!root || root->gameObject()->tag() != tags::kHero) return;
  hero = root->gameObject()->GetComponent<Hero>();
  if (!hero) return;
  TurnTo(hero->rightArm.get(), kRightArmIdleAngle);
  TurnTo(hero->leftArm.get(), kLeftArmIdleAngle);
  SetScaleY(hero->leftArm.get(), 1.0f);
  TurnTo(gameObject(), kDaggerIdleAngle);
  transform()->SetLocalScale({kDaggerScale, kDaggerScale, 0.0f});
}

void EmeraldDagger::LateUpdate() {
  // Cleared ahead of the early returns, so the flag of a backstab lasts until the next LateUpdate
  // even if the game is paused by then.
  justBackstabbed = false;
  if (!hero || engine::Time::timeScale() <= 0.0f) return;
  transform()->SetLocalPosition(localPosition);
  Hero& h = *hero;
  if (!h.isAlive) return;

  const bool shieldHeld = HeroInput::GetAction(MimAction::ShieldBlock, &h);
  // A raised shield ends stealth in any case; being unable to act ends it unless a menu or room
  // building is the cause.
  if ((h.shield && h.shield->IsRaised()) || (!h.CanDoStuff() && !MenuOrRoomBuildingInTheWay(h))) {
    Unstealth(h);
  }
  // One branch runs per frame. A stab marks the dagger as extended; the first later frame without
  // Attack held, and without a new stab, takes it back and empties the struck list, so the next
  // press can hit the same monsters again. The camera view waits while either happens.
  if (AttackMayStart(&h)) {
    Stab();
  } else if (daggerIsExtended && !HeroInput::GetAction(MimAction::Attack, &h)) {
    daggerIsExtended = false;
    ClearStruckList();
  } else if (h.CanDoStuff()) {
    StalkZoom();
  }

  if (h.CanDoStuff()) {
    const bool attackHeld = HeroInput::GetAction(MimAction::Attack, &h);
    engine::GameObject* leftArm = h.leftArm.get();
    // While Attack is held without the shield, the right arm is not touched here and so stays at
    // the stab angle.
    if (shieldHeld || !attackHeld) {
      TurnTo(leftArm, kLeftArmSwayAngle);
      SetScaleY(leftArm, 1.0f);
      const float p = sshArmIdle.GetPercentage();
      // Eases the arm between its two rotations. A quarter of the way gives t = 0.156 going to
      // armQ2 and 0.844 coming back, so the sweep slows at both ends and does not jump when it
      // turns round.
      const float t = armMovingTo2 ? engine::Mathf::SmoothStep(0.0f, 1.0f, p)
                                   : engine::Mathf::SmoothStep(1.0f, 0.0f, p);
      if (h.rightArm) {
        h.rightArm->transform()->SetLocalRotation(engine::Quaternion::Lerp(armQ1, armQ2, t));
      }
    } else {
      TurnTo(leftArm, kLeftArmHeldAngle);
      SetScaleY(leftArm, kLeftArmHeldScaleY);
    }
    StartStealthWhenUndisturbed();
  }

  // Outside the check for a hero free to act, so the sway keeps its rhythm while he cannot.
  if (sshArmIdle.IsDone()) {
    sshArmIdle = SmoothStepHelper::CreateWithDuration(armDuration);
    armMovingTo2 = !armMovingTo2;
  }
}

void EmeraldDagger::StartStealthWhenUndisturbed() {
  HeroIsStealthed* stealth = hero->stealthComponent.get();
  // Already hidden or still fading means nothing to start; without this FadeOut would be called
  // again in each frame after the wait.
  if (!stealth || hero->isStealthed || stealth->IsFading()) return;
  if (engine::Time::time() - stealth->timeCheck >= HeroIsStealthed::kWaitBeforeStealth) {
    stealth->FadeOut();
  }
}

void EmeraldDagger::StalkZoom() {
  // The close view is for a lone hero: in co-op the camera frames everyone.
  if (!hero->isStealthed || HeroCount() != 1) return;
  StealthKillZoom* zoom = StealthKillZoom::Of(*hero);
  if (!zoom) return;
  const engine::Vector3 at = hero->transform()->position();
  const int near = engine::Physics2D::OverlapCircleNonAlloc(
      {at.x, at.y}, kZoomSearchRadius, std::span<engine::Collider2D*>(monsterColliders),
      layers::Mask({layers::kMonsters}));
  // The camera is told only when the answer changes: out when the last monster leaves the radius,
  // in when the first one enters. The zoomingIn flag keeps it from being restarted every frame.
  if (near == 0 && zoom->zoomingIn) {
    zoom->Zoom(false);
  } else if (near > 0 && !zoom->zoomingIn) {
    zoom->Zoom(true);
  }
}

void EmeraldDagger::Stab() {
  Hero& h = *hero;
  daggerIsExtended = true;
  // Counted before the contacts are known, so a stab into the air is an attack too.
  if (h.stats) ++h.stats->attacksPerformed;
  TurnTo(h.rightArm.get(), kRightArmStabAngle);
  if (auto* sound = GetComponent<engine::AudioSource>()) {
    sound->SetPitch(engine::Random::Range(kStabPitchMin, kStabPitchMax));
    if (VolumeManager::Global) VolumeManager::Global->PlaySoundEffect(sound);
  }

  // The sign turns the lunge and the knock-back the way the hero looks.
  const float facing = h.FacesRight() ? 1.0f : -1.0f;
  // A hidden hero stabs from where he stands. A visible one is first moved a quarter unit forward,
  // and the contact search below starts after that step. Half his sideways speed is dropped before
  // the push, so 6 becomes 3 and a running stab does not add up to a huge leap.
  if (!h.isStealthed) {
    engine::Vector3 at = h.transform()->position();
    at.x += kLungeStep * facing;
    h.transform()->SetPosition(at);
    if (auto* body = h.thisRigidbody2D.get()) {
      engine::Vector2 v = body->velocity();
      v.x *= kLungeVelocityKept;
      body->SetVelocity(v);
      body->AddForce({engine::Random::Range(kLungeXMin, kLungeXMax) * facing,
                      engine::Random::Range(kLungeYMin, kLungeYMax)});
    }
  }

  // Without a point the stab is centred on the dagger itself with a radius of 0.
  const engine::Vector3 pointAt = point ? point->transform()->position() : transform()->position();
  const auto* circle = point ? point->GetComponent<engine::CircleCollider2D>() : nullptr;
  const float radius = circle ? circle->radius() : 0.0f;
  const int found = engine::Physics2D::OverlapCircleNonAlloc(
      {pointAt.x, pointAt.y}, radius, std::span<engine::Collider2D*>(colliders), kMeleeLayerMask);

  const Passives& p = h.passives;
  // The sum before doubling or backstabs. StabMonster and the boss branch both start from it.
  const int before = baseDamage + h.baseDamage + p.gear_emeraldDaggerDamage + p.gear_baseDamage +
                     p.gear_meleeDamage;
  CombatLog* log = CombatLogOf(h);
  const engine::Sprite icon = log ? log->emeraldDaggerTexture : engine::Sprite{};

  // Keeps just the last block met, so touching several blocks still deflects the hero once, after
  // the contacts are dealt with.
  engine::GameObject* solid = nullptr;
  engine::Vector3 hitPosition = pointAt;
  float k = 0.0f;
  // Contacts are gathered first: a slain monster may take its collider with it.
  const std::vector<engine::Ref<engine::GameObject>> contacts = ContactObjects(
      std::span<engine::Collider2D* const>(colliders).first(static_cast<size_t>(found)));
  for (const engine::Ref<engine::GameObject>& contactRef : contacts) {
    engine::GameObject* other = contactRef.get();
    // An earlier contact in this loop may have destroyed this object, in which case its reference
    // is empty.
    if (!other) continue;
    hitPosition = Midpoint(pointAt, other->transform()->position());
    k = engine::Random::Range(kKnockBackXMin, kKnockBackXMax) * facing;
    std::optional<std::string> spikeLine;
    const std::string& tag = other->tag();
    if (tag == tags::kMonster) {
      Monster* monster = other->GetComponent<Monster>();
      // A monster already in the struck list is passed over, so several contacts with it during
      // one press hurt it once.
      if (monster && !HasStruck(monster)) StabMonster(*monster, hitPosition, k, before);
    } else if (tag == tags::kBlock) {
      solid = other;
    } else if (tag == tags::kSpikes) {
      spikeLine = SpikeTrapLine(daggerString);
      MeleeWeaponHitSomethingSolid(&h);
    } else if (tag == tags::kBossBody) {
      if (auto* body = other->GetComponent<BossBody>()) {
        MeleeDamage damage;
        damage.before = before;
        damage.final = h.GetAdjustedDamage(before);
        // The roll does not say whether it doubled, so that is read from the result: with 12
        // before, 24 is critical. Facing and stealth play no part against a boss body.
        damage.isCrit = damage.final == 2 * before;
        HitBossBody(*body, h, damage, hitPosition, daggerString, icon,
                    "Combat_YourWeaponShankedMonsterForXDamage");
      }
    }
    // The same spike line is not written twice in a row, so repeated stabs at a trap do not fill
    // the log.
    if (spikeLine && log && log->GetLastEntry() != spikeLine) {
      log->AddEntryWithTextures(*spikeLine, icon, {}, {});
    }
  }
  if (solid) DeflectOffSolid(h, *solid, hitPosition, k, daggerString, icon);
  // Last, because StabMonster reads the stealth for its damage; ending it sooner would turn
  // backstabs into ordinary stabs.
  Unstealth(h);
}

void EmeraldDagger::StabMonster(Monster& monster, engine::Vector3 hitPosition, float k,
                                int before) {
  Hero& h = *hero;
  // Behind means that both face the same way, a monster's x scale of 0 or more counting as right.
  // A right-facing hero and a scale of 1 give true, a scale of -1 gives false. Where the two stand
  // is not compared.
  const bool behind = h.FacesRight() == (monster.transform()->localScale().x >= 0.0f);
  const MeleeDamage damage = StabDamage(h, monster, before, behind);
  if (behind && h.isStealthed) {
    justBackstabbed = true;
    if (backstabSound && VolumeManager::Global) {
      VolumeManager::Global->PlaySoundEffect(backstabSound.get());
    }
    if (h.vibrator) h.vibrator->AddVibration(kBackstabRumble, kBackstabRumbleSeconds);
    MyUI* ui = UIOf(h);
    // Read before the damage is dealt: does an elite have more than the half this stab takes? With
    // 60 of 100 it does (120 > 100) and the achievement is withheld; with 50 of 100 it does not,
    // and the stab's 50 covers all that is left.
    const bool eliteStillStrong = monster.isElite && monster.health * 2 > monster.maxHealth;
    if (!eliteStillStrong && BackstabAchievementMayGo(ui)) {
      ui->achievementHelper->SendMessage("EmeraldDaggerBackstab");
    }
  }
  ShowDamageNumber(monster, hitPosition, damage.final, damage.isCrit, &h);
  if (CombatLog* log = CombatLogOf(h)) {
    AddRunningTotalLine(*log, "Combat_YourWeaponShankedMonsterForXDamage", daggerString, monster,
                        damage.final, log->emeraldDaggerTexture);
  }
  // Adds the full damage, even where the monster had less health left.
  if (h.stats) h.stats->damageDealt += damage.final;
  // The monster may be gone after the hit; what follows reads it before.
  const bool cold = coldEffect && coldEffect->activeSelf();
  const bool fire = fireEffect && fireEffect->activeSelf();
  // A reference that turns empty if the hit destroys the monster, which the checks below rely on.
  const engine::Ref<Monster> watched = &monster;
  monster.DealDamage(damage.final, DamageImpactType::Melee, gameObject(), damage.isCrit, &h);
  if (watched && cold) watched->ActivateIcicles();
  if (watched && fire) watched->ApplyFireDot(damage.final, &h);
  // Stands before the return so that a killing stab gives health as well.
  h.passives.GiveHealthOnHit();
  if (!watched) return;
  KnockBack(*watched, {k, engine::Random::Range(kKnockBackYMin, kKnockBackYMax)});
  // Recorded after the hit, and only for a monster that is still there; this is what HasStruck
  // checks until Attack is released.
  creaturesAttacked.emplace_back(watched.get());
}

void EmeraldDagger::DumpFields(engine::Fields& fields) const {
  fields.Add("baseDamage", baseDamage);
  fields.Add("daggerIsExtended", daggerIsExtended);
  fields.Add("justBackstabbed", justBackstabbed);
}

}  // namespace game
