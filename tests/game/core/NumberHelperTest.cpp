/*
 * Checks how NumberHelper groups digits and picks the separator. The fixture starts a scene with
 * the settings and language services, and the separator then follows LanguageManager's current
 * language, or is the English comma when there is no service.
 */
#include "game/core/text/NumberHelper.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/core/saves/SettingsManager.h"
#include "game/core/text/Language.h"
#include "game/core/text/LanguageManager.h"

namespace {

using game::Language;
using game::NumberHelper;

class NumberHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.engine().scenes().Register("Numbers", [] {
      engine::GameObject::Create("SettingsManager")->AddComponent<game::SettingsManager>();
      engine::GameObject::Create("LanguageManager")->AddComponent<game::LanguageManager>();
    });
    harness.StartScene("Numbers");
  }
  // Sets the field alone and loads no file, since the separator depends on the language and not on
  // its texts.
  void Speak(Language language) { game::LanguageManager::Global->currentLanguage = language; }

  engine::testing::Harness harness;
};

TEST_F(NumberHelperTest, ThousandsAndMillionsAreSeparatedAndNothingAbove) {
  Speak(Language::English);
  struct Case {
    int number;
    const char* text;
  };
  // At most two separators are placed, so 1234567890 keeps four leading digits. The sign must not
  // count as a digit, or -999 would read "-,999". INT_MIN is included because its positive value
  // does not fit in an int, so simply negating it would overflow.
  const Case cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {12345, "12,345"},
      {999999, "999,999"},
      {1234567, "1,234,567"},
      {1234567890, "1234,567,890"},
      {-7, "-7"},
      {-999, "-999"},
      {-1000, "-1,000"},
      {-123456, "-123,456"},
      {-1234567, "-1,234,567"},
      {INT_MAX, "2147,483,647"},
      {INT_MIN, "-2147,483,648"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberHelper::NumberFormat(c.number), c.text) << c.number;
}

TEST_F(NumberHelperTest, SeparatorFollowsTheLanguage) {
  struct Case {
    Language language;
    const char* text;
  };
  const Case cases[] = {
      {Language::English, "-1,234,567"}, {Language::Japanese, "-1,234,567"},
      {Language::Russian, "-1,234,567"}, {Language::French, "-1 234 567"},
      {Language::German, "-1.234.567"},  {Language::PortugueseBrazil, "-1.234.567"},
      {Language::Turkish, "-1.234.567"}, {Language::Italian, "-1.234.567"},
  };
  for (const Case& c : cases) {
    Speak(c.language);
    EXPECT_EQ(NumberHelper::NumberFormat(-1234567), c.text);
  }
}

TEST(NumberHelperWithoutLanguageTest, FallsBackToTheEnglishSeparator) {
  engine::testing::Harness harness;
  EXPECT_EQ(NumberHelper::NumberFormat(1000), "1,000");
}

}  // namespace
