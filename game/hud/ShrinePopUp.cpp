/*
 * Fills the shrine's box through the base class, points it at the shrine and marks it as shown for
 * the frame. LateUpdate takes it away once those calls stop.
 */
#include "game/hud/ShrinePopUp.h"

#include "engine/core/Transform.h"
#include "engine/render/ScreenTexture.h"
#include "game/progression/Shrine.h"

namespace game {

bool ShrinePopUp::SetText(const std::string& newTitleText, engine::Color newTitleColor,
                          int newStars, const std::string& newDescription,
                          engine::GameObject* described, const Hero* hero) {
  HeroEquipmentText::SetText(newTitleText, newTitleColor, newStars,
                             newDescription.empty() ? "Description needed." : newDescription,
                             described, hero);
  // Without a shrine or its point, the box is still shown, at its former place.
  if (shrine && shrine->popUpPoint) {
    const engine::Vector3 at = shrine->popUpPoint->transform()->position();
    PlacePointingAt(at, at.y, triangle.get());
  }
  ShowForThisFrame();
  return false;
}

void ShrinePopUp::LateUpdate() {
  HideUnlessShownThisFrame();
}

}  // namespace game
