#include "game/core/text/LanguageManager.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/SystemLanguage.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "game/core/saves/SettingsManager.h"
#include "game/core/text/Language.h"
#include "tests/engine/storage/TempFolder.h"

namespace {

using game::Language;
using game::LanguageManager;

// Sets an environment variable for the scope of one test.
class ScopedEnv {
 public:
  // The old value is copied into a string before setenv runs, since the pointer from getenv may
  // stop being valid once the variable changes. An empty old_ means the variable was not set at
  // all, which differs from being set to "". Only the pointer to the name is kept, so the name
  // must outlive this object, as a literal does.
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, possibly after another scope had changed it.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// An assets folder of the test's own language files, used in place of the game's.
class LanguageFiles {
 public:
  // Members are built in declaration order: the folder, then its path, then the variable that
  // holds the path. Destruction runs backwards, so the variable is restored while folder_ still
  // exists.
  LanguageFiles()
      : folder_("ashcrondel-lang"), dir_(folder_.path()), assets_("ASHCRONDEL_ASSETS", dir_) {
    std::filesystem::create_directories(dir_ + "/LanguageFiles");
  }
  LanguageFiles(const LanguageFiles&) = delete;
  LanguageFiles& operator=(const LanguageFiles&) = delete;

  // Binary mode keeps \r and \n exactly as given, which the mixed line ends in kGerman depend on.
  // The stream is a temporary, so the file is closed by the end of the statement and can be read
  // at once. An earlier file of the same name is replaced.
  void Write(const std::string& language, const std::string& text) {
    std::ofstream(dir_ + "/LanguageFiles/" + language, std::ios::binary) << text;
  }
  // The game's own English file.
  void CopyGameEnglish() {
    const auto source =
        std::filesystem::path(ASHCRONDEL_SOURCE_DIR) / "assets/LanguageFiles/English";
    std::filesystem::copy_file(source, dir_ + "/LanguageFiles/English",
                               std::filesystem::copy_options::overwrite_existing);
  }

 private:
  const engine::testing_storage::TempFolder folder_;
  const std::string dir_;
  ScopedEnv assets_;
};

// Puts a saved language into the settings record before LanguageManager reads it, the way a
// settings file would.
class SavedLanguage : public engine::Behaviour {
  ENGINE_COMPONENT(SavedLanguage)

 public:
  Language language = Language::Null;
  bool languageHasBeenSet = false;

