#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

namespace engine {
class GameObject;
class ScreenText;
class ScreenTexture;
}  // namespace engine

namespace game {

// Keeps the single-player HUD's top-right blocks (the collectables row, the challenge line,
// the room name and the quest objective) stacked under one another, each a fixed gap below
// the one above it, whatever their texts, font scale and plates are this frame. A label's
// plate is centred on its text. Runs after the frame's updates, when every writer has set its
// text and sizes.
class HudLayout : public engine::Behaviour {
  ENGINE_COMPONENT(HudLayout)

 public:
  // One block: an object whose position anchors its text and plate; either may be missing.
  struct Block {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::ScreenText> text;
    engine::Ref<engine::ScreenTexture> plate;
    // The plate is centred on the text (a label), or left as its writer set it.
    bool centrePlate = true;
  };

  // Top to bottom; the first block stays where it is.
  std::vector<Block> blocks;
  // Layout pixels between two blocks (chosen).
  float gap = 6.0f;

  void Start() override;
  void LateUpdate() override;
  void DumpFields(engine::Fields& fields) const override;

  // What a block covers on the screen now, in layout pixels; empty when nothing shows.
  static engine::Rect Extent(const Block& block);

 private:
  // Finds the blocks the UI root holds (the room labels are made after the HUD).
  void FindBlocks();
};

}  // namespace game
