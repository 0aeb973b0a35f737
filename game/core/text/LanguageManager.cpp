/*
 * Loads the game's texts from one file per language and answers lookups by string ID. On waking,
 * the manager registers itself in Global, settles the language in the settings record, loads
 * English as the fallback and then the chosen language, and fills its language tables from
 * kLanguages. Text lookups go through Global: a known English name, loot tag or count becomes a
 * string ID by a constant table or the Russian plural rule, and GetString searches the current
 * dictionary before the English one. A successful load also sets currentLanguage, so the chosen
 * language has to be loaded last.
 */
#include "game/core/text/LanguageManager.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Utf8.h"
#include "game/core/saves/SavedSettings.h"
#include "game/core/saves/SettingsManager.h"

namespace game {
namespace {

// One language's fixed data. FileNameOf and FillLanguageTables both read these rows, so file
// names, menu entries and string IDs stay in step.
struct LanguageRow {
  Language language;
  // The enumerator's name: the file name and the tail of the string ID.
  const char* name;
  const char* nativeName;
  // Decides whether FillLanguageTables gives the language an entry among the translator names.
  bool hasTranslatorCredit;
};

// Holds one row for each enumerator but Null. The count in the type must follow the rows: with too
// few, the array ends in a zeroed row whose null name would be made into a std::string.
constexpr std::array<LanguageRow, 28> kLanguages = {{
    {Language::English, "English", "English", false},
    {Language::Spanish, "Spanish", "Español", true},
    {Language::French, "French", "Français", true},
    {Language::PortugueseBrazil, "PortugueseBrazil", "Português-Brasil", true},
    {Language::Japanese, "Japanese", "日本語", true},
    {Language::German, "German", "Deutsch", true},
    {Language::Turkish, "Turkish", "Türkçe", true},
    {Language::Italian, "Italian", "Italiano", true},
    {Language::Dutch, "Dutch", "Nederlands", false},
    {Language::Danish, "Danish", "Dansk", false},
    {Language::Finnish, "Finnish", "Suomi", true},
    {Language::Bulgarian, "Bulgarian", "Български", false},
    {Language::Czech, "Czech", "čeština", false},
    {Language::Greek, "Greek", "Ελληνικά", false},
    {Language::Hungarian, "Hungarian", "Magyar", false},
    {Language::Korean, "Korean", "한국어", true},
    {Language::Norwegian, "Norwegian", "Norsk", false},
    {Language::Polish, "Polish", "Polski", true},
    {Language::Portuguese, "Portuguese", "Português", false},
    {Language::Russian, "Russian", "Русский", true},
    {Language::Romanian, "Romanian", "Română", true},
    {Language::Swedish, "Swedish", "Svenska", false},
    {Language::ChineseSimplified, "ChineseSimplified", "简体中文", true},
    {Language::ChineseTraditional, "ChineseTraditional", "繁體中文", false},
    {Language::Thai, "Thai", "ไทย", false},
    {Language::Ukrainian, "Ukrainian", "Українська", false},
    {Language::Slovenian, "Slovenian", "Slovenski jezik", true},
    {Language::Latin, "Latin", "Latine", true},
}};

// The files this build ships, in the order the language menu lists them.
constexpr std::array<const char*, 14> kShippedLanguageFiles = {
    "English", "ChineseSimplified", "Finnish", "French",  "German",
    "Italian", "Japanese",          "Korean",  "Polish",  "PortugueseBrazil",
    "Russian", "Slovenian",         "Spanish", "Turkish",
};

// The translators are credited in the texts that ship with each translation; until those
// files are in, every translated language carries the same credit (chosen).
constexpr const char* kTranslatorCredit = "the Ashcrondel translators";

// The device languages the game has a translation for; every other one plays in English.
constexpr std::array<std::pair<engine::SystemLanguage, Language>, 14> kSystemLanguages = {{
    {engine::SystemLanguage::Spanish, Language::Spanish},
    {engine::SystemLanguage::French, Language::French},
    {engine::SystemLanguage::Portuguese, Language::PortugueseBrazil},
    {engine::SystemLanguage::Japanese, Language::Japanese},
    {engine::SystemLanguage::German, Language::German},
    {engine::SystemLanguage::Turkish, Language::Turkish},
    {engine::SystemLanguage::Italian, Language::Italian},
    {engine::SystemLanguage::Finnish, Language::Finnish},
    {engine::SystemLanguage::Korean, Language::Korean},
    {engine::SystemLanguage::Polish, Language::Polish},
    {engine::SystemLanguage::Russian, Language::Russian},
    {engine::SystemLanguage::Chinese, Language::ChineseSimplified},
    {engine::SystemLanguage::ChineseSimplified, Language::ChineseSimplified},
    {engine::SystemLanguage::Slovenian, Language::Slovenian},
}};

// The keys are compared exactly, case and punctuation included, after the caller's white space is
// trimmed. A changed English room name has to change here too, or it is shown untranslated.
constexpr std::array<std::pair<std::string_view, const char*>, 10> kRoomNames = {{
    {"Capture the Flag", "Room_CaptureTheFlag"},
    {"Save Ashcrondel", "Room_SaveAshcrondel"},
    {"Home", "Room_Home"},
    {"Hydra Lair", "Room_HydraLair"},
    {"Didor's Hideout", "Room_DidorHideout"},
    {"Mysterious Vials", "Room_MysteriousVials"},
    {"Attack of the Zaeries", "Room_AttackOfTheZaeries"},
    {"The Kidnapping", "Room_TheKidnapping"},
    {"Time Flux", "Room_TimeFlux"},
    {"Double Trouble", "Room_DoubleTrouble"},
}};

// English achievement title to the key of its "Achievement_<key>_Title" and "_Description".
constexpr std::array<std::pair<std::string_view, std::string_view>, 28> kAchievements = {{
    {"Room 10", "Room10"},
    {"Room 20", "Room20"},
    {"Room 30", "Room30"},
    {"Room 40", "Room40"},
    {"Room 50", "Room50"},
    {"Room 60", "Room60"},
    {"Death by Grenades", "DeathByGrenades"},
    {"Death by Rocket Launcher", "DeathByRocketLauncher"},
    {"Stealthy Backstab", "StealthyBackstab"},
    {"Hydra Slayer", "HydraSlayer"},
    {"Nightmare Begone", "NightmareBegone"},
    {"Flag Fetcher", "FlagFetcher"},
    {"Flag Runner", "FlagRunner"},
    {"Rescue Lady Ashcrondel", "RescueLadyAshcrondel"},
    {"Legendary Weaponry", "LegendaryWeaponry"},
    {"Legendary Shieldbearer", "LegendaryShieldbearer"},
    {"Legendary Headgear", "LegendaryHeadgear"},
    {"Legendary Outfit", "LegendaryOutfit"},
    {"Mythical Weaponry", "MythicalWeaponry"},
    {"Mythical Shieldbearer", "MythicalShieldbearer"},
    {"Mythical Headgear", "MythicalHeadgear"},
    {"Mythical Outfit", "MythicalOutfit"},
    {"Otherworldly Weaponry", "OtherworldlyWeaponry"},
    {"Otherworldly Shieldbearer", "OtherworldlyShieldbearer"},
    {"Otherworldly Headgear", "OtherworldlyHeadgear"},
    {"Otherworldly Outfit", "OtherworldlyOutfit"},
    {"Heal Please", "HealPlease"},
    {"Mmm, Tasty", "MmmTasty"},
}};

// The IDs are string views, not C strings, because the lookup copies them into a string that may
// get a suffix.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kNpcNames = {{
    {"Lady Ashcrondel", "Character_LadyAshcrondel"},
    {"The Punisher", "Character_ThePunisher"},
    {"Samuel, Keeper of Challenges", "Character_SamuelKeeperOfChallenges"},
    {"Wandering Merchant", "Character_WanderingMerchant"},
    {"Old Man Zuvive", "Character_OldManZuvive"},
    {"Dozevezer", "Character_Dozevezer"},
    {"Ve Zavizaz", "Character_MrBigguns"},
    {"Tireless Guard", "Character_TirelessGuard"},
    {"Apparition of Ashcrondel", "Character_ApparitionOfAshcrondel"},
    {"Vuvozized", "Character_Vuvozized"},
}};

