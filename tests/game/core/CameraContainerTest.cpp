/*
 * Checks how the camera rig follows, shakes, zooms and parks. The first fixtures use a bare scene
 * with a target, a rig and one camera, where the numbers can be worked out by hand; the later one
 * uses the real game scene with its heroes. In both, the rig moves towards a target object, so a
 * change of view is made by moving that target or giving it another parent. Most checks depend on
 * the count of frames, at 60 to the second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "game/core/GameInfo.h"
#include "game/core/Tags.h"
#include "game/core/camera/CameraContainer.h"
#include "game/core/camera/CameraPositioner.h"
#include "game/core/camera/ScreenIsShaking.h"
#include "game/core/hero/Hero.h"
#include "game/hud/MyUI.h"
#include "game/input/MobileButtonArea.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

// A rig with one camera following a plain target point, and a shake component beside the
// target; no heroes, so the rig follows its target as in single player.
class CameraRigTest : public ::testing::Test {
 protected:
  CameraRigTest() {
    // The scene is registered as a function and built by StartScene, so its objects are looked up
    // by path afterwards and not captured while they are made.
    harness_.engine().scenes().Register("Rig", [] {
      engine::GameObject* target = engine::GameObject::Create("Target");
      auto* shake = target->AddComponent<game::ScreenIsShaking>();
      // The shake starts switched off; BeginShaking() has to turn it on.
      shake->SetEnabled(false);
      engine::GameObject* rig = engine::GameObject::Create("Rig");
      rig->SetTag(game::tags::kCameraContainer);
      auto* container = rig->AddComponent<game::CameraContainer>();
      container->target = target;
      engine::GameObject* cam = engine::GameObject::Create("Cam", rig);
      // The camera stands back from the rig by 10 in local space, so it moves with the rig while
      // the rig's own position can be compared with the target directly.
      cam->transform()->SetLocalPosition({0.0f, 0.0f, -10.0f});
      container->cameras.emplace_back(cam->AddComponent<engine::Camera>());
    });
    harness_.StartScene("Rig");
    target_ = harness_.Find("/Target");
    rig_ = harness_.Find("/Rig")->GetComponent<game::CameraContainer>();
    shake_ = target_->GetComponent<game::ScreenIsShaking>();
  }
  engine::Vector3 RigPosition() const { return rig_->transform()->position(); }

  engine::testing::Harness harness_;
  engine::GameObject* target_ = nullptr;
  game::CameraContainer* rig_ = nullptr;
  game::ScreenIsShaking* shake_ = nullptr;
};

TEST_F(CameraRigTest, TheRigEasesAfterItsTarget) {
  target_->transform()->SetPosition({10.0f, 4.0f, 0.0f});
  // One frame closes 2.5 / 60 of the gap, about 4.2 percent: 0.417 of the 10 units in x and 0.167
  // of the 4 in y.
  harness_.Step(1);
  // Each frame closes frame time x 2.5 of the gap.
  EXPECT_NEAR(RigPosition().x, 10.0f * 2.5f / 60.0f, 1e-4f);
  EXPECT_NEAR(RigPosition().y, 4.0f * 2.5f / 60.0f, 1e-4f);
  // After 180 more frames about 0.05 percent of the gap is left, under 0.005 units in x, which
  // fits the tolerance.
  harness_.StepSeconds(3.0f);
  EXPECT_NEAR(RigPosition().x, 10.0f, 0.01f);
  EXPECT_NEAR(RigPosition().y, 4.0f, 0.01f);
}

TEST_F(CameraRigTest, SetSizeSizesEveryCamera) {
  rig_->SetSize(7.5f);
  // The wanted size and the camera's actual size change together, with no frame stepped between.
  EXPECT_FLOAT_EQ(rig_->targetSize, 7.5f);
  EXPECT_FLOAT_EQ(rig_->cameras.front()->orthographicSize(), 7.5f);
}

// With the rig's easing off, every frame's move of the rig is the shake's jolt alone.
class ScreenShakeTest : public CameraRigTest {
 protected:
  // The base constructor has already started the scene, so rig_ is set by now.
  ScreenShakeTest() { rig_->SetEnabled(false); }
  // The jolts of the next `frames` frames.
  std::vector<engine::Vector3> Jolts(int frames) {
    std::vector<engine::Vector3> jolts;
    for (int i = 0; i < frames; ++i) {
      const engine::Vector3 before = RigPosition();
      harness_.Step(1);
      jolts.push_back(RigPosition() - before);
    }
    return jolts;
  }
  // The largest jolt allowed in the n-th frame of a shake (from 1).
  static float Amplitude(int n) {
    // The shake lasts 0.25 seconds, or 15 frames. The limit falls smoothly from 0.05: about 0.049
    // in frame 1, 0.022 in frame 8 and 0 in frame 15.
    return engine::Mathf::SmoothStep(0.05f, 0.0f, static_cast<float>(n) / 60.0f / 0.25f);
  }
};

TEST_F(ScreenShakeTest, AShakeJoltsTheRigLessAndLessThenStops) {
  shake_->BeginShaking();
  const std::vector<engine::Vector3> jolts = Jolts(20);
  float largest = 0.0f;
  for (size_t i = 0; i < jolts.size(); ++i) {
    SCOPED_TRACE(i);
    // The index counts from 0 and Amplitude() from 1. The small addition allows for rounding when
    // two positions are subtracted.
    const float allowed = Amplitude(static_cast<int>(i) + 1) + 1e-5f;
    EXPECT_LE(std::abs(jolts[i].x), allowed);
    EXPECT_LE(std::abs(jolts[i].y), allowed);
    EXPECT_FLOAT_EQ(jolts[i].z, 0.0f);
    largest = std::max({largest, std::abs(jolts[i].x), std::abs(jolts[i].y)});
  }
  // Without this a rig that stood still throughout would satisfy the limits above.
  EXPECT_GT(largest, 0.0f);
  // The shake disables itself when its time is up, so enabled() tells whether one is running.
  EXPECT_FALSE(shake_->enabled());
  // A quarter of a second: nothing moves from the 16th frame on.
  for (size_t i = 15; i < jolts.size(); ++i) EXPECT_EQ(jolts[i], engine::Vector3::zero());
}

TEST_F(ScreenShakeTest, ThePulledBackRigComesToRestOnItsTarget) {
  // The fixture switched the rig's easing off. It is needed here, because it is what brings the
  // rig back to the target.
  rig_->SetEnabled(true);
  shake_->BeginShaking();
  // Five of the 15 frames, so the rig is caught in the middle of a shake.
  harness_.Step(5);
  EXPECT_GT((RigPosition() - target_->transform()->position()).magnitude(), 0.0f);
  harness_.StepSeconds(3.0f);
  EXPECT_NEAR((RigPosition() - target_->transform()->position()).magnitude(), 0.0f, 1e-3f);
}

TEST_F(ScreenShakeTest, APausedGameDoesNotShakeUntilItResumes) {
  // Time is stopped before the shake begins, so none of its quarter second can pass during the
  // pause.
  engine::Time::SetTimeScale(0.0f);
  shake_->BeginShaking();
  // Thirty frames are twice the length of a shake, yet it must still be waiting afterwards: it
  // counts game time and not frames.
  for (const engine::Vector3& jolt : Jolts(30)) EXPECT_EQ(jolt, engine::Vector3::zero());
  EXPECT_TRUE(shake_->enabled());
  engine::Time::SetTimeScale(1.0f);
  harness_.StepSeconds(0.3f);
  EXPECT_FALSE(shake_->enabled());
}

TEST_F(ScreenShakeTest, ASecondShakeStartsAgainAtFullStrength) {
  shake_->BeginShaking();
  // Ten frames use up two thirds of the first shake, leaving five if the second call didn't start
  // it again.
  harness_.Step(10);
  shake_->BeginShaking();
  // Seventeen frames cover a full shake of 15 and a little more, so it must be over by the end.
  const std::vector<engine::Vector3> jolts = Jolts(17);
  for (size_t i = 0; i < jolts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_LE(std::abs(jolts[i].x), Amplitude(static_cast<int>(i) + 1) + 1e-5f);
  }
  // Still going well after the first shake would have ended (five frames in).
  EXPECT_GT(std::abs(jolts[11].x) + std::abs(jolts[11].y) + std::abs(jolts[12].x), 0.0f);
  EXPECT_FALSE(shake_->enabled());
}

// The real game scene: the rig follows hero 1, frames a co-op party and shakes on demand.
class CameraContainerSceneTest : public gametest::GameSceneTest {
 protected:
  static game::CameraContainer* Rig() { return UI()->cameraContainer.get(); }
  // Heroes hold still where a test puts them.
  static void Pin(game::Hero& hero, engine::Vector3 at) {
    if (hero.thisRigidbody2D) hero.thisRigidbody2D->SetSimulated(false);
    hero.transform()->SetPosition(at);
  }
  // The box leaves out 15 percent of the screen on each side. On a screen 1000 wide, x must lie
  // between 150 and 850. The answer depends on the camera's size at the time of the call.
  static bool AllInsideTheBox(const std::vector<engine::Ref<game::Hero>>& heroes,
                              const engine::Camera& camera) {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    for (const engine::Ref<game::Hero>& hero : heroes) {
      // Projecting to screen points lets the check work at whatever zoom and position the camera
      // has.
      const engine::Vector3 p = camera.WorldToScreenPoint(hero->transform()->position());
      if (p.x < 0.15f * w || p.x > 0.85f * w || p.y < 0.15f * h || p.y > 0.85f * h) return false;
    }
    return true;
  }
};

TEST_F(CameraContainerSceneTest, TheRigCarriesTheMainCameraAndFollowsHeroOne) {
  StartGameScene();
  game::CameraContainer* rig = Rig();
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(rig->gameObject()->tag(), "CameraContainer");
  ASSERT_NE(engine::Camera::main(), nullptr);
  EXPECT_EQ(engine::Camera::main()->transform()->parent(), rig->transform());
  EXPECT_EQ(rig->cameras.front().get(), engine::Camera::main());
  EXPECT_EQ(UI()->aboveTheGuiCamera->transform()->parent(), rig->transform());
  game::Hero* hero = Hero1();
  EXPECT_EQ(rig->hero.get(), hero);
  ASSERT_TRUE(rig->target);
  // The target is a child of the hero, so it moves with him and the rig needs no other link to
  // follow him.
  EXPECT_EQ(rig->target->transform()->parent(), hero->transform());
  // Checked before any step: the rig starts right on the hero and doesn't ease in from elsewhere.
  EXPECT_EQ(rig->transform()->position(), hero->transform()->position());

  harness().Step(1);
  Pin(*hero, hero->transform()->position() + engine::Vector3{6.0f, 0.0f, 0.0f});
  harness().StepSeconds(6.0f);
  EXPECT_NEAR(rig->transform()->position().x, hero->transform()->position().x, 0.01f);
}

TEST_F(CameraContainerSceneTest, ShakeScreenShakesTheViewForAQuarterSecond) {
  StartGameScene();
  harness().Step(1);
  Rig()->ShakeScreen();
  // The shake component sits on the hero, and ShakeScreen() points it back at the rig it has to
  // move.
  auto* shake = Hero1()->GetComponent<game::ScreenIsShaking>();
  ASSERT_NE(shake, nullptr);
  EXPECT_TRUE(shake->enabled());
  EXPECT_EQ(shake->cameraContainer.get(), Rig());
  // Slightly longer than the quarter second a shake lasts.
  harness().StepSeconds(0.3f);
  EXPECT_FALSE(shake->enabled());
}

TEST_F(CameraContainerSceneTest, CoopZoomsOutByWholeStepsUntilEveryHeroIsInside) {
  // The game info must be stored before the scene starts, because the scene creates its heroes
  // from it.
  KeepNewGameInfo(game::GameMode::LocalCoop, 2, 2);
  StartGameScene();
  harness().Step(1);
  const std::vector<engine::Ref<game::Hero>>& heroes = SceneRecord().heroes;
  ASSERT_EQ(heroes.size(), 2u);
  game::CameraContainer* rig = Rig();
  engine::Camera& camera = *rig->cameras.front();
  const float base = rig->targetSize;
  const engine::Vector3 centre = rig->transform()->position();
  Pin(*heroes[0], centre);
  // One hero stands at the centre of the view and the other 20 units to the right, outside the
  // central box at the base size.
  Pin(*heroes[1], centre + engine::Vector3{20.0f, 0.0f, 0.0f});
  harness().Step(1);

  const float found = rig->coopTargetSize;
  // The zoom for the party is kept in coopTargetSize, apart from targetSize, which stays as the
  // base to measure from.
  EXPECT_FLOAT_EQ(rig->targetSize, base);
  const float steps = found - base;
  EXPECT_GE(steps, 1.0f);
  // The search goes up by 1 from the base, so with a base of 5, say, it could find 8 but not 7.5.
  EXPECT_FLOAT_EQ(steps, std::round(steps));
  // The smallest whole step that fits: one less leaves a hero outside the central box.
  const float shown = camera.orthographicSize();
  camera.SetOrthographicSize(found);
  EXPECT_TRUE(AllInsideTheBox(heroes, camera));
  camera.SetOrthographicSize(found - 1.0f);
  EXPECT_FALSE(AllInsideTheBox(heroes, camera));
  camera.SetOrthographicSize(shown);
  // The view eases towards it rather than jumping.
  EXPECT_GT(shown, base);
  EXPECT_LT(shown, found);

  // Regrouped, the party keeps the wide view: nobody leaves the box at the base size.
  Pin(*heroes[1], heroes[0]->transform()->position());
  harness().StepSeconds(3.0f);
  // The size that was found is held when the heroes come together again, so the view goes on
  // widening towards it.
  EXPECT_FLOAT_EQ(rig->coopTargetSize, found);
  EXPECT_GT(camera.orthographicSize(), shown);
}

TEST_F(CameraContainerSceneTest, OnATouchScreenTheBaseSizeFollowsTheScreenShape) {
  StartGameScene();
  harness().Step(1);
  game::Hero& hero = *Hero1();
  auto* buttons =
      engine::GameObject::Create("MobileButtonArea")->AddComponent<game::MobileButtonArea>();
  // A button area on the hero is what marks the screen as a touch screen for the rig.
  hero.mobileButtonArea = buttons;
  game::CameraContainer& rig = *Rig();
  buttons->screenIsFourThree = true;
  harness().Step(1);
  EXPECT_FLOAT_EQ(rig.targetSize, rig.iPadTargetSize);
  // The camera has the new size after a single frame, unlike the co-op zoom, which eases towards
  // its goal.
  EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize(), rig.iPadTargetSize);
  buttons->screenIsFourThree = false;
  harness().Step(1);
  EXPECT_FLOAT_EQ(rig.targetSize, rig.iPhoneTargetSize);
  EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize(), rig.iPhoneTargetSize);
  hero.mobileButtonArea = nullptr;
}

// A positioner parks the view while the hero stands in it and hands it back when he leaves.
TEST_F(CameraContainerSceneTest, APositionerParksTheViewUntilTheHeroLeaves) {
  StartGameScene();
  harness().Step(1);
  game::Hero& hero = *Hero1();
  game::CameraContainer& rig = *Rig();
  engine::GameObject* area = engine::GameObject::Create("CameraPositioner");
  auto* positioner = area->AddComponent<game::CameraPositioner>();
  positioner->target = engine::GameObject::Create("ParkingPoint", area);
  // The height of 80 is far from the hero's, so the check below can tell that it was replaced.
  positioner->target->transform()->SetPosition({50.0f, 80.0f, 0.0f});
  auto& body = *hero.GetComponent<engine::BoxCollider2D>();

  // The callback is called directly with the hero's collider, so no physics step is needed and the
  // result can be read at once.
  positioner->OnTriggerEnter2D(body);
  // The rig's target is hung under the parking point, while the rig itself isn't moved here.
  EXPECT_EQ(rig.target->transform()->parent(), positioner->target->transform());
  EXPECT_EQ(rig.target->transform()->localPosition(), engine::Vector3::zero());
  // The parking point takes the hero's height; its x stays.
  EXPECT_FLOAT_EQ(positioner->target->transform()->position().x, 50.0f);
  EXPECT_FLOAT_EQ(positioner->target->transform()->position().y, hero.transform()->position().y);

  // Leaving gives the target back to the hero with no offset, so the view centres on him again.
  positioner->OnTriggerExit2D(body);
  EXPECT_EQ(rig.target->transform()->parent(), hero.transform());
  EXPECT_EQ(rig.target->transform()->localPosition(), engine::Vector3::zero());
}

}  // namespace
