/*
 * Plays whole conversations in the built home town through real key and pad presses: walking up,
 * typing, hurrying, dismissing, the gap between lines and the ending. The fixture finds one talk
 * by name and reads its current speech bubble, which is null in the gap and once the talk is over.
 * A line goes from typing to complete to dismissed, then its event or a short gap leads to the
 * next one. Timing is counted in frames, with one character typed per frame, so the order of steps
 * and taps matters throughout.
 */
#include "game/story/Conversation.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputControlType.h"
#include "engine/math/Rect.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/testing/VirtualPad.h"
#include "game/core/ElementType.h"
#include "game/core/Tags.h"
#include "game/hud/CombatLog.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/progression/Punisher.h"
#include "game/story/ExclamationMark.h"
#include "game/story/SpeechBubble.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

constexpr int kKeyE = 101;
constexpr int kKeySpace = 32;
constexpr int kKeyD = 100;
// These must match the Punisher's first two lines in the town as it is built, letter for letter,
// since the tests compare whole strings.
constexpr const char* kFirstLine = "Dying for a punishment, mortal?";
constexpr const char* kSecondLine = "Let me up the difficulty for you.";

// An event that holds the talk until the test lets it finish, as a heal waits for its heart.
class HeldEvent : public game::ConversationEvent {
  ENGINE_COMPONENT(HeldEvent)

 public:
  int runs = 0;
  engine::Ref<game::Hero> commandingHero;
  engine::Ref<game::Conversation> conversation;

  void ExecuteEvent(game::Hero* hero) override {
    ++runs;
    commandingHero = hero;
  }
  void Finish() {
    // The slot is emptied before Advance, because the talk stands still while an event is in it.
    // The conversation must be set before this is called.
    conversation->eventBeingExecuted = nullptr;
    conversation->Advance();
  }
};

// The home town's people, talked to by walking up to them and pressing E.
class TownTalkTest : public gametest::GameSceneTest {
 protected:
  // Can be called again within one test: it starts the scene afresh and replaces the stored talk,
  // so bubbles and heroes from an earlier build must not be used afterwards.
  void BuildTown(const std::string& talkName = "Conversation Punisher") {
    StartGameScene();
    BuildTheTown();
    engine::GameObject* talk = nullptr;
    for (engine::GameObject* each :
         engine::GameObject::FindGameObjectsWithTag(game::tags::kConversation)) {
      if (each->name() == talkName) talk = each;
    }
    ASSERT_NE(talk, nullptr);
    conversation_ = talk->GetComponent<game::Conversation>();
  }
  void StandAtTheSpeaker(game::Hero& hero) {
    const engine::Vector3 at = conversation_->transform()->position();
    // The spot is a little to the left of the talk and above its origin, close enough for E to
    // start it.
    hero.transform()->SetPosition({at.x - 0.8f, at.y + 0.9f, 0.0f});
    // Past the pause after arriving anywhere.
    harness().StepSeconds(0.6f);
  }
  void StartTalking() {
    StandAtTheSpeaker(*Hero1());
    harness().TapKey(kKeyE);
  }
  game::Conversation& talk() { return *conversation_; }
  game::SpeechBubble* bubble() { return conversation_->currentSpeechBubble.get(); }
  std::string shown() { return bubble() ? bubble()->shownText() : std::string("(none)"); }
  // Steps until the bubble shows `characters` characters at the moment presses are read.
  void PressAt(size_t characters, int key = kKeySpace) {
    while (bubble() && shown().size() + 1 < characters) harness().Step(1);
    // The loop stops one character short because the frame of the press types another. For 5 it
    // waits until 4 are shown, and the tap brings the fifth.
    harness().TapKey(key);
    ASSERT_EQ(shown().size(), characters);
  }
  void TypeToTheEnd() {
    // At one character a frame, 200 frames are far more than these lines need; the limit only
    // keeps a line that never completes from hanging the test.
    for (int i = 0; i < 200 && bubble() && !bubble()->IsComplete(); ++i) harness().Step(1);
  }

 private:
  game::Conversation* conversation_ = nullptr;
};

