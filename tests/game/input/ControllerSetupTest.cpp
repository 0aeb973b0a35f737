#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Tags.h"
#include "game/core/camera/CameraContainer.h"
#include "game/core/hero/Hero.h"
#include "game/hud/MyUI.h"
#include "game/input/ControllerButtons.h"
#include "game/input/ControllerSetup.h"
#include "game/story/Conversation.h"
#include "game/story/LilWizard.h"
#include "game/story/SpeechBubble.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

constexpr int kKeyE = 101;
constexpr int kKeySpace = 32;

// The town's gamepad corner: the wizard with a pad diagram either side of him.
class ControllerSetupTest : public gametest::GameSceneTest {
 protected:
  void SetUp() override {
    StartGameScene();
    BuildTheTown();
  }
  static engine::GameObject* Pad(const char* name) {
    for (engine::GameObject* each :
         engine::GameObject::FindGameObjectsWithTag(game::tags::kButtonsController)) {
      if (each->name() == std::string(name) + "(Clone)") return each;
    }
    return nullptr;
  }
  // The hero stands still with his feet on the floor under the point.
  void StandAt(engine::Vector3 at, float seconds = 0.6f) {
    game::Hero* hero = Hero1();
    hero->transform()->SetPosition(at);
    hero->thisRigidbody2D->SetPosition({at.x, at.y});
    hero->thisRigidbody2D->SetVelocity({0.0f, 0.0f});
    harness().StepSeconds(seconds);
  }
  // E at the pad, then every line moved on once typed; the lines as the bubbles showed them.
  std::vector<std::string> SetUpThrough(engine::GameObject& pad, game::Conversation& talk) {
    const engine::Vector3 at = pad.transform()->position();
    StandAt({at.x, at.y - 0.5f, 0.0f});
    harness().TapKey(kKeyE);
    std::vector<std::string> lines;
    for (int frame = 0; frame < 12000; ++frame) {
      harness().Step(1);
      game::SpeechBubble* bubble = talk.currentSpeechBubble.get();
      if (bubble && (lines.empty() || lines.back() != bubble->words))
        lines.push_back(bubble->words);
      if (frame == 2) mid_ = Snapshot(pad);
      if (bubble && bubble->IsComplete()) harness().TapKey(kKeySpace);
      if (!talk.enabled() && !Hero1()->currentConversation && !bubble) break;
    }
    return lines;
  }
  struct State {
    bool triggerOn = false;
    bool cameraFollows = false;
    bool running = false;
  };
  State Snapshot(engine::GameObject& pad) {
    auto* setup = pad.GetComponent<game::ControllerSetup>();
    return {setup->boxTrigger->enabled(), UI()->cameraContainer->enabled(), setup->IsRunning()};
  }
  State mid_;
};

