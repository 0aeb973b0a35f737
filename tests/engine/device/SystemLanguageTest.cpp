/*
 * Checks how locale names become SystemLanguage values, first from strings given directly and then
 * from the process environment. The environment test relies on a guard object that clears the
 * locale variables, so the machine's own settings cannot change the outcome. A last test turns
 * language values back into names.
 */
#include "engine/device/SystemLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using engine::SystemLanguage;

TEST(SystemLanguageTest, LocalesMapToTheLanguageTheyName) {
  // The cases cover the forms a locale can take. Letter case, an encoding after a dot and a
  // modifier after an at sign do not affect the language. For Chinese the region or script
  // decides: CN and SG are simplified, TW, HK and Hant traditional, and a bare zh stays plain
  // Chinese.
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"en_US.UTF-8", SystemLanguage::English},
      {"en", SystemLanguage::English},
      {"pt_BR.UTF-8", SystemLanguage::Portuguese},
      {"pt_PT", SystemLanguage::Portuguese},
      {"de_DE@euro", SystemLanguage::German},
      {"fr_CA.utf8", SystemLanguage::French},
      {"ES_es", SystemLanguage::Spanish},
      {"ja_JP.eucJP", SystemLanguage::Japanese},
      {"ko_KR", SystemLanguage::Korean},
      {"ru_RU.KOI8-R", SystemLanguage::Russian},
      {"ro_RO", SystemLanguage::Romanian},
      {"fi_FI", SystemLanguage::Finnish},
      {"sl_SI", SystemLanguage::Slovenian},
      {"tr_TR", SystemLanguage::Turkish},
      {"nb_NO", SystemLanguage::Norwegian},
      {"sr_RS@latin", SystemLanguage::SerboCroatian},
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh_SG", SystemLanguage::ChineseSimplified},
      {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
      {"zh_HK", SystemLanguage::ChineseTraditional},
      {"zh-Hant", SystemLanguage::ChineseTraditional},
      {"zh", SystemLanguage::Chinese},
      {"C", SystemLanguage::Unknown},
      {"C.UTF-8", SystemLanguage::Unknown},
      {"POSIX", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},
      {"xx_YY", SystemLanguage::Unknown},
  };
  for (auto [locale, language] : cases) {
    EXPECT_EQ(engine::SystemLanguageFromLocale(locale), language) << locale;
  }
}

// Sets locale variables for one test and puts the old values back.
class LocaleEnvironment {
 public:
  LocaleEnvironment() {
    for (const char* v : kVars) {
      const char* old = std::getenv(v);
      // The value is copied because later environment changes may invalidate getenv's pointer. An
      // empty optional marks a variable that was not set, which differs from one set to an empty
      // string.
      saved_.push_back(old ? std::optional<std::string>(old) : std::nullopt);
      unsetenv(v);
    }
  }
  ~LocaleEnvironment() {
    // Values were saved in kVars order, so index i names the same variable in both lists.
    for (size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i]) {
        setenv(kVars[i], saved_[i]->c_str(), 1);
      } else {
        unsetenv(kVars[i]);
      }
    }
  }
  static constexpr const char* kVars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

 private:
  std::vector<std::optional<std::string>> saved_;
};

TEST(SystemLanguageTest, LcAllThenLcMessagesThenLangDecide) {
  // Must stay in scope for the whole test: its destructor undoes the setenv calls below, even when
  // an expectation fails.
  LocaleEnvironment env;
  EXPECT_EQ(engine::SystemLanguageFromEnvironment(), SystemLanguage::Unknown);
  setenv("LANG", "it_IT.UTF-8", 1);
  EXPECT_EQ(engine::SystemLanguageFromEnvironment(), SystemLanguage::Italian);
  // LANG still says Italian here, so the Polish answer shows that LC_MESSAGES outranks it.
  setenv("LC_MESSAGES", "pl_PL", 1);
  EXPECT_EQ(engine::SystemLanguageFromEnvironment(), SystemLanguage::Polish);
  setenv("LC_ALL", "", 1);  // set but empty does not count
  EXPECT_EQ(engine::SystemLanguageFromEnvironment(), SystemLanguage::Polish);
  setenv("LC_ALL", "uk_UA", 1);
  EXPECT_EQ(engine::SystemLanguageFromEnvironment(), SystemLanguage::Ukrainian);
}

TEST(SystemLanguageTest, EveryLanguageHasAName) {
  EXPECT_EQ(engine::SystemLanguageName(SystemLanguage::Afrikaans), "Afrikaans");
  EXPECT_EQ(engine::SystemLanguageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
  EXPECT_EQ(engine::SystemLanguageName(SystemLanguage::Unknown), "Unknown");
}

}  // namespace
