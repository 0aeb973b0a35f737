/*
 * Turns a binding into the words shown to a player. The hero's input type decides whether the key
 * code or the stored pad name is the source, and both end up as a plain name that is looked up in
 * one table. A row of that table holds separate wording for Xbox players and for everyone else, as
 * fixed text or as a string ID for the LanguageManager. A name without a row is shown unchanged.
 */
#include "game/input/HeroInputOption.h"

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"

namespace game {
namespace {

// Length of the "P1 " prefix of a stored pad name.
constexpr size_t kPlayerPrefixLength = 3;

struct PadWord {
  // Matched in full, after the player prefix has been cut off. Key names such as "UpArrow" and pad
  // names such as "D-Pad Up" share this column.
  std::string_view name;
  // What an Xbox player reads: a fixed letter, or the text of a string ID.
  const char* xboxLetter;
  // In each pair a row sets either the letter or the string ID. Word relies on that, because it
  // passes the ID on whenever the letter is null.
  const char* xboxStringID;
  // What every other player reads.
  const char* otherLetter;
  const char* otherStringID;
  // The bumpers and triggers read as on other pads on the Fire TV.
  bool fireTvShowsOther;
};

constexpr PadWord kPadWords[] = {
    {"D-Pad Up", nullptr, "DPad_Up", nullptr, "DPad_Up", false},
    {"D-Pad Down", nullptr, "DPad_Down", nullptr, "DPad_Down", false},
    {"D-Pad Left", nullptr, "DPad_Left", nullptr, "DPad_Left", false},
    {"D-Pad Right", nullptr, "DPad_Right", nullptr, "DPad_Right", false},
    {"UpArrow", nullptr, "Keyboard_UpArrow", nullptr, "Keyboard_UpArrow", false},
    {"DownArrow", nullptr, "Keyboard_DownArrow", nullptr, "Keyboard_DownArrow", false},
    {"LeftArrow", nullptr, "Keyboard_LeftArrow", nullptr, "Keyboard_LeftArrow", false},
    {"RightArrow", nullptr, "Keyboard_RightArrow", nullptr, "Keyboard_RightArrow", false},
    {"LeftShift", nullptr, "Keyboard_LeftShift", nullptr, "Keyboard_LeftShift", false},
    {"Space", nullptr, "Keyboard_Space", nullptr, "Keyboard_Space", false},
    {"BackQuote", nullptr, "Keyboard_Tilde", nullptr, "Keyboard_Tilde", false},
    {"Back / Select", nullptr, "Keyboard_Back", nullptr, "Keyboard_Select", false},
    {"A / Cross", "A", nullptr, nullptr, "Keyboard_Cross", false},
    {"B / Circle", "B", nullptr, nullptr, "Keyboard_Circle", false},
    {"X / Square", "X", nullptr, nullptr, "Keyboard_Square", false},
    {"Y / Triangle", "Y", nullptr, nullptr, "Keyboard_Triangle", false},
    {"Left Bumper / L1", nullptr, "Keyboard_LeftBumper", "L1", nullptr, true},
    {"Right Bumper / R1", nullptr, "Keyboard_RightBumper", "R1", nullptr, true},
    {"Left Trigger / L2", nullptr, "Keyboard_LeftTrigger", "L2", nullptr, true},
    {"Left Trigger Axis", nullptr, "Keyboard_LeftTrigger", "L2", nullptr, true},
    {"Right Trigger / R2", nullptr, "Keyboard_RightTrigger", "R2", nullptr, true},
    {"Right Trigger Axis", nullptr, "Keyboard_RightTrigger", "R2", nullptr, true},
    {"", nullptr, "Keyboard_NotAssigned", nullptr, "Keyboard_NotAssigned", false},
};

std::string Word(const char* letter, const char* stringID) {
  return letter ? std::string(letter) : LanguageManager::GetString(stringID);
}

}  // namespace

std::string HeroInputOption::GetDisplayName(const Hero* hero) const {
  // Without a hero the binding is described as for a keyboard player.
  const LocalCoopSetupInputType type =
      hero ? hero->GetPlayerInputType() : LocalCoopSetupInputType::Keyboard;
  std::string name;
  if (type == LocalCoopSetupInputType::Keyboard) {
    // Confirm reads the line-feed code, which Return raises; players know the key as Return.
    const bool confirmCode = keyboardKeyCode == engine::KeyCode::LineFeed;
    name = engine::KeyCode::Name(confirmCode ? engine::KeyCode::Return : keyboardKeyCode);
  } else {
    // "P1 A / Cross" becomes "A / Cross". A name of two characters or fewer cannot hold the prefix
    // and stays whole, since substr throws when its start lies past the end.
    name = gamepadButtonString.size() > 2 ? gamepadButtonString.substr(kPlayerPrefixLength)
                                          : gamepadButtonString;
  }
  for (const PadWord& word : kPadWords) {
    if (word.name != name) continue;
    // The tag is looked up only for an Xbox player on a flagged row. With the tag present, "Left
    // Bumper / L1" reads "L1" instead of the text of Keyboard_LeftBumper.
    const bool xbox =
        type == LocalCoopSetupInputType::Xbox &&
        !(word.fireTvShowsOther && engine::GameObject::FindWithTag(tags::kIsAmazonFireTv));
    return xbox ? Word(word.xboxLetter, word.xboxStringID)
                : Word(word.otherLetter, word.otherStringID);
  }
  return name;
}

}  // namespace game
