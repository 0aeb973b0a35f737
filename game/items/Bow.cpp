/*
 * Runs the hero's bow as a small state machine that Update drives from the Attack button. SetState
 * does the entry work of a state: it moves or hides the arrow shown on the string, plays the draw
 * sound and starts the reload timer. Letting go of Attack enters the empty state and then calls
 * Shoot, which copies the shown arrow's pose onto a real one and sends it off. Init must have
 * given the bow a hero first, since Update and the arm pose do nothing without one.
 */
#include "game/items/Bow.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/time/Time.h"
#include "game/core/TemplatePaths.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/input/HeroInput.h"
#include "game/items/FriendlyArrow.h"

namespace game {
namespace {

void PlaySound(const engine::Ref<engine::AudioSource>& sound) {
  if (sound && VolumeManager::Global) VolumeManager::Global->PlaySoundEffect(sound.get());
}

}  // namespace

void Bow::Awake() {
  transform()->SetLocalScale({kCreatedScale, kCreatedScale, 1.0f});
  // A fixed English name: the bow has no entry in the language files.
  gameObject()->SetName("Bow & Arrow");
}

void Bow::OnDisable() {
  HideRedArrow();
}

// The hero is stored first because ResetHeroArmPositions returns at once without one.
void Bow::Init(Hero* newHero) {
  hero = newHero;
  TakeRedArrow();
  transform()->SetLocalPosition(localPosition);
  ResetHeroArmPositions();
  if (spriteRenderer) spriteRenderer->SetEnabled(true);
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void Bow::ResetHeroArmPositions() {
  if (!hero) return;
  TurnTo(hero->rightArm.get(), kArmAngle);
  TurnTo(hero->leftArm.get(), kArmAngle);
  // Another item may have squashed this arm, as the potion's holding pose does with 0.75, so its
  // height is put back to full.
  SetScaleY(hero->leftArm.get(), 1.0f);
  transform()->SetLocalEulerAngles({0.0f, 0.0f, kBowAngle});
  transform()->SetLocalScale(kBowScale);
}

void Bow::SetState(FriendlyBowState state) {
  bowState = state;
  // Takes x and y from the given spot but keeps the arrow's own z, so its depth against the bow
  // does not change.
  auto place = [this](engine::Vector2 at) {
    if (!fakeArrow) return;
    fakeArrow->SetActive(true);
    fakeArrow->transform()->SetLocalPosition(
        {at.x, at.y, fakeArrow->transform()->localPosition().z});
  };
  switch (state) {
    case FriendlyBowState::PullingBack:
      place(fakeArrowPulledPosition);
      PlaySound(pullbackSound);
      break;
    case FriendlyBowState::IdleWithArrow:
      place(fakeArrowBasePosition);
      break;
    case FriendlyBowState::ReleasedAndEmpty:
      if (fakeArrow) fakeArrow->SetActive(false);
      timer = SmoothStepHelper::CreateWithDuration(kReloadSeconds);
      break;
    case FriendlyBowState::Null:
      break;
  }
}

void Bow::Update() {
  if (engine::Time::timeScale() <= 0.0f || !hero || !hero->isAlive) return;
  Hero& h = *hero;
  // Leaves before the switch, so the state stands still meanwhile. An arrow already drawn stays
  // drawn, and because PullingBack tests whether Attack is held, a release made during the block
  // shoots once the block ends.
  if (HeroInput::GetAction(MimAction::ShieldBlock, &h) || !h.CanDoStuff() || WeaponWheelIsOpen(h)) {
    return;
  }
  switch (bowState) {
    case FriendlyBowState::IdleWithArrow:
      if (HeroInput::GetActionDown(MimAction::Attack, &h)) SetState(FriendlyBowState::PullingBack);
      break;
    case FriendlyBowState::PullingBack:
      if (!HeroInput::GetAction(MimAction::Attack, &h)) {
        // Hiding the shown arrow does not move it, so Shoot still reads the pulled-back position.
        SetState(FriendlyBowState::ReleasedAndEmpty);
        Shoot(h);
      }
      break;
    case FriendlyBowState::ReleasedAndEmpty:
      // A new press during the 0.2 second reload draws at once, without waiting for the timer.
      if (HeroInput::GetActionDown(MimAction::Attack, &h)) {
        SetState(FriendlyBowState::PullingBack);
      } else if (timer.IsDone()) {
        SetState(FriendlyBowState::IdleWithArrow);
      }
      break;
    case FriendlyBowState::Null:
      break;
  }
}

void Bow::Shoot(Hero& h) {
  engine::GameObject* prefab = engine::Resources::TryLoad(templates::kFriendlyArrow);
  if (!prefab || !fakeArrow) return;
  engine::GameObject* made = engine::Instantiate(prefab);
  engine::Transform* t = made->transform();
  const engine::Transform* shown = fakeArrow->transform();
  // Local values match the shown arrow's only under the same parent, so the new arrow goes there
  // first and is handed to the level afterwards.
  t->SetParent(shown->parent(), false);
  t->SetLocalPosition(shown->localPosition());
  t->SetLocalScale(shown->localScale());
  t->SetLocalRotation(shown->localRotation());
  if (LevelCreator* rooms = LevelCreator::Global.get()) {
    rooms->AddToCurrentLevel(made);
  } else {
    t->SetParent(nullptr, true);
  }
  auto* arrow = made->GetComponent<FriendlyArrow>();
  if (!arrow) return;
  arrow->bow = this;
  arrow->StartFlying(&h);
  PlaySound(fireSound);
}

void Bow::DumpFields(engine::Fields& fields) const {
  fields.Add("baseDamage", baseDamage);
  fields.Add("bowState", static_cast<int>(bowState));
}

}  // namespace game
