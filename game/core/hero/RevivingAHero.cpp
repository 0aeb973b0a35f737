/*
 * Runs the hold-to-revive action of one hero on another. BeginRevivingHero stores the target,
 * starts the timer, links the target's bar to this component and switches it on. LateUpdate then
 * checks the conditions each frame and ends in either Fail or Succeed; both hide the bar and
 * switch the component off.
 */
#include "game/core/hero/RevivingAHero.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/ReviveBar.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/input/HeroInput.h"
#include "game/input/MimAction.h"

namespace game {
namespace {

constexpr float kSplashBelow = 1.5f;

void PlayEffect(engine::AudioSource* source) {
  if (!source) return;
  if (VolumeManager::Global) {
    VolumeManager::Global->PlaySoundEffect(source);
  } else {
    source->Play();
  }
}

void ShowBar(Hero& target, bool shown) {
  if (target.reviveBar) target.reviveBar->gameObject()->SetActive(shown);
}

}  // namespace

void RevivingAHero::BeginRevivingHero(Hero* target) {
  if (!target) return;
  if (!hero) hero = gameObject()->GetComponent<Hero>();
  heroBeingRevived = target;
  ssh = SmoothStepHelper::CreateWithDuration(kHoldSeconds);
  // The bar reads its progress and its target through this link, so it is set before the bar is
  // shown.
  if (target->reviveBar) target->reviveBar->revivingAHero = this;
  SetEnabled(true);
  ShowBar(*target, true);
  PlayEffect(target->revivalTune.get());
}

void RevivingAHero::LateUpdate() {
  Hero* reviver = hero.get();
  Hero* target = heroBeingRevived.get();
  // The null tests come first because the later ones use both heroes. A target already alive,
  // perhaps revived by someone else, also ends the attempt.
  if (!reviver || !target || !HeroInput::GetAction(MimAction::Interact, reviver) ||
      target->isAlive || !reviver->isAlive) {
    Fail(reviver, target);
    return;
  }
  // Reached only while the button is still held, so letting go on the very frame the time runs out
  // counts as a failure.
  if (ssh.IsDone()) Succeed(*target);
}

void RevivingAHero::Fail(Hero* reviver, Hero* target) {
  if (target) {
    ShowBar(*target, false);
    if (target->revivalTune) target->revivalTune->Stop();
  }
  if (reviver) PlayEffect(reviver->keyRequiredSound.get());
  SetEnabled(false);
}

void RevivingAHero::Succeed(Hero& target) {
  // Rounded up, so a fraction of a health point counts as a whole one.
  target.Revive(
      static_cast<int>(std::ceil(static_cast<float>(target.maxHealth) * kRevivedHealthFraction)));
  engine::Transform* t = target.transform();
  t->SetRotation(engine::Quaternion::identity());
  // Done before the splash is placed, which takes its position from the lifted hero.
  t->SetPosition(t->position() + engine::Vector3{0.0f, kLift, 0.0f});
  const MyUI* ui = UIOf(target);
  if (ui && ui->revivalSplash) {
    engine::ParticleSystem* splash = ui->revivalSplash.get();
    splash->transform()->SetPosition(t->position() - engine::Vector3{0.0f, kSplashBelow, 0.0f});
    splash->Emit(kSplashParticles);
  }
  if (target.reviveTrigger) target.reviveTrigger->SetActive(false);
  ShowBar(target, false);
  SetEnabled(false);
}

}  // namespace game
