/*
 * Keeps a menu row's label and the data behind it. SetText stores the plain label beside the
 * marked-up one, so that a later layout can start from it again. Equipment rows get their taller
 * look here, and resolution rows their ratio label.
 */
#include "game/menu/MassiveGuiPanelItem.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Fields.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "game/hud/FontSizeHelper.h"
#include "game/progression/Punisher.h"

namespace game {
namespace {

constexpr const char* kStar = "\u2605";
// No screen has a ratio this far from whole numbers; the search stops there.
constexpr int kLargestRatioTerm = 100000;

// Halves go to the even neighbour, as the game rounds everywhere.
double RoundHalfEven(double v) {
  // nearbyint follows the current rounding mode, so the mode is set first and then put back: 2.5
  // gives 2 and 3.5 gives 4.
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(v);
  std::fesetround(mode);
  return r;
}

}  // namespace

// Set stars before calling: the subtext is rebuilt from them here, and with no stars the old
// subtext stays.
void MassiveGuiPanelItem::SetText(const std::string& newText, const std::string& color) {
  textOrig = newText;
  textColor = color;
  if (text) {
    const int size = FontSizeHelper::defaultFontSize * FontSizeHelper::fontScale;
    text->SetText("<size=" + std::to_string(size) + "><color=" + color + ">" + newText +
                  "</color></size>");
  }
  if (stars > 0) {
    subtextString.clear();
    for (int i = 0; i < stars; ++i) subtextString += kStar;
  }
}

// Looked up anew on each call, so an index outside the list or a missing Punisher gives null.
Punishment* MassiveGuiPanelItem::punishment() const {
  Punisher* list = punisher.get();
  if (!list || punishmentIndex < 0 ||
      punishmentIndex >= static_cast<int>(list->punishments.size())) {
    return nullptr;
  }
  return &list->punishments[static_cast<size_t>(punishmentIndex)];
}

void MassiveGuiPanelItem::SetPunishment(Punisher* newPunisher, int index) {
  punisher = newPunisher;
  punishmentIndex = index;
}

// Meant to run once per row, since each call adds another 12 pixels to the background's height.
void MassiveGuiPanelItem::ResizeForEquipment() {
  textLineSpacing = kEquipmentLineSpacing;
  backgroundExtraHeight = kEquipmentExtraHeight;
  if (text) text->SetLineSpacing(kEquipmentLineSpacing);
  if (textShadow) textShadow->SetLineSpacing(kEquipmentLineSpacing);
  if (background) {
    engine::Rect r = background->pixelInset();
    r.height += kEquipmentExtraHeight;
    background->SetPixelInset(r);
  }
}

// Tries n = 1, 2, 3 and on until the ratio times n is whole to two decimals: 1920 by 1080 stops at
// 9 with 16. A result of 8 is doubled, so 1920 by 1200 gives 16:10 rather than 8:5.
std::string MassiveGuiPanelItem::GetAspectRatioFromResolution(const engine::Resolution& res) {
  if (res.width <= 0 || res.height <= 0) return "0:0";
  const float r = static_cast<float>(res.width) / static_cast<float>(res.height);
  int n = 1;
  double x = 0.0;
  for (; n < kLargestRatioTerm; ++n) {
    const float v = r * static_cast<float>(n);
    char decimal[32];
    std::snprintf(decimal, sizeof decimal, "%.7g", static_cast<double>(v));
    x = RoundHalfEven(std::stod(decimal) * 100.0) / 100.0;
    if (x == RoundHalfEven(static_cast<double>(v))) break;
  }
  int y = n;
  if (x == 8.0) {
    x = 16.0;
    y = 2 * n;
  }
  char ratio[48];
  std::snprintf(ratio, sizeof ratio, "%g:%d", x, y);
  return ratio;
}

void MassiveGuiPanelItem::DumpFields(engine::Fields& f) const {
  f.Add("textOrig", textOrig);
  f.Add("action", std::string(ToString(action)));
  f.Add("page", page);
  f.Add("stars", stars);
  f.Add("betterOrWorseValue", betterOrWorseValue);
  f.Add("detailText", detailText);
}

}  // namespace game
