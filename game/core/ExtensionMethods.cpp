/*
 * Puts the German word for "your" into weapon text to match the weapon's gender, changing the
 * caller's string in place and only while German is the current language.
 */
#include "game/core/ExtensionMethods.h"

#include <string_view>
#include <utility>

#include "game/core/Language.h"
#include "game/core/LanguageManager.h"
#include "game/core/StringReplace.h"

namespace game {
namespace {

constexpr std::string_view kGermanYourPlaceholder = "%GERMAN_YOUR%";

}  // namespace

void ExtensionMethods::ReplaceGermanYourForWeapon(std::string& builder, Gender germanGender) {
  const LanguageManager* languageManager = LanguageManager::Global.get();
  if (!languageManager || languageManager->currentLanguage != Language::German) return;
  // For a female weapon "%GERMAN_YOUR% Axt" becomes "Deine Axt".
  if (germanGender == Gender::Female) {
    builder = ReplaceAll(std::move(builder), kGermanYourPlaceholder, "Deine");
  } else if (germanGender == Gender::Male) {
    builder = ReplaceAll(std::move(builder), kGermanYourPlaceholder, "Dein");
  }
}

}  // namespace game
