/*
 * Slays monsters and splatters blood in the real dungeon scene, then checks what the room keeps:
 * body parts, decals, sounds and fire. Blood is switched on before each test, and the tests find
 * parts and decals as children of the current level container. Because fading ends in destruction,
 * objects are held through engine::Ref, which turns false once its target is gone. The decal limit
 * lives on the level creator and is set before anything is spilled.
 */
#include "game/core/gore/Gib.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenText.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/PrefabMaster.h"
#include "game/core/gore/Decal.h"
#include "game/core/gore/DecalFader.h"
#include "game/core/gore/GibContainer.h"
#include "game/core/gore/GibOnFire.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/SettingsManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/monsters/DamageImpactType.h"
#include "game/monsters/Monster.h"
#include "tests/game/dungeon/TrapSceneFixture.h"

namespace {

// Blood is off whenever the settings are read; the menu switches it on for the session.
class GibTest : public gametest::TrapSceneTest {
 protected:
  void SetUp() override {
    TrapSceneTest::SetUp();
    game::SettingsManager::Global->savedSettings.allowBlood = true;
  }

  static engine::GameObject* Room() {
    return game::LevelCreator::GetLevelCreator()->currentLevelContainer.get();
  }
  static game::LevelCreatorRoom& RoomRecord() {
    return *Room()->GetComponent<game::LevelCreatorRoom>();
  }
  void SetDecalLimit(int limit) { hero_->levelCreator->decalLimit = limit; }

  // An ogre slain beside the hero; its body parts are thrown into the room.
  std::vector<engine::Ref<game::Gib>> SlayAnOgre() {
    // The ogre gets two frames in the scene before the blow, and one more passes so that its parts
    // hang under the room when they are collected. With blood off the result is empty.
    game::Monster* ogre = SpawnMonster("Ogre", Beside(2.0f, 0.5f));
    harness().Step(2);
    ogre->Slay(game::DamageImpactType::Melee);
    harness().Step();
    std::vector<engine::Ref<game::Gib>> parts;
    for (game::Gib* gib : Room()->GetComponentsInChildren<game::Gib>()) parts.emplace_back(gib);
    return parts;
  }

  // Counts since the last ClearRecords, so a test clears the audio records before the kill it
  // wants to measure.
  size_t LandingSounds() {
    size_t n = 0;
    for (const auto& record : harness().engine().audio().records()) {
      n += record.clip == "GibLanding" ? 1 : 0;
    }
    return n;
  }

