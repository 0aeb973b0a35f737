#include "game/items/Garment.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Hero.h"
#include "game/items/Hair.h"
#include "game/items/Outfit.h"

namespace game {
namespace {

// Depths of the worn pieces in front of the body.
constexpr float kOutfitZ = -2.0f;
constexpr float kHairZ = -1.0f;

void WearAt(engine::Transform* piece, engine::GameObject* parent, engine::Vector3 localPosition) {
  piece->SetParent(parent->transform(), false);
  piece->SetLocalPosition(localPosition);
  piece->SetLocalScale(engine::Vector3::one());
  piece->SetLocalRotation(engine::Quaternion::identity());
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
  } else if (auto* hair = dynamic_cast<Hair*>(this)) {
    engine::GameObject* neck = newHero->neck ? newHero->neck.get() : newHero->gameObject();
    engine::Vector3 at =
        newHero->head ? newHero->head->transform()->localPosition() : engine::Vector3::zero();
    at.z = kHairZ;
    WearAt(transform(), neck, at);
    newHero->hair = hair;
  }
  newHero->passives.UpdateGearAmounts();
}

}  // namespace game