TEST_F(TownTalkTest, PressingEStartsTheTalkWithItsFirstCharacterAndHoldsTheHero) {
  BuildTown();
  // The mark has to exist before the talk begins, or its absence afterwards would prove nothing.
  talk().isImportant = true;
  talk().CheckForImportance();
  ASSERT_NE(talk().exclamationMark.get(), nullptr);

  StartTalking();
  game::Hero& hero = *Hero1();
  EXPECT_EQ(hero.currentConversation.get(), &talk());
  EXPECT_FALSE(hero.CanDoStuff());
  ASSERT_NE(bubble(), nullptr);
  EXPECT_EQ(bubble()->words, kFirstLine);
  EXPECT_EQ(shown(), "D") << "the E press itself does not hurry the line";
  // The counter already points at the line after the one on show.
  EXPECT_EQ(talk().nextSentence, 1);
  EXPECT_EQ(talk().exclamationMark.get(), nullptr) << "the mark goes when the talk starts";
  EXPECT_TRUE(bubble()->gameObject()->CompareTag(game::tags::kSpeechBubble));

  // Hidden in its first frame, then over the speaker's head.
  EXPECT_LT(bubble()->text->GetScreenRect().x, 0.0f);
  harness().Step(2);
  const engine::Rect body = bubble()->white->GetScreenRect();
  EXPECT_GT(body.x, 0.0f);
  EXPECT_GT(body.y, 0.0f);
  EXPECT_LT(body.xMax(), 1280.0f);
  EXPECT_LT(body.yMax(), 720.0f);
}

TEST_F(TownTalkTest, TheExclamationMarkBobsOverTheFirstSpeaker) {
  BuildTown();
  talk().isImportant = true;
  talk().CheckForImportance();
  EXPECT_FALSE(talk().isImportant) << "the request is used up";
  game::ExclamationMark* mark = talk().exclamationMark.get();
  ASSERT_NE(mark, nullptr);
  // Heights are measured from the first speaker's mouth, so the check does not depend on where the
  // town puts him.
  const float mouth = talk().sentences[0].talkingPoint->transform()->position().y;
  harness().Step(1);
  EXPECT_NEAR(mark->transform()->position().y - mouth, 0.2f, 0.01f);
  // Half a bob takes 1.5 s, up from 0.2 to 0.32, and the second half brings it back down, so a
  // full cycle lasts 3 s.
  harness().StepSeconds(1.5f);
  EXPECT_NEAR(mark->transform()->position().y - mouth, 0.32f, 0.01f) << "risen 0.12";
  harness().StepSeconds(1.5f);
  EXPECT_NEAR(mark->transform()->position().y - mouth, 0.2f, 0.01f) << "and back";
}

TEST_F(TownTalkTest, APressWhileTypingHurriesOnlyFromTheFifthCharacter) {
  struct Case {
    size_t shownAtPress;
    bool hurries;
  };
  // The pair 4 and 5 pins the limit. The early presses are ignored so that the press which opened
  // or advanced the talk cannot also skip the new line.
  const Case cases[] = {{2, false}, {4, false}, {5, true}, {12, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shownAtPress);
    BuildTown();
    StartTalking();
    PressAt(c.shownAtPress);
    // The press only asks for the rest of the line; it appears one frame later, when the next
    // character is due.
    harness().Step(1);
    ASSERT_NE(bubble(), nullptr) << "a press while typing never dismisses the line";
    if (c.hurries) {
      EXPECT_EQ(shown(), kFirstLine) << "the rest shows at the next typing step";
      EXPECT_FALSE(talk().IsInvoking("PlayVocalSource")) << "the remaining blips are dropped";
    } else {
      EXPECT_EQ(shown().size(), c.shownAtPress + 1) << "typing goes on at its own pace";
    }
    EXPECT_EQ(talk().nextSentence, 1);
  }
}

TEST_F(TownTalkTest, ShortLinesKeepBlippingAfterTheirTextOnlyWhenTheyHaveFewerThanFourBlips) {
  struct Case {
    int vocalPlays;
    int blipsHeard;
  };
  // "Ha!" types in three frames; the blips come every 0.095 s.
  const Case cases[] = {{6, 1}, {4, 1}, {3, 3}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vocalPlays);
    BuildTown();
    talk().sentences[0].words = "Ha!";
    talk().sentences[0].vocalPlays = c.vocalPlays;
    // Sounds from building the town are cleared, and the line is changed before the talk starts,
    // so only this line's blips are counted.
    harness().engine().audio().ClearRecords();
    StartTalking();
    // Even six blips would be over after 0.475 s, so a full second is enough to hear any that
    // should have been dropped.
    harness().StepSeconds(1.0f);
    int heard = 0;
    for (const auto& record : harness().engine().audio().records()) {
      if (record.source != "VocalSource") continue;
      ++heard;
      EXPECT_GE(record.pitch, 0.9f);
      EXPECT_LE(record.pitch, 1.1f);
    }
    EXPECT_EQ(heard, c.blipsHeard);
  }
}

