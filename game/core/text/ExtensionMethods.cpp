#include "game/core/text/ExtensionMethods.h"

#include <string_view>
#include <utility>

#include "game/core/text/Language.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"

namespace game {
namespace {

constexpr std::string_view kGermanYourPlaceholder = "%GERMAN_YOUR%";

}  // namespace

void ExtensionMethods::ReplaceGermanYourForWeapon(std::string& builder, Gender germanGender) {
  const LanguageManager* languageManager = LanguageManager::Global.get();
  if (!languageManager || languageManager->currentLanguage != Language::German) return;
  // A weapon without a gender is a neuter noun (das Katana), whose possessive is the
  // masculine one; leaving the placeholder would show it in the combat log.
  const char* your = germanGender == Gender::Female ? "Deine" : "Dein";
  builder = ReplaceAll(std::move(builder), kGermanYourPlaceholder, your);
}

}  // namespace game