TEST_F(ControllerSetupTest, TheWizardPromptsEveryButtonOfThePadInOrderAndHandsTheCameraBack) {
  const struct {
    const char* pad;
    std::vector<const char*> prompts;
  } cases[] = {
      {"XboxButtonsController",
       {"D-PAD UP", "D-PAD DOWN", "D-PAD LEFT", "D-PAD RIGHT", "BACK", "START", "Y", "B", "A", "X",
        "LEFT BUMPER", "LEFT TRIGGER", "LEFT STICK", "RIGHT BUMPER", "RIGHT TRIGGER",
        "RIGHT STICK"}},
      {"PS3ButtonsController",
       {"D-PAD UP", "D-PAD DOWN", "D-PAD LEFT", "D-PAD RIGHT", "SELECT", "START", "TRIANGLE",
        "CIRCLE", "CROSS", "SQUARE", "L1", "L2", "L3", "R1", "R2", "R3"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.pad);
    engine::GameObject* pad = Pad(each.pad);
    ASSERT_NE(pad, nullptr) << "the town has this pad";
    game::ControllerSetup& setup = *pad->GetComponent<game::ControllerSetup>();
    ASSERT_TRUE(setup.lilWizard);
    game::Conversation& talk = *setup.lilWizard->conversation;
    // The pads hang either side of the wizard.
    EXPECT_NEAR(
        std::abs(pad->transform()->position().x - setup.lilWizard->transform()->position().x),
        1.25f, 0.1f);

    const std::vector<std::string> lines = SetUpThrough(*pad, talk);
    ASSERT_EQ(lines.size(), 7u + 16u + 3u);
    EXPECT_EQ(lines.front(), "Let's set up your gamepad!");
    for (size_t i = 0; i < each.prompts.size(); ++i) {
      EXPECT_EQ(lines[7 + i], std::string("Please press ") + each.prompts[i] + ".");
    }
    EXPECT_EQ(lines.back(), "Good luck out there!");
    // While the wizard talked, the corner could not start again and the camera held still.
    EXPECT_FALSE(mid_.triggerOn);
    EXPECT_FALSE(mid_.cameraFollows);
    EXPECT_TRUE(mid_.running);
    // Afterwards the camera follows again and the corner can be used again.
    harness().Step(2);
    const State after = Snapshot(*pad);
    EXPECT_TRUE(after.triggerOn);
    EXPECT_TRUE(after.cameraFollows);
    EXPECT_FALSE(after.running);
    EXPECT_EQ(Hero1()->currentConversation.get(), nullptr);
  }
}

// The buttons come out of the pad for a hero within one unit of it and sink back beyond; seen
// from close by the change takes its time with a pop, from afar it is instant and silent.
TEST_F(ControllerSetupTest, TheButtonsPopOutForAHeroWithinOneUnit) {
  engine::GameObject* pad = Pad("XboxButtonsController");
  ASSERT_NE(pad, nullptr);
  game::ControllerButtons& diagram = *pad->GetComponent<game::ControllerButtons>();
  ASSERT_TRUE(diagram.enabled()) << "the corner's placement starts the diagram";
  auto* pop = pad->GetComponent<engine::AudioSource>();
  const engine::Vector3 body = diagram.controller->transform()->position();
  const engine::SpriteRenderer& cross = *diagram.buttons[8];
  const engine::Vector3 crossRest = diagram.originalPositions[8];
  // Far off: the buttons are in the pad.
  StandAt({body.x + 12.0f, body.y, 0.0f}, 0.2f);
  EXPECT_EQ(cross.transform()->localScale().x, 0.0f);

  struct Step {
    float dx;
    bool out;
  };
  // The hero is lifted out of the physics so that he stands exactly where he is put.
  game::Hero* hero = Hero1();
  hero->thisRigidbody2D->SetSimulated(false);
  const Step steps[] = {{1.0f, true}, {1.01f, false}, {0.3f, true}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.dx);
    hero->transform()->SetPosition({body.x + step.dx, body.y, 0.0f});
    harness().Step(1);
    EXPECT_EQ(diagram.enlarging, step.out);
    EXPECT_EQ(diagram.shrinking, !step.out);
    EXPECT_TRUE(pop->isPlaying()) << "seen from close by, the change pops";
    EXPECT_FLOAT_EQ(pop->pitch(), step.out ? 1.0f : 0.9f);
    harness().StepSeconds(0.4f);
    EXPECT_NEAR(cross.transform()->position().x, step.out ? crossRest.x : body.x, 0.001f);
    EXPECT_NEAR(cross.transform()->localScale().x, step.out ? diagram.originalScales[8].x : 0.0f,
                0.001f);
  }

  // From beyond nine units the buttons sink back at once and without a sound.
  harness().StepSeconds(0.5f);
  hero->transform()->SetPosition({body.x + 9.5f, body.y, 0.0f});
  harness().Step(2);
  EXPECT_TRUE(diagram.shrinking);
  EXPECT_FALSE(pop->isPlaying());
  EXPECT_NEAR(cross.transform()->position().x, body.x, 0.001f);
}

}  // namespace
