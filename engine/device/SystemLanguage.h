#pragma once

#include <string_view>

namespace engine {

// The languages a device can report.
enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Unknown,
};

// A POSIX locale name ("pt_BR.UTF-8", "de_DE@euro", "zh_TW", "C") to the language it names.
// Chinese is told apart by region or script; "C", "POSIX" and unknown codes are Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);
// The language of this process's locale: LC_ALL, then LC_MESSAGES, then LANG, the first set.
SystemLanguage SystemLanguageFromEnvironment();
std::string_view SystemLanguageName(SystemLanguage language);

}  // namespace engine
