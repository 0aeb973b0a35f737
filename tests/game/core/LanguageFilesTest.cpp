#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextLayouter.h"
#include "engine/storage/Utf8.h"
#include "engine/testing/Harness.h"
#include "game/core/saves/SettingsManager.h"
#include "game/core/text/Language.h"
#include "game/core/text/LanguageManager.h"

namespace {

namespace fs = std::filesystem;
using game::Language;
using game::LanguageManager;

const fs::path kLanguageFolder = fs::path(ASHCRONDEL_SOURCE_DIR) / "assets/LanguageFiles";

// Placeholders a language's grammar needs where English has none: the German possessive of the
// weapon's gender and the Russian noun forms after a count.
const std::map<Language, std::set<std::string>> kLanguagePlaceholders = {
    {Language::German, {"%GERMAN_YOUR%"}},
    {Language::Russian, {"%RUSSIAN_COIN%", "%RUSSIAN_PUNISHMENTS_ACTIVE%"}},
};

const std::regex kPlaceholder("%[A-Z][A-Z0-9_]*%");
const std::regex kTag("<[^<>]*>");

std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
       it != std::sregex_iterator(); ++it) {
    found.push_back(it->str());
  }
  return found;
}

// The text's placeholders, in order, leaving out the language's own.
std::vector<std::string> Placeholders(const std::string& text,
                                      const std::set<std::string>& languageOwn) {
  std::vector<std::string> found;
  for (std::string& p : Matches(text, kPlaceholder)) {
    if (!languageOwn.count(p)) found.push_back(std::move(p));
  }
  return found;
}

std::vector<std::string> Sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// Whether each colour placeholder that opens a coloured stretch is closed before the next one
// opens, and the last is closed when the English one is.
bool ColourStretchesBalanced(const std::string& text) {
  int open = 0;
  for (const std::string& p : Matches(text, kPlaceholder)) {
    if (p.find("COLOR") == std::string::npos) continue;
    const bool closes = p == "%COLOR_OFF%" || p == "%COLOR_END%";
    if (closes) {
      if (open == 0) return false;
      --open;
    } else {
      if (open != 0) return false;
      ++open;
    }
  }
  return open == 0;
}

// Per-cent signs that are not part of a placeholder (a mistyped "%NUMBER" among them).
size_t StrayPercentSigns(const std::string& text) {
  const std::string rest = std::regex_replace(text, kPlaceholder, "");
  return static_cast<size_t>(std::count(rest.begin(), rest.end(), '%'));
}

// The shipped translations, read with the game's own loader and held against the English file.
class LanguageFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.engine().scenes().Register("Texts", [] {
      engine::GameObject::Create("SettingsManager")->AddComponent<game::SettingsManager>();
      engine::GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
    });
    harness.StartScene("Texts");
    ASSERT_TRUE(LanguageManager::Global);
  }

  // Every file in the language folder but English.
  std::vector<std::string> Translations() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kLanguageFolder)) {
      const std::string name = entry.path().filename().string();
      if (entry.is_regular_file() && name != "English") names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // What is wrong with one translation, a line each; empty when nothing is.
  std::string Problems(const std::string& file) {
    LanguageManager& service = *LanguageManager::Global;
    const std::vector<std::string> shipped = service.GetArrayOfLanguageFilenamesOnAndroid();
    if (std::find(shipped.begin(), shipped.end(), file) == shipped.end()) {
      return "  not a language the menu lists\n";
    }
    const Language language = LanguageManager::GetLanguageEnumFromFilenameWithoutExtension(file);
    const size_t errorsBefore = harness.LogCount("already contains key");
    service.LoadLanguageIntoDictionary(language, false);
    if (service.currentLanguage != language) return "  did not load\n";

    std::string problems;
    if (harness.LogCount("already contains key") != errorsBefore) problems += "  an ID twice\n";
    const auto& english = service.defaultEnglishDictionary;
    const auto& translated = service.currentLanguageDictionary;
    const auto own = kLanguagePlaceholders.find(language);
    const std::set<std::string> languageOwn =
        own == kLanguagePlaceholders.end() ? std::set<std::string>() : own->second;

    std::map<std::string, std::string> sortedEnglish(english.begin(), english.end());
    for (const auto& [id, text] : sortedEnglish) {
      auto it = translated.find(id);
      if (it == translated.end()) {
        problems += "  missing " + id + "\n";
        continue;
      }
      const std::string& value = it->second;
      if (value.empty() != text.empty()) {
        problems += "  " + id + (value.empty() ? " is empty\n" : " has a text English lacks\n");
      }
      if (Sorted(Placeholders(value, {})) != Sorted(Placeholders(text, {})) &&
          Sorted(Placeholders(value, languageOwn)) != Sorted(Placeholders(text, {}))) {
        problems += "  " + id + " placeholders differ: " + value + "\n";
      }
      if (!ColourStretchesBalanced(value) && ColourStretchesBalanced(text)) {
        problems += "  " + id + " colour placeholders unbalanced: " + value + "\n";
      }
      if (StrayPercentSigns(value) != StrayPercentSigns(text)) {
        problems += "  " + id + " has a stray per-cent sign: " + value + "\n";
      }
      if (Sorted(Matches(value, kTag)) != Sorted(Matches(text, kTag))) {
        problems += "  " + id + " markup differs: " + value + "\n";
      }
    }
    std::map<std::string, std::string> sortedTranslated(translated.begin(), translated.end());
    for (const auto& [id, value] : sortedTranslated) {
      if (!english.count(id)) problems += "  unknown ID " + id + "\n";
      problems += Undrawable(id, value);
    }
    return problems;
  }

  // Characters of the text that neither the main font nor the CJK one can draw: the text layer
  // gives such a character no glyph and no width.
  std::string Undrawable(const std::string& id, const std::string& value) {
    engine::TextLayouter& text = harness.engine().render().text();
    engine::TextSettings plain;
    plain.richText = false;
    std::string missing;
    size_t pos = 0;
    while (pos < value.size()) {
      const size_t start = pos;
      char32_t c = 0;
      if (!engine::utf8::Decode(value, pos, c)) return "  " + id + " is not UTF-8\n";
      const std::string character = value.substr(start, pos - start);
      if (text.Measure(character, plain).x <= 0.0f) {
        missing += "  " + id + " has a character no font draws: " + character + "\n";
      }
    }
    return missing;
  }

  engine::testing::Harness harness;
};

