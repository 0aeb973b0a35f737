#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/items/IPTBRItem.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Hero;
class SpriteHitFlasher;

// A worn sprite piece of the hero's look: outfit, pants, hair or hat. The first time a piece
// is worn it gets four copies of itself, nudged up, down, right and left behind it, that draw
// its dark outline.
class Garment : public engine::Behaviour, public IPTBRItem {
  ENGINE_COMPONENT(Garment)

 public:
  static constexpr float kOutlineNudge = 0.01f;
  static constexpr float kOutlineDepth = 0.1f;
  static constexpr const char* kSortingLayer = "PathDwellers1";

  PTBRItemGender ptbrGender = PTBRItemGender::Male;
  PTBRItemSingularity ptbrSingularity = PTBRItemSingularity::Singular;
  // The wearer.
  engine::Ref<Hero> hero;
  // The template this piece was made from; its outline copies are made from it. Without one
  // the piece's own template is found by textID, else the piece itself is copied.
  engine::Ref<engine::GameObject> prefab;
  engine::Ref<engine::SpriteRenderer> north;
  engine::Ref<engine::SpriteRenderer> south;
  engine::Ref<engine::SpriteRenderer> east;
  engine::Ref<engine::SpriteRenderer> west;
  // Flashes the piece and its outline when its wearer is hit.
  engine::Ref<SpriteHitFlasher> spriteHitFlasher;
  // The kind's name of a hat or outfit, set on its template; the saved run finds the template
  // again by it.
  std::string textID;

  PTBRItemGender PTBRGender() const override { return ptbrGender; }
  PTBRItemSingularity PTBRSingularity() const override { return ptbrSingularity; }

  // Puts the piece on the hero, in place of the one of its kind worn before; a hat or an
  // outfit also joins the pieces the hero owns, by rarity.
  void Equip(Hero* newHero);

 private:
  void BuildOutline();
  engine::GameObject* OutlineSource();
};

}  // namespace game
