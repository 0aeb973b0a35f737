/*
 * Puts the hero into a catching pose and takes him out of it again. DoGetPose stops the neck,
 * hides the equipped item, sets the arms, plays the sound and turns on the rays, circle and
 * sunburst; ReturnToNormal reverses the neck, item and effects, but leaves the arm angles as they
 * are. Both methods also switch the component itself, so Update starts turning the sunburst with
 * the pose and stops on the return.
 */
#include "game/hud/HeroItemGet.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/monsters/CreatureNeck.h"

namespace game {
namespace {

void ShowHeldItem(const Hero* hero, bool on) {
  InventoryItem* held = hero && hero->inventory ? hero->inventory->equippedItem.get() : nullptr;
  if (held && held->gameObject()->activeSelf() != on) held->gameObject()->SetActive(on);
}

void TurnTo(engine::Transform* t, float zDegrees) {
  engine::Vector3 euler = t->localEulerAngles();
  euler.z = zDegrees;
  t->SetLocalEulerAngles(euler);
}

void RaiseArm(engine::GameObject* arm, float zDegrees) {
  if (!arm) return;
  TurnTo(arm->transform(), zDegrees);
  engine::Vector3 scale = arm->transform()->localScale();
  // A y scale of 1 undoes a flip or stretch left on the arm.
  scale.y = 1.0f;
  arm->transform()->SetLocalScale(scale);
}

void SetShown(engine::SpriteRenderer* sprite, bool on) {
  if (sprite && sprite->gameObject()->activeSelf() != on) sprite->gameObject()->SetActive(on);
}

void PlayGetSound(engine::AudioSource* sound) {
  if (!sound) return;
  if (VolumeManager::Global) {
    VolumeManager::Global->PlaySoundEffect(sound);
  } else {
    sound->Play();
  }
}

}  // namespace

void HeroItemGet::DoGetPose() {
  if (neck) {
    // The neck stops first, or its aim-following would turn it away from the pose's angle.
    neck->SetEnabled(false);
    TurnTo(neck->transform(), kNeckAngle);
  }
  ShowHeldItem(hero.get(), false);
  RaiseArm(rightArm.get(), kRightArmAngle);
  RaiseArm(leftArm.get(), kLeftArmAngle);
  PlayGetSound(getSound.get());
  if (rays) {
    rays->emission().enabled = true;
    rays->Play();
  }
  SetShown(circleGradient.get(), true);
  SetShown(sunburst.get(), true);
  SetEnabled(true);
}

void HeroItemGet::ReturnToNormal() {
  if (neck) neck->SetEnabled(true);
  ShowHeldItem(hero.get(), true);
  if (rays) {
    // Disabling emission only stops new particles; Clear removes the living ones, so the rays
    // vanish at once.
    rays->emission().enabled = false;
    rays->Clear();
  }
  SetShown(circleGradient.get(), false);
  SetShown(sunburst.get(), false);
  SetEnabled(false);
}

void HeroItemGet::Update() {
  if (sunburst) {
    sunburst->transform()->Rotate(
        {0.0f, 0.0f, sunburstRotatationSpeed * engine::Time::deltaTime()});
  }
}

}  // namespace game
