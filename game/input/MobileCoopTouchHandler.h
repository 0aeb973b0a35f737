#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class UIText;
}  // namespace engine

namespace game {

class Hero;

// The co-op question of a touch screen (leave co-op for one player, or stay). Co-op on one
// touch screen is not offered, so the panel takes itself out of the scene when it is made.
class MobileCoopTouchHandler : public engine::Behaviour {
  ENGINE_COMPONENT(MobileCoopTouchHandler)

 public:
  engine::Ref<Hero> hero;
  engine::Ref<engine::RectTransform> rectTransform_panel;
  engine::Ref<engine::UIText> text_sentence;
  engine::Ref<engine::UIText> text_exitToSingleplayer;
  engine::Ref<engine::UIText> text_stayInLocalCoop;

  void Awake() override;
};

}  // namespace game
