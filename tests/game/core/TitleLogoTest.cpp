#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/Harness.h"
#include "game/content/Content.h"
#include "game/core/Tags.h"
#include "game/core/saves/PrefKeys.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/title/TitleLoadingBar.h"
#include "game/core/title/TitleLogo.h"
#include "tests/engine/storage/TempFolder.h"

namespace {

// The title's whole timed sequence, from creation to the start of the background load:
// splash wait, logo, pause, version, pause, credit line, pause, fade-out.
constexpr float kSequenceSeconds = 0.9f + 0.1f + 0.9f + 0.9f + 0.2f + 0.9f + 1.26f + 0.9f;

class TitleLogoTest : public ::testing::Test {
 protected:
  static engine::testing::HarnessOptions Options(const std::string& dataDir = {}) {
    engine::testing::HarnessOptions options;
    options.content = game::RegisterContent;
    options.dataDir = dataDir;
    return options;
  }

  static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name; }

  static game::TitleLogo* Logo() {
    engine::GameObject* go = engine::GameObject::Find("/TitleLogo");
    return go ? go->GetComponent<game::TitleLogo>() : nullptr;
  }
};

TEST_F(TitleLogoTest, ColdStartWipesPreferencesOnceRunsTheSequenceAndStoresTheLoadTime) {
  const engine::testing_storage::TempFolder folder("ashcrondel-title-test");
  const std::string& dataDir = folder.path();
  {
    engine::testing::Harness h(Options(dataDir));
    engine::PlayerPrefs::SetInt("LeftOverFromAnOldBuild", 7);
    h.engine().StartScene(0);
    EXPECT_EQ(ActiveScene(), "Title");
    EXPECT_EQ(h.LogCount("Deleting prefs for Alpha 194"), 1u);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("LeftOverFromAnOldBuild"));
    ASSERT_NE(Logo(), nullptr);
    EXPECT_EQ(Logo()->version->text(), "Version 340");

    // Halfway through, the title still shows and the version line has faded in.
    h.StepSeconds(3.5f);
    EXPECT_EQ(ActiveScene(), "Title");
    EXPECT_NEAR(Logo()->version->color().a, 0.99f, 1e-4f);
    EXPECT_NEAR(Logo()->version->pixelOffset().y, 30.0f, 1e-4f);
    EXPECT_FALSE(Logo()->fadingInCopyrightStuff && Logo()->fadingInVersionStuff);

    h.StepSeconds(kSequenceSeconds - 3.5f + 1.0f);
    EXPECT_EQ(ActiveScene(), "Dungeon-Day14");
    EXPECT_NE(engine::GameObject::Find("/Hero"), nullptr);
    EXPECT_EQ(engine::GameObject::FindWithTag(game::tags::kTitleLoadingTimer), nullptr);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(game::PrefKeys::TitleLoadingTimerDuration));
    EXPECT_TRUE(h.LogContains("Loading took "));
  }
  {
    engine::testing::Harness h(Options(dataDir));
    h.engine().StartScene(0);
    EXPECT_EQ(h.LogCount("Deleting prefs for Alpha 194"), 0u);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(game::PrefKeys::TitleLoadingTimerDuration));
  }
}

// The logo's alpha climbs to 0.5, its full strength, which draws it opaque.
TEST_F(TitleLogoTest, LogoFadesInToFullStrengthThenEverythingFadesOut) {
  engine::testing::Harness h(Options());
  h.engine().StartScene(0);
  auto* logoTexture = Logo()->gameObject()->GetComponent<engine::ScreenTexture>();
  ASSERT_NE(logoTexture, nullptr);
  EXPECT_FLOAT_EQ(logoTexture->color().a, 0.0f);
  EXPECT_FLOAT_EQ(Logo()->version->color().a, 0.0f);
  h.StepSeconds(1.1f);
  EXPECT_NEAR(logoTexture->color().a, 1.0f, 1e-4f);
  // Just before the fade-out ends the logo and both lines are nearly gone.
  h.StepSeconds(kSequenceSeconds - 1.1f - 0.05f);
  ASSERT_NE(Logo(), nullptr);
  EXPECT_LT(logoTexture->color().a, 0.1f);
  EXPECT_LT(Logo()->copyright->color().a, 0.1f);
}

TEST_F(TitleLogoTest, DevTestingMarkerKeepsTheTitleForever) {
  engine::testing::Harness h(Options());
  h.engine().StartScene(0);
  engine::GameObject::Create("IS_FOR_DEV_TESTING");
  h.StepSeconds(kSequenceSeconds + 4.0f);
  EXPECT_EQ(ActiveScene(), "Title");
  // The soul rotator shows while the load is held.
  ASSERT_NE(Logo(), nullptr);
  EXPECT_TRUE(Logo()->soulRotator->activeSelf());
}

// The bar fills over the stored duration: 0 fills it at once (no division by zero) and a
// negative one, from a load under a second, leaves it empty.
TEST_F(TitleLogoTest, LoadingBarFillsOverTheStoredDuration) {
  struct Case {
    int storedSeconds;
    float after;
    float expected;
  };
  for (const Case& c :
       {Case{4, 2.0f, 0.5f}, Case{4, 5.0f, 1.0f}, Case{0, 0.0f, 1.0f}, Case{-1, 3.0f, 0.0f}}) {
    engine::testing::Harness h(Options());
    h.engine().StartScene(0);
    engine::PlayerPrefs::SetInt(game::PrefKeys::TitleLoadingTimerDuration, c.storedSeconds);
    engine::GameObject* barObject = Logo()->loadingBar.get();
    barObject->SetActive(true);
    h.StepSeconds(c.after);
    auto* bar = barObject->GetComponent<game::TitleLoadingBar>();
    EXPECT_NEAR(bar->Progress(), c.expected, 0.02f) << c.storedSeconds << " s stored";
    EXPECT_TRUE(bar->soul->activeSelf());
  }
}

// The ding is an effect: it follows the player's effects level, silent at 0.
TEST_F(TitleLogoTest, DingPlaysAtTheStoredEffectsLevel) {
  struct Case {
    int sfxLevel;
    float volume;
  };
  for (const Case& c : {Case{10, 1.0f}, Case{4, 0.4f}, Case{0, 0.0f}}) {
    SCOPED_TRACE(c.sfxLevel);
    engine::testing::Harness h(Options());
    // A later start of the game: no preference wipe, the stored level stands.
    engine::PlayerPrefs::SetInt("Alpha194Initialised", 1);
    engine::PlayerPrefs::SetInt("SfxVolumeLevel", c.sfxLevel);
    h.engine().StartScene(0);
    h.StepSeconds(1.1f);
    int dings = 0;
    for (const auto& r : h.engine().audio().records()) {
      if (r.clip != "TitleDing") continue;
      ++dings;
      EXPECT_NEAR(r.volume, c.volume, 1e-5f);
    }
    EXPECT_EQ(dings, 1);
  }
}

}  // namespace
