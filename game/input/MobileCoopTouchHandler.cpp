/*
 * On waking it destroys the panel's object first, if one is assigned, and then its own object.
 */
#include "game/input/MobileCoopTouchHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/RectTransform.h"

namespace game {

void MobileCoopTouchHandler::Awake() {
  if (rectTransform_panel) engine::Object::Destroy(rectTransform_panel->gameObject());
  engine::Object::Destroy(gameObject());
}

}  // namespace game
