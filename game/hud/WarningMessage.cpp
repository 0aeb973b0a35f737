/*
 * Rebuilds the health warning from the heroes' state every frame. LateUpdate gathers one entry for
 * each hero who is low on health or has fallen, writes the result to the text and its shadow, and
 * fits the glow behind it to the number of entries. While the death screen is showing, it switches
 * its own object off instead.
 */
#include "game/hud/WarningMessage.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "game/core/GameInfo.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/hud/MyUI.h"
#include "game/progression/YouHaveDied.h"

namespace game {
namespace {

// The glow's pixel y and height for one to four lines.
struct GlowSize {
  float y;
  float height;
};
constexpr std::array<GlowSize, 4> kGlowSizes{
    {{-82.0f, 147.0f}, {-102.0f, 147.0f}, {-124.0f, 161.0f}, {-160.0f, 207.0f}}};

std::string PlayerName(const GameInfo& info, const Hero& hero) {
  // Player numbers start at 1 and the names at index 0; a number outside the list gives an empty
  // name.
  const int index = hero.player.number - 1;
  if (index < 0 || index >= static_cast<int>(info.playerNames.size())) return {};
  return info.playerNames[static_cast<size_t>(index)];
}

}  // namespace

void WarningMessage::SetText(const std::string& value) {
  if (text) text->SetText(value);
  if (shadow) shadow->SetText(value);
  currentString = value;
}

void WarningMessage::LateUpdate() {
  // The assigned UI comes first, with the global one as fallback.
  MyUI* root = ui ? ui.get() : MyUI::GetUI();
  if (root && root->youHaveDied && root->youHaveDied->gameObject()->activeInHierarchy()) {
    // LateUpdate does not run on an inactive object, so switching the warning on again is up to
    // its users.
    gameObject()->SetActive(false);
    return;
  }

  std::string message;
  int lines = 0;
  if (const GameInfo* info = GameInfo::global.get()) {
    // A lone hero gets wording without a name or a line break.
    const bool alone = info->heroes.size() == 1;
    for (const auto& ref : info->heroes) {
      const Hero* hero = ref.get();
      if (!hero) continue;
      if (hero->isAlive && hero->HealthIsLow()) {
        if (alone) {
          message += LanguageManager::GetString("Warning_YourHealthIsLow");
        } else {
          message += ReplaceAll(LanguageManager::GetString("Warning_PlayerNameHealthIsLow"),
                                "%PLAYER_NAME%", PlayerName(*info, *hero)) +
                     "\n";
        }
        ++lines;
      } else if (!hero->isAlive) {
        // A lone hero's fall adds no text, so the message stays empty and the glow goes off.
        if (!alone) {
          message += ReplaceAll(LanguageManager::GetString("Warning_PlayerNameHasFallen"),
                                "%PLAYER_NAME%", PlayerName(*info, *hero)) +
                     "\n";
        }
        ++lines;
      }
    }
  }
  SetText(message);

  if (!glow) return;
  glow->SetEnabled(!message.empty());
  // With more than four entries the glow stays on at its last size, as the table ends there.
  if (message.empty() || lines < 1 || lines > static_cast<int>(kGlowSizes.size())) return;
  // Two entries pick index 1: y -102 and height 147. The inset's x and width are left alone.
  const GlowSize& size = kGlowSizes[static_cast<size_t>(lines - 1)];
  engine::Rect inset = glow->pixelInset();
  inset.y = size.y;
  inset.height = size.height;
  glow->SetPixelInset(inset);
}

}  // namespace game