// Maps loot tags, not display names. A tag without a row is shown to the player as it stands.
constexpr std::array<std::pair<std::string_view, const char*>, 11> kLootNames = {{
    {"Axe", "Weapon_Axe_10"},
    {"SpikedClub", "Weapon_SpikedClub_10"},
    {"RocketLauncher", "Weapon_RocketLauncher_10"},
    {"Katana", "Weapon_Katana_10"},
    {"BaseballGrenade", "Weapon_Grenades_10"},
    {"EmeraldDagger", "Weapon_EmeraldDagger_10"},
    {"IceWand", "Weapon_IceWand_10"},
    {"Flamethrower", "Weapon_Flamethrower_10"},
    {"MrBiggunsWeapon", "Character_MrBigguns"},
    {"HealthPotion", "Potion_HealthPotion"},
    {"AntiStunPotion", "Potion_AntiStunPotion"},
}};

// Lines (and whole files) shorter than this hold no entry.
constexpr size_t kMinimumLineLength = 4;

constexpr std::string_view kStreamingAssetsPrefix = "AndroidStreamingAssets/";
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Linear search by exact equality; the first matching row wins. The loop variable is a reference,
// so the returned pointer leads into the table itself and stays valid as long as the table does.
// Callers must handle nullptr, which means no match.
template <class Table, class Key>
auto FindRow(const Table& table, const Key& key) -> decltype(&table[0]) {
  for (const auto& row : table) {
    if (row.first == key) return &row;
  }
  return nullptr;
}

