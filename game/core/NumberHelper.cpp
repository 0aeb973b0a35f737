/*
 * Turns an integer into grouped decimal text, choosing the separator by the current language.
 */
#include "game/core/NumberHelper.h"

#include <cstdlib>

#include "game/core/Language.h"
#include "game/core/LanguageManager.h"

namespace game {
namespace {

constexpr size_t kDigitsPerGroup = 3;

char ThousandsSeparator(Language language) {
  switch (language) {
    case Language::French:
      return ' ';
    case Language::PortugueseBrazil:
    case Language::German:
    case Language::Turkish:
    case Language::Italian:
      return '.';
    default:
      return ',';
  }
}

}  // namespace

std::string NumberHelper::NumberFormat(int32_t number) {
  // Widened so that the most negative number has a magnitude too.
  const long long value = number;
  const std::string digits = std::to_string(std::llabs(value));
  const LanguageManager* languageManager = LanguageManager::Global.get();
  // Without a language manager the number is written the English way.
  const char separator =
      ThousandsSeparator(languageManager ? languageManager->currentLanguage : Language::English);

  // The sign is kept out of the digits, so it never counts towards a group.
  std::string out = value < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    // Counts the digits still to come: 1234567 has 7, so separators go before i = 1 (6 left) and i
    // = 4 (3 left).
    if (i > 0 && (digits.size() - i) % kDigitsPerGroup == 0) out += separator;
    out += digits[i];
  }
  return out;
}

}  // namespace game
