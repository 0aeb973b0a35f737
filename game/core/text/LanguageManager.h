#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/device/SystemLanguage.h"
#include "game/core/text/Language.h"
#include "game/core/text/LanguageInfoClass.h"

namespace engine {
class Fields;
}

namespace game {

// The localisation service: the English texts and those of the current language, read from one
// language file per language, and every text the game shows. It is created with the first
// scene, before anything asks for text, and kept across scene loads; a copy that a later scene
// carries removes itself. It reads the settings record, so the scene's SettingsManager comes
// first.
class LanguageManager : public engine::Behaviour {
  ENGINE_COMPONENT(LanguageManager)

 public:
  // Resource path of the language files, followed by the language's name (no extension).
  static constexpr std::string_view kLanguageFilesPath = "AndroidStreamingAssets/LanguageFiles/";
  // What a player sees where a text is missing.
  static constexpr const char* kMissingText = "???";

  static engine::Ref<LanguageManager> Global;

  Language currentLanguage = Language::Null;
  // The fallback of every lookup.
  std::unordered_map<std::string, std::string> defaultEnglishDictionary;
  // Empty until a language file has loaded into it.
  std::unordered_map<std::string, std::string> currentLanguageDictionary;
  // Every language, Null included.
  std::map<Language, LanguageInfoClass> dictionary_languageEnums_languageInfoClasses;
  // Filled into "%TRANSLATOR_NAME%" of "Language_TranslatedByTranslatorName".
  std::map<Language, std::string> dictionary_languages_translatorNames;
  std::unordered_map<std::string, Language> dictionary_filenamesWithoutExtensions_languageEnums;

  void Awake() override;
  void DumpFields(engine::Fields& fields) const override;

  // Loads one language file into the English dictionary (true) or the current one (false).
  // A missing, empty or too short file keeps both dictionaries and currentLanguage as they were.
  void LoadLanguageIntoDictionary(Language newLanguage, bool loadIntoDefaultDictionary);
  // Whether the language's text file is present, so that switching to it can work.
  static bool HasLanguageFile(Language language);
  // The language files this build ships, in the order the language menu lists them.
  std::vector<std::string> GetArrayOfLanguageFilenamesOnAndroid() const;

  // The text of a string ID: the current language's, else the English one, else "???" with a
  // warning in the log. Never fails.
  static std::string GetString(const char* stringIDConst);
  static std::string GetString(std::string_view stringIDConst);

  static Language GetLanguageEnumFromFilenameWithoutExtension(std::string_view filename);
  // The language's file name, "Japanese"; "Null" for none.
  static std::string LanguageName(Language language);
  static std::string GetLocalisedRoomNameFromEnglishRoomName(std::string_view englishRoomName);
  // Title, then description.
  static std::array<std::string, 2> GetLocalisedAchievementStringsFromEnglishTitle(
      std::string_view englishTitle);
  static std::string GetLocalisedNpcNameFromEnglishName(std::string_view englishNpcName,
                                                        bool getRussianAccusativeVersion);
  static std::string GetLocalisedSimpleLootNameFromLootTag(std::string_view lootTag);

  // Russian nouns take one of three forms after a number; these answer the form for a count.
  static std::string GetRussianSoulStringFromSouls(int souls);
  static std::string GetRussianCoinStringFromCoins(int coins);
  static std::string GetRussianPunishmentsActiveStringFromPunishments(int punishments);

  // The full stop of the current language.
  static std::string LocalisedPeriod();

  // The language a device set to systemLanguage starts in: its translation, else English.
  static Language LanguageForSystemLanguage(engine::SystemLanguage systemLanguage);

 private:
  void FillLanguageTables();
};

}  // namespace game