// Null has no row in kLanguages and so ends up at the final return, as would a number read from
// elsewhere that matches no enumerator.
std::string FileNameOf(Language language) {
  for (const LanguageRow& row : kLanguages) {
    if (row.language == language) return row.name;
  }
  return "Null";
}

// The game's resource paths name the phone's streaming-assets folder; ours is the assets
// folder itself.
engine::TextAsset LoadLanguageText(std::string_view resourcePath) {
  // "AndroidStreamingAssets/LanguageFiles/German" is loaded as "LanguageFiles/German"; a path
  // without the prefix is passed on whole.
  if (resourcePath.starts_with(kStreamingAssetsPrefix)) {
    resourcePath.remove_prefix(kStreamingAssetsPrefix.size());
  }
  return engine::Resources::LoadText(resourcePath);
}

// Takes decoded code points, not bytes, since most of these spaces need several bytes in UTF-8.
// The zero-width U+200B and the byte order mark U+FEFF are not in the set and count as text.
bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// Trims white space at both ends, the wide spaces of the translated files included.
std::string_view Trim(std::string_view text) {
  // begin starts at the size to mean that nothing but white space has been seen yet. For "  ab "
  // it becomes 2 and end becomes 4, which leaves "ab"; for blank text begin stays at or above end
  // and the result is empty. The result is a view into the caller's text.
  size_t begin = text.size();
  size_t end = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t start = pos;
    char32_t c = 0;
    if (!engine::utf8::Decode(text, pos, c)) {
      // A byte that does not decode is stepped over singly and treated as a visible character, so
      // the loop always advances and damaged text is kept instead of trimmed away.
      pos = start + 1;
      c = 0xFFFD;
    }
    if (!IsWhiteSpace(c)) {
      if (begin == text.size()) begin = start;
      end = pos;
    }
  }
  return begin < end ? text.substr(begin, end - begin) : std::string_view();
}

