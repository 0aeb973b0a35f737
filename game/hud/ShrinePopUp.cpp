#include "game/hud/ShrinePopUp.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/time/Time.h"
#include "game/progression/Shrine.h"
#include "game/progression/ShrineStone.h"

namespace game {

bool ShrinePopUp::SetText(const std::string& newTitleText, engine::Color newTitleColor,
                          int /*newStars*/, const std::string& newDescription,
                          const engine::GameObject* /*described*/, const Hero* /*hero*/) {
  shownFrame_ = engine::Time::frameCount();
  if (!background) return false;
  const ShrineStone* stone = shrine ? shrine->currentStone.get() : nullptr;
  if (icon && stone) icon->SetLook(stone->popUpIconTexture);

  // The box grows to its texts: the title over the description, right of the icon.
  float textWidth = 0.0f;
  float textHeight = 0.0f;
  if (titleText) {
    titleText->SetText(newTitleText);
    titleText->SetColor(newTitleColor);
    const engine::Rect r = titleText->GetScreenRect();
    textWidth = std::max(textWidth, r.width);
    textHeight += r.height + kLineGap;
  }
  if (descriptionText) {
    descriptionText->SetText(newDescription.empty() ? "Description needed." : newDescription);
    const engine::Rect r = descriptionText->GetScreenRect();
    textWidth = std::max(textWidth, r.width);
    textHeight += r.height;
  }
  const float w = kPadding * 3.0f + kIconSize + textWidth;
  const float h = kPadding * 2.0f + std::max(kIconSize, textHeight);
  // The anchor is the box's top-left corner, less the side margin.
  background->SetPixelInset({kSideMargin, 0.0f, w, -h});
  if (icon) {
    icon->SetPixelInset({kSideMargin + kPadding, -kPadding, kIconSize, -kIconSize});
  }
  const float textX = kSideMargin + kPadding * 2.0f + kIconSize;
  if (titleText) titleText->SetPixelOffset({textX, -kPadding});
  if (descriptionText && titleText) {
    descriptionText->SetPixelOffset(
        {textX, -kPadding - titleText->GetScreenRect().height - kLineGap});
  }

  const engine::Camera* camera = engine::Camera::main();
  const engine::Vector2 screen = engine::ScreenElement::ScreenSize();
  if (camera && shrine && shrine->popUpPoint && screen.x > 0.0f && screen.y > 0.0f) {
    const engine::Vector3 s =
        camera->WorldToScreenPoint(shrine->popUpPoint->transform()->position());
    const engine::Rect box = background->pixelInset();
    engine::Vector3 at = transform()->position();
    at.x = (s.x - kSideMargin - box.width / 2.0f) / screen.x;
    at.y = (s.y + kLift + std::fabs(box.height)) / screen.y;
    transform()->SetPosition(at);
  }
  if (triangle) {
    const engine::Rect box = background->pixelInset();
    engine::Rect t = triangle->pixelInset();
    t.x = box.x + box.width / 2.0f - t.width / 2.0f;
    t.y = box.y - std::fabs(box.height) - t.height;
    triangle->SetPixelInset(t);
  }
  gameObject()->SetActive(true);
  return false;
}

void ShrinePopUp::LateUpdate() {
  // Drawing follows the late step, so a box shown this frame is drawn before it goes.
  if (shownFrame_ != engine::Time::frameCount()) gameObject()->SetActive(false);
}

void ShrinePopUp::DumpFields(engine::Fields& fields) const {
  fields.Add("title", titleText ? titleText->text() : std::string());
  fields.Add("description", descriptionText ? descriptionText->text() : std::string());
  if (background) {
    const engine::Rect r = background->GetScreenRect();
    fields.Add("boxRect", std::vector<int>{static_cast<int>(r.x), static_cast<int>(r.y),
                                           static_cast<int>(r.width), static_cast<int>(r.height)});
  }
}

}  // namespace game
