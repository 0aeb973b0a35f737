/*
 * Runs one line of text through ReplaceGermanYourForWeapon for several pairs of language and
 * gender and compares the whole result. The gender is an argument, but the language comes from
 * LanguageManager::Global, so the scene that holds the manager has to start before the loop sets
 * it.
 */
#include "game/core/text/ExtensionMethods.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/core/saves/SettingsManager.h"
#include "game/core/text/Gender.h"
#include "game/core/text/Language.h"
#include "game/core/text/LanguageManager.h"

namespace {

using game::Gender;
using game::Language;

TEST(ExtensionMethodsTest, GermanLinesTakeThePossessiveOfTheWeaponsGender) {
  engine::testing::Harness harness;
  harness.engine().scenes().Register("Weapons", [] {
    engine::GameObject::Create("SettingsManager")->AddComponent<game::SettingsManager>();
    engine::GameObject::Create("LanguageManager")->AddComponent<game::LanguageManager>();
  });
  harness.StartScene("Weapons");

  // The placeholder stands twice, so replacing only the first would show, and %MONSTER_NAME% must
  // come through untouched.
  const std::string line = "%GERMAN_YOUR% Axt traf %MONSTER_NAME%. %GERMAN_YOUR% Axt glüht.";
  struct Case {
    Language language;
    Gender gender;
    std::string expected;
  };
  const Case cases[] = {
      {Language::German, Gender::Female, "Deine Axt traf %MONSTER_NAME%. Deine Axt glüht."},
      {Language::German, Gender::Male, "Dein Axt traf %MONSTER_NAME%. Dein Axt glüht."},
      {Language::German, Gender::Null, "Dein Axt traf %MONSTER_NAME%. Dein Axt glüht."},
      {Language::English, Gender::Female, line},
  };
  for (const Case& c : cases) {
    game::LanguageManager::Global->currentLanguage = c.language;
    // A new copy for each case, since the call changes the text in place.
    std::string builder = line;
    game::ExtensionMethods::ReplaceGermanYourForWeapon(builder, c.gender);
    EXPECT_EQ(builder, c.expected);
  }
}

}  // namespace