  // SettingsManager::Global must already exist, and both fields must have been assigned, which
  // BuildLanguageScene does after AddComponent returns. If Awake ran inside AddComponent, it would
  // copy the defaults Null and false.
  void Awake() override {
    game::SavedSettings& saved = game::SettingsManager::Global->savedSettings;
    saved.language = language;
    saved.languageHasBeenSet = languageHasBeenSet;
  }
};

// The services as the game's first scene holds them: settings first, then localisation.
void BuildLanguageScene(Language language, bool languageHasBeenSet,
                        const char* languageManagerName = "LanguageManager") {
  engine::GameObject::Create("SettingsManager")->AddComponent<game::SettingsManager>();
  auto* preset = engine::GameObject::Create("SavedLanguage")->AddComponent<SavedLanguage>();
  preset->language = language;
  preset->languageHasBeenSet = languageHasBeenSet;
  // Created last, so that the preset is in the record by the time the manager reads it. A
  // different object name lets a test tell a second manager from the first.
  engine::GameObject::Create(languageManagerName)->AddComponent<LanguageManager>();
}

// Compares the whole line and its level, not a part of the text. The level is not the word the
// text starts with: "ERROR: Failed to find language file: ..." is logged as a warning.
bool Logged(engine::LogLevel level, std::string_view text) {
  for (const engine::LogLine& line : engine::LogSink::Get().Lines()) {
    if (line.level == level && line.text == text) return true;
  }
  return false;
}

bool WarningLogged(std::string_view text) {
  return Logged(engine::LogLevel::Warning, text);
}

size_t WarningCount() {
  size_t n = 0;
  for (const engine::LogLine& line : engine::LogSink::Get().Lines()) {
    if (line.level == engine::LogLevel::Warning) ++n;
  }
  return n;
}

// Gives seven entries, as the section line is not one. Hero_Close is present but empty, which
// makes it an ID that English knows and still has no usable text for.
const char* kEnglish =
    "[Hero]\n"
    "Hero_Interact=Interact\n"
    "Hero_Talk=Talk\n"
    "Hero_Open=Open\n"
    "Hero_Close=\n"
    "Hero_Unlock=Unlock\n"
    "Room_SaveAshcrondel=Save Ashcrondel\n"
    "Language_French=French\n";

// Only six lines here give entries. "[Hero_Talk=Reden" counts as a section line because of its
// first character, despite the equals sign; the Hero_Unlock line has no "="; "a=b" is three
// characters long. Hero_Equation ends in a lone \r, Hero_Padded is followed by a wide space
// (U+3000) that must be trimmed too, and the last line has no line end.
const char* kGerman =
    "[Held]\r\n"
    "Hero_Interact = Interagieren\r\n"
    "Hero_Open=\r\n"
    "Hero_Equation = a = b \r"
    "   Hero_Padded   =\t Gepolstert \u3000\n"
    "[Hero_Talk=Reden\n"
    "Hero_Unlock Aufschliessen\n"
    "a=b\n"
    "\n"
    "Room_SaveAshcrondel=Rette Ashcrondel\n"
    "Language_French=Französisch";

class LanguageManagerTest : public ::testing::Test {
 protected:
  // Call this after the language files are written. The lambda captures by value because it stays
  // registered with the scene manager after Start has returned and its parameters are gone.
  void Start(Language saved, bool languageHasBeenSet = true) {
    harness.engine().scenes().Register("Language",
                                       [=] { BuildLanguageScene(saved, languageHasBeenSet); });
    harness.StartScene("Language");
  }
  // Valid only once Start has created the service, since it dereferences Global unchecked.
  LanguageManager& service() { return *LanguageManager::Global; }

