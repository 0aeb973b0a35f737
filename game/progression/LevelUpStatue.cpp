/*
 * Runs the statue's reward sequence, in which a hero trades soul groups for health, attack and
 * passive souls. StartSequence rolls how many of each to give and schedules the first steps;
 * SpawnSoul then releases one soul per call and schedules itself again until the three counters
 * are zero. The wings follow along, changing color between the stages and flapping ahead of the
 * souls. isBusy and the disabled collider guard the statue from the start until the last soul is
 * out.
 */
#include "game/progression/LevelUpStatue.h"

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/ChallengeType.h"
#include "game/progression/LevelUpStatueSoul.h"
#include "game/progression/LevelUpStatueWing.h"
#include "game/progression/Punisher.h"
#include "game/progression/Punishments.h"
#include "game/progression/SoulGroup.h"

namespace game {
namespace {

// Null when the hero has no interface or no punisher; callers treat that as no punishment in
// force.
const Punishments* RunPunishments(const Hero* h) {
  const MyUI* ui = UIOf(h);
  return ui && ui->punisher ? &ui->punisher->finalPunishments : nullptr;
}

bool InOneHundredHealthChallenge() {
  const ChallengeManager* manager = ChallengeManager::Get();
  return manager && manager->currentChallenge.type == ChallengeType::OneHundredHealthChallenge;
}

}  // namespace

void LevelUpStatue::StartSequence(Hero* newHero) {
  // A busy statue or nobody to reward: the hero's own prompt has already refused.
  if (!newHero || isBusy) return;
  // The last run leaves timed calls behind: lowering the wings and its sound are scheduled as
  // isBusy is cleared. If a new run starts before they fire, they would lower the wings in the
  // middle of it. The wings hold their own timers, so they are cancelled separately.
  CancelInvoke();
  if (leftWing) leftWing->CancelInvoke();
  if (rightWing) rightWing->CancelInvoke();
  SetColliderEnabled(false);
  hero = newHero;
  isBusy = true;

  // Copied: the groups leave the hero's list when they burst.
  const std::vector<engine::Ref<SoulGroup>> groups = newHero->soulGroups;
  // The amount is rolled once per group, so more groups bring more souls. In the one hundred
  // health challenge it stays 0 and SpawnSoul goes straight to attack.
  healthToGive = 0;
  if (!InOneHundredHealthChallenge()) {
    for (size_t i = 0; i < groups.size(); ++i) {
      healthToGive += engine::Random::Range(kMinHealthPerGroup, kMaxHealthPerGroup + 1);
    }
  }
  attackPowerToGive = 0;
  for (size_t i = 0; i < groups.size(); ++i) {
    attackPowerToGive += engine::Random::Range(kMinAttackPerGroup, kMaxAttackPerGroup + 1);
  }
  const Punishments* punishments = RunPunishments(newHero);
  passiveStrings.clear();
  passivesToGive = 0;
  // When purple vials are punished, the passive is not upgraded at all, rather than upgraded
  // without its souls.
  if (!punishments || !punishments->NoPurpleLevelUpVials()) {
    for (const std::string& text : newHero->passives.UpgradeRandomPassive()) {
      passiveStrings.push_back(text);
    }
    passivesToGive = newHero->passives.purpleSoulsToSpawn;
  }
  for (const engine::Ref<SoulGroup>& group : groups) {
    if (!group) continue;
    group->GoToStatue(this);
    newHero->soulGroupsTurnedIn += 1;
  }
  ForEachWing(&LevelUpStatueWing::BecomeTeal);

  Invoke("Explode", kExplodeDelay);
  Invoke("RaiseWings", kRaiseWingsDelay);
  // The flap comes one spawnRate before the first soul, which follows at twice the spawnRate plus
  // the same extra delay.
  ScheduleWings("QuickFlap", spawnRate + kFirstSoulExtraDelay);
  Invoke("SpawnSoul", 2.0f * spawnRate + kFirstSoulExtraDelay);
}

void LevelUpStatue::Explode() {
  if (!soulDoorExplosionPrefab || !soulSpawnPoint) return;
  engine::Instantiate(soulDoorExplosionPrefab.get(), soulSpawnPoint->transform()->position(),
                      engine::Quaternion::identity());
}

void LevelUpStatue::RaiseWings() {
  PlayThroughHero(wingsUpSound.get());
  ForEachWing(&LevelUpStatueWing::Raise);
}

void LevelUpStatue::PlayWingsDownSound() {
  PlayThroughHero(wingsDownSound.get());
}

// Handles one step: health first, then attack, then passives. A later kind starts only when the
// counter before it has reached zero. If nothing was rolled, the first call falls through to the
// ending below.
void LevelUpStatue::SpawnSoul() {
  Hero* h = hero.get();
  engine::Vector3 at = transform()->position();
  if (gameObject()->activeInHierarchy() && soulSpawnPoint) {
    // The statue may be inactive by the time this timed call arrives; the soul then comes from the
    // hero's passage point, or from the statue's own position if there is none.
    at = soulSpawnPoint->transform()->position();
  } else if (h && h->soulPassagePoint) {
    at = h->soulPassagePoint->transform()->position();
  }
  const Punishments* punishments = RunPunishments(h);
  bool colourChange = false;
  engine::GameObject* released = nullptr;
  std::string text;

  if (healthToGive > 0) {
    // Punishments are looked up again for each soul, so one that takes effect during the sequence
    // drops the rest of this kind. Setting the counter to 0 still passes through the color change
    // below.
    if (punishments && punishments->NoRedLevelUpVials()) {
      healthToGive = 0;
    } else {
      healthToGive -= 1;
      released = Release(redSoulPrefab.get(), at);
    }
    if (healthToGive == 0) {
      colourChange = true;
      PlayWingsDownSound();
      ForEachWing(&LevelUpStatueWing::BecomeGreen);
    }
  } else if (attackPowerToGive > 0) {
    if (punishments && punishments->NoGreenLevelUpVials()) {
      attackPowerToGive = 0;
    } else {
      attackPowerToGive -= 1;
      released = Release(greenSoulPrefab.get(), at);
    }
    if (attackPowerToGive == 0) {
      colourChange = true;
      PlayWingsDownSound();
      ForEachWing(&LevelUpStatueWing::BecomePurple);
    }
  } else if (passivesToGive > 0) {
    if (punishments && punishments->NoPurpleLevelUpVials()) {
      passivesToGive = 0;
    } else {
      passivesToGive -= 1;
      released = Release(purpleSoulPrefab.get(), at);
      if (auto* soul = released ? released->GetComponent<LevelUpStatueSoul>() : nullptr) {
        // The list can be shorter than the index, and the soul then gets an empty text.
        soul->passiveText = passiveStrings.size() > kPurpleSoulTextIndex
                                ? passiveStrings[kPurpleSoulTextIndex]
                                : std::string();
      }
    }
    if (passivesToGive == 0) colourChange = true;
  }
  if (auto* soul = released ? released->GetComponent<LevelUpStatueSoul>() : nullptr) {
    soul->Init(h);
  }

  if (healthToGive > 0 || attackPowerToGive > 0 || passivesToGive > 0) {
    // The pause is longer after a change of color. The flap is set to come spawnRate before the
    // next soul; at the normal pace that difference is 0, so it is due at once.
    const float delay = colourChange ? kColourChangePause : spawnRate;
    Invoke("SpawnSoul", delay);
    ScheduleWings("QuickFlap", delay - spawnRate);
    return;
  }
  // Reached when the three counters are zero. The hero's vial multipliers are cleared here, at the
  // end of the sequence, not after each soul.
  if (h) {
    h->healthVialMultiplier = 0;
    h->attackVialMultiplier = 0;
    h->mysteryVialMultiplier = 0;
  }
  isBusy = false;
  SetColliderEnabled(true);
  ForEachWing(&LevelUpStatueWing::BecomeGrey);
  ScheduleWings("Lower", kLowerWingsDelay);
  Invoke("PlayWingsDownSound", kLowerWingsDelay);
}

engine::GameObject* LevelUpStatue::Release(engine::GameObject* prefab, engine::Vector3 at) {
  if (!prefab) return nullptr;
  return engine::Instantiate(prefab, at, engine::Quaternion::identity());
}

void LevelUpStatue::PlayThroughHero(engine::AudioSource* source) {
  if (!source) return;
  const Hero* h = hero.get();
  // Prefers the volume manager of the hero's own interface, then the global one. With neither, the
  // source plays directly.
  VolumeManager* vm = h && h->ui ? h->ui->vm.get() : VolumeManager::Global.get();
  if (vm) {
    vm->PlaySoundEffect(source);
  } else {
    source->Play();
  }
}

// Takes a pointer to a wing method and calls it on whichever wings are set.
void LevelUpStatue::ForEachWing(void (LevelUpStatueWing::*change)()) {
  if (leftWing) (leftWing.get()->*change)();
  if (rightWing) (rightWing.get()->*change)();
}

void LevelUpStatue::ScheduleWings(const char* method, float delay) {
  if (leftWing) leftWing->Invoke(method, delay);
  if (rightWing) rightWing->Invoke(method, delay);
}

void LevelUpStatue::SetColliderEnabled(bool on) {
  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(on);
}

// Invoke finds methods by these names, so a method scheduled on the statue must be listed with
// exactly the string used there. "QuickFlap" and "Lower" are invoked on the wings and do not
// belong here.
const engine::MethodTable& LevelUpStatue::Methods() const {
  static const engine::MethodTable table{
      engine::Method("Explode", &LevelUpStatue::Explode),
      engine::Method("RaiseWings", &LevelUpStatue::RaiseWings),
      engine::Method("SpawnSoul", &LevelUpStatue::SpawnSoul),
      engine::Method("PlayWingsDownSound", &LevelUpStatue::PlayWingsDownSound)};
  return table;
}

void LevelUpStatue::DumpFields(engine::Fields& fields) const {
  fields.Add("healthToGive", healthToGive);
  fields.Add("attackPowerToGive", attackPowerToGive);
  fields.Add("passivesToGive", passivesToGive);
  fields.Add("isBusy", isBusy);
}

}  // namespace game
