/*
 * Holds what potions share: the menu text, the test for starting a drink, the two body poses and
 * the end of a drink. A drink begins when DrinkMayStart agrees and TakeDrinkingPose stops the
 * neck's own motion; FinishDrink must follow to start it again. Lowering the quantity is left to
 * the caller, as nothing here does it.
 */
#include "game/items/Consumable.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/input/HeroInput.h"
#include "game/items/Inventory.h"
#include "game/items/Weapon2.h"
#include "game/monsters/CreatureNeck.h"

namespace game {
namespace {

// A thin blank line between the kind word and the effect.
constexpr const char* kSpacer = "</size>\n<size=1> </size><size=7>\n\u00a0\n</size>";

// The drinking pose.
constexpr float kDrinkLeftArmAngle = 127.0f;
constexpr float kDrinkRightArmAngle = 112.0f;
constexpr float kDrinkNeckAngle = 13.52539f;
constexpr engine::Vector3 kDrinkBottlePosition{0.1024722f, -0.6901571f, 0.0f};
constexpr float kDrinkBottleAngle = -14.5f;
// The negative x scale mirrors the bottle while it is at the mouth.
constexpr engine::Vector3 kDrinkBottleScale{-0.33f, 0.33f, 1.0f};
// The holding pose.
constexpr float kHoldRightArmAngle = 69.0f;
constexpr float kHoldLeftArmAngle = 64.24059f;
constexpr float kHoldLeftArmScaleY = 0.75f;
constexpr engine::Vector3 kHoldBottleScale{0.33f, 0.33f, 1.0f};
constexpr float kHoldBottleAngle = -69.0f;
constexpr engine::Vector3 kHoldBottlePosition{0.1601632f, -0.5847154f, 0.0f};
constexpr float kMinPitch = 0.9f;
constexpr float kMaxPitch = 1.1f;

void SetNeckMotion(const Hero& hero, bool on) {
  if (!hero.neck) return;
  if (auto* motion = hero.neck->GetComponent<CreatureNeck>()) motion->SetEnabled(on);
}

void Pose(engine::GameObject* arm, float zDegrees) {
  if (!arm) return;
  // The holding pose leaves the left arm at 0.75 of its height, so the scale is reset before the
  // arm is turned.
  arm->transform()->SetLocalScale(engine::Vector3::one());
  Weapon2::TurnTo(arm, zDegrees);
}

}  // namespace

std::string Consumable::GetDescriptionForRightPanel() const {
  std::string name;
  std::string effect;
  // With another tag, name and effect stay empty and the text keeps just its frame and the
  // quantity.
  if (tag() == tags::kHealthPotion) {
    name = LanguageManager::GetString("Potion_HealthPotion");
    effect = LanguageManager::GetString("Potion_RestoresAmountHealth");
  } else if (tag() == tags::kAntiStunPotion) {
    name = LanguageManager::GetString("Potion_AntiStunPotion");
    effect = LanguageManager::GetString("Potion_GivesImmunityAgainstParalysingStuns") + "\n" +
             LanguageManager::GetString("Potion_Lasts5Minutes");
  }
  // The size-14 tag opened here is closed by the first piece of kSpacer, so the two must be
  // changed together.
  std::string text = "<size=24>" + name + "</size>\n<size=14>" +
                     LanguageManager::GetString("Potion_Consumable") + kSpacer + effect;
  if (quantity != 0) {
    text += "\n\n" + LanguageManager::GetString("Potion_Quantity_Colon") + " " +
            std::to_string(quantity);
  }
  return text;
}

bool Consumable::DrinkMayStart() const {
  Hero* h = hero.get();
  // Asks for the press itself, so keeping Attack down does not start a second drink. The hero is
  // tested first because the later checks dereference it.
  return h && HeroInput::GetActionDown(MimAction::Attack, h) &&
         !HeroInput::GetAction(MimAction::ShieldBlock, h) && h->CanDoStuff() &&
         !Weapon2::WeaponWheelIsOpen(*h) && quantity > 0;
}

void Consumable::TakeDrinkingPose() {
  if (!hero) return;
  Pose(hero->leftArm.get(), kDrinkLeftArmAngle);
  Pose(hero->rightArm.get(), kDrinkRightArmAngle);
  // Switched off before the neck is turned, so that its own motion does not work against the fixed
  // angle.
  SetNeckMotion(*hero, false);
  Weapon2::TurnTo(hero->neck.get(), kDrinkNeckAngle);
  transform()->SetLocalPosition(kDrinkBottlePosition);
  Weapon2::TurnTo(gameObject(), kDrinkBottleAngle);
  transform()->SetLocalScale(kDrinkBottleScale);
}

void Consumable::TakeHoldingPose() {
  if (!hero) return;
  Weapon2::TurnTo(hero->rightArm.get(), kHoldRightArmAngle);
  Weapon2::SetScaleY(hero->rightArm.get(), 1.0f);
  Weapon2::TurnTo(hero->leftArm.get(), kHoldLeftArmAngle);
  Weapon2::SetScaleY(hero->leftArm.get(), kHoldLeftArmScaleY);
  // Parented before the scale, angle and position are set, because those are local to the right
  // arm.
  if (hero->rightArm) transform()->SetParent(hero->rightArm->transform(), false);
  transform()->SetLocalScale(kHoldBottleScale);
  Weapon2::TurnTo(gameObject(), kHoldBottleAngle);
  transform()->SetLocalPosition(kHoldBottlePosition);
}

// Expects the quantity to be already lowered for this drink. With 1 potion drunk it is 0: the
// inventory is told and the answer is true. With 2 it is 1: the full sprite and the pose return
// and the answer is false.
bool Consumable::FinishDrink(engine::SpriteRenderer* bottle, const engine::Sprite& fullBottle) {
  if (hero) SetNeckMotion(*hero, true);
  if (quantity <= 0) {
    if (hero && hero->inventory) hero->inventory->ProcessDepletedConsumable();
    return true;
  }
  if (bottle) bottle->SetSprite(fullBottle);
  // Virtual and empty in this class; a potion kind supplies its pose by overriding it.
  ResetPositions();
  return false;
}

void Consumable::RandomisePitch(engine::AudioSource* sound) {
  if (sound) sound->SetPitch(engine::Random::Range(kMinPitch, kMaxPitch));
}

void Consumable::DumpFields(engine::Fields& fields) const {
  fields.Add("quantity", quantity);
}

}  // namespace game
