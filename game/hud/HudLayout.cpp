/*
 * Stacks the HUD blocks downward from the first one showing. Start collects the blocks from the UI
 * root unless the list is already filled; each LateUpdate then centres label plates, measures the
 * blocks and moves their roots so that each top sits one gap under the bottom of the block above.
 * Plates are centred before measuring because the extent covers text and plate together. Hidden or
 * empty blocks are passed over, so the ones below close up.
 */
#include "game/hud/HudLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "game/core/GameInfo.h"
#include "game/dungeon/RoomNumber.h"
#include "game/hud/HeroCollectablesText.h"
#include "game/hud/MyUI.h"

namespace game {
namespace {

bool Shows(const engine::ScreenElement* element) {
  return element && element->enabled() && element->gameObject()->activeInHierarchy();
}

bool ShowsText(const engine::ScreenText* text) {
  return Shows(text) && !text->text().empty();
}

bool ShowsPlate(const engine::ScreenTexture* plate) {
  if (!Shows(plate)) return false;
  const engine::Rect r = plate->GetScreenRect();
  return r.width > 0.0f && r.height > 0.0f;
}

engine::Rect Union(engine::Rect a, engine::Rect b) {
  return engine::Rect::MinMax(std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin()),
                              std::max(a.xMax(), b.xMax()), std::max(a.yMax(), b.yMax()));
}

// A plate's inset grows from its corner either way; centring keeps its height and its sign.
void CentrePlateOn(engine::ScreenTexture& plate, const engine::ScreenText& text) {
  const engine::Rect t = text.GetScreenRect();
  const engine::Rect p = plate.GetScreenRect();
  // Text from 100 to 120 centres at 110 and a plate from 96 to 120 at 108, so the plate rises by
  // 2. Shifts under a hundredth of a pixel are dropped to avoid rewriting the inset each frame.
  const float shift = (t.y + t.height * 0.5f) - (p.y + p.height * 0.5f);
  if (std::fabs(shift) < 0.01f) return;
  engine::Rect inset = plate.pixelInset();
  inset.y += shift;
  plate.SetPixelInset(inset);
}

// The plate comes from the root's RoomNumber if it has one; without it the label is text only.
HudLayout::Block Label(engine::GameObject* root) {
  HudLayout::Block block;
  block.root = root;
  if (!root) return block;
  block.text = root->GetComponent<engine::ScreenText>();
  if (const auto* number = root->GetComponent<RoomNumber>()) block.plate = number->GetBackground();
  return block;
}

}  // namespace

engine::Rect HudLayout::Extent(const Block& block) {
  const bool text = ShowsText(block.text.get());
  const bool plate = ShowsPlate(block.plate.get());
  if (text && plate) return Union(block.text->GetScreenRect(), block.plate->GetScreenRect());
  if (text) return block.text->GetScreenRect();
  if (plate) return block.plate->GetScreenRect();
  return {};
}

void HudLayout::Start() {
  if (blocks.empty()) FindBlocks();
}

void HudLayout::FindBlocks() {
  MyUI* ui = MyUI::GetUI();
  if (!ui) return;
  if (HeroCollectablesText* row = ui->collectablesText.get()) {
    blocks.push_back({row->gameObject(), nullptr, row->smallKeyBackground, false});
  }
  if (ui->challengeInfo) {
    // The challenge line's writer places its plate itself.
    Block challenge = Label(ui->challengeInfo->gameObject());
    challenge.centrePlate = false;
    blocks.push_back(challenge);
  }
  if (ui->roomName) blocks.push_back(Label(ui->roomName.get()));
  if (HeroCollectablesText* row = ui->collectablesText.get(); row && row->instructionsText) {
    blocks.push_back({row->instructionsText->gameObject(), row->instructionsText,
                      row->instructionsBackground, true});
  }
}

void HudLayout::LateUpdate() {
  // Co-op moves the objective to its own corner and hides this HUD.
  const GameInfo* info = GameInfo::global.get();
  if (info && info->heroes.size() > 1) return;
  const float screenHeight = engine::ScreenElement::ScreenSize().y;
  // The height divides the shift below, so a zero-sized screen must stop here.
  if (screenHeight <= 0.0f) return;
  bool first = true;
  float bottom = 0.0f;
  for (const Block& block : blocks) {
    engine::GameObject* root = block.root.get();
    if (!root || !root->activeInHierarchy()) continue;
    if (block.centrePlate && ShowsText(block.text.get()) && ShowsPlate(block.plate.get())) {
      CentrePlateOn(*block.plate, *block.text);
    }
    const engine::Rect extent = Extent(block);
    if (extent.width <= 0.0f && extent.height <= 0.0f) continue;
    if (first) {
      first = false;
      bottom = extent.yMin();
      continue;
    }
    // The block's anchor moves by whole layout pixels, as a fraction of the screen.
    const float shift = std::round((bottom - gap) - extent.yMax());
    // With the bottom at 700, a gap of 6 and a top at 690.4, the difference of 3.6 rounds to 4. On
    // a screen 800 high the anchor then rises by 0.005.
    if (shift != 0.0f) {
      engine::Transform* t = root->transform();
      engine::Vector3 p = t->position();
      p.y += shift / screenHeight;
      t->SetPosition(p);
    }
    // The extent was measured before the move, so the shift is added here instead of measuring
    // again.
    bottom = extent.yMin() + shift;
  }
}

void HudLayout::DumpFields(engine::Fields& fields) const {
  std::vector<int> extents;
  for (const Block& block : blocks) {
    const engine::Rect r = Extent(block);
    // Four whole numbers per block, hidden ones included, so block i starts at index 4 * i; the
    // cast cuts fractions toward zero.
    for (float v : {r.x, r.y, r.width, r.height}) extents.push_back(static_cast<int>(v));
  }
  fields.Add("blockExtents", extents);
}

}  // namespace game