// Counts code points by skipping UTF-8 continuation bytes, which have the form 10xxxxxx. "日=本"
// takes 7 bytes but counts as 3, so the length limit treats scripts alike.
size_t CharacterCount(std::string_view text) {
  size_t count = 0;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if ((b & 0xC0) != 0x80) ++count;
  }
  return count;
}

// Splits at CR LF, CR or LF.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    // Steps over the LF of a CR LF pair, which would otherwise end a second, empty line. In
    // "a\r\nb" the CR is at 1, so the next line starts at 3.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // The last line may lack a line break. Text that ends in one adds no empty line.
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// Lines of "ID = text"; section lines ("[Combat]"), short lines and lines without an
// equals sign are comments. Further equals signs belong to the text.
std::vector<std::pair<std::string, std::string>> ParseLanguageFile(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> entries;
  for (std::string_view raw : SplitLines(text)) {
    const std::string_view line = Trim(raw);
    // The length test has to come first: it rejects an empty line before front() is called on it.
    if (CharacterCount(line) < kMinimumLineLength || line.front() == '[') continue;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view id = Trim(line.substr(0, equals));
    if (id.empty()) continue;
    // "Greeting = a = b" gives the ID "Greeting" and the text "a = b". An empty text is still
    // stored; GetString then passes over it to the English one. The strings are copies, so the
    // entries do not depend on the file's buffer.
    entries.emplace_back(std::string(id), std::string(Trim(line.substr(equals + 1))));
  }
  return entries;
}

// Names the three noun forms, so that the count rule is written once and each noun only supplies
// its own string IDs.
enum class RussianForm { Singular, PluralA, PluralB };

// After 1, 21, 101 ... the singular; after 2 to 4, 22 to 24 ... the first plural; after
// the teens and everything else the second.
RussianForm RussianFormFor(int count) {
  // The remainder of a negative number is zero or negative in C++, so the digit tests below would
  // not fit it; such counts take the second plural outright.
  if (count < 0) return RussianForm::PluralB;
  const int lastDigit = count % 10;
  const int lastTwoDigits = count % 100;
  // 21 ends in 1 and its last two digits are 21, so it is singular; 111 also ends in 1, but its
  // last two digits are 11, so it goes on to the second plural. In the same way 22 takes the first
  // plural and 112 the second.
  if (lastDigit == 1 && lastTwoDigits != 11) return RussianForm::Singular;
  if (lastDigit >= 2 && lastDigit <= 4 && (lastTwoDigits < 12 || lastTwoDigits > 14)) {
    return RussianForm::PluralA;
  }
  return RussianForm::PluralB;
}

// Returns one of the three pointers it was given, here string IDs and not finished words; the
// callers pass the result to GetString.
const char* RussianWordFor(int count, const char* singular, const char* pluralA,
                           const char* pluralB) {
  switch (RussianFormFor(count)) {
    case RussianForm::Singular:
      return singular;
    case RussianForm::PluralA:
      return pluralA;
    case RussianForm::PluralB:
      break;
  }
  return pluralB;
}

}  // namespace

engine::Ref<LanguageManager> LanguageManager::Global;

