#include "game/core/text/NumberHelper.h"

#include <cstdlib>

#include "game/core/text/Language.h"
#include "game/core/text/LanguageManager.h"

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
  const std::string sign = value < 0 ? "-" : "";
  const size_t length = digits.size();
  if (length <= kDigitsPerGroup) return sign + digits;
  const LanguageManager* languageManager = LanguageManager::Global.get();
  const char separator =
      ThousandsSeparator(languageManager ? languageManager->currentLanguage : Language::English);

  // Thousands and millions are marked; anything above a million stays in one block, so a
  // ten-digit count reads "1234,567,890". The sign stays outside the digits it prefixes.
  const size_t millions = 2 * kDigitsPerGroup;
  if (length <= millions) {
    return sign + digits.substr(0, length - kDigitsPerGroup) + separator +
           digits.substr(length - kDigitsPerGroup);
  }
  return sign + digits.substr(0, length - millions) + separator +
         digits.substr(length - millions, kDigitsPerGroup) + separator +
         digits.substr(length - kDigitsPerGroup);
}

}  // namespace game
