#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/items/InventoryItem.h"

namespace engine {
class AudioSource;
}

namespace game {

class Hero;

// A potion: a stack of one kind carried in the inventory.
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
  virtual void ResetPositions() {}

  // The menu's detail text of the potion.
  std::string GetDescriptionForRightPanel() const;
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