// Runs once for the surviving manager. A second instance asks for its own removal and returns
// before it touches the settings or loads a file.
void LanguageManager::Awake() {
  if (Global && Global.get() != this) {
    Destroy(gameObject());
    return;
  }
  Global = this;
  DontDestroyOnLoad(gameObject());

  // Settings are read through a reference either to the service's record or to a local default, so
  // the steps below are the same in both cases. With the local one, the choice lasts only as long
  // as the dictionaries loaded from it.
  SettingsManager* settingsManager = SettingsManager::Global.get();
  SavedSettings withoutSettingsService;
  if (!settingsManager) {
    engine::LogWarning("LANGUAGE: no settings service; starting in the system language.");
  }
  SavedSettings& savedSettings =
      settingsManager ? settingsManager->savedSettings : withoutSettingsService;
  // Picks a language only on the first start. Null and English are open to the device's language:
  // a device in Portuguese moves to PortugueseBrazil. Any other language already in the record is
  // kept. This changes the record in memory and writes no file.
  if (!savedSettings.languageHasBeenSet) {
    engine::Log("LANGUAGE: savedSettings.languageHasBeenSet is false.");
    if (savedSettings.language == Language::Null || savedSettings.language == Language::English) {
      savedSettings.language = LanguageForSystemLanguage(engine::Application::systemLanguage());
    }
    savedSettings.languageHasBeenSet = true;
  }

  engine::Log("LOADING ENGLISH...");
  // Loaded first because every successful load sets currentLanguage. If the next load fails, the
  // game is left with English as its language and an empty current dictionary, and lookups use the
  // fallback.
  LoadLanguageIntoDictionary(Language::English, true);
  engine::Log("FINISHED LOADING ENGLISH.");

  engine::Log("LOADING DEFAULT LANGUAGE FROM SAVED SETTINGS...");
  // For an English player this reads the same file again, now into the current dictionary.
  LoadLanguageIntoDictionary(savedSettings.language, false);
  engine::Log("DONE LOADING DEFAULT LANGUAGE FROM SAVED SETTINGS.");

  FillLanguageTables();
}

// Rebuilds the three tables from kLanguages. Each is cleared first, so running it again gives the
// same result.
void LanguageManager::FillLanguageTables() {
  dictionary_languages_translatorNames.clear();
  for (const LanguageRow& row : kLanguages) {
    if (row.hasTranslatorCredit)
      dictionary_languages_translatorNames[row.language] = kTranslatorCredit;
  }

  dictionary_languageEnums_languageInfoClasses.clear();
  // Null gets an info entry with empty names, but no translator and no file name, so a lookup by
  // file name never finds it here.
  dictionary_languageEnums_languageInfoClasses[Language::Null] = LanguageInfoClass{};
  for (const LanguageRow& row : kLanguages) {
    dictionary_languageEnums_languageInfoClasses[row.language] =
        LanguageInfoClass{row.language, row.nativeName, std::string("Language_") + row.name};
  }

  dictionary_filenamesWithoutExtensions_languageEnums.clear();
  for (const LanguageRow& row : kLanguages) {
    dictionary_filenamesWithoutExtensions_languageEnums[row.name] = row.language;
  }
}

// Reports the language by its file name and the number of stored texts in each dictionary, which
// shows whether a load has filled them.
void LanguageManager::DumpFields(engine::Fields& fields) const {
  fields.Add("currentLanguage", FileNameOf(currentLanguage));
  fields.Add("englishTexts", static_cast<int>(defaultEnglishDictionary.size()));
  fields.Add("currentLanguageTexts", static_cast<int>(currentLanguageDictionary.size()));
}