  // Declared before the harness, so the assets variable is set before the engine is built and
  // restored only after the engine has been destroyed.
  LanguageFiles files;
  engine::testing::Harness harness;
};

// The whole log is compared, so an extra line fails as surely as a missing one. English comes
// first because it is the fallback for every later lookup, even when another language is saved.
TEST_F(LanguageManagerTest, CreationLogsEachLoadInOrder) {
  files.Write("English", kEnglish);
  files.Write("German", kGerman);
  Start(Language::German);

  std::vector<std::string> lines;
  for (const engine::LogLine& line : engine::LogSink::Get().Lines()) lines.push_back(line.text);
  const std::vector<std::string> expected = {
      "LOADING ENGLISH...",
      "Loading language file: AndroidStreamingAssets/LanguageFiles/English",
      "FINISHED LOADING ENGLISH.",
      "LOADING DEFAULT LANGUAGE FROM SAVED SETTINGS...",
      "Loading language file: AndroidStreamingAssets/LanguageFiles/German",
      "DONE LOADING DEFAULT LANGUAGE FROM SAVED SETTINGS.",
  };
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(service().currentLanguage, Language::German);
}

TEST_F(LanguageManagerTest, LookupTriesTheCurrentLanguageThenEnglishThenGivesUp) {
  files.Write("English", kEnglish);
  files.Write("German", kGerman);
  Start(Language::German);

  struct Case {
    const char* id;
    const char* text;
    const char* warning;
  };
  // Hero_Open is empty in German, while Hero_Talk and Hero_Unlock are on German lines that the
  // parser skips, so all three answer in English without a warning. Hero_Close is missing in
  // German and empty in English, so it gets the zero-length warning and not the one for an unknown
  // ID.
  const Case cases[] = {
      {"Hero_Interact", "Interagieren", nullptr},
      // An empty translation and a missing one both fall back to English.
      {"Hero_Open", "Open", nullptr},
      {"Hero_Talk", "Talk", nullptr},
      {"Hero_Unlock", "Unlock", nullptr},
      {"Hero_Close", "???", "WARNING: Value for StringID Hero_Close has zero length!"},
      {"Hero_Nowhere", "???",
       "WARNING: LanguageManager dictionary does not contain entry for Hero_Nowhere"},
      {"", "???", "WARNING: stringIDConst has length of zero"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Cleared for each case, or a warning from an earlier ID would be counted against this one.
    engine::LogSink::Get().Clear();
    EXPECT_EQ(LanguageManager::GetString(c.id), c.text);
    if (c.warning) {
      EXPECT_TRUE(WarningLogged(c.warning));
    } else {
      EXPECT_EQ(WarningCount(), 0u);
    }
  }

  engine::LogSink::Get().Clear();
  // The cast fixes the argument's type as a C string pointer, so the null reaches the lookup as a
  // missing ID.
  EXPECT_EQ(LanguageManager::GetString(static_cast<const char*>(nullptr)), "???");
  EXPECT_TRUE(WarningLogged("WARNING: stringIDConst is null"));
}

// Compares the parsed dictionary itself, since GetString would hide an empty or skipped German
// line behind the English text. For "Hero_Equation = a = b " the split is at the first "=", giving
// the ID "Hero_Equation" and the text "a = b".
TEST_F(LanguageManagerTest, LanguageFileLinesFollowTheFormat) {
  files.Write("English", kEnglish);
  files.Write("German", kGerman);
  Start(Language::German);

  // Mixed line ends, blanks around both signs, a second equals sign inside the text, an
  // empty text; section lines, three-character lines and lines without "=" hold nothing.
  const std::unordered_map<std::string, std::string> expected = {
      {"Hero_Interact", "Interagieren"},
      {"Hero_Open", ""},
      {"Hero_Equation", "a = b"},
      {"Hero_Padded", "Gepolstert"},
      {"Room_SaveAshcrondel", "Rette Ashcrondel"},
      {"Language_French", "Französisch"},
  };
  EXPECT_EQ(service().currentLanguageDictionary, expected);
  EXPECT_EQ(service().defaultEnglishDictionary.size(), 7u);
}

// The second line must not overwrite the first: "Reden" stays, "Sprechen" is dropped, and the
// repeat is logged at error level.
TEST_F(LanguageManagerTest, DuplicateTranslationKeepsTheFirstText) {
  files.Write("English", kEnglish);
  files.Write("German", "Hero_Talk=Reden\nHero_Talk=Sprechen\n");
  Start(Language::German);

  EXPECT_EQ(LanguageManager::GetString("Hero_Talk"), "Reden");
  EXPECT_TRUE(Logged(engine::LogLevel::Error,
                     "ERROR: currentLanguageDictionary already contains key Hero_Talk. Is there "
                     "a duplicate in the INI file?"));
}

// With no Russian file, the service must also report English as its current language, so that code
// choosing by language agrees with the texts shown.
TEST_F(LanguageManagerTest, MissingSavedLanguageFileLeavesEveryTextInEnglish) {
  files.Write("English", kEnglish);
  Start(Language::Russian);

  EXPECT_TRUE(
      WarningLogged("ERROR: Failed to find language file: "
                    "AndroidStreamingAssets/LanguageFiles/Russian"));
  EXPECT_EQ(service().currentLanguage, Language::English);
  EXPECT_EQ(LanguageManager::GetString("Hero_Interact"), "Interact");
  EXPECT_EQ(LanguageManager::GetString("Room_SaveAshcrondel"), "Save Ashcrondel");
}

// A failed load must leave both the language and its dictionary as they were. French holds just
// "a=b", which is too short to be an entry; Italian exists but is empty and is reported like
// Spanish, which has no file at all. The cases share one service, so each also proves that the one
// before it left German in place.
TEST_F(LanguageManagerTest, BrokenFileKeepsTheLanguageAndTextsItReplaces) {
  files.Write("English", kEnglish);
  files.Write("German", kGerman);
  files.Write("French", "a=b");
  files.Write("Italian", "");
  Start(Language::German);

  struct Case {
    Language language;
    const char* warning;
  };
  const Case cases[] = {
      {Language::French,
       "WARNING: Language file holds no texts, keeping the current ones: "
       "AndroidStreamingAssets/LanguageFiles/French"},
      {Language::Italian,
       "ERROR: Failed to find language file: AndroidStreamingAssets/LanguageFiles/Italian"},
      {Language::Spanish,
       "ERROR: Failed to find language file: AndroidStreamingAssets/LanguageFiles/Spanish"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    engine::LogSink::Get().Clear();
    service().LoadLanguageIntoDictionary(c.language, false);
    EXPECT_TRUE(WarningLogged(c.warning));
    EXPECT_EQ(service().currentLanguage, Language::German);
    EXPECT_EQ(LanguageManager::GetString("Hero_Interact"), "Interagieren");
  }
}

// Null is not refused but treated as English. The dictionary is read directly because GetString
// would answer "Interact" through the fallback even if the current texts were left empty.
TEST_F(LanguageManagerTest, NullLanguageLoadsEnglishIntoTheCurrentTexts) {
  files.Write("English", kEnglish);
  files.Write("German", kGerman);
  Start(Language::German);

  service().LoadLanguageIntoDictionary(Language::Null, false);
  EXPECT_EQ(service().currentLanguage, Language::English);
  EXPECT_EQ(service().currentLanguageDictionary.at("Hero_Interact"), "Interact");
}

TEST_F(LanguageManagerTest, ByteOrderMarkIsNotPartOfTheFirstID) {
  // The three bytes are the UTF-8 byte order mark. If they stayed on the ID, the lookup of
  // "Hero_Interact" would miss. The \xBF escape ends properly because H is not a hex digit; an ID
  // starting with A to F would be swallowed into it.
  files.Write("English", "\xEF\xBB\xBFHero_Interact=Interact\n");
  Start(Language::English);
  EXPECT_EQ(LanguageManager::GetString("Hero_Interact"), "Interact");
}

// Languages without a translation map to English, and so does Traditional Chinese, which is not
// sent to the Simplified texts. Plain Chinese does get Simplified, and Portuguese gets the
// Brazilian translation.
TEST(LanguageForSystemLanguageTest, DevicesStartInTheirTranslationElseEnglish) {
  using engine::SystemLanguage;
  const std::map<SystemLanguage, Language> cases = {
      {SystemLanguage::Portuguese, Language::PortugueseBrazil},
      {SystemLanguage::Romanian, Language::English},
      {SystemLanguage::Chinese, Language::ChineseSimplified},
      {SystemLanguage::ChineseSimplified, Language::ChineseSimplified},
      {SystemLanguage::ChineseTraditional, Language::English},
      {SystemLanguage::Unknown, Language::English},
      {SystemLanguage::English, Language::English},
      {SystemLanguage::Spanish, Language::Spanish},
      {SystemLanguage::French, Language::French},
      {SystemLanguage::Japanese, Language::Japanese},
      {SystemLanguage::German, Language::German},
      {SystemLanguage::Turkish, Language::Turkish},
      {SystemLanguage::Italian, Language::Italian},
      {SystemLanguage::Finnish, Language::Finnish},
      {SystemLanguage::Korean, Language::Korean},
      {SystemLanguage::Polish, Language::Polish},
      {SystemLanguage::Russian, Language::Russian},
      {SystemLanguage::Slovenian, Language::Slovenian},
      {SystemLanguage::Dutch, Language::English},
      {SystemLanguage::Ukrainian, Language::English},
  };
  for (const auto& [system, language] : cases) {
    EXPECT_EQ(LanguageManager::LanguageForSystemLanguage(system), language)
        << engine::SystemLanguageName(system);
  }
  // The device's locale as the engine reads it.
  EXPECT_EQ(
      LanguageManager::LanguageForSystemLanguage(engine::SystemLanguageFromLocale("pt_BR.UTF-8")),
      Language::PortugueseBrazil);
  EXPECT_EQ(
      LanguageManager::LanguageForSystemLanguage(engine::SystemLanguageFromLocale("ro_RO.UTF-8")),
      Language::English);
}

TEST(LanguageManagerStartTest, FirstStartTakesTheSystemLanguageUnlessOneWasChosen) {
  LanguageFiles files;
  files.Write("English", kEnglish);
  struct Case {
    Language saved;
    bool languageHasBeenSet;
    engine::SystemLanguage system;
    Language expected;
  };
  // While the flag is false, a saved Null or English does not count as a choice and the device
  // language replaces it, but a saved Russian is kept. Once the flag is true the record is left
  // alone, even when it holds Null.
  const Case cases[] = {
      {Language::Null, false, engine::SystemLanguage::Portuguese, Language::PortugueseBrazil},
      {Language::English, false, engine::SystemLanguage::German, Language::German},
      {Language::Null, false, engine::SystemLanguage::Romanian, Language::English},
      {Language::Russian, false, engine::SystemLanguage::German, Language::Russian},
      {Language::English, true, engine::SystemLanguage::German, Language::English},
      {Language::Null, true, engine::SystemLanguage::German, Language::Null},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::SystemLanguageName(c.system));
    engine::testing::Harness h;
    // Has to be set before StartScene, as the manager consults it while starting. A new harness
    // per case gives each one fresh services.
    h.engine().device().application.systemLanguage = c.system;
    h.engine().scenes().Register("Language",
                                 [&] { BuildLanguageScene(c.saved, c.languageHasBeenSet); });
    h.StartScene("Language");

    const game::SavedSettings& saved = game::SettingsManager::Global->savedSettings;
    // The record keeps the chosen language even though its file is absent: the second case stores
    // German while the texts come from English. The flag ends up true in every case, so the device
    // language is consulted just once.
    EXPECT_EQ(saved.language, c.expected);
    EXPECT_TRUE(saved.languageHasBeenSet);
    EXPECT_EQ(h.LogContains("LANGUAGE: savedSettings.languageHasBeenSet is false."),
              !c.languageHasBeenSet);
    // Only English ships here, so every start ends up answering in English.
    EXPECT_EQ(LanguageManager::GetString("Hero_Interact"), "Interact");
  }
}

// Singular serves counts ending in 1, PluralA those ending in 2 to 4, and PluralB the rest, with
// 11, 12 and 14 going to PluralB despite their last digit. So 21 gives "душа", 22 "души" and 111
// "душ". The punishments text has no singular entry, so 1, 21 and 101 use its PluralA. Zero and -1
// take PluralB.
TEST_F(LanguageManagerTest, RussianWordFormsFollowTheCount) {
  files.Write("English", kEnglish);
  files.Write("Russian",
              "Russian_Soul_Singular=душа\n"
              "Russian_Soul_PluralA=души\n"
              "Russian_Soul_PluralB=душ\n"
              "Russian_Coin_Singular=монета\n"
              "Russian_Coin_PluralA=монеты\n"
              "Russian_Coin_PluralB=монет\n"
              "Russian_PunishmentsActive_PluralA=наказания активны\n"
              "Russian_PunishmentsActive_PluralB=наказаний активно\n");
  Start(Language::Russian);

  struct Case {
    int count;
    const char* souls;
    const char* coins;
    const char* punishments;
  };
  const Case cases[] = {
      {1, "душа", "монета", "наказания активны"},   {21, "душа", "монета", "наказания активны"},
      {101, "душа", "монета", "наказания активны"}, {2, "души", "монеты", "наказания активны"},
      {4, "души", "монеты", "наказания активны"},   {22, "души", "монеты", "наказания активны"},
      {11, "душ", "монет", "наказаний активно"},    {111, "душ", "монет", "наказаний активно"},
      {12, "душ", "монет", "наказаний активно"},    {14, "душ", "монет", "наказаний активно"},
      {0, "душ", "монет", "наказаний активно"},     {5, "душ", "монет", "наказаний активно"},
      {-1, "душ", "монет", "наказаний активно"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(LanguageManager::GetRussianSoulStringFromSouls(c.count), c.souls);
    EXPECT_EQ(LanguageManager::GetRussianCoinStringFromCoins(c.count), c.coins);
    EXPECT_EQ(LanguageManager::GetRussianPunishmentsActiveStringFromPunishments(c.count),
              c.punishments);
  }
}

// Blanks at both ends are ignored when matching, but case is not. A name without a match comes
// back exactly as passed in, blanks included, while one made of blanks alone becomes empty.
TEST_F(LanguageManagerTest, RoomNamesAreTrimmedButNotFolded) {
  files.Write("English", kEnglish);
  files.Write("German", kGerman);
  Start(Language::German);

  EXPECT_EQ(LanguageManager::GetLocalisedRoomNameFromEnglishRoomName("  Save Ashcrondel \t"),
            "Rette Ashcrondel");
  EXPECT_EQ(LanguageManager::GetLocalisedRoomNameFromEnglishRoomName(" save ashcrondel "),
            " save ashcrondel ");
  EXPECT_EQ(LanguageManager::GetLocalisedRoomNameFromEnglishRoomName("   "), "");
}

// The English names the game's code and data pass in, with the game's English file.
class EnglishNamesTest : public LanguageManagerTest {
 protected:
  void SetUp() override {
    files.CopyGameEnglish();
    Start(Language::English);
    // Drops the lines logged while loading, so that WarningCount in the tests covers their own
    // lookups only.
    engine::LogSink::Get().Clear();
  }
};

TEST_F(EnglishNamesTest, EveryRoomAndCharacterNameFindsItsText) {
  for (const char* room : {"Capture the Flag", "Save Ashcrondel", "Home", "Hydra Lair",
                           "Didor's Hideout", "Mysterious Vials", "Attack of the Zaeries",
                           "The Kidnapping", "Time Flux", "Double Trouble"}) {
    EXPECT_EQ(LanguageManager::GetLocalisedRoomNameFromEnglishRoomName(room), room);
  }
  for (const char* npc : {"Lady Ashcrondel", "The Punisher", "Samuel, Keeper of Challenges",
                          "Wandering Merchant", "Old Man Zuvive", "Dozevezer", "Ve Zavizaz",
                          "Tireless Guard", "Apparition of Ashcrondel", "Vuvozized"}) {
    EXPECT_EQ(LanguageManager::GetLocalisedNpcNameFromEnglishName(npc, false), npc);
    EXPECT_EQ(LanguageManager::GetLocalisedNpcNameFromEnglishName(npc, true), npc);
  }
  EXPECT_EQ(WarningCount(), 0u);

  EXPECT_EQ(LanguageManager::GetLocalisedNpcNameFromEnglishName("lady ashcrondel", false), "???");
  EXPECT_TRUE(WarningLogged("WARNING: No case for englishNpcName named lady ashcrondel"));
}

TEST_F(EnglishNamesTest, EveryAchievementTitleFindsItsTitleAndDescription) {
  for (const char* title : {"Room 10",
                            "Room 20",
                            "Room 30",
                            "Room 40",
                            "Room 50",
                            "Room 60",
                            "Death by Grenades",
                            "Death by Rocket Launcher",
                            "Stealthy Backstab",
                            "Hydra Slayer",
                            "Nightmare Begone",
                            "Flag Fetcher",
                            "Flag Runner",
                            "Rescue Lady Ashcrondel",
                            "Legendary Weaponry",
                            "Legendary Shieldbearer",
                            "Legendary Headgear",
                            "Legendary Outfit",
                            "Mythical Weaponry",
                            "Mythical Shieldbearer",
                            "Mythical Headgear",
                            "Mythical Outfit",
                            "Otherworldly Weaponry",
                            "Otherworldly Shieldbearer",
                            "Otherworldly Headgear",
                            "Otherworldly Outfit",
                            "Heal Please",
                            "Mmm, Tasty"}) {
    SCOPED_TRACE(title);
    // Titles are passed with a leading blank, which the lookup must ignore: " Room 10" returns
    // "Room 10" as its title. The description is checked only for being present.
    const auto texts =
        LanguageManager::GetLocalisedAchievementStringsFromEnglishTitle(std::string(" ") + title);
    EXPECT_EQ(texts[0], title);
    EXPECT_NE(texts[1], "???");
  }
  EXPECT_EQ(WarningCount(), 0u);

  const auto unknown = LanguageManager::GetLocalisedAchievementStringsFromEnglishTitle(" Room 70");
  EXPECT_EQ(unknown, (std::array<std::string, 2>{"???", "???"}));
  // The two blanks before "Room 70" are meant: one belongs to the message, the other to the title,
  // which is logged untrimmed.
  EXPECT_TRUE(WarningLogged("ERROR: No achievement title is cased for  Room 70"));
}

TEST_F(EnglishNamesTest, LootTagsBecomeItemNames) {
  // Names cannot be made by splitting the tag at its capitals: BaseballGrenade becomes a plural,
  // AntiStunPotion gains a hyphen, and MrBiggunsWeapon gives "Ve Zavizaz".
  const std::map<std::string, std::string> cases = {
      {"Axe", "Axe"},
      {"SpikedClub", "Spiked Club"},
      {"RocketLauncher", "Rocket Launcher"},
      {"Katana", "Katana"},
      {"BaseballGrenade", "Baseball Grenades"},
      {"EmeraldDagger", "Emerald Dagger"},
      {"IceWand", "Ice Wand"},
      {"Flamethrower", "Flamethrower"},
      {"MrBiggunsWeapon", "Ve Zavizaz"},
      {"HealthPotion", "Health Potion"},
      {"AntiStunPotion", "Anti-stun Potion"},
      {"Pebble", "Pebble"},
  };
  for (const auto& [tag, name] : cases) {
    EXPECT_EQ(LanguageManager::GetLocalisedSimpleLootNameFromLootTag(tag), name);
  }
  EXPECT_EQ(WarningCount(), 0u);
}

// The current language is English here, so the English file itself must hold the Russian_ IDs.
// Counts 1, 2 and 5 reach Singular, PluralA and PluralB in turn.
TEST_F(EnglishNamesTest, EveryRussianWordFormHasAText) {
  for (int count : {1, 2, 5}) {
    EXPECT_NE(LanguageManager::GetRussianSoulStringFromSouls(count), "???");
    EXPECT_NE(LanguageManager::GetRussianCoinStringFromCoins(count), "???");
    EXPECT_NE(LanguageManager::GetRussianPunishmentsActiveStringFromPunishments(count), "???");
  }
  EXPECT_EQ(WarningCount(), 0u);
}

TEST_F(EnglishNamesTest, LanguageTablesNameEveryLanguage) {
  const LanguageManager& lm = service();
  EXPECT_EQ(lm.dictionary_languageEnums_languageInfoClasses.size(), 29u);
  EXPECT_EQ(lm.dictionary_languageEnums_languageInfoClasses.at(Language::Null).stringID, "");
  // File names, enum values and string IDs have to agree: "French" must map to a language whose
  // stringID is "Language_French", and that ID must have a text. Adding a language file means
  // extending each of these tables.
  for (const std::string& file : lm.GetArrayOfLanguageFilenamesOnAndroid()) {
    SCOPED_TRACE(file);
    const Language language = LanguageManager::GetLanguageEnumFromFilenameWithoutExtension(file);
    ASSERT_NE(language, Language::Null);
    const game::LanguageInfoClass& info =
        lm.dictionary_languageEnums_languageInfoClasses.at(language);
    EXPECT_EQ(info.stringID, "Language_" + file);
    EXPECT_NE(LanguageManager::GetString(info.stringID), "???");
  }
  ASSERT_EQ(lm.GetArrayOfLanguageFilenamesOnAndroid().size(), 14u);
  EXPECT_EQ(lm.GetArrayOfLanguageFilenamesOnAndroid().front(), "English");
  EXPECT_EQ(lm.dictionary_languages_translatorNames.size(), 15u);
  EXPECT_EQ(lm.dictionary_languages_translatorNames.count(Language::Romanian), 1u);
  EXPECT_EQ(lm.dictionary_languages_translatorNames.count(Language::English), 0u);

  EXPECT_EQ(LanguageManager::GetLanguageEnumFromFilenameWithoutExtension("Klingon"),
            Language::Null);
  EXPECT_TRUE(WarningLogged(
      "WARNING: dictionary_filenamesWithoutExtensions_languageEnums does not contain key for "
      "Klingon"));
}

// The first word is the Language_French text of the current language; the second is the language's
// own name, which neither test file contains.
TEST_F(LanguageManagerTest, LanguageNamesPairTheCurrentWordWithTheNativeOne) {
  files.Write("English", kEnglish);
  files.Write("German", kGerman);
  Start(Language::German);
  EXPECT_EQ(service()
                .dictionary_languageEnums_languageInfoClasses.at(Language::French)
                .GetFancyDualString(),
            "Französisch (Français)");
}

TEST_F(LanguageManagerTest, JapaneseEndsSentencesWithItsOwnFullStop) {
  files.Write("English", kEnglish);
  // One real entry is needed, because a file without texts is refused and English, with its ".",
  // would stay current.
  files.Write("Japanese", "Hero_Interact=調べる\n");
  Start(Language::English);
  EXPECT_EQ(LanguageManager::LocalisedPeriod(), ".");
  service().LoadLanguageIntoDictionary(Language::Japanese, false);
  EXPECT_EQ(LanguageManager::LocalisedPeriod(), "。");
}

// The second scene asks for English under another object name, so both the surviving object and
// the texts show which manager won.
TEST_F(LanguageManagerTest, OneServiceLivesAcrossSceneLoads) {
  files.Write("English", kEnglish);
  files.Write("German", kGerman);
  harness.engine().scenes().Register("Title", [] { BuildLanguageScene(Language::German, true); });
  harness.engine().scenes().Register(
      "Dungeon", [] { BuildLanguageScene(Language::English, true, "SecondLanguageManager"); });
  harness.StartScene("Title");
  LanguageManager* first = LanguageManager::Global.get();
  ASSERT_NE(first, nullptr);

  engine::SceneManager::LoadScene("Dungeon");
  harness.Step(2);

  EXPECT_EQ(LanguageManager::Global.get(), first);
  EXPECT_NE(harness.Find("/LanguageManager"), nullptr);
  EXPECT_EQ(harness.Find("/SecondLanguageManager"), nullptr);
  // The copy stopped before loading anything, so the kept texts are still German.
  EXPECT_EQ(harness.LogCount("LOADING ENGLISH..."), 1u);
  EXPECT_EQ(LanguageManager::GetString("Hero_Interact"), "Interagieren");
}

// No scene is started, so there is no service, and the static calls must cope with that by giving
// their defaults.
TEST(LanguageManagerWithoutServiceTest, TextsReadMissingInsteadOfFailing) {
  engine::testing::Harness h;
  EXPECT_EQ(LanguageManager::GetString("Hero_Interact"), "???");
  EXPECT_EQ(LanguageManager::LocalisedPeriod(), ".");
}

}  // namespace
