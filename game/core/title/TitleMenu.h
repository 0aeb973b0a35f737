#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class AudioSource;
}

namespace game {

class MenuOption;

// The old keyboard title menu: W/S, the arrows or the wheel move the highlight, Return picks
// "START" (the game scene) or "EXIT".
class TitleMenu : public engine::Behaviour {
  ENGINE_COMPONENT(TitleMenu)

 public:
  std::vector<engine::Ref<MenuOption>> menuOptions;
  engine::Ref<MenuOption> highlightedMenuOption;
  engine::Color highlightColor = engine::Color::white();
  engine::Ref<engine::AudioSource> highlightSound;
  engine::Ref<engine::AudioSource> confirmSound;

  void OnEnable() override;
  void Update() override;

 private:
  void Highlight(MenuOption* option, bool withSound);
  void Move(int step);
  bool highlightedOnce_ = false;
};

}  // namespace game