// Reads and checks the file before it touches any state, then refills the dictionary and finally
// switches currentLanguage. Both early returns therefore leave the texts and the language matching
// each other.
void LanguageManager::LoadLanguageIntoDictionary(Language newLanguage,
                                                 bool loadIntoDefaultDictionary) {
  // An unset language plays in English, and currentLanguage then records English instead of Null.
  if (newLanguage == Language::Null && !loadIntoDefaultDictionary) newLanguage = Language::English;

  const std::string path = std::string(kLanguageFilesPath) + FileNameOf(newLanguage);
  const engine::TextAsset file = LoadLanguageText(path);
  if (!file.ok()) {
    engine::LogWarning("ERROR: Failed to find language file: " + path);
    return;
  }
  engine::Log("Loading language file: " + path);

  std::string_view text = file.text;
  // The mark is not white space to Trim. Left in place, it would become part of the first ID, or
  // hide the '[' of a section line on the first line.
  if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
  // The language only changes with its texts, so a broken file leaves the old pair intact.
  if (CharacterCount(text) < kMinimumLineLength) {
    engine::LogWarning("WARNING: Language file holds no texts, keeping the current ones: " + path);
    return;
  }

  std::unordered_map<std::string, std::string>& target =
      loadIntoDefaultDictionary ? defaultEnglishDictionary : currentLanguageDictionary;
  const char* duplicateError = loadIntoDefaultDictionary
                                   ? "ERROR: defaultEnglishDictionary already contains key "
                                   : "ERROR: currentLanguageDictionary already contains key ";
  // Emptied only now that the file has passed its checks, so no text of the previous language
  // remains under an ID the new file lacks.
  target.clear();
  for (auto& [id, value] : ParseLanguageFile(text)) {
    // The first entry of an ID wins; later ones are logged and dropped. The test comes before the
    // move below, so the ID is still whole for the message.
    if (target.count(id)) {
      engine::LogError(duplicateError + id + ". Is there a duplicate in the INI file?");
      continue;
    }
    target.emplace(std::move(id), std::move(value));
  }
  currentLanguage = newLanguage;
}

// Tries the same path that LoadLanguageIntoDictionary uses, but changes no dictionary. Null is
// refused first, since its file name would be the word "Null".
bool LanguageManager::HasLanguageFile(Language language) {
  if (language == Language::Null) return false;
  return LoadLanguageText(std::string(kLanguageFilesPath) + FileNameOf(language)).ok();
}

std::vector<std::string> LanguageManager::GetArrayOfLanguageFilenamesOnAndroid() const {
  return {kShippedLanguageFiles.begin(), kShippedLanguageFiles.end()};
}

// Catches a null pointer before it could reach the string_view constructor, which must not be
// given one.
std::string LanguageManager::GetString(const char* stringIDConst) {
  if (!stringIDConst) {
    engine::LogWarning("WARNING: stringIDConst is null");
    return kMissingText;
  }
  return GetString(std::string_view(stringIDConst));
}

// Works in steps: a non-empty text in the current language, then a non-empty English one, then
// kMissingText with a warning. Falling back to English is not logged. The result is a copy, so it
// stays valid when another language is loaded.
std::string LanguageManager::GetString(std::string_view stringIDConst) {
  if (stringIDConst.empty()) {
    engine::LogWarning("WARNING: stringIDConst has length of zero");
    return kMissingText;
  }
  const std::string id(stringIDConst);
  const LanguageManager* self = Global.get();
  if (!self) {
    engine::LogWarning("WARNING: LanguageManager is not running; no text for " + id);
    return kMissingText;
  }
  if (auto it = self->currentLanguageDictionary.find(id);
      it != self->currentLanguageDictionary.end() && !it->second.empty()) {
    return it->second;
  }
  auto english = self->defaultEnglishDictionary.find(id);
  if (english == self->defaultEnglishDictionary.end()) {
    engine::LogWarning("WARNING: LanguageManager dictionary does not contain entry for " + id);
    return kMissingText;
  }
  if (english->second.empty()) {
    engine::LogWarning("WARNING: Value for StringID " + id + " has zero length!");
    return kMissingText;
  }
  return english->second;
}

// The table is filled at the end of Awake; before that, as for an unknown name, the answer is Null
// with a warning. The name has to match exactly, as in "PortugueseBrazil", without a path or
// extension.
Language LanguageManager::GetLanguageEnumFromFilenameWithoutExtension(std::string_view filename) {
  if (const LanguageManager* self = Global.get()) {
    const auto& table = self->dictionary_filenamesWithoutExtensions_languageEnums;
    if (auto it = table.find(std::string(filename)); it != table.end()) return it->second;
  }
  engine::LogWarning(
      "WARNING: dictionary_filenamesWithoutExtensions_languageEnums does not contain key for " +
      std::string(filename));
  return Language::Null;
}

