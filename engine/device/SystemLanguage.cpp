/*
 * Turns a locale string such as "pt_BR.UTF-8" into a SystemLanguage, and a SystemLanguage into its
 * name. The environment variables supply the locale; it is lowercased, stripped of its encoding
 * and split into a language code and the rest. The code is looked up in a table, except for
 * Chinese, where the rest chooses the variant. Whatever is not recognised becomes Unknown.
 */
#include "engine/device/SystemLanguage.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

struct CodeLanguage {
  const char* code;
  SystemLanguage language;
};

// ISO 639 codes, with the old codes some systems still report.
constexpr CodeLanguage kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
};

// Indexed by the numeric value of SystemLanguage, so the entries must stand in the order of the
// enumerators.
constexpr const char* kNames[] = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
};
// Stops the build when a language is added before Unknown without a name here. It compares counts
// only, so two swapped names would pass.
static_assert(std::size(kNames) == static_cast<size_t>(SystemLanguage::Unknown) + 1);

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char matters: tolower is undefined for negative values, which bytes above
  // 127 have where char is signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

SystemLanguage Chinese(const std::string& rest) {
  // Region or script after the code: "_tw", "-hant", "_hk.utf-8" ...
  for (const char* traditional : {"tw", "hk", "mo", "hant"}) {
    // The traditional markers are tried first, so they win when both kinds occur: "zh-Hant-CN"
    // leaves "hant-cn" and gives ChineseTraditional.
    if (rest.find(traditional) != std::string::npos) return SystemLanguage::ChineseTraditional;
  }
  for (const char* simplified : {"cn", "sg", "hans"}) {
    if (rest.find(simplified) != std::string::npos) return SystemLanguage::ChineseSimplified;
  }
  // Neither kind of marker was found, as for a bare "zh".
  return SystemLanguage::Chinese;
}

}  // namespace

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  // Lowercased first, since the codes in the table and the Chinese markers are lowercase and
  // compared exactly.
  std::string s = Lower(locale);
  // Drop the encoding and modifier: "de_de.utf-8@euro" -> "de_de".
  s = s.substr(0, s.find_first_of(".@"));
  // Both separators are accepted, so "pt_BR" and "pt-BR" give the code "pt". With no separator the
  // code is the whole string.
  size_t split = s.find_first_of("_-");
  std::string code = s.substr(0, split);
  // The check for npos is needed because npos + 1 wraps to 0, which would make the rest a copy of
  // the code.
  std::string rest = split == std::string::npos ? std::string() : s.substr(split + 1);
  if (code == "zh") return Chinese(rest);
  // The whole code has to match, so the locales "C" and "POSIX" find nothing and end as Unknown.
  for (const CodeLanguage& c : kCodes) {
    if (code == c.code) return c.language;
  }
  return SystemLanguage::Unknown;
}

SystemLanguage SystemLanguageFromEnvironment() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    // The first variable that is set and not empty decides, even if its locale is not recognised:
    // LC_ALL=C with LANG=de_DE gives Unknown, not German.
    if (value && *value) return SystemLanguageFromLocale(value);
  }
  return SystemLanguage::Unknown;
}

std::string_view SystemLanguageName(SystemLanguage language) {
  auto i = static_cast<size_t>(language);
  // A value outside the table reads as "Unknown"; a negative one becomes a huge size_t in the cast
  // and fails the same test.
  return i < std::size(kNames) ? kNames[i] : "Unknown";
}

}  // namespace engine
