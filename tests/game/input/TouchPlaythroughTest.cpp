/*
 * Plays the start of the game through submitted touches alone. Each frame a scripted player reads
 * where the hero, the key and the monsters are, turns that into thumb and tap events, and advances
 * the harness by one frame. The test first gets the hero out of the town and then through the
 * fight in room 1, and fails if either outlasts its frame budget. Every touch goes to the engine's
 * input and into a JSON script that can be saved at the end. Taps are lifted by the player's own
 * Step, so the loops must advance the game through it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Touch.h"
#include "engine/render/UIImage.h"
#include "engine/time/Time.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorState.h"
#include "game/input/MobileButtonArea.h"
#include "game/input/MobileInputType.h"
#include "game/input/MobileMovementArea.h"
#include "game/items/Shield.h"
#include "game/monsters/Monster.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using engine::TouchPhase;

constexpr float kW = 1280.0f;
constexpr float kH = 720.0f;

// A player who only touches the screen: one thumb on the movement half, taps on the buttons.
// It looks at the game as a player would (where the hero, the key and the monsters are) and
// answers with touches, which it also writes down as an input script.
class TouchPlayer {
 public:
  explicit TouchPlayer(engine::testing::Harness& harness) : harness_(harness) {}

  // Walks towards x (world units); 0 stops.
  void WalkTowards(float heroX, float targetX, float slack) {
    // With the hero at 10 and a slack of 0.5, a target at 10.3 gives 0 and one at 11 gives 1. The
    // slack keeps the hero from jittering around the target.
    const int want = targetX > heroX + slack ? 1 : targetX < heroX - slack ? -1 : 0;
    // A change of direction ends the old touch before a new one begins under the same finger
    // number, so turning round submits Ended and Began in one call.
    if (want != walking_) {
      if (walking_ != 0) Event(kThumb, TouchPhase::Ended, thumbAt_);
      walking_ = want;
      if (want != 0) {
        thumbAt_ = {0.25f * kW, 0.3f * kH};
        Event(kThumb, TouchPhase::Began, thumbAt_);
        pendingSlide_ = true;
      }
    } else if (pendingSlide_) {
      // The slide that starts the walk, one frame after the thumb lands.
      thumbAt_.x += static_cast<float>(walking_) * 0.06f * kW;
      // The thumb landed at x = 320 and has now moved 76.8 pixels, to 396.8 for a walk right or
      // 243.2 for a walk left. thumbAt_ keeps the new place, so the later lift is reported from
      // there.
      Event(kThumb, TouchPhase::Moved, thumbAt_);
      pendingSlide_ = false;
    }
  }

  // Submits only the press; the lift comes from LiftTaps. A fresh number per tap, from 10 up,
  // keeps taps apart from each other and from the thumb, which is finger 1.
  void Tap(engine::Vector2 fraction) {
    Event(nextFinger_, TouchPhase::Began, {fraction.x * kW, fraction.y * kH});
    taps_.push_back({nextFinger_, {fraction.x * kW, fraction.y * kH}});
    ++nextFinger_;
  }

  // Lifts the fingers that tapped in the frame before.
  void LiftTaps() {
    // Two lists keep a tap down for one game step: the first Step after it moves it from taps_ to
    // lift_, and the second ends it before the game advances.
    for (const auto& [finger, at] : lift_) Event(finger, TouchPhase::Ended, at);
    lift_ = taps_;
    taps_.clear();
  }

  void Step() {
    LiftTaps();
    harness_.Step(1);
  }

  const nlohmann::json& script() const { return script_; }

 private:
  static constexpr int kThumb = 1;

  // Sole path from this player to the input, so the script holds the same touches in the same
  // order. Only y is flipped for the script: the thumb's 216 from the bottom is written as 504.
  void Event(int finger, TouchPhase phase, engine::Vector2 at) {
    harness_.engine().input().SubmitTouch(finger, phase, at);
    const char* key = phase == TouchPhase::Began   ? "down"
                      : phase == TouchPhase::Ended ? "up"
                                                   : "move";
    // Written for the frame the game reads it in, from the top left.
    script_.push_back(
        {{"frame", engine::Time::frameCount()}, {"touch", finger}, {key, {at.x, kH - at.y}}});
  }

  engine::testing::Harness& harness_;
  int walking_ = 0;
  bool pendingSlide_ = false;
  engine::Vector2 thumbAt_;
  int nextFinger_ = 10;
  std::vector<std::pair<int, engine::Vector2>> taps_;
  std::vector<std::pair<int, engine::Vector2>> lift_;
  // Starts as an array because a default JSON value is null, and a run without touches should
  // still dump as an empty list.
  nlohmann::json script_ = nlohmann::json::array();
};

const engine::Vector2 kJump{0.93f, 0.15f};
const engine::Vector2 kAttack{0.78f, 0.15f};
const engine::Vector2 kShield{0.93f, 0.5f};
const engine::Vector2 kInteract{0.85f, 0.666f};

// Measures distance along x only, so a key on a high ledge counts as near when the hero is below
// it. A null room searches everywhere; the result is null when nothing active matches.
engine::GameObject* Nearest(const char* tag, float x, const engine::GameObject* room) {
  engine::GameObject* best = nullptr;
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(tag)) {
    if (!go->activeInHierarchy() || (room && !go->transform()->IsChildOf(room->transform()))) {
      continue;
    }
    if (!best || std::fabs(go->transform()->position().x - x) <
                     std::fabs(best->transform()->position().x - x)) {
      best = go;
    }
  }
  return best;
}

// Unlike Nearest, this needs a room that is not null. The pointers are raw, so callers gather them
// afresh each frame instead of keeping them across a step.
std::vector<game::Monster*> LiveMonsters(engine::testing::Harness& harness,
                                         const engine::GameObject* room) {
  std::vector<game::Monster*> out;
  for (const auto& go : harness.engine().world().objects()) {
    if (go->isTemplate() || !go->activeInHierarchy() || go->IsDestroying()) continue;
    auto* m = go->GetComponent<game::Monster>();
    if (m && m->isAlive && go->transform()->IsChildOf(room->transform())) out.push_back(m);
  }
  return out;
}

// On a seed whose first room the bot, which fights by touch and not well, can clear.
class TouchPlaythroughTest : public ::testing::Test {
 protected:
  static engine::testing::HarnessOptions Seeded() {
    engine::testing::HarnessOptions options;
    options.content = game::RegisterContent;
    options.seed = 2;
    return options;
  }
  engine::testing::Harness& harness() { return harness_; }
  engine::testing::Harness harness_{Seeded()};
};

TEST_F(TouchPlaythroughTest, TouchesAloneLeaveTheTownAndClearRoomOne) {
  harness().StartScene("Dungeon-Day14");
  game::LevelCreator& lc = gametest::BuildTheTown(harness());
  game::Hero& hero = *engine::GameObject::Find("/Hero")->GetComponent<game::Hero>();
  TouchPlayer player(harness());
  // Kept for comparison only: the hero has left the town once the level creator's current
  // container is a different object.
  engine::GameObject* town = lc.currentLevelContainer.get();

  bool raisedShield = false;
  bool climbing = false;
  bool lowered = false;
  float lastX = hero.transform()->position().x;
  int stuck = 0;
  int frame = 0;
  // Town: the key, then the door and the exit on the right.
  for (; frame < 60 * 120 && lc.currentLevelContainer.get() == town; ++frame) {
    const float x = hero.transform()->position().x;
    const bool touchOn = hero.mobileInputType == game::MobileInputType::Touch;
    // Nothing else is tried until the hero reports touch input; the tap is repeated every 20
    // frames in case an early one is not taken.
    if (!touchOn) {
      if (frame % 20 == 0) player.Tap({0.3f, 0.5f});
      player.Step();
      continue;
    }
    game::MobileButtonArea& area = *hero.mobileButtonArea;
    // raisedShield records only that the first tap was sent. The second tap waits until the shield
    // reports itself raised, so lowered being set proves that the first one worked.
    if (!raisedShield && hero.CanDoStuff()) {
      player.Tap(kShield);
      raisedShield = true;
    } else if (raisedShield && !lowered && hero.shield && hero.shield->IsRaised()) {
      player.Tap(kShield);
      lowered = true;
    }
    // With no key to fetch, the target stays 100 units to the right of the hero, so it is never
    // reached and the walk goes on to the exit.
    engine::GameObject* key = hero.smallKeys == 0 ? Nearest("SmallKey", x, town) : nullptr;
    float target = key ? key->transform()->position().x : x + 100.0f;
    const float y = hero.transform()->position().y;
    // A key on a ledge: back off to one side, then run at it jumping.
    if (key && key->transform()->position().y > y + 1.0f) {
      // A hero at 10 under a key at 12 is sent towards 7 until the gap reaches 4.5. Then climbing
      // latches, which keeps the run back towards the key from being turned round again, with a
      // jump tapped every tenth frame.
      if (!climbing && std::fabs(x - target) < 4.5f) {
        target -= 5.0f;
      } else {
        climbing = true;
        if (frame % 10 == 0) player.Tap(kJump);
      }
    } else {
      climbing = false;
    }
    player.WalkTowards(x, target, 0.05f);
    if (area.interactImage && area.interactImage->gameObject()->activeSelf() && frame % 15 == 0) {
      player.Tap(kInteract);
    }
    // Counts frames in a row with less than 0.01 units of travel. Beyond 20 of them something is
    // in the way, and jumping may clear it.
    stuck = std::fabs(x - lastX) < 0.01f ? stuck + 1 : 0;
    if (stuck > 20 && frame % 10 == 0) player.Tap(kJump);
    lastX = x;
    player.Step();
  }
  ASSERT_NE(lc.currentLevelContainer.get(), town) << "the party left the town";
  EXPECT_TRUE(raisedShield && lowered);
  // Wait for room 1's reveal.
  for (int i = 0; i < 600 && lc.state != game::LevelCreatorState::Idle; ++i) player.Step();
  engine::GameObject* room1 = lc.currentLevelContainer.get();
  ASSERT_EQ(lc.GetCurrentRoomNumber(), 1);
  // Without this, a room with no monsters would skip the fight and pass as cleared.
  ASSERT_FALSE(LiveMonsters(harness(), room1).empty());

  for (frame = 0; frame < 60 * 180 && !LiveMonsters(harness(), room1).empty(); ++frame) {
    const float x = hero.transform()->position().x;
    game::Monster* target = nullptr;
    for (game::Monster* m : LiveMonsters(harness(), room1)) {
      if (!target || std::fabs(m->transform()->position().x - x) <
                         std::fabs(target->transform()->position().x - x)) {
        target = m;
      }
    }
    // The loop condition has just found a live monster and no frame has passed since, so target is
    // not null here.
    const engine::Vector3 at = target->transform()->position();
    const bool close =
        std::fabs(at.x - x) < 2.0f && std::fabs(at.y - hero.transform()->position().y) < 3.0f;
    // A monster 1.8 units away at the same height is close: the hero walks on until it is within 1
    // unit, tapping attack every eighth frame. Standing still at that range does not count as
    // stuck.
    player.WalkTowards(x, at.x, close ? 1.0f : 0.5f);
    if (close && frame % 8 == 0) player.Tap(kAttack);
    stuck = std::fabs(x - lastX) < 0.01f && !close ? stuck + 1 : 0;
    if ((stuck > 20 || at.y > hero.transform()->position().y + 2.0f) && frame % 12 == 0) {
      player.Tap(kJump);
    }
    lastX = x;
    player.Step();
  }
  EXPECT_TRUE(LiveMonsters(harness(), room1).empty()) << "room 1 is cleared";
  // The expectation above does not end the test, so the script is also written for a fight that
  // was not won.
  if (const char* out = std::getenv("ASHCRONDEL_TOUCH_SCRIPT")) {
    std::ofstream(out) << player.script().dump(1);
  }
}

}  // namespace
