#pragma once

#include "engine/render/Sprite.h"
#include "game/items/Garment.h"

namespace game {

class Outfit : public Garment {
  ENGINE_COMPONENT(Outfit)

 public:
  // The picture of both of the wearer's sleeves; the plain default keeps the arms as they are.
  engine::Sprite sleeve;
};

}  // namespace game