TEST_F(TownTalkTest, ATypedLineIsDismissedEchoedAndTheNextFollowsAfterTheGapOrAPress) {
  BuildTown();
  StartTalking();
  TypeToTheEnd();
  harness().TapKey(kKeySpace);
  EXPECT_EQ(bubble(), nullptr) << "dismissed";
  const std::string echoed = UI()->combatLog->GetLastEntry().value_or("");
  // The entry holds the speaker's name, the end of its colour tag, two spaces and then the line,
  // so this also checks who is said to be speaking.
  EXPECT_NE(echoed.find("The Punisher</color>:  " + std::string(kFirstLine)), std::string::npos)
      << echoed;
  EXPECT_FALSE(Hero1()->CanDoStuff()) << "the gap still holds the hero";

  // Left alone, the next line comes 0.13 s after the dismissal.
  harness().StepSeconds(0.1f);
  EXPECT_EQ(bubble(), nullptr);
  harness().StepSeconds(0.05f);
  ASSERT_NE(bubble(), nullptr);
  EXPECT_EQ(bubble()->words, kSecondLine);
}

TEST_F(TownTalkTest, APressInTheGapShowsTheNextLineAtOnceAndTheLastLineEndsTheTalk) {
  BuildTown();
  StartTalking();
  TypeToTheEnd();
  harness().TapKey(kKeySpace);
  // Two frames are well inside the 0.13 s gap, so it is the press and not the timer that brings
  // the line.
  harness().Step(2);
  harness().TapKey(kKeySpace);
  ASSERT_NE(bubble(), nullptr);
  EXPECT_EQ(bubble()->words, kSecondLine);
  EXPECT_EQ(talk().nextSentence, 2);
  // The gap's own call still comes, and leaves a line that is still typing alone.
  harness().StepSeconds(0.15f);
  ASSERT_NE(bubble(), nullptr);
  EXPECT_FALSE(bubble()->IsComplete());

  TypeToTheEnd();
  harness().TapKey(kKeySpace);
  game::Hero& hero = *Hero1();
  EXPECT_EQ(bubble(), nullptr);
  EXPECT_TRUE(talk().hasBeenPlayed);
  // The counter goes back to the first line at the end, which is what lets the talk be replayed
  // below.
  EXPECT_EQ(talk().nextSentence, 0);
  EXPECT_EQ(hero.currentConversation.get(), nullptr);
  EXPECT_FALSE(talk().enabled());
  // His talk ends on his page of the menu.
  game::MassiveGui& menu = *UI()->massiveGui;
  EXPECT_TRUE(menu.IsVisible());
  EXPECT_EQ(menu.currentCategory.get(), UI()->punisher->punishmentsCat.get());

  // Once the menu is gone the hero walks again.
  menu.gameObject()->SetActive(false);
  harness().Step(1);
  EXPECT_TRUE(hero.CanDoStuff());
  const float x = hero.transform()->position().x;
  harness().KeyDown(kKeyD);
  // The hero is made to walk as well, since CanDoStuff alone would not show that his movement has
  // been released.
  harness().StepSeconds(0.3f);
  harness().KeyUp(kKeyD);
  EXPECT_GT(hero.transform()->position().x, x + 0.5f);

  // Talking again replays the same lines from the first.
  StandAtTheSpeaker(hero);
  menu.gameObject()->SetActive(false);
  harness().TapKey(kKeyE);
  ASSERT_NE(bubble(), nullptr);
  EXPECT_EQ(bubble()->words, kFirstLine);
}

TEST_F(TownTalkTest, TheChallengeKeepersThreeLinesEndOnTheChallengesPage) {
  BuildTown("Conversation ChallengeKeeper");
  StartTalking();
  for (int line = 0; line < 3; ++line) {
    ASSERT_NE(bubble(), nullptr) << line;
    TypeToTheEnd();
    harness().TapKey(kKeySpace);
    // 0.2 s is longer than the gap of 0.13 s, so the next bubble is up when the loop comes round.
    // After the third line there is none, and the talk has ended.
    harness().StepSeconds(0.2f);
  }
  EXPECT_EQ(Hero1()->currentConversation.get(), nullptr);
  EXPECT_TRUE(talk().hasBeenPlayed);
  game::MassiveGui& menu = *UI()->massiveGui;
  EXPECT_TRUE(menu.IsVisible());
  EXPECT_EQ(menu.currentCategory.get(), menu.challengesCat.get());
  const std::string echoed = UI()->combatLog->GetLastEntry().value_or("");
  EXPECT_NE(echoed.find("Samuel, Keeper of Challenges</color>:  Take your pick."),
            std::string::npos)
      << echoed;
}

