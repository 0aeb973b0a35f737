/*
 * Puts a piece of clothing on a hero and draws a dark outline around it. Equip finds the kind of
 * piece by its dynamic type, hangs it on the body or neck, stores it in the hero's matching slot
 * and, for outfits and hats, hides the piece worn before. On the first Equip, BuildOutline adds
 * four shifted, darkened copies behind the piece and lists them with it in a SpriteHitFlasher. The
 * hero's gear totals are refreshed last, once the slot holds the new piece.
 */
#include "game/items/Garment.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "game/core/gore/SpriteHitFlasher.h"
#include "game/core/hero/Hero.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/EquipmentManager.h"
#include "game/items/Hair.h"
#include "game/items/Hat.h"
#include "game/items/Outfit.h"
#include "game/items/Pants.h"
#include "game/items/RarityAchievement.h"

namespace game {
namespace {

// Depths of the worn pieces in front of the body.
constexpr float kOutfitZ = -2.0f;
constexpr float kPantsZ = -1.0f;
constexpr float kHairZ = -1.0f;
constexpr float kHatZ = -2.0f;
constexpr int kOutfitOrder = 0;
// Above kOutfitOrder, so a hat is drawn over an outfit on the sorting layer they share.
constexpr int kHatOrder = 1;
constexpr const char* kEquipmentFolder = "Prefabs/Equipment/";
// The outline is a dark silhouette of the piece (chosen).
const engine::Color kOutlineColor{0.05f, 0.04f, 0.04f, 1.0f};
constexpr RarityAchievement kOutfitAchievements{"OtherworldlyOutfit", "MythicalOutfit",
                                                "LegendaryOutfit"};
constexpr RarityAchievement kHeadgearAchievements{"OtherworldlyHeadgear", "MythicalHeadgear",
                                                  "LegendaryHeadgear"};

// Scale and rotation are reset as well, so nothing remains of the pose the piece had under its
// former parent. The parent must not be null.
void WearAt(engine::Transform* piece, engine::GameObject* parent, engine::Vector3 localPosition) {
  piece->SetParent(parent->transform(), false);
  piece->SetLocalPosition(localPosition);
  piece->SetLocalScale(engine::Vector3::one());
  piece->SetLocalRotation(engine::Quaternion::identity());
}

// Hair and hats sit on the head, hung from the neck, at their own depth.
void WearOnHead(engine::Transform* piece, const Hero& hero, float z) {
  // A hero without a neck carries the piece on his own transform, and one without a head gets it
  // at that parent's origin.
  engine::GameObject* neck = hero.neck ? hero.neck.get() : hero.gameObject();
  engine::Vector3 at =
      hero.head ? hero.head->transform()->localPosition() : engine::Vector3::zero();
  at.z = z;
  WearAt(piece, neck, at);
}

void SortAs(engine::GameObject* go, int order) {
  if (auto* sprite = go->GetComponent<engine::SpriteRenderer>()) {
    sprite->SetSortingLayerName(Garment::kSortingLayer);
    sprite->SetSortingOrder(order);
  }
}

// A piece without attributes counts as rarity 0.
int RarityOf(const Garment& piece) {
  const auto* attributes = piece.GetComponent<EquipmentAttributes>();
  return attributes ? attributes->rarity : 0;
}

}  // namespace

// Can be called again for a piece already worn: it is not hidden as its own predecessor, and an
// existing outline is kept. With a null hero only the owner is changed.
void Garment::Equip(Hero* newHero) {
  hero = newHero;
  if (!newHero) return;
  if (auto* outfit = dynamic_cast<Outfit*>(this)) {
    if (newHero->outfit && newHero->outfit.get() != outfit) {
      // The former outfit is only hidden, not destroyed, so it can be worn again; that is why the
      // new piece is activated explicitly further down.
      newHero->outfit->gameObject()->SetActive(false);
    }
    SortAs(gameObject(), kOutfitOrder);
    WearAt(transform(), newHero->gameObject(), {0.0f, 0.0f, kOutfitZ});
    newHero->outfit = outfit;
    // A sleeve that still has a default sprite's name counts as not set, and the arms then keep
    // the sleeves they had.
    if (outfit->sleeve.name != engine::Sprite{}.name) {
      for (engine::SpriteRenderer* arm : {newHero->rightSleeve.get(), newHero->leftSleeve.get()}) {
        if (arm) arm->SetSprite(outfit->sleeve);
      }
    }
    if (newHero->em) {
      EquipmentManager::FileByRarity(newHero->em->outfits, outfit);
    }
    gameObject()->SetActive(true);
    kOutfitAchievements.Send(*newHero, RarityOf(*this));
  } else if (dynamic_cast<Pants*>(this)) {
    WearAt(transform(), newHero->gameObject(), {0.0f, 0.0f, kPantsZ});
    newHero->pants = static_cast<Pants*>(this);
  } else if (auto* hat = dynamic_cast<Hat*>(this)) {
    if (newHero->hat && newHero->hat.get() != hat) newHero->hat->gameObject()->SetActive(false);
    SortAs(gameObject(), kHatOrder);
    WearOnHead(transform(), *newHero, kHatZ);
    newHero->hat = hat;
    // Set in both directions, so changing from a hat that hides the hair to one that does not
    // brings the hair back.
    if (newHero->hair) newHero->hair->gameObject()->SetActive(!hat->hideHair);
    if (newHero->em) {
      EquipmentManager::FileByRarity(newHero->em->hats, hat);
    }
    gameObject()->SetActive(true);
    kHeadgearAchievements.Send(*newHero, RarityOf(*this));
  } else if (auto* hair = dynamic_cast<Hair*>(this)) {
    WearOnHead(transform(), *newHero, kHairZ);
    newHero->hair = hair;
  }

  const engine::Transform* parent = transform()->parent();
  // The search starts at the parent, because starting at the piece itself would find this very
  // garment. A piece nested in another garment gets no outline of its own.
  const bool insideAnotherGarment =
      parent && parent->gameObject()->GetComponentInParent<Garment>() != nullptr;
  if (!north && !insideAnotherGarment) BuildOutline();
  newHero->passives.UpdateGearAmounts();
}

// Tries the prefab, then the equipment resource named by textID, and finally the piece itself, so
// there is always something to copy.
engine::GameObject* Garment::OutlineSource() {
  if (prefab) return prefab.get();
  if (!textID.empty()) {
    if (engine::GameObject* found = engine::Resources::TryLoad(kEquipmentFolder + textID)) {
      return found;
    }
  }
  return gameObject();
}

void Garment::BuildOutline() {
  engine::GameObject* source = OutlineSource();
  auto* own = GetComponent<engine::SpriteRenderer>();
  if (!source || !own) return;
  struct Side {
    // A pointer to member lets the one loop below fill north, south, east and west in turn.
    engine::Ref<engine::SpriteRenderer> Garment::*copy;
    engine::Vector3 nudge;
    const char* suffix;
  };
  const std::array<Side, 4> sides{{
      {&Garment::north, {0.0f, kOutlineNudge, 0.0f}, " North"},
      {&Garment::south, {0.0f, -kOutlineNudge, 0.0f}, " South"},
      {&Garment::east, {kOutlineNudge, 0.0f, 0.0f}, " East"},
      {&Garment::west, {-kOutlineNudge, 0.0f, 0.0f}, " West"},
  }};
  const engine::Transform* t = transform();
  for (const Side& side : sides) {
    engine::GameObject* copy = engine::Instantiate(source, transform());
    if (!copy) continue;
    // Only the picture is copied: the piece's own parts stay with the piece.
    for (Garment* garment : copy->GetComponents<Garment>()) engine::Object::Destroy(garment);
    for (auto* attributes : copy->GetComponents<EquipmentAttributes>()) {
      engine::Object::Destroy(attributes);
    }
    // When the piece itself is the source, later copies also contain the sides made before them;
    // those go here too.
    for (engine::Transform* child : copy->transform()->children()) {
      engine::Object::Destroy(child->gameObject());
    }
    copy->transform()->SetLocalPosition(
        engine::Vector3(0.0f, 0.0f, t->localPosition().z + kOutlineDepth) + side.nudge);
    // Equip has just reset the piece to scale 1 without rotation, so repeating both on a child
    // does not apply them twice.
    copy->transform()->SetLocalScale(t->localScale());
    copy->transform()->SetLocalRotation(t->localRotation());
    copy->SetName(copy->name() + side.suffix);
    // A copy of an inactive source starts inactive and would not be seen.
    if (!copy->activeSelf()) copy->SetActive(true);
    auto* sprite = copy->GetComponent<engine::SpriteRenderer>();
    if (sprite) {
      sprite->SetSprite(own->sprite());
      sprite->SetColor(kOutlineColor);
      sprite->SetSortingLayerName(own->sortingLayerName());
      // One step behind the piece: a hat at order 1 gets its outline at 0, an outfit at 0 gets it
      // at -1.
      sprite->SetSortingOrder(own->sortingOrder() - 1);
    }
    this->*(side.copy) = sprite;
  }
  auto* flasher = gameObject()->AddComponent<SpriteHitFlasher>();
  // Emptied first, so the list ends up with just five entries: the piece and its four sides.
  flasher->spriteDatas.clear();
  for (engine::SpriteRenderer* sprite : {own, north.get(), south.get(), east.get(), west.get()}) {
    flasher->spriteDatas.push_back({sprite, engine::Color::white()});
  }
  flasher->SetOrigColors();
  spriteHitFlasher = flasher;
}

}  // namespace game
