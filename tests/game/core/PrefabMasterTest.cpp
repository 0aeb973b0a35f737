/*
 * Drives the prefab service in a running game scene and checks what its blood and scorch mark
 * calls leave under the current room. Start() comes before any call on the service: it starts the
 * scene, steps one frame, fetches the service and makes an empty object the level container, so
 * the children of that object are what the calls under test created. Outcomes that depend on
 * chance are checked by repeating a call some hundreds of times and holding the count to a wide
 * band. The last tests turn to the template getters, for kinds that are present and for one that
 * is not.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/gore/Decal.h"
#include "game/core/saves/SettingsManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

class PrefabMasterTest : public gametest::GameSceneTest {
 protected:
  void Start() {
    StartGameScene();
    harness().Step();
    prefabs_ = game::PrefabMaster::GetPrefabMaster();
    ASSERT_NE(prefabs_, nullptr);
    room_ = engine::GameObject::Create("Room");
    game::LevelCreator::GetLevelCreator()->currentLevelContainer = room_;
  }
  static void AllowBlood(bool on) { game::SettingsManager::Global->savedSettings.allowBlood = on; }
  // Matches on a part of the name, so text around "BombScorchMark" does no harm, and children with
  // other names are passed over.
  int ScorchMarksIn(engine::GameObject* room) const {
    int n = 0;
    for (engine::Transform* child : room->transform()->children()) {
      if (child->gameObject()->name().find("BombScorchMark") != std::string::npos) ++n;
    }
    return n;
  }
  game::PrefabMaster* prefabs_ = nullptr;
  engine::GameObject* room_ = nullptr;
};

TEST_F(PrefabMasterTest, NoBloodWhileBloodIsOff) {
  Start();
  AllowBlood(false);
  EXPECT_EQ(prefabs_->CreateBloodSplat({1.0f, 1.0f, 0.0f}), nullptr);
  // The null answer alone would not show that nothing was left behind, so the room must be empty
  // as well.
  EXPECT_EQ(room_->transform()->childCount(), 0);
}

TEST_F(PrefabMasterTest, BloodSplatsLieNearTheSpotInTheRoomAtAboutHalfSize) {
  Start();
  AllowBlood(true);
  // Two named looks replace the service's list, so the sprite check below has known names to
  // compare with.
  prefabs_->bloodSplats = {engine::Sprite().Named("SplatA"), engine::Sprite().Named("SplatB")};
  int mirrored = 0;
  constexpr int kSplats = 200;
  for (int i = 0; i < kSplats; ++i) {
    engine::GameObject* splat = prefabs_->CreateBloodSplat({4.0f, 2.0f, 0.0f});
    ASSERT_NE(splat, nullptr);
    EXPECT_EQ(splat->transform()->parent(), room_->transform());
    const engine::Vector3 p = splat->transform()->position();
    // The spot may shift by up to half a unit on either axis: for a call at x = 4 the splat lies
    // between 3.5 and 4.5.
    EXPECT_LE(std::fabs(p.x - 4.0f), 0.5f);
    EXPECT_LE(std::fabs(p.y - 2.0f), 0.5f);
    const engine::Vector3 s = splat->transform()->localScale();
    // The y scale holds the size alone, while x holds the size and the mirroring: a splat of size
    // 0.55 is scaled (0.55, 0.55) or (-0.55, 0.55).
    EXPECT_GE(s.y, 0.5f);
    EXPECT_LE(s.y, 0.6f);
    EXPECT_FLOAT_EQ(std::fabs(s.x), s.y);
    if (s.x < 0.0f) ++mirrored;
    const std::string& look = splat->GetComponent<engine::SpriteRenderer>()->sprite().name;
    EXPECT_TRUE(look == "SplatA" || look == "SplatB") << look;
  }
  // Of 200 splats 51 to 149 must be mirrored, so a choice stuck on one side fails while ordinary
  // chance passes.
  EXPECT_GT(mirrored, kSplats / 4);
  EXPECT_LT(mirrored, kSplats * 3 / 4);
}

TEST_F(PrefabMasterTest, SplatsAndScorchMarksStartTheirDecalsWithTheCurrentRoom) {
  Start();
  AllowBlood(true);
  // The component goes on the container before the first splat is made, as the decals are expected
  // to point at this very instance.
  auto* room = room_->AddComponent<game::LevelCreatorRoom>();
  engine::GameObject* splat = prefabs_->CreateBloodSplat({});
  ASSERT_NE(splat, nullptr);
  const auto* decal = splat->GetComponent<game::Decal>();
  ASSERT_NE(decal, nullptr);
  EXPECT_TRUE(decal->enabled());
  EXPECT_EQ(decal->room.get(), room);
  EXPECT_EQ(decal->thisDecal.get(), decal);

  // A mark is left by chance, so the call is repeated until one lies in the room, at most 20
  // times. At six in ten, twenty misses in a row come about once in 90 million runs.
  for (int i = 0; i < 20 && ScorchMarksIn(room_) == 0; ++i) prefabs_->CreateScorchMark({});
  // The splat made above is a child of the room too, so both kinds of decal pass through the same
  // check.
  for (engine::Transform* child : room_->transform()->children()) {
    const auto* mark = child->gameObject()->GetComponent<game::Decal>();
    ASSERT_NE(mark, nullptr) << child->gameObject()->name();
    EXPECT_EQ(mark->room.get(), room);
  }
}

TEST_F(PrefabMasterTest, ScorchMarksCanBeSwitchedOffByPreference) {
  Start();
  engine::PlayerPrefs::SetInt("AllowScorchMarks", 0);
  // Without the preference, fifty calls at six in ten would leave around thirty marks, so a count
  // of zero is no accident.
  for (int i = 0; i < 50; ++i) prefabs_->CreateScorchMark({});
  EXPECT_EQ(ScorchMarksIn(room_), 0);
}

TEST_F(PrefabMasterTest, WithoutThePreferenceMostCallsLeaveAMark) {
  Start();
  constexpr int kCalls = 300;
  for (int i = 0; i < kCalls; ++i) prefabs_->CreateScorchMark({});
  const int marks = ScorchMarksIn(room_);
  // Six in ten on a desktop build.
  EXPECT_GT(marks, kCalls * 45 / 100);
  // Of 300 calls 136 to 224 may leave a mark, around an expected 180.
  EXPECT_LT(marks, kCalls * 75 / 100);
}

TEST_F(PrefabMasterTest, MobileMarkersMakeMarksRare) {
  // The marker has to exist before Start() loads the game scene, and DontDestroyOnLoad carries it
  // across that load.
  engine::GameObject* marker = engine::GameObject::Create("AndroidMarker");
  marker->SetTag(game::tags::kIsAndroid);
  engine::Object::DontDestroyOnLoad(marker);
  Start();
  // The test stops here if the flag is not set, because the counts below would then be measured
  // against the desktop rate.
  ASSERT_TRUE(prefabs_->IS_ANDROID);
  constexpr int kCalls = 500;
  for (int i = 0; i < kCalls; ++i) prefabs_->CreateScorchMark({});
  const int marks = ScorchMarksIn(room_);
  // About 12 in a hundred.
  EXPECT_GT(marks, kCalls * 5 / 100);
  // Of 500 calls 26 to 99 may leave a mark, around an expected 60; the desktop rate would give
  // about 300 and fail.
  EXPECT_LT(marks, kCalls * 20 / 100);
}

TEST_F(PrefabMasterTest, ThePooledKindsHaveTemplates) {
  Start();
  EXPECT_NE(prefabs_->floatingText(), nullptr);
  EXPECT_NE(prefabs_->coin(), nullptr);
}

// A template that comes with a later part of the game answers none, and is named in the log
// once however often it is asked for; no error is raised.
TEST_F(PrefabMasterTest, AMissingTemplateAnswersNoneAndIsToldOnce) {
  Start();
  // Guards the premise: once the build has this template, the test stops here and not at the calls
  // below.
  ASSERT_FALSE(harness().engine().resources().HasTemplate("Prefabs/ElevatorButtonPanel"));
  EXPECT_EQ(prefabs_->elevatorButtonPanel(), nullptr);
  // Asked a second time on purpose, since the log count below must still be 1.
  EXPECT_EQ(prefabs_->elevatorButtonPanel(), nullptr);
  EXPECT_EQ(harness().LogCount("No template at Prefabs/ElevatorButtonPanel in this build."), 1u);
  EXPECT_FALSE(
      harness().LogContains("Resources.Load: no template at path \"Prefabs/ElevatorButtonPanel\""));
}

}  // namespace
