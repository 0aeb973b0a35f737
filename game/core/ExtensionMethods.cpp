#include "game/core/ExtensionMethods.h"

#include <string_view>

#include "game/core/Language.h"
#include "game/core/LanguageManager.h"

namespace game {
namespace {

constexpr std::string_view kGermanYourPlaceholder = "%GERMAN_YOUR%";

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos)) {
    text.replace(pos, from.size(), to);
    pos += to.size();
  }
}

}  // namespace

void ExtensionMethods::ReplaceGermanYourForWeapon(std::string& builder, Gender germanGender) {
  const LanguageManager* languageManager = LanguageManager::Global.get();
  if (!languageManager || languageManager->currentLanguage != Language::German) return;
  if (germanGender == Gender::Female) {
    ReplaceAll(builder, kGermanYourPlaceholder, "Deine");
  } else if (germanGender == Gender::Male) {
    ReplaceAll(builder, kGermanYourPlaceholder, "Dein");
  }
}

}  // namespace game
