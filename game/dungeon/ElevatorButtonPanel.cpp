/*
 * Runs an elevator trip as a chain of delayed steps. Activate closes the near door, gathers the
 * party and schedules the start sound and StartMoving by name; StartMoving then enables the
 * component so that Update moves the car each frame. On arrival Update frees the heroes, opens the
 * far door, flips the car's isUp and disables the component again. The direction of a trip is read
 * from isUp throughout, so that flag must not change while the car is moving.
 */
#include "game/dungeon/ElevatorButtonPanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameInfo.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/dungeon/Elevator.h"
#include "game/dungeon/ElevatorDoor.h"
#include "game/hud/CombatLog.h"
#include "game/hud/MyUI.h"
#include "game/input/Vibrator.h"

namespace game {
namespace {

void PlaySound(engine::AudioSource* source) {
  if (source) VolumeManager::PlaySoundEffectThrough(VolumeManager::Global.get(), source);
}

// Switching on starts a steady stream; switching off stops the stream but throws one last burst of
// 100 particles for the arrival.
void SetSparks(engine::ParticleSystem* sparks, bool on) {
  if (!sparks) return;
  sparks->emission().enabled = on;
  if (on) {
    sparks->Play();
  } else {
    sparks->Emit(ElevatorButtonPanel::kArrivalSparks);
  }
}

template <class F>
void ForEachHero(F&& f) {
  if (const GameInfo* game = GameInfo::global.get()) {
    for (const engine::Ref<Hero>& each : game->heroes) {
      if (each) f(*each);
    }
  }
}

}  // namespace

// Runs its body once, because later the car may stand at either end. The car has to be at its
// upper end at that moment: with the car at y 10 the lower end becomes -44.
void ElevatorButtonPanel::TakeEndsIfNeeded() {
  if (hasEnds_ || !elevator) return;
  hasEnds_ = true;
  if (!hero) hero = Hero::GetHero();
  elevatorOrigPosition = elevator->transform()->position();
  elevatorTargetPosition = elevatorOrigPosition + engine::Vector3(0.0f, -kTravel, 0.0f);
}

void ElevatorButtonPanel::Activate(Hero* byHero) {
  TakeEndsIfNeeded();
  Elevator* car = elevator.get();
  if (!car || !byHero) return;
  hero = byHero;
  if (byHero->ui && byHero->ui->combatLog) {
    byHero->ui->combatLog->AddEntry(std::string("<color=") + kLineColor + ">" +
                                    LanguageManager::GetString("Combat_YouActivatedTheElevator") +
                                    "</color>");
  }
  // Doors are silent until a rider first uses the panel, so both get their sound before either one
  // moves.
  if (car->topDoor) car->topDoor->playSound = true;
  if (car->bottomDoor) car->bottomDoor->playSound = true;
  if (ElevatorDoor* door = car->isUp ? car->topDoor.get() : car->bottomDoor.get()) door->Close();

  // The whole party rides: the others are pulled in beside the hero who pressed.
  const engine::Vector3 at = byHero->transform()->position();
  // As children of the car the heroes are carried along with it; Update takes them off again on
  // arrival.
  byHero->transform()->SetParent(car->transform());
  ForEachHero([&](Hero& each) {
    if (&each == byHero) return;
    each.transform()->SetPosition(at);
    each.transform()->SetParent(car->transform());
  });

  // With the collider off until arrival, a second press cannot schedule another trip on top of
  // this one.
  if (panelCollider) panelCollider->SetEnabled(false);
  PlaySound(GetComponent<engine::AudioSource>());
  if (glow) glow->SetEnabled(true);
  Invoke("PlayStartMovingSound", kStartSoundDelay);
  Invoke("StartMoving", kStartDelay);
}

void ElevatorButtonPanel::PlayStartMovingSound() {
  if (elevator) PlaySound(elevator->startSound.get());
}

void ElevatorButtonPanel::StartMoving() {
  Elevator* car = elevator.get();
  if (!car) return;
  // The timer is created before the component is enabled, since Update reads its percentage at
  // once.
  ssh = SmoothStepHelper::CreateWithDuration(kTripSeconds);
  ForEachHero([](Hero& each) {
    if (each.vibrator) each.vibrator->AddVibration(kTripRumble, kTripSeconds);
  });
  SetSparks(car->sparksTop.get(), true);
  SetSparks(car->sparksBottom.get(), true);
  PlaySound(car->movingSound.get());
  SetEnabled(true);
}

// Both ends come from the stored positions, not from where the car is now, so rounding never adds
// up over many trips. Only y is written; x and z stay as they are.
void ElevatorButtonPanel::Update() {
  Elevator* car = elevator.get();
  if (!car) return;
  const float from = car->isUp ? elevatorOrigPosition.y : elevatorTargetPosition.y;
  const float to = car->isUp ? elevatorTargetPosition.y : elevatorOrigPosition.y;
  engine::Vector3 p = car->transform()->position();
  p.y = engine::Mathf::SmoothStep(from, to, ssh.GetPercentage());
  car->transform()->SetPosition(p);
  if (!ssh.IsDone()) return;

  ForEachHero([](Hero& each) {
    each.transform()->SetParent(nullptr);
    each.ShakeScreen();
  });
  // Up to here isUp still tells where the trip began, so it picks the door at the opposite end and
  // is flipped afterwards.
  if (car->isUp) {
    if (car->bottomDoor) car->bottomDoor->Open();
    car->isUp = false;
  } else {
    if (car->topDoor) car->topDoor->Open();
    car->isUp = true;
  }
  SetSparks(car->sparksTop.get(), false);
  SetSparks(car->sparksBottom.get(), false);
  if (car->movingSound) car->movingSound->Stop();
  PlaySound(car->endSound.get());
  if (glow) glow->SetEnabled(false);
  if (panelCollider) panelCollider->SetEnabled(true);
  SetEnabled(false);
}

const engine::MethodTable& ElevatorButtonPanel::Methods() const {
  static const engine::MethodTable t(
      engine::Behaviour::Methods(),
      {engine::Method("PlayStartMovingSound", &ElevatorButtonPanel::PlayStartMovingSound),
       engine::Method("StartMoving", &ElevatorButtonPanel::StartMoving)});
  return t;
}

void ElevatorButtonPanel::DumpFields(engine::Fields& fields) const {
  fields.Add("moving", enabled());
  fields.Add("hero", hero ? hero->gameObject()->name() : std::string());
}

}  // namespace game
