/*
 * Opens a locked block over several frames, driven by the phase number that Advance works through.
 * Unlock enters at phase 2, the wait while the key turns, and MoveDoorUpForOldMan goes straight to
 * phase 3, the rise. Both store the block's starting position first, because the rise is measured
 * from it, and both enable the component so that Update keeps calling Advance. When the rise ends,
 * phase returns to 0 and the component disables itself, while isUnlocked stays true.
 */
#include "game/dungeon/LockedBlockTrigger.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/dungeon/LevelCreatorRoomPrefab.h"
#include "game/dungeon/SmallKey.h"
#include "game/hud/CombatLog.h"
#include "game/hud/MyUI.h"

namespace game {
namespace {

// Prefers the listener's own volume manager, then the global one, and plays the source directly
// when neither exists. A missing source is simply silent.
void Play(const Hero* listener, engine::AudioSource* source) {
  if (!source) return;
  VolumeManager* vm = listener && listener->ui ? listener->ui->vm.get() : nullptr;
  if (!vm) vm = VolumeManager::Global.get();
  if (vm) {
    vm->PlaySoundEffect(source);
  } else {
    source->Play();
  }
}

void IntoCurrentRoom(engine::GameObject* go) {
  if (!go) return;
  if (LevelCreator* lc = LevelCreator::GetLevelCreator()) lc->AddToCurrentLevel(go);
}

bool InAttackOfTheZaeriesRoom() {
  const LevelCreator* lc = LevelCreator::GetLevelCreator();
  const LevelCreatorRoom* room = lc ? lc->CurrentRoom() : nullptr;
  return room && room->prefab == LevelCreatorRoomPrefab::AttackOfTheZaeries;
}

}  // namespace

// The trigger is a child of the block, so the parent is what has to move. A trigger without a
// parent moves itself.
engine::Transform* LockedBlockTrigger::Block() {
  engine::Transform* parent = transform()->parent();
  return parent ? parent : transform();
}

void LockedBlockTrigger::Unlock(Hero* newHero) {
  // A door opens once: a second key spent on it would be lost.
  if (isUnlocked) return;
  // Set before anything else happens, so a further call returns at the check above.
  // MoveDoorUpForOldMan sets it too, which makes a door it opened refuse keys.
  isUnlocked = true;
  // Stored before the sparks and the rise, whose sounds are played through this field and not
  // through the argument.
  hero = newHero;
  if (newHero) heroOrigPosition = newHero->transform()->position();
  if (key) {
    keyOrigPosition = key->transform()->position();
    keyOrigLocalPosition = key->transform()->localPosition();
  }
  origPosition = Block()->position();

  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
  // On this path the turning phase lasts duration0.
  ssh = SmoothStepHelper::CreateWithDuration(duration0);
  phase = 2;
  if (key) {
    key->transform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    key->SetActive(true);
  }
  // Must precede the Advance call at the end: if every phase finishes there, Advance disables the
  // component, and enabling it afterwards would undo that.
  SetEnabled(true);
  Play(newHero, keyAboutToOpenDoorSound.get());

  const MyUI* ui = newHero ? newHero->ui.get() : nullptr;
  if (CombatLog* log = ui ? ui->combatLog.get() : nullptr) {
    std::string line = LanguageManager::GetString("Combat_YouUsedAKeyAndUnlockedTheDoor");
    line = ReplaceAll(std::move(line), "%COLOR_ON%",
                      std::string("<color=") + SmallKey::fontColor + ">");
    line = ReplaceAll(std::move(line), "%COLOR_OFF%", "</color>");
    log->AddEntryWithTextures(line, log->doorTexture, {}, {});
  }
  EmitKeySparks();
  // The check on isUnlocked at the top means one lock adds at most one event here.
  if (newHero && InAttackOfTheZaeriesRoom()) newHero->eventsCompleted += 1;
  if (prohibitedArea) prohibitedArea->SetActive(false);
  // A lock without turning or rising times opens at once.
  Advance();
}

void LockedBlockTrigger::MoveDoorUpForOldMan() {
  // The hero is needed only to find a volume manager for the opening sound; one that is already
  // set is kept.
  if (!hero) hero = Hero::GetHero();
  isUnlocked = true;
  // Read afresh on each call with no check of isUnlocked, so this is meant to run once per block:
  // the height found here becomes the base of the rise.
  origPosition = Block()->position();
  StartRising(kOldManDoorSeconds);
  SetEnabled(true);
}

// The caller must have set origPosition already, as phase 3 computes each height from it.
void LockedBlockTrigger::StartRising(float seconds) {
  phase = 3;
  ssh = SmoothStepHelper::CreateWithDuration(seconds);
  if (sparks) {
    IntoCurrentRoom(sparks->gameObject());
    sparks->emission().enabled = true;
    sparks->Play();
  }
  Play(hero.get(), openingSound.get());
}

void LockedBlockTrigger::EmitKeySparks() {
  if (keySparks) keySparks->Emit(kKeySparksCount);
  keySparksHaveEmitted = true;
  Play(hero.get(), keyUnlockingSound.get());
}

void LockedBlockTrigger::Update() {
  Advance();
}

// The phases are separate tests, not an else chain, so one that ends hands over to the next within
// the same call. If the turning and rising times are both zero, the block is fully up before
// Unlock returns.
void LockedBlockTrigger::Advance() {
  if (phase == 1) {
    const float p = engine::Mathf::SmoothStep(0.0f, 1.0f, ssh.GetPercentage());
    if (keyCover) keyCover->SetActive(true);
    if (key) {
      engine::Transform* t = key->transform();
      // Halfway through the flight, x has narrowed from 1.176471 to about 1.063 while y has grown
      // from 0 to about 0.588.
      t->SetLocalScale({engine::Mathf::Lerp(kKeyFlightScaleXStart, kKeyFlightScaleXEnd, p),
                        engine::Mathf::Lerp(0.0f, kKeyFlightScaleY, p), 1.0f});
      t->SetPosition(engine::Vector3::Lerp(heroOrigPosition, keyOrigPosition, p));
    }
    if (!ssh.IsDone()) return;
    phase = 2;
    ssh = SmoothStepHelper::CreateWithDuration(duration2);
    Play(hero.get(), keyGoingIntoDoorSound.get());
  }
  if (phase == 2) {
    if (!ssh.IsDone()) return;
    if (key) key->SetActive(false);
    if (keyCover) keyCover->SetActive(false);
    StartRising(duration3);
  }
  if (phase == 3) {
    engine::Transform* block = Block();
    engine::Vector3 at = block->position();
    // A finished rise ends exactly at the top, also for a rise of no length.
    const float progress = ssh.IsDone() ? 1.0f : ssh.GetPercentage();
    // Worked out from the stored start, not added up frame by frame, so the frame rate cannot
    // change the end height. From y = 1 the block is at 2.33 halfway and stops at 3.66.
    at.y = engine::Mathf::SmoothStep(origPosition.y, origPosition.y + kOpenRise, progress);
    block->SetPosition(at);
    if (!ssh.IsDone()) return;
    if (sparks) sparks->emission().enabled = false;
    // Phase 0 matches none of the tests, so a later Advance leaves the raised block alone.
    phase = 0;
    SetEnabled(false);
  }
}

void LockedBlockTrigger::DumpFields(engine::Fields& fields) const {
  fields.Add("phase", phase);
  fields.Add("isUnlocked", isUnlocked);
  fields.Add("keySparksHaveEmitted", keySparksHaveEmitted);
}

}  // namespace game