TEST_F(TownTalkTest, PressesAreIgnoredWhileTheDismissedLinesEventRuns) {
  BuildTown();
  auto* event = talk().gameObject()->AddComponent<HeldEvent>();
  event->conversation = &talk();
  // The event is attached to the first line before the talk starts, and runs when that line is
  // dismissed, not when it is shown.
  talk().sentences[0].conversationEvent = event;
  StartTalking();
  TypeToTheEnd();
  harness().TapKey(kKeySpace);
  EXPECT_EQ(event->runs, 1);
  EXPECT_EQ(event->commandingHero.get(), Hero1());
  EXPECT_EQ(talk().eventBeingExecuted.get(), event);

  for (int i = 0; i < 3; ++i) {
    // The first wait already outlasts the 0.13 s gap, so both ways of moving on, the timer and the
    // press, are tried while the event holds the talk.
    harness().StepSeconds(0.2f);
    harness().TapKey(kKeySpace);
  }
  EXPECT_EQ(bubble(), nullptr) << "neither a press nor the gap moves the talk on";
  EXPECT_EQ(event->runs, 1);

  event->Finish();
  // No frame is stepped after Finish: Advance itself puts up the next line.
  ASSERT_NE(bubble(), nullptr) << "the event moves the talk on itself";
  EXPECT_EQ(bubble()->words, kSecondLine);
}

TEST_F(TownTalkTest, InCoopOnlyTheTalkingHerosPressesCountAndNobodyActs) {
  // The two-player game has to be chosen before the town is built, since the second hero comes
  // with the scene.
  KeepNewGameInfo(game::GameMode::LocalCoop, 2, 2);
  engine::testing::VirtualPad pad(harness().engine());
  BuildTown();
  game::Hero& hero2 = *HeroAt("/Hero2");
  SceneRecord().playerInputTypes[1] = game::LocalCoopSetupInputType::Xbox;
  // With his own pad assigned, the second hero's presses really arrive, so their having no effect
  // is the talk's doing.
  hero2.inputDevice = pad.device();

  StartTalking();
  EXPECT_EQ(talk().hero.get(), Hero1());
  EXPECT_FALSE(hero2.CanDoStuff()) << "the other hero waits too";
  // The line is complete, the state in which a press that counted would dismiss it at once.
  TypeToTheEnd();
  for (int i = 0; i < 3; ++i) {
    pad.Press(engine::InputControlType::Action1);
    harness().Step(1);
    pad.Release(engine::InputControlType::Action1);
    harness().Step(1);
  }
  ASSERT_NE(bubble(), nullptr) << "the other hero's presses do nothing";
  EXPECT_EQ(bubble()->words, kFirstLine);

  harness().TapKey(kKeySpace);
  EXPECT_EQ(bubble(), nullptr) << "the talker's press dismisses the line";
}

TEST_F(TownTalkTest, WhenEveryHeroDiesMidLineTheTalkStopsWithoutItsEnding) {
  BuildTown();
  StartTalking();
  // A few frames leave the line half typed, so death interrupts it in the middle.
  harness().Step(3);
  game::Hero& hero = *Hero1();
  // The loop does not rely on one blow being enough: it repeats a full bar's worth of damage until
  // the health is gone, at most 20 times.
  for (int i = 0; i < 20 && hero.health > 0; ++i) {
    hero.DealDamage(hero.maxHealth, game::ElementType::Physical);
  }
  harness().Step(1);
  ASSERT_FALSE(hero.isAlive);
  EXPECT_EQ(bubble(), nullptr);
  // A talk cut short by death still counts as played and starts over from its first line; only the
  // ending and the echo are left out.
  EXPECT_TRUE(talk().hasBeenPlayed);
  EXPECT_EQ(talk().nextSentence, 0);
  EXPECT_EQ(hero.currentConversation.get(), nullptr);
  EXPECT_FALSE(UI()->massiveGui->IsVisible()) << "no menu page opens";
  EXPECT_EQ(UI()->combatLog->GetLastEntry().value_or("").find(kFirstLine), std::string::npos)
      << "a half-typed line is not echoed";
}

}  // namespace
