/*
 * Keeps a co-op name label above a hero on screen. Init binds the label to its hero, reads the two
 * label heights and shows it; after that LateUpdate calls Place each frame, which turns the hero's
 * world position into layout coordinates for the plate, the text and its shadow. SetName can be
 * called separately, as it touches only the two texts.
 */
#include "game/core/hero/PlayerIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "game/core/hero/Hero.h"
#include "game/items/Axe.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/items/Katana.h"

namespace game {

namespace {

// Pixels of plate either side of the name, together (chosen).
constexpr float kPlatePadding = 12.0f;

// Line spacing of the two-line label.
constexpr float kLabelLineSpacing = 0.75f;

}  // namespace

void PlayerIndicator::SetName(const std::string& name) {
  const std::string label = name + "\n<size=14>▼</size>";
  // Text and shadow must carry the same string, or the shadow would no longer match the letters.
  if (text) text->SetText(label);
  if (textShadow) textShadow->SetText(label);
}

void PlayerIndicator::Init(Hero* newHero) {
  hero = newHero;
  if (!newHero) return;
  newHero->playerIndicator = this;
  // The heights are read once here, so moving a label point later has no effect until the next
  // Init. A missing point leaves the height as it was.
  if (engine::GameObject* point = newHero->player.indicatorPoint.get()) {
    origYOffset = point->transform()->localPosition().y;
  }
  if (engine::GameObject* point = newHero->player.indicatorPointNonMelee.get()) {
    origYOffsetNonMelee = point->transform()->localPosition().y;
  }
  if (text) text->SetLineSpacing(kLabelLineSpacing);
  if (textShadow) textShadow->SetLineSpacing(kLabelLineSpacing);
  gameObject()->SetActive(true);
  // Places the label at once instead of leaving it at its old spot until the next LateUpdate.
  Place();
}

void PlayerIndicator::LateUpdate() {
  Place();
}

void PlayerIndicator::Place() {
  const Hero* h = hero.get();
  engine::Camera* camera = engine::Camera::main();
  if (!h || !camera) return;
  const InventoryItem* item = h->inventory ? h->inventory->equippedItem.get() : nullptr;
  const bool tallMelee = item && (item->gameObject()->GetComponent<Axe>() ||
                                  item->gameObject()->GetComponent<Katana>());
  // A fallen hero gets the non-melee height whatever it holds.
  const float offset = h->isAlive && tallMelee ? origYOffset : origYOffsetNonMelee;
  const engine::Vector3 world = h->transform()->position();
  // The height is added along the world's y axis, so the label stays above the hero even when the
  // body is turned.
  const engine::Vector3 seen = camera->WorldToScreenPoint({world.x, world.y + offset, world.z});
  const engine::Vector2 p = engine::ScreenElement::PixelsToLayout({seen.x, seen.y});
  if (texture) {
    engine::Rect inset = texture->pixelInset();
    // The plate is as wide as the name, so the labels of heroes standing close stay apart.
    if (text) inset.width = text->GetScreenRect().width + kPlatePadding;
    // Centres the plate on the hero: a name 60 wide gives a plate of 72, starting 36 left of the
    // point.
    inset.x = p.x - inset.width * 0.5f;
    inset.y = p.y;
    texture->SetPixelInset(inset);
  }
  if (text) text->SetPixelOffset({p.x, p.y});
  if (textShadow) textShadow->SetPixelOffset({p.x + 1.0f, p.y - 1.0f});
}

}  // namespace game