std::string LanguageManager::GetLocalisedRoomNameFromEnglishRoomName(
    std::string_view englishRoomName) {
  const std::string_view trimmed = Trim(englishRoomName);
  // A blank name is no error: it gives an empty text and no warning.
  if (trimmed.empty()) return "";
  if (const auto* row = FindRow(kRoomNames, trimmed)) return GetString(row->second);
  // A room without a row keeps the name it came with, untrimmed.
  return std::string(englishRoomName);
}

std::array<std::string, 2> LanguageManager::GetLocalisedAchievementStringsFromEnglishTitle(
    std::string_view englishTitle) {
  if (const auto* row = FindRow(kAchievements, Trim(englishTitle))) {
    // "Mmm, Tasty" has the key "MmmTasty", so the two texts are "Achievement_MmmTasty_Title" and
    // "Achievement_MmmTasty_Description". Each is looked up by itself, so one can be missing
    // without the other.
    const std::string id = "Achievement_" + std::string(row->second);
    return {GetString(id + "_Title"), GetString(id + "_Description")};
  }
  engine::LogWarning("ERROR: No achievement title is cased for " + std::string(englishTitle));
  return {kMissingText, kMissingText};
}

std::string LanguageManager::GetLocalisedNpcNameFromEnglishName(std::string_view englishNpcName,
                                                                bool getRussianAccusativeVersion) {
  // Unlike room names, the name is not trimmed, and one without a row gives kMissingText instead
  // of the name itself.
  if (const auto* row = FindRow(kNpcNames, englishNpcName)) {
    std::string id(row->second);
    // "Dozevezer" then looks up "Character_Dozevezer_RussianAccusative". A missing accusative does
    // not fall back to the plain name.
    if (getRussianAccusativeVersion) id += "_RussianAccusative";
    return GetString(id);
  }
  engine::LogWarning("WARNING: No case for englishNpcName named " + std::string(englishNpcName));
  return kMissingText;
}

std::string LanguageManager::GetLocalisedSimpleLootNameFromLootTag(std::string_view lootTag) {
  if (const auto* row = FindRow(kLootNames, lootTag)) return GetString(row->second);
  return std::string(lootTag);
}

// Returns the noun alone, without the number: 3 souls look up "Russian_Soul_PluralA", and 5 or 0
// look up "Russian_Soul_PluralB".
std::string LanguageManager::GetRussianSoulStringFromSouls(int souls) {
  return GetString(RussianWordFor(souls, "Russian_Soul_Singular", "Russian_Soul_PluralA",
                                  "Russian_Soul_PluralB"));
}

std::string LanguageManager::GetRussianCoinStringFromCoins(int coins) {
  return GetString(RussianWordFor(coins, "Russian_Coin_Singular", "Russian_Coin_PluralA",
                                  "Russian_Coin_PluralB"));
}

std::string LanguageManager::GetRussianPunishmentsActiveStringFromPunishments(int punishments) {
  // Punishments have no singular form of their own: one to four share the first plural.
  if (RussianFormFor(punishments) != RussianForm::PluralB) {
    // 21 counts as singular and so lands here too, while 11 and 0 take the text below.
    return GetString("Russian_PunishmentsActive_PluralA");
  }
  return GetString("Russian_PunishmentsActive_PluralB");
}

// Works without a manager as well, giving the plain full stop.
std::string LanguageManager::LocalisedPeriod() {
  const LanguageManager* self = Global.get();
  return self && self->currentLanguage == Language::Japanese ? "。" : ".";
}

// Depends on the constant table alone, so it can be called before any manager exists.
Language LanguageManager::LanguageForSystemLanguage(engine::SystemLanguage systemLanguage) {
  if (const auto* row = FindRow(kSystemLanguages, systemLanguage)) return row->second;
  return Language::English;
}

std::string LanguageManager::LanguageName(Language language) {
  return FileNameOf(language);
}

}  // namespace game
