/*
 * Builds a text box from a title and separated paragraphs, then keeps it above an object in the
 * world. UpdateTooltipText finds the tagged tooltip, hands it new content and calls Create, which
 * measures the texts and sizes the box around them. Update reads that size back from the
 * background's inset to place the box each frame. Insets and offsets are in pixels with y
 * downwards negative, while the transform holds fractions of the screen.
 */
#include "game/hud/Tooltip.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenElement.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "game/core/Tags.h"

namespace game {
namespace {

constexpr float kParagraphGap = 3.0f;
constexpr float kPadding = 10.0f;
constexpr float kBorder = 3.0f;
constexpr float kParagraphZ = 402.0f;
constexpr float kScreenLift = 10.0f;

// Text without a separator gives one paragraph, and empty text gives one empty paragraph.
std::vector<std::string> SplitParagraphs(const std::string& text) {
  std::vector<std::string> parts;
  const std::string_view separator = Tooltip::kParagraphSeparator;
  size_t from = 0;
  while (true) {
    const size_t at = text.find(separator, from);
    parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return parts;
    // The separator can take several bytes in the string, so the step is its full length rather
    // than 1.
    from = at + separator.size();
  }
}

void SetInset(engine::ScreenTexture* texture, engine::Rect inset) {
  if (texture) texture->SetPixelInset(inset);
}

}  // namespace

void Tooltip::Create() {
  const engine::Rect titleRect = title ? title->GetScreenRect() : engine::Rect{};
  // Sizes are taken as absolute values because a rectangle may carry a negative height.
  float height = std::floor(std::abs(titleRect.height));
  float widest = std::floor(std::abs(titleRect.width));

  for (const engine::Ref<engine::ScreenText>& old : paragraphs) {
    if (!old) continue;
    // Disabled first, so the old line is not drawn even if its object outlasts the Destroy call.
    old->SetEnabled(false);
    engine::Object::Destroy(old->gameObject());
  }
  paragraphs.clear();

  for (const std::string& sentence : SplitParagraphs(text)) {
    engine::GameObject* made =
        paragraphPrefab ? engine::Instantiate(paragraphPrefab.get(), transform()) : nullptr;
    auto* line = made ? made->GetComponent<engine::ScreenText>() : nullptr;
    // A missing prefab or text component skips the paragraph, and the box is sized without it.
    if (!line) continue;
    made->transform()->SetLocalPosition({0.0f, 0.0f, kParagraphZ});
    line->SetText(sentence);
    paragraphs.emplace_back(line);
  }

  // First pass: stacks the lines below the title and measures them. A title 20 high and lines of
  // 30 and 40 give offsets of -23 and -56 and a total height of 96.
  float y = -kParagraphGap - std::abs(titleRect.height);
  for (const engine::Ref<engine::ScreenText>& line : paragraphs) {
    line->SetPixelOffset({0.0f, y});
    const engine::Rect r = line->GetScreenRect();
    height += std::floor(std::abs(r.height) + kParagraphGap);
    widest = std::max(widest, std::floor(std::abs(r.width)));
    y -= std::abs(r.height) + kParagraphGap;
  }

  // The height is negative because the box hangs down from its anchor. A total of 96 gives 3 - 96
  // - 20 = -113.
  const engine::Rect box{0.0f, 0.0f, widest + 2.0f * kPadding,
                         kParagraphGap - height - 2.0f * kPadding};
  SetInset(background.get(), box);
  if (title) title->SetPixelOffset({kPadding, -kPadding});
  for (const engine::Ref<engine::ScreenText>& line : paragraphs) {
    // Second pass: the padding moves the finished stack in from the corner, here to -33 and -66.
    line->SetPixelOffset({kPadding, line->pixelOffset().y - kPadding});
  }
  // The horizontal borders run 3 pixels past the right edge to cover the right border's width.
  SetInset(borderTop.get(), {0.0f, -kBorder, box.width + kBorder, kBorder});
  SetInset(borderBottom.get(), {0.0f, box.height - 1.0f, box.width + kBorder, kBorder});
  SetInset(borderLeft.get(), {-kBorder, 0.0f, kBorder, box.height});
  SetInset(borderRight.get(), {box.width, 0.0f, kBorder, box.height});
}

void Tooltip::UpdateTooltipText(const std::string& newTitle, const std::string& sentences,
                                engine::GameObject* newParent) {
  engine::GameObject* go = engine::GameObject::FindWithTag(tags::kTooltip);
  auto* tooltip = go ? go->GetComponent<Tooltip>() : nullptr;
  if (!tooltip) return;
  // The title must be set before Create, which measures it.
  if (tooltip->title) tooltip->title->SetText(newTitle);
  tooltip->text = sentences;
  tooltip->parent = newParent;
  tooltip->Create();
}

void Tooltip::Start() {
  Create();
}

void Tooltip::Update() {
  if (!parent) return;
  // The collider is sought on the parent of the followed object, not on the object itself.
  const engine::Transform* holder = parent->transform()->parent();
  if (!holder) return;
  const auto* shape = holder->gameObject()->GetComponent<engine::BoxCollider2D>();
  const engine::Camera* camera = engine::Camera::main();
  if (!shape || !camera) return;
  // The middle of the collider's top edge in local space; an offset of 0.5 and a height of 2 give
  // y 1.5.
  const engine::Vector2 local = shape->offset() + engine::Vector2(0.0f, shape->size().y * 0.5f);
  const engine::Vector3 world = holder->TransformPoint({local.x, local.y, 0.0f});
  const engine::Vector3 seen = camera->WorldToScreenPoint(world);
  // Camera pixels become the screen layer's pixels.
  const engine::Vector2 screen = engine::ScreenElement::PixelsToLayout({seen.x, seen.y});
  const engine::Vector2 size = engine::ScreenElement::ScreenSize();
  const engine::Rect box = background ? background->pixelInset() : engine::Rect{};
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  const float z = transform()->position().z;
  // Centres the box on that point. Since box.height is negative, subtracting it raises the anchor:
  // at -113 the top lies 123 pixels above the point and the bottom 10 above it.
  transform()->SetPosition(
      {(screen.x - box.width * 0.5f) / size.x, (screen.y - box.height + kScreenLift) / size.y, z});
}

}  // namespace game
