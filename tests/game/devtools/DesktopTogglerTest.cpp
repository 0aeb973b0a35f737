/*
 * Checks that the desktop group switches itself off while the Android group stays, on groups built
 * by hand and in the game scene, and that the Steam overlay helper ignores a request to open a
 * page. The lookups by tag and by path find active objects only, so a null result means switched
 * off or gone.
 */
#include "game/devtools/DesktopToggler.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/content/Content.h"
#include "game/core/Tags.h"
#include "game/devtools/AndroidToggler.h"
#include "game/devtools/SteamOverlayHelper.h"

namespace {

// The group is inactive before anything is added, so a toggler attached by the test starts its
// work only at SetActive(true), with the marker child already in place. The marker text serves as
// both the child's name and its tag.
engine::GameObject* Group(const char* name, const char* marker) {
  engine::GameObject* group = engine::GameObject::Create(name);
  group->SetActive(false);
  engine::GameObject::Create(marker, group)->SetTag(marker);
  return group;
}

TEST(DesktopTogglerTest, OnlyTheAndroidGroupsMarkersAreFoundAfterCreation) {
  engine::testing::Harness harness;
  engine::GameObject* desktop = Group("DesktopGroup", "IS_DESKTOP");
  desktop->AddComponent<game::DesktopToggler>();
  engine::GameObject* android = Group("AndroidGroup", "IS_ANDROID");
  android->AddComponent<game::AndroidToggler>();
  desktop->SetActive(true);
  android->SetActive(true);
  EXPECT_FALSE(desktop->activeSelf());
  EXPECT_EQ(engine::GameObject::FindWithTag(game::tags::kIsDesktop), nullptr);
  EXPECT_NE(engine::GameObject::FindWithTag(game::tags::kIsAndroid), nullptr);
}

TEST(DesktopTogglerTest, TheGameSceneKeepsOnlyTheAndroidGroup) {
  engine::testing::HarnessOptions options;
  options.content = game::RegisterContent;
  engine::testing::Harness harness(options);
  harness.StartScene("Dungeon-Day14");
  harness.Step(1);
  EXPECT_NE(engine::GameObject::Find("/AndroidGroup"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("/DesktopGroup"), nullptr) << "found only while active";
  EXPECT_EQ(engine::GameObject::Find("/SteamGroup"), nullptr);
}

TEST(SteamOverlayHelperTest, OpenUrlDoesNothing) {
  engine::testing::Harness harness;
  engine::GameObject* go = engine::GameObject::Create("SteamOverlayHelper");
  go->SetTag("SteamOverlayHelper");
  go->AddComponent<game::SteamOverlayHelper>();
  // The message is sent by method name; any log line that mentions it would fail the test.
  go->SendMessage("OpenURL", std::string("https://example.org"));
  harness.Step(1);
  EXPECT_FALSE(harness.LogContains("OpenURL"));
}

}  // namespace
