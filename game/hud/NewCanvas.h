#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class Hero;

// The canvas copy of the single-player HUD: the health box, the room corner info, the
// interaction box, and the pad-button pictures the input code shows in prompts. It switches
// itself off once a second hero joins.
class NewCanvas : public engine::Behaviour {
  ENGINE_COMPONENT(NewCanvas)

 public:
  engine::Ref<Hero> hero;
  engine::Ref<engine::UIImage> roomCornerInfoImage;
  engine::Ref<engine::UIText> roomCornerInfoText;
  engine::Ref<engine::UIText> singleplayerHealthText;
  engine::Ref<engine::UIText> singleplayerAttackPowerText;
  engine::Ref<engine::UIImage> singleplayerHealthBoxImage;
  engine::Color healthBoxImageNormalColor;
  engine::Color healthBoxImageRedColor;
  engine::Ref<engine::GameObject> singleplayerInteractionBox;
  engine::Ref<engine::UIImage> singleplayerInteractionButtonImage;
  engine::Ref<engine::UIText> singleplayerInteractionText;
  engine::Sprite ps3UpSprite;
  engine::Sprite ps3DownSprite;
  engine::Sprite ps3LeftSprite;
  engine::Sprite ps3RightSprite;
  engine::Sprite ps3SelectSprite;
  engine::Sprite ps3StartSprite;
  engine::Sprite ps3TriangleSprite;
  engine::Sprite ps3CircleSprite;
  engine::Sprite ps3CrossSprite;
  engine::Sprite ps3SquareSprite;
  engine::Sprite ps3L1Sprite;
  engine::Sprite ps3L2Sprite;
  engine::Sprite ps3L3Sprite;
  engine::Sprite ps3R1Sprite;
  engine::Sprite ps3R2Sprite;
  engine::Sprite ps3R3Sprite;
  engine::Sprite xboxUpSprite;
  engine::Sprite xboxDownSprite;
  engine::Sprite xboxLeftSprite;
  engine::Sprite xboxRightSprite;
  engine::Sprite xboxBackSprite;
  engine::Sprite xboxStartSprite;
  engine::Sprite xboxYSprite;
  engine::Sprite xboxBSprite;
  engine::Sprite xboxASprite;
  engine::Sprite xboxXSprite;
  engine::Sprite xboxLBSprite;
  engine::Sprite xboxLTSprite;
  engine::Sprite xboxL3Sprite;
  engine::Sprite xboxRBSprite;
  engine::Sprite xboxRTSprite;
  engine::Sprite xboxR3Sprite;

  void LateUpdate() override;
};

}  // namespace game