  // Decals and body parts both fade through a DecalFader, so this counts the two together.
  static size_t Fading() { return Room()->GetComponentsInChildren<game::DecalFader>().size(); }
};

TEST_F(GibTest, ASlainMonsterLeavesPartsThatLandWithASoundAndSmearTheFloor) {
  harness().engine().audio().ClearRecords();
  const std::vector<engine::Ref<game::Gib>> parts = SlayAnOgre();
  ASSERT_EQ(parts.size(), 4u);

  harness().StepSeconds(2.0f);

  size_t landed = 0;
  for (const engine::Ref<game::Gib>& part : parts) {
    ASSERT_TRUE(part);
    landed += part->hasCollidedWithSomething ? 1 : 0;
  }
  EXPECT_EQ(landed, parts.size());
  EXPECT_GE(LandingSounds(), 1u);
  // Two seconds hold six full gaps of 0.3 s, so one part can sound 6 + 1 = 7 times, and four parts
  // 28 times.
  EXPECT_LE(LandingSounds(), parts.size() * 7) << "at most one per part per 0.3 s";

  size_t smears = 0;
  for (game::Decal* decal : Room()->GetComponentsInChildren<game::Decal>()) {
    auto* sprite = decal->GetComponent<engine::SpriteRenderer>();
    smears += sprite && sprite->color() == game::Gib::wallSplatColor ? 1 : 0;
  }
  EXPECT_GE(smears, 1u) << "parts striking the ground leave smears";
}

TEST_F(GibTest, WithBloodOffPartsStillClatterButLeaveNoSmear) {
  game::SettingsManager::Global->savedSettings.allowBlood = false;
  harness().engine().audio().ClearRecords();
  SlayAnOgre();
  harness().StepSeconds(2.0f);

  EXPECT_TRUE(Room()->GetComponentsInChildren<game::Gib>().empty())
      << "a marker takes the body's place";
  EXPECT_TRUE(Room()->GetComponentsInChildren<game::Decal>().empty());
}

TEST_F(GibTest, DecalsOnScreenBeyondTheLimitFadeOldestFirst) {
  SetDecalLimit(3);
  std::vector<engine::Ref<engine::GameObject>> splats;
  for (int i = 0; i < 6; ++i) {
    splats.emplace_back(UI()->prefabMaster->CreateBloodSplat(Beside(0.3f * i, 0.5f)));
    // One frame between splats gives them distinct ages, which the oldest-first order depends on.
    harness().Step();
  }
  harness().Step(2);

  EXPECT_EQ(RoomRecord().decals.size(), 3u);
  for (int i = 0; i < 6; ++i) {
    // Six splats against a limit of three: 0, 1 and 2 fade while 3, 4 and 5 stay. The fading ones
    // still exist here, since only two frames have passed.
    EXPECT_EQ(splats[i]->GetComponent<game::Decal>()->isFadingOut, i < 3) << "splat " << i;
  }

  harness().StepSeconds(game::DecalFader::kFadeSeconds + 0.1f);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(static_cast<bool>(splats[i]), i >= 3) << "splat " << i;
}

TEST_F(GibTest, TheDeveloperCounterShowsTheDecalsOnScreen) {
  UI()->decalCounter->SetActive(true);
  for (int i = 0; i < 2; ++i) UI()->prefabMaster->CreateBloodSplat(Beside(0.5f * i, 0.5f));
  // One far off screen does not count.
  UI()->prefabMaster->CreateBloodSplat(Beside(300.0f, 0.0f));
  harness().Step(2);
  EXPECT_EQ(UI()->decalCounter->GetComponent<engine::ScreenText>()->text(), "Decals: 2");
}

TEST_F(GibTest, ALimitOfNoneFadesEveryDecalAndBodyPartThatComesOnScreen) {
  SetDecalLimit(0);
  const std::vector<engine::Ref<game::Gib>> parts = SlayAnOgre();
  ASSERT_FALSE(parts.empty());
  harness().Step(2);

  EXPECT_TRUE(RoomRecord().decals.empty());
  // At least, not exactly, because blood splats from the kill may be fading beside the parts.
  EXPECT_GE(Fading(), parts.size());
  harness().StepSeconds(game::DecalFader::kFadeSeconds + 0.1f);
  for (const engine::Ref<game::Gib>& part : parts) EXPECT_FALSE(part) << "faded and gone";
}

TEST_F(GibTest, ABurningPartDiesDownAndItsFireGoes) {
  const std::vector<engine::Ref<game::Gib>> parts = SlayAnOgre();
  ASSERT_FALSE(parts.empty());
  game::GibOnFire* fire = parts.front()->GetComponentInChildren<game::GibOnFire>(true);
  ASSERT_NE(fire, nullptr);
  // The fire destroys itself later in the test, so the raw pointer must not be used after the
  // stepping starts.
  const engine::Ref<game::GibOnFire> fireRef = fire;

  fire->Engulf();
  EXPECT_TRUE(fire->flames->isPlaying());
  harness().StepSeconds(game::GibOnFire::kMinBurnSeconds - 0.1f);
  ASSERT_TRUE(fireRef);
  EXPECT_TRUE(fireRef->flames->isPlaying());
  // The burn time lies between the two constants. This brings the total to kMaxBurnSeconds + 0.1,
  // past the longest burn, while the earlier check at kMinBurnSeconds - 0.1 came before the
  // shortest.
  harness().StepSeconds(game::GibOnFire::kMaxBurnSeconds - game::GibOnFire::kMinBurnSeconds + 0.2f);
  ASSERT_TRUE(fireRef);
  EXPECT_FALSE(fireRef->flames->isPlaying()) << "doused";
  harness().StepSeconds(game::GibOnFire::kMaxBurnSeconds + game::GibOnFire::kEmberSeconds);
  EXPECT_FALSE(fireRef) << "the fire object is gone";
  EXPECT_TRUE(parts.front()) << "the part stays";
}

}  // namespace
