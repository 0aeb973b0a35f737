#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;

// The game-wide text scale (1, 2 or 3) by which the pause menu and the room name scale their
// text, for big screens seen from afar; the player steps it from the menu.
class FontSizeHelper : public engine::Behaviour {
  ENGINE_COMPONENT(FontSizeHelper)

 public:
  engine::Ref<Hero> hero;

  static inline int defaultFontSize = 16;
  // The menu title's size at scale 1; the title is this times the scale, made smaller only
  // when a long title would run into the actions line.
  static constexpr int menuTitleFontSize = 32;
  static inline int fontScale = 1;

  // Every game scene starts at scale 1, whatever was stored.
  void Start() override;
  // 1, 2, 3, then 1 again; stored as "FontScale" and saved.
  void IncrementFontSize();
  // Applies the scale to the room name and its plate and to the menu's title, breadcrumb and
  // actions lines.
  void UpdateFontSizes();
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
