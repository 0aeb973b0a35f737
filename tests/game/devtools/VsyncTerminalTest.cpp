/*
 * Tests a terminal that switches vertical sync and remembers the choice in the EnableVsync
 * preference. MakeTerminal builds one by hand and steps a frame, after which the engine setting
 * and the dot's colour reflect the preference. Toggling then has to move the setting, the
 * preference, the dot, the sound and the combat log together. A terminal marked for the title
 * screen must change neither the setting nor the preference.
 */
#include "game/devtools/VsyncTerminal.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/device/QualitySettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/content/Effects.h"
#include "game/core/Tags.h"
#include "game/hud/CombatLog.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

class VsyncTerminalTest : public gametest::GameSceneTest {
 protected:
  game::VsyncTerminal& MakeTerminal() {
    engine::GameObject* go = engine::GameObject::Create("VsyncTerminal");
    go->SetTag(game::tags::kVsyncTerminal);
    auto* terminal = go->AddComponent<game::VsyncTerminal>();
    terminal->dot = engine::GameObject::Create("Dot", go)->AddComponent<engine::SpriteRenderer>();
    terminal->greenColor = engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
    terminal->redColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    terminal->enableSound = game::OnDemandSound("EnableSound", go);
    terminal->disableSound = game::OnDemandSound("DisableSound", go);
    // The dot, colours and sounds are assigned before this frame, in which the terminal reads the
    // preference and colours its dot.
    harness().Step(1);
    return *terminal;
  }
  std::string LastSound() {
    const auto& records = harness().engine().audio().records();
    // Gives an empty string when no sound has been recorded, so a comparison fails cleanly instead
    // of reading the back of an empty list.
    return records.empty() ? std::string() : records.back().source;
  }
  static std::string LastLogLine() { return UI()->combatLog->GetLastEntry().value_or(""); }
};

TEST_F(VsyncTerminalTest, AFreshTerminalSwitchesSyncOnAndTwoTogglesRestoreIt) {
  StartGameScene();
  BuildTheTown();
  // Starting from 0 means that the 1 expected below must come from the terminal and not from an
  // earlier setting.
  engine::QualitySettings::SetVSyncCount(0);
  game::VsyncTerminal& terminal = MakeTerminal();
  EXPECT_EQ(engine::QualitySettings::vSyncCount(), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("EnableVsync"), 1);
  EXPECT_EQ(terminal.dot->color(), terminal.greenColor);
  EXPECT_EQ(terminal.hero.get(), Hero1());

  terminal.ToggleVsync();
  EXPECT_EQ(engine::QualitySettings::vSyncCount(), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("EnableVsync"), 0);
  EXPECT_EQ(terminal.dot->color(), terminal.redColor);
  EXPECT_EQ(LastSound(), "DisableSound");
  EXPECT_NE(LastLogLine().find("You disabled vertical sync."), std::string::npos) << LastLogLine();

  terminal.ToggleVsync();
  EXPECT_EQ(engine::QualitySettings::vSyncCount(), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("EnableVsync"), 1);
  EXPECT_EQ(LastSound(), "EnableSound");
  EXPECT_NE(LastLogLine().find("You enabled vertical sync."), std::string::npos) << LastLogLine();
}

TEST_F(VsyncTerminalTest, AStoredValueOtherThanOneCountsAsOff) {
  StartGameScene();
  // 7 is neither on nor off: the terminal treats it as off, yet must not rewrite it as 0.
  engine::PlayerPrefs::SetInt("EnableVsync", 7);
  game::VsyncTerminal& terminal = MakeTerminal();
  EXPECT_EQ(engine::QualitySettings::vSyncCount(), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("EnableVsync"), 7) << "a stored value is only read";
  EXPECT_EQ(terminal.dot->color(), terminal.redColor);
}

TEST_F(VsyncTerminalTest, TheTitleScreensTerminalLeavesTheSettingAlone) {
  StartGameScene();
  engine::GameObject* go = engine::GameObject::Create("TitleTerminal");
  // Kept inactive so that isForTitleScreen is already true when the terminal first starts.
  go->SetActive(false);
  go->AddComponent<game::VsyncTerminal>()->isForTitleScreen = true;
  engine::QualitySettings::SetVSyncCount(0);
  go->SetActive(true);
  harness().Step(1);
  EXPECT_EQ(engine::QualitySettings::vSyncCount(), 0);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("EnableVsync"));
}

}  // namespace
