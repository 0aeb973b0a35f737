#include "game/items/Garment.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Hero.h"
#include "game/items/EquipmentManager.h"
#include "game/items/Hair.h"
#include "game/items/Hat.h"
#include "game/items/Outfit.h"

namespace game {
namespace {

// Depths of the worn pieces in front of the body.
constexpr float kOutfitZ = -2.0f;
constexpr float kHairZ = -1.0f;
constexpr float kHatZ = -1.5f;  // chosen: over the hair

// A piece the hero wears is one the hero owns.
template <class T>
void Own(std::vector<engine::Ref<T>>* owned, T* piece) {
  if (owned && std::find(owned->begin(), owned->end(), engine::Ref<T>(piece)) == owned->end()) {
    owned->emplace_back(piece);
  }
}

void WearAt(engine::Transform* piece, engine::GameObject* parent, engine::Vector3 localPosition) {
  piece->SetParent(parent->transform(), false);
  piece->SetLocalPosition(localPosition);
  piece->SetLocalScale(engine::Vector3::one());
  piece->SetLocalRotation(engine::Quaternion::identity());
}

// Hair and hats sit on the head, hung from the neck, at their own depth.
void WearOnHead(engine::Transform* piece, const Hero& hero, float z) {
  engine::GameObject* neck = hero.neck ? hero.neck.get() : hero.gameObject();
  engine::Vector3 at =
      hero.head ? hero.head->transform()->localPosition() : engine::Vector3::zero();
  at.z = z;
  WearAt(piece, neck, at);
}

}  // namespace

void Garment::Equip(Hero* newHero) {
  hero = newHero;
  if (!newHero) return;
  if (auto* outfit = dynamic_cast<Outfit*>(this)) {
    if (newHero->outfit && newHero->outfit.get() != outfit) {
      newHero->outfit->gameObject()->SetActive(false);
    }
    WearAt(transform(), newHero->gameObject(), {0.0f, 0.0f, kOutfitZ});
    newHero->outfit = outfit;
    gameObject()->SetActive(true);
    Own(newHero->em ? &newHero->em->outfits : nullptr, outfit);
  } else if (auto* hat = dynamic_cast<Hat*>(this)) {
    if (newHero->hat && newHero->hat.get() != hat) newHero->hat->gameObject()->SetActive(false);
    WearOnHead(transform(), *newHero, kHatZ);
    newHero->hat = hat;
    gameObject()->SetActive(true);
    Own(newHero->em ? &newHero->em->hats : nullptr, hat);
  } else if (auto* hair = dynamic_cast<Hair*>(this)) {
    WearOnHead(transform(), *newHero, kHairZ);
    newHero->hair = hair;
  }
  newHero->passives.UpdateGearAmounts();
}

}  // namespace game
