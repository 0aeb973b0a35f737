/*
 * Slides a door between two stored heights with a timed smooth step. InitOpen or InitClosed must
 * come first, as they work out both heights; Open and Close then only choose a direction, restart
 * the timer and enable Update. While the door moves, isOpen still tells the state it left, and it
 * changes on arrival.
 */
#include "game/dungeon/ElevatorDoor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GameInfo.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/input/Vibrator.h"

namespace game {

// Measures from the door's present position, so it expects a door that has not been placed yet. A
// door put at y 10 closes at 11 and opens at 14.
void ElevatorDoor::Place(bool open) {
  closedPosition = transform()->position() + engine::Vector3(0.0f, kClosedRise, 0.0f);
  openPosition = closedPosition + engine::Vector3(0.0f, kOpenRise, 0.0f);
  transform()->SetPosition(open ? openPosition : closedPosition);
  isOpen = open;
  SetEnabled(false);
}

void ElevatorDoor::InitOpen() {
  Place(true);
}

void ElevatorDoor::InitClosed() {
  Place(false);
}

void ElevatorDoor::Open() {
  isOpening = true;
  ssh = SmoothStepHelper::CreateWithDuration(kMoveSeconds);
  SetEnabled(true);
  if (!hero) hero = Hero::GetHero();
  // The move is already under way here, so a silent door still opens and skips just the sound and
  // the rumble.
  if (!playSound) return;
  if (openedSound)
    VolumeManager::PlaySoundEffectThrough(VolumeManager::Global.get(), openedSound.get());
  if (const GameInfo* game = GameInfo::global.get()) {
    for (const engine::Ref<Hero>& each : game->heroes) {
      if (each && each->vibrator) each->vibrator->AddVibration(kOpenRumble, kOpenRumbleSeconds);
    }
  }
}

void ElevatorDoor::Close() {
  isOpening = false;
  ssh = SmoothStepHelper::CreateWithDuration(kMoveSeconds);
  SetEnabled(true);
}

void ElevatorDoor::Update() {
  const float from = isOpening ? closedPosition.y : openPosition.y;
  const float to = isOpening ? openPosition.y : closedPosition.y;
  engine::Vector3 p = transform()->position();
  p.y = engine::Mathf::SmoothStep(from, to, ssh.GetPercentage());
  transform()->SetPosition(p);
  if (!ssh.IsDone()) return;
  if (isOpen) {
    if (playSound && closedSound) {
      if (!hero) hero = Hero::GetHero();
      VolumeManager::PlaySoundEffectThrough(VolumeManager::Global.get(), closedSound.get());
    }
    if (sparksOnClosed) sparksOnClosed->Emit(kSparks);
    isOpen = false;
  } else {
    if (sparksOnOpened) sparksOnOpened->Emit(kSparks);
    isOpen = true;
  }
  // Update stops until Open or Close enables it again.
  SetEnabled(false);
}

void ElevatorDoor::DumpFields(engine::Fields& fields) const {
  fields.Add("isOpen", isOpen);
  fields.Add("isOpening", isOpening);
}

}  // namespace game