// Every translation holds every English ID and no other, with a text wherever English has one,
// the same placeholders and markup with their colour stretches closed, and only characters the
// game's fonts draw. A translation that drifts from English shows "???", a raw "%NUMBER%" or an
// empty box somewhere a player will meet it.
TEST_F(LanguageFilesTest, EveryTranslationMatchesTheEnglishFile) {
  // The main font draws letters: without it every character would count as missing.
  engine::TextSettings plain;
  ASSERT_GT(harness.engine().render().text().Measure("A", plain).x, 0.0f);
  std::string report;
  for (const std::string& file : Translations()) {
    const std::string problems = Problems(file);
    if (!problems.empty()) report += file + ":\n" + problems;
  }
  EXPECT_EQ(report, "");
}

// The checks themselves catch what they are for, on lines of a made-up translation.
TEST(LanguageFileChecksTest, FaultyLinesAreCaught) {
  struct Case {
    const char* english;
    const char* translated;
    bool placeholdersMatch;
    bool balanced;
    bool noStrayPercent;
  };
  const Case cases[] = {
      {"Won %NUMBER% coins.", "%NUMBER% Münzen gewonnen.", true, true, true},
      {"Won %NUMBER% coins.", "%NUMBER Münzen gewonnen.", false, true, false},
      {"Won %NUMBER% coins.", "Münzen gewonnen.", false, true, true},
      {"A %COLOR_A%key%COLOR_OFF% and %COLOR_B%door%COLOR_OFF%.",
       "%COLOR_B%Tür%COLOR_OFF% und %COLOR_A%Schlüssel%COLOR_OFF%.", true, true, true},
      {"A %COLOR_ON%key%COLOR_OFF% here.", "Ein %COLOR_ON%Schlüssel hier.%COLOR_OFF%", true, true,
       true},
      {"A %COLOR_ON%key%COLOR_OFF% here.", "Ein %COLOR_OFF%Schlüssel%COLOR_ON% hier.", true, false,
       true},
      {"Crit chance up %PERCENTAGE%.", "Kritische Chance +%PERCENTAGE% %", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.translated);
    EXPECT_EQ(Sorted(Placeholders(c.translated, {})) == Sorted(Placeholders(c.english, {})),
              c.placeholdersMatch);
    EXPECT_EQ(ColourStretchesBalanced(c.translated), c.balanced);
    EXPECT_EQ(StrayPercentSigns(c.translated) == StrayPercentSigns(c.english), c.noStrayPercent);
  }
}

}  // namespace
