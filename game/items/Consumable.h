#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/items/InventoryItem.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Hero;

// A potion: a stack of one kind carried in the inventory, drunk one at a time with Attack
// while in hand.
class Consumable : public InventoryItem {
  ENGINE_COMPONENT(Consumable)

 public:
  engine::Ref<Hero> hero;
  // The stack size.
  int quantity = 0;
  engine::Ref<engine::AudioSource> equipSound;
  // The short text of the HUD item box.
  std::string description;

  void Init(Hero*) override {}
  // The holding pose.
  virtual void ResetPositions() {}

  // The menu's detail text of the potion.
  std::string GetDescriptionForRightPanel() const;
  void DumpFields(engine::Fields& fields) const override;

 protected:
  // Attack pressed this frame, the shield not held, the hero free to act, the wheel closed
  // and a potion left.
  bool DrinkMayStart() const;
  // The bottle tipped to the mouth, the arms raised and the head back.
  void TakeDrinkingPose();
  // The bottle in the right hand at the hip.
  void TakeHoldingPose();
  // Attack let go after a drink: the head moves again, and an empty stack leaves the
  // inventory, else the full bottle is back in hand. Answers whether the stack is gone.
  bool FinishDrink(engine::SpriteRenderer* bottle, const engine::Sprite& fullBottle);
  // The pitch of a drink's gulp, drawn anew each time.
  static void RandomisePitch(engine::AudioSource* sound);
};

}  // namespace game
