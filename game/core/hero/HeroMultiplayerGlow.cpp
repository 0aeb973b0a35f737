/*
 * Keeps a glow sprite unrotated and tints it by player colour.
 */
#include "game/core/hero/HeroMultiplayerGlow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void HeroMultiplayerGlow::LateUpdate() {
  // Sets the world rotation, not the local one, which cancels the turn inherited from a parent. It
  // runs after the Update calls, so a spin applied there is already in place.
  transform()->SetRotation(engine::Quaternion::identity());
}

void HeroMultiplayerGlow::SetColor(PlayerColor color) {
  // Falls back to a sprite on the same object when none is assigned; the one found isn't stored.
  engine::SpriteRenderer* sprite =
      sr ? sr.get() : gameObject()->GetComponent<engine::SpriteRenderer>();
  if (!sprite) return;
  switch (color) {
    case PlayerColor::Green:
      sprite->SetColor(green);
      break;
    case PlayerColor::Red:
      sprite->SetColor(red);
      break;
    case PlayerColor::Blue:
      sprite->SetColor(blue);
      break;
    case PlayerColor::Turquoise:
      sprite->SetColor(turquoise);
      break;
    case PlayerColor::Pink:
      sprite->SetColor(pink);
      break;
    case PlayerColor::Purple:
      sprite->SetColor(purple);
      break;
    case PlayerColor::Orange:
      sprite->SetColor(orange);
      break;
    case PlayerColor::Yellow:
      sprite->SetColor(yellow);
      break;
    // A colour without a case leaves the sprite's present tint.
    default:
      break;
  }
}

}  // namespace game
