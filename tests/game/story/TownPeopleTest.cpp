// The home town's people, met as a player meets them: walk up, press E, read the bubbles to the
// end. And the story rooms of a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Resources.h"
#include "engine/storage/PersistentFiles.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/FileLoader.h"
#include "game/core/text/LanguageManager.h"
#include "game/devtools/VersionChecker.h"
#include "game/dungeon/HomeTownManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorPassage.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/dungeon/LevelCreatorRoomSequence.h"
#include "game/dungeon/LockedBlockTrigger.h"
#include "game/dungeon/PassageFadeToBlack.h"
#include "game/hud/MyUI.h"
#include "game/items/FlagBanner.h"
#include "game/items/Inventory.h"
#include "game/progression/PixelKittenBasket.h"
#include "game/progression/SavedLocalAchievements.h"
#include "game/progression/SoulGroup.h"
#include "game/story/CatLady.h"
#include "game/story/Conversation.h"
#include "game/story/ExclamationMark.h"
#include "game/story/GiveLaxativeToHero.h"
#include "game/story/HealHero.h"
#include "game/story/OldMan1.h"
#include "game/story/QuestGiver.h"
#include "game/story/QuestGiverApparition.h"
#include "game/story/RhinoCat.h"
#include "game/story/SpeechBubble.h"
#include "game/story/Vuvozized.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

// Plays the town's talks through real key presses and checks the words the bubbles show, then does
// the same kind of check on the lines the characters prepare from story state. Tests that need a
// whole talk find it by object name, hand it to a helper that walks the hero up and steps frames
// until he is free, and compare the returned lines. Tests about which lines get chosen set flags,
// basket, room kind or versions directly, ask the character to prepare, and read its sentences
// without playing them. The last part follows a run through its exits, both for the flag errand
// and for the forty-room draw.
constexpr int kKeyE = 101;
constexpr int kKeySpace = 32;
// Width of one town cell in world units. The table of people gives positions in cells, so the
// guard at cell 5 is expected at x = 15.
constexpr float kCell = 3.0f;

std::string Text(const char* id) {
  return game::LanguageManager::GetString(id);
}

// Moves the transform and the physics body together and stops the body, so that neither a stale
// body position nor leftover speed carries the hero away from the spot. The 0.6 seconds that
// follow are game time, so anything near the new spot already has a chance to react before this
// returns.
void PutHeroAt(engine::testing::Harness& harness, const engine::Vector3& at) {
  game::Hero* hero = game::Hero::GetHero();
  hero->transform()->SetPosition(at);
  if (hero->thisRigidbody2D) {
    hero->thisRigidbody2D->SetPosition({at.x, at.y});
    hero->thisRigidbody2D->SetVelocity({0.0f, 0.0f});
  }
  // Past the pause after arriving anywhere.
  harness.StepSeconds(0.6f);
}

class TownPeopleTest : public gametest::GameSceneTest {
 protected:
  void SetUp() override {
    StartGameScene();
    BuildTheTown();
  }

  // Matches on the object's name among the objects tagged as conversations, and skips inactive
  // ones, so a character who is switched off counts as absent. The answer is null when nobody
  // matches.
  static game::Conversation* TalkNamed(const std::string& name) {
    for (engine::GameObject* each :
         engine::GameObject::FindGameObjectsWithTag(game::tags::kConversation)) {
      if (each->name() == name && each->activeInHierarchy()) {
        return each->GetComponent<game::Conversation>();
      }
    }
    return nullptr;
  }

  void StandAt(const engine::Vector3& at) { PutHeroAt(harness(), at); }

  // Presses E in the talk area and moves every line on once it is typed; answers the lines as
  // the bubbles showed them, and leaves the hero free.
  std::vector<std::string> TalkThrough(game::Conversation& talk) {
    // The spot is relative to the talk object, not to the character: slightly left of it and 0.9
    // above it.
    const engine::Vector3 at = talk.transform()->position();
    StandAt({at.x - 0.4f, at.y + 0.9f, 0.0f});
    harness().TapKey(kKeyE);
    std::vector<std::string> lines;
    game::Hero* hero = Hero1();
    // The limit only keeps a stuck talk from hanging the run. Reaching it raises no failure here:
    // the lines gathered so far are returned, and it is the caller's comparison that notices
    // something missing.
    for (int frame = 0; frame < 6000; ++frame) {
      harness().Step(1);
      game::SpeechBubble* bubble = talk.currentSpeechBubble.get();
      // A line is recorded on the first frame its bubble is seen, before typing ends, so this
      // relies on words holding the full line from the start; a string that grew would add an
      // entry each time. Comparing with the last entry keeps one entry per bubble over many
      // frames, but it also means the same line twice in a row is recorded once.
      if (bubble && (lines.empty() || lines.back() != bubble->words)) {
        lines.push_back(bubble->words);
      }
      // Waits for the typing to finish and for any event attached to the line, such as the heal,
      // to be over before pressing on.
      if (bubble && bubble->IsComplete() && !talk.eventBeingExecuted) harness().TapKey(kKeySpace);
      // All three must hold: the talk is disabled, the hero has let go of it, and no bubble is
      // left. If the E press started nothing, they can already hold on the first pass, and the
      // result is then an empty list.
      if (!talk.enabled() && !hero->currentConversation && !bubble) break;
    }
    return lines;
  }
};

// One expected talk. The lines are text ids in the order they are shown, looked up through the
// language manager before comparing, so the test does not depend on the wording.
struct Person {
  const char* talk;
  // Where the character stands, in cells from the town's anchor cell (0, 0).
  float cellX;
  std::vector<const char*> lines;
};

TEST_F(TownPeopleTest, EveryoneStandsInTheTownAndTalksToTheEndLeavingTheHeroFree) {
  const Person people[] = {
      {"Conversation QuestGiver",
       1.0f,
       {"Ashcrondel_GreetingsHero", "Ashcrondel_IAmLadyAshcrondel",
        "Ashcrondel_IHaveCreatedANewDungeon", "Ashcrondel_VentureOut",
        "Ashcrondel_IfYouEverNeedAHeal"}},
      {"Conversation OldMan1",
       2.0f,
       {"Zuvive_LegendSaysTheseDemonsStillThirst", "Zuvive_IfAClusterOfSoulsStartsFollowingYou",
        "Zuvive_TryTouchingADemon"}},
      {"Conversation RhinoCat", -2.0f, {"Cutscene_MrBigguns_Meow"}},
      {"Conversation CatLady",
       2.0f,
       {"Dozevezer_LifeGettingYouDown", "Dozevezer_DyingTooOften",
        "Dozevezer_SacrificeAKittenForPlus10MaxHealth", "Dozevezer_TheMoreYouKillTheEasier",
        "Dozevezer_NoOneWillJudgeYouUpHere", "Dozevezer_HoweverEachSacrificeWillDamnYou",
        "Dozevezer_KeepThisInMind", "Dozevezer_ForTheGreatestRewardThough"}},
      {"Conversation Guard",
       5.0f,
       {"Guard_ItsDangerousOutThere", "Guard_IHopeYouKnowHowToUseYourShield", "Guard_AndRemember"}},
  };
  for (const Person& person : people) {
    SCOPED_TRACE(person.talk);
    game::Conversation* talk = TalkNamed(person.talk);
    ASSERT_NE(talk, nullptr) << "the town has this character";
    // The position checked is that of the talk's parent, the character itself, because the talk
    // object may sit at an offset from it.
    EXPECT_NEAR(talk->transform()->parent()->position().x, person.cellX * kCell, 0.01f);
    std::vector<std::string> expected;
    for (const char* id : person.lines) expected.push_back(Text(id));
    // Compares whole lists, so an extra, missing or reordered line fails just as a wrong one does.
    EXPECT_EQ(TalkThrough(*talk), expected);
    EXPECT_EQ(Hero1()->currentConversation.get(), nullptr) << "the talk lets the hero go";
    EXPECT_FALSE(talk->enabled());
  }
  // The wizard's small talk is the game's own English.
  game::Conversation* wizard = TalkNamed("Conversation Wizard");
  // He stays out of the table because his lines are compared as literal text, while the table
  // holds ids to look up.
  ASSERT_NE(wizard, nullptr);
  EXPECT_EQ(TalkThrough(*wizard),
            (std::vector<std::string>{"Do you have a gamepad?", "If so, I can help you set it up.",
                                      "Choose a gamepad type and let's get started!"}));
  // Only the lady asked for the mark, and her introduction took it away.
  EXPECT_FALSE(TalkNamed("Conversation QuestGiver")->exclamationMark);
}

TEST_F(TownPeopleTest, TheLadyShowsHerMarkAtFirstAndHealsAHurtHeroWithTheSuperHeart) {
  game::Conversation* talk = TalkNamed("Conversation QuestGiver");
  ASSERT_NE(talk, nullptr);
  EXPECT_TRUE(talk->exclamationMark) << "a fresh game's first town marks her";
  // This talk has to be used up first: her opening lines come before the ones that depend on
  // health, and the two talks below expect those later lines.
  TalkThrough(*talk);  // her introduction
  game::Hero* hero = Hero1();
  // Set to exactly 1 because the achievement checked below is the one for being healed from that
  // value.
  hero->health = 1;
  EXPECT_EQ(TalkThrough(*talk), (std::vector<std::string>{Text("Ashcrondel_YouLookInjured"),
                                                          Text("Ashcrondel_LetMeHealYourWounds")}));
  EXPECT_EQ(hero->health, hero->maxHealth) << "the super heart healed him";
  // The achievements are read back through the file loader, so writes still pending must land
  // first or the new one could be missed.
  engine::Files::FinishPendingWrites();
  const auto earned = game::FileLoader::GetSavedLocalAchievements().earnedAchievements;
  bool healPlease = false;
  for (const auto& each : earned) healPlease |= each.title == "Heal Please";
  EXPECT_TRUE(healPlease) << "healed from 1 health";
  // Unhurt, she only asks how it goes.
  EXPECT_EQ(TalkThrough(*talk),
            (std::vector<std::string>{Text("Ashcrondel_HowGoesTheDungeoneering"),
                                      Text("Ashcrondel_LetMeKnowIfYouNeedAHeal")}));
}

// One state of the errand and what he should say in it. The last field covers two things at once:
// whether the mark shows and whether the last line hands the elixir over.
struct OldManCase {
  const char* name;
  bool needsLaxative;
  bool handedOver;
  const char* firstLine;
  size_t lines;
  bool important;
};

TEST_F(TownPeopleTest, TheOldMansLinesFollowTheElixirErrand) {
  const OldManCase cases[] = {
      {"lore", false, false, "Zuvive_LegendSaysTheseDemonsStillThirst", 3, false},
      {"request", true, false, "Zuvive_MrBiggunsNeedsALaxative", 5, true},
      {"reminder", true, true, "Zuvive_HaveYouGivenMyElixirToMrBiggunsYet", 2, false},
  };
  // The talk is a child of the character, so the lookup goes up one level to reach the component
  // that prepares the lines.
  game::OldMan1* man = TalkNamed("Conversation OldMan1")
                           ->transform()
                           ->parent()
                           ->gameObject()
                           ->GetComponent<game::OldMan1>();
  game::HomeTownManager& story = *UI()->homeTownManager;
  for (const OldManCase& c : cases) {
    SCOPED_TRACE(c.name);
    story.biggunsNeedsLaxative = c.needsLaxative;
    story.heroHasLaxativeForBigguns = c.handedOver;
    // The same man is prepared three times in a row, so each call has to replace the earlier
    // sentences. If it appended, the counts would run 3, 8, 10 instead of 3, 5, 2.
    man->PrepareConversation(false);
    const game::Conversation& talk = *man->conversation;
    // An assertion rather than an expectation, since the checks below index the first sentence and
    // take the last one.
    ASSERT_EQ(talk.sentences.size(), c.lines);
    EXPECT_EQ(talk.sentences[0].words, Text(c.firstLine));
    EXPECT_EQ(static_cast<bool>(talk.exclamationMark), c.important);
    // Comparing the component found with the event pointer itself shows that the event is the
    // hand-over, not merely that its object also carries one. A last line without an event stops
    // at the first operand and counts as no hand-over.
    const bool handsOver =
        talk.sentences.back().conversationEvent &&
        talk.sentences.back().conversationEvent->GetComponent<game::GiveLaxativeToHero>() ==
            talk.sentences.back().conversationEvent.get();
    EXPECT_EQ(handsOver, c.important) << "only the request's last line hands the elixir over";
  }
}

// The two counts say how many kittens are kept from the front of each row, with 4 and 5 being the
// fullest case. The lines are only the opening ones she must say.
struct KittenCase {
  const char* name;
  bool ladyCaged;
  size_t topRowLeft;
  size_t bottomRowLeft;
  std::vector<const char*> lines;
};

TEST_F(TownPeopleTest, TheKittenLadysLinesFollowTheBasketAndTheLadysAbsence) {
  const KittenCase cases[] = {
      {"nobody sacrificed", false, 4, 5, {"Dozevezer_LifeGettingYouDown"}},
      {"one sacrificed", false, 3, 5, {"Dozevezer_ThatFeelsBetterDoesntIt"}},
      {"lady away",
       true,
       0,
       5,
       {"Dozevezer_AwwIsLadyAshcrondelNotHere", "Dozevezer_YouCouldAlwaysSacrificeAKittenInstead"}},
      {"lady away, basket empty",
       true,
       0,
       0,
       {"Dozevezer_AwwIsLadyAshcrondelNotHere", "Dozevezer_AndTheresNoMoreKittensToSacrifice",
        "Dozevezer_SuchAPity"}},
  };
  game::Conversation* talk = TalkNamed("Conversation CatLady");
  ASSERT_NE(talk, nullptr);
  auto* lady = talk->transform()->parent()->gameObject()->GetComponent<game::CatLady>();
  ASSERT_NE(lady->basket.get(), nullptr) << "she keeps the town's basket";
  game::PixelKittenBasket& basket = *lady->basket;
  // Copies of the full rows, taken before the first case cuts them. Each case refills from these,
  // so the last case's empty basket or any other order of cases cannot affect the next one.
  const auto top = basket.topRowKittens;
  const auto bottom = basket.bottomRowKittens;
  for (const KittenCase& c : cases) {
    SCOPED_TRACE(c.name);
    UI()->homeTownManager->ladyAIsCaged = c.ladyCaged;
    // Takes the first kittens of the saved row: with 3 left, the first three are kept and the rest
    // dropped. The count must not exceed the saved row's size, or the end iterator would run past
    // it.
    basket.topRowKittens.assign(top.begin(), top.begin() + static_cast<long>(c.topRowLeft));
    basket.bottomRowKittens.assign(bottom.begin(),
                                   bottom.begin() + static_cast<long>(c.bottomRowLeft));
    lady->PrepConvo();
    // Only a lower bound, because she may go on after the listed lines; in the first case just her
    // greeting is compared, though the full talk is longer.
    ASSERT_GE(talk->sentences.size(), c.lines.size());
    for (size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(talk->sentences[i].words, Text(c.lines[i])) << "line " << i;
    }
    EXPECT_FALSE(talk->exclamationMark) << "her lines are never important";
  }
}

TEST_F(TownPeopleTest, SoulsBroughtToTheDoorOpenItTheOldManCallsOutAndReturningClosesIt) {
  game::OldMan1* man = TalkNamed("Conversation OldMan1")
                           ->transform()
                           ->parent()
                           ->gameObject()
                           ->GetComponent<game::OldMan1>();
  ASSERT_NE(man->door.get(), nullptr);
  // The unlock trigger sits on a child, and it is the parent that rises, so the height is measured
  // there.
  engine::Transform* door = man->door->transform()->parent();
  const float closedY = door->position().y;
  game::Hero* hero = Hero1();
  // Walking past the door with no souls leaves it shut.
  StandAt({door->position().x, door->position().y - 3.0f, 0.0f});
  // The same wait as the one after the souls arrive, so a door that opened without them would have
  // had the time to show it.
  harness().StepSeconds(2.5f);
  EXPECT_FLOAT_EQ(door->position().y, closedY);

  // The souls are created with the hero six units to the side, so they come to the door with him
  // instead of appearing at it.
  StandAt({door->position().x - 6.0f, door->position().y - 3.0f, 0.0f});
  engine::GameObject* groupObject =
      engine::Instantiate(engine::Resources::Load("Prefabs/SoulGroup"),
                          hero->transform()->position(), engine::Quaternion::identity());
  auto* group = groupObject->GetComponent<game::SoulGroup>();
  group->Init(hero);
  // The group is entered in the hero's list by hand here, after it has been tied to him; the size
  // check further down counts on this single entry.
  hero->soulGroups.emplace_back(group);
  StandAt({door->position().x, door->position().y - 3.0f, 0.0f});
  harness().StepSeconds(2.5f);
  EXPECT_NEAR(door->position().y, closedY + game::LockedBlockTrigger::kOpenRise, 0.01f)
      << "the door has risen";
  EXPECT_FALSE(man->keyholeSoul->activeSelf()) << "the keyhole soul burst";
  // Must stop the test on failure, as the next line reads through the bubble.
  ASSERT_TRUE(man->conversation->currentSpeechBubble);
  EXPECT_EQ(man->conversation->currentSpeechBubble->words, "Well done, hero!  Drink up, drink up!");
  EXPECT_EQ(hero->soulGroups.size(), 1u) << "the souls stay with the hero for the statue";
  // Presses do not dismiss his call.
  harness().TapKey(kKeySpace);
  harness().StepSeconds(1.0f);
  EXPECT_TRUE(man->conversation->currentSpeechBubble);

  // Leaving the town switches it off; coming back switches him on again with the door shut.
  man->gameObject()->SetActive(false);
  EXPECT_FALSE(man->conversation->currentSpeechBubble) << "his call ends when he is switched off";
  // No frame is stepped between switching him and the checks, so the reset of door, keyhole soul
  // and lock has to happen during the activation itself, not in a later update.
  man->gameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(door->position().y, closedY);
  EXPECT_TRUE(man->keyholeSoul->activeSelf());
  EXPECT_FALSE(man->door->isUnlocked);
}

TEST_F(TownPeopleTest, TheCatTiltsHisHeadWhileTalkedToAndStraightensAfter) {
  game::Conversation* talk = TalkNamed("Conversation RhinoCat");
  ASSERT_NE(talk, nullptr);
  auto* cat = talk->transform()->parent()->gameObject()->GetComponent<game::RhinoCat>();
  const engine::Vector3 at = talk->transform()->position();
  StandAt({at.x - 0.4f, at.y + 0.9f, 0.0f});
  // The talk is opened by hand because the helper returns only once it is over, when the tilt can
  // no longer be seen.
  harness().TapKey(kKeyE);
  harness().Step(2);
  EXPECT_NEAR(cat->head->transform()->localEulerAngles().z, game::RhinoCat::kHeadTiltDegrees,
              0.01f);
  // The talk is already open here; the helper sets the hero on the same spot again and carries it
  // on to its end.
  TalkThrough(*talk);
  harness().Step(2);
  EXPECT_NEAR(cat->head->transform()->localEulerAngles().z, 0.0f, 0.01f);
}

// A room kind and the acceptable openings. Any one of them passes, so the test does not depend on
// which set of lines is picked.
struct GhostCase {
  game::LevelCreatorRoomPrefab kind;
  // The first line of each of the room's sets.
  std::vector<std::string> firstLines;
};

TEST_F(TownPeopleTest, TheGhostSpeaksOfHerRoomHealsOnHerLastLineAndFloatsAway) {
  const GhostCase cases[] = {
      {game::LevelCreatorRoomPrefab::CTF, {Text("Apparition_CTF_A_1"), Text("Apparition_CTF_B_1")}},
      {game::LevelCreatorRoomPrefab::Vials,
       {Text("Apparition_Vials_A_1"), Text("Apparition_Vials_B_1"), Text("Apparition_Vials_C_1")}},
      {game::LevelCreatorRoomPrefab::TimeFlux,
       {Text("Apparition_TimeFlux_A_1"), Text("Apparition_TimeFlux_B_1")}},
      {game::LevelCreatorRoomPrefab::AttackOfTheZaeries,
       {"Are you seriously standing still in this room?", "Why aren't you jumping?",
        "The floor isn't quite lava, but it's close enough."}},
  };
  game::LevelCreator& lc = *game::LevelCreator::GetLevelCreator();
  game::LevelCreatorRoom& room = *lc.CurrentRoom();
  game::Hero* hero = Hero1();
  game::QuestGiverApparition* ghost = nullptr;
  for (const GhostCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    if (ghost) {
      engine::Object::Destroy(ghost->gameObject());
      harness().Step(1);
    }
    // The town's own room is made to pose as each kind in turn. This has to come before the ghost
    // is set up, since her lines are expected to match the room she finds.
    room.prefab = c.kind;
    engine::GameObject* made =
        engine::Instantiate(engine::Resources::Load("Prefabs/People/QuestGiverApparition"),
                            // On the town's middle block, clear of the pad, the key and the lady.
                            engine::Vector3(-1.8f, 2.0f, 0.0f), engine::Quaternion::identity(),
                            lc.currentLevelContainer->transform());
    ghost = made->GetComponent<game::QuestGiverApparition>();
    ghost->Init(hero);
    const auto& lines = ghost->conversation->sentences;
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(std::find(c.firstLines.begin(), c.firstLines.end(), lines[0].words),
              c.firstLines.end())
        << lines[0].words;
    ASSERT_TRUE(lines.back().conversationEvent);
    EXPECT_TRUE(lines.back().conversationEvent->GetComponent<game::HealHero>());
    // A negative x scale mirrors the sprite, which is how her facing is read.
    EXPECT_LT(made->transform()->localScale().x, 0.0f) << "she faces the hero on her left";
  }
  // Gives the town its real kind back before the talk is played. The last ghost keeps the lines
  // she has already prepared.
  room.prefab = game::LevelCreatorRoomPrefab::Encampment;
  // The last one is talked to: her heal lets her go.
  harness().StepSeconds(1.0f);
  // Half health leaves something to heal, so reaching the maximum below proves that the event on
  // her last line ran.
  hero->health = hero->maxHealth / 2;
  EXPECT_FALSE(TalkThrough(*ghost->conversation).empty());
  EXPECT_TRUE(ghost->hasBeenTalkedTo);
  EXPECT_EQ(hero->health, hero->maxHealth);
  // A negative gravity scale turns gravity upward for this body, so the sign alone shows that she
  // has been released to rise.
  EXPECT_LT(ghost->GetComponent<engine::Rigidbody2D>()->gravityScale(), 0.0f) << "she floats up";
}

// A pair of versions and the news expected from it. A latest version of -1 is the case with no
// news, which leaves a single line, while equal versions give three and a newer one gives four
// with the mark.
struct NewsCase {
  const char* name;
  int thisVersion;
  int latestVersion;
  size_t lines;
  bool important;
};

TEST_F(TownPeopleTest, VuvozizedBringsTheVersionNews) {
  const NewsCase cases[] = {
      {"no news", 303, -1, 1, false},
      {"up to date", 303, 303, 3, false},
      {"outdated", 303, 305, 4, true},
  };
  game::LevelCreator& lc = *game::LevelCreator::GetLevelCreator();
  ASSERT_TRUE(lc.versionChecker);
  engine::GameObject* made = engine::Instantiate(
      engine::Resources::Load("Prefabs/People/Vuvozized"), Hero1()->transform()->position(),
      engine::Quaternion::identity(), lc.currentLevelContainer->transform());
  auto* vuvozized = made->GetComponent<game::Vuvozized>();
  for (const NewsCase& c : cases) {
    SCOPED_TRACE(c.name);
    lc.versionChecker->thisVersion = c.thisVersion;
    lc.versionChecker->latestVersion = c.latestVersion;
    // One character serves all three cases, so preparing again must replace the lines: 1, 3, 4 are
    // expected, where appending would give 1, 4, 8.
    vuvozized->PrepareConversation();
    const auto& lines = vuvozized->conversation->sentences;
    ASSERT_EQ(lines.size(), c.lines);
    EXPECT_EQ(static_cast<bool>(vuvozized->conversation->exclamationMark), c.important);
    if (c.important) {
      // The third line must name both the running and the latest version. It is reached only in
      // the outdated case, where the size check has already made sure of four lines.
      EXPECT_NE(lines[2].words.find("303"), std::string::npos) << lines[2].words;
      EXPECT_NE(lines[2].words.find("305"), std::string::npos) << lines[2].words;
    }
  }
}

// Forty rooms a run, on three seeds: every hand-made sequence of the pool at most once, and
// every room of a drawn sequence met in its order.
class RunSequencesTest : public gametest::GameSceneTest,
                         public ::testing::WithParamInterface<uint32_t> {};

TEST_F(TownPeopleTest, TheFlagBroughtBackToTheLadyPaysItsSouls) {
  game::LevelCreator& lc = *game::LevelCreator::GetLevelCreator();
  // The town's exit leads into the flag room.
  engine::GameObject* exit = gametest::ExitOfCurrentRoom(lc, true);
  ASSERT_NE(exit, nullptr);
  // Points the existing exit at the flag room instead of waiting for it to be drawn, so the errand
  // does not depend on chance. It must be done before the exit is taken.
  exit->GetComponent<game::PassageFadeToBlack>()->passage->nextRoom =
      UI()->prefabMaster->ctfRoom()->GetComponent<game::LevelCreatorRoom>();
  ASSERT_TRUE(gametest::TakeExit(harness(), lc, true));
  ASSERT_EQ(lc.CurrentRoom()->prefab, game::LevelCreatorRoomPrefab::CTF);
  engine::GameObject* flag = engine::GameObject::FindWithTag(game::tags::kFlagBanner);
  ASSERT_NE(flag, nullptr) << "the flag room holds the flag";
  game::Hero* hero = Hero1();
  auto* banner = flag->GetComponentInParent<game::FlagBanner>();
  ASSERT_NE(banner, nullptr);
  banner->PickUp(*hero);
  harness().Step(2);
  ASSERT_TRUE(hero->inventory->equippedItem);
  ASSERT_TRUE(hero->inventory->equippedItem->GetComponent<game::FlagBanner>());
  // The same helper with false goes back the way the hero came, which must bring him to the town
  // with the flag still in hand.
  ASSERT_TRUE(gametest::TakeExit(harness(), lc, false));
  ASSERT_EQ(lc.CurrentRoom()->prefab, game::LevelCreatorRoomPrefab::Encampment);

  game::Conversation* talk = TalkNamed("Conversation QuestGiver");
  ASSERT_NE(talk, nullptr);
  const std::vector<std::string> lines = TalkThrough(*talk);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], Text("Ashcrondel_YouveRetrievedMyCursedFlag"));
  const std::string reward = Text("Ashcrondel_InReturnXSouls");
  // Keeps the part of the text before the number's placeholder, so the amount can be found
  // whatever the wording is.
  const std::string prefix = reward.substr(0, reward.find("%NUMBER%"));
  // Searching backwards from position 0 can match only at the very start, so this is a test that
  // the line begins with the prefix. It also guards the substring on the next line.
  ASSERT_EQ(lines[1].rfind(prefix, 0), 0u) << lines[1];
  // Parsing starts right after the prefix and stops at the first character that is not a digit, so
  // a remainder of "25 souls" gives 25. A remainder with no number at its start would throw.
  const int paid = std::stoi(lines[1].substr(prefix.size()));
  EXPECT_GE(paid, game::QuestGiver::kMinFlagSouls);
  EXPECT_LE(paid, game::QuestGiver::kMaxFlagSouls);
  EXPECT_EQ(hero->flagsTurnedIn, 1) << "the reward was paid";
  // Passes both with empty hands and with some other item equipped; only still holding a flag
  // fails.
  EXPECT_FALSE(hero->inventory->equippedItem &&
               hero->inventory->equippedItem->GetComponent<game::FlagBanner>())
      << "she keeps her flag";
}

// Builds the town in its own body rather than in a shared SetUp, because the seed has to be in
// place before anything is drawn from the random stream.
TEST_P(RunSequencesTest, FortyRoomsMeetEachSequenceAtMostOnceAndTheJailedMerchant) {
  // The seed goes into the game's stream before the scene is built.
  engine::Random::InitState(GetParam());
  StartGameScene();
  game::LevelCreator& lc = BuildTheTown();
  std::set<std::string> pool;
  // Names are gathered before the first exit is taken, since the pool is used up along the way and
  // is expected to be empty at the end.
  for (const auto& sequence : lc.roomSequences) pool.insert(sequence->gameObject()->name());
  for (const char* name : {"CTFRoomSequence", "VialsRoomSequence", "TreasureShopRoomSequence",
                           "KidnappingRoomSequence"}) {
    EXPECT_TRUE(pool.count(name)) << name << " is in the pool";
  }
  Hero1()->coins = 1000;
  std::map<game::LevelCreatorRoomPrefab, int> met;
  std::vector<game::LevelCreatorRoomPrefab> order;
  int jails = 0;
  for (int room = 1; room <= 40; ++room) {
    ASSERT_TRUE(gametest::TakeExit(harness(), lc, true)) << "room " << room;
    const game::LevelCreatorRoomPrefab kind = lc.CurrentRoom()->prefab;
    met[kind] += 1;
    order.push_back(kind);
    if (engine::Transform* jail =
            lc.currentLevelContainer->transform()->Find("JailedMerchantDoor")) {
      // Every jail is counted, but only the first one is opened, so the key is handed out and
      // checked once per run.
      if (jails++ == 0) {
        // A small key opens the jail, as the one a monster of the room carries.
        auto* lock = jail->gameObject()->GetComponentInChildren<game::LockedBlockTrigger>();
        ASSERT_NE(lock, nullptr);
        Hero1()->smallKeys = 1;
        // Inside the door's reach in the air, as after a jump to the ledge; a hero knocked
        // about by the room's pinwheel presses again.
        const engine::Vector3 at = jail->position();
        // Each try puts the hero back at the door, restores his health and presses again, up to 30
        // times. The loop ends as soon as the lock opens, so no press follows the one that worked.
        for (int press = 0; press < 30 && !lock->isUnlocked; ++press) {
          Hero1()->transform()->SetPosition({at.x - 1.7f, at.y, 0.0f});
          Hero1()->thisRigidbody2D->SetPosition({at.x - 1.7f, at.y});
          Hero1()->health = Hero1()->maxHealth;
          harness().Step(1);
          harness().TapKey(kKeyE);
        }
        harness().StepSeconds(2.5f);
        EXPECT_TRUE(lock->isUnlocked) << "room " << room;
        EXPECT_EQ(Hero1()->smallKeys, 0);
      }
    }
    if (kind == game::LevelCreatorRoomPrefab::CTF) {
      EXPECT_TRUE(engine::GameObject::FindWithTag(game::tags::kFlagBanner)) << "room " << room;
    }
    // Healing in every room keeps damage from adding up over forty rooms and ending the run early.
    Hero1()->health = Hero1()->maxHealth;
  }
  // The run's rooms by kind number, for the record of the test run.
  std::string kinds;
  for (game::LevelCreatorRoomPrefab kind : order)
    kinds += std::to_string(static_cast<int>(kind)) + " ";
  RecordProperty("roomKinds", kinds);
  RecordProperty("jails", jails);
  for (auto [kind, count] : met) {
    // Forest is the one kind allowed to repeat, as it is left out of the once-only rule. Any other
    // kind met twice fails here.
    if (kind == game::LevelCreatorRoomPrefab::Forest) continue;
    EXPECT_EQ(count, 1) << "kind " << static_cast<int>(kind);
  }
  // Every sequence of the pool was drawn once: the pool is empty, and each special kind met.
  EXPECT_TRUE(lc.roomSequences.empty());
  for (auto kind :
       {game::LevelCreatorRoomPrefab::CTF, game::LevelCreatorRoomPrefab::Vials,
        game::LevelCreatorRoomPrefab::TreasureShop, game::LevelCreatorRoomPrefab::KidnappingRoom,
        game::LevelCreatorRoomPrefab::KidnappingBoss}) {
    // Indexing the map creates a missing kind with a count of 0, so a room that was never met
    // shows up as 0 against 1. The loop above could not notice it, as it visits only kinds that
    // were met.
    EXPECT_EQ(met[kind], 1) << "kind " << static_cast<int>(kind);
  }
  // The two rooms of the kidnapping come one after the other.
  for (size_t i = 0; i + 1 < order.size(); ++i) {
    // The loop stops one short of the end so that the next room exists. Since both kinds are
    // required exactly once above, this single pairing settles their order.
    if (order[i] == game::LevelCreatorRoomPrefab::KidnappingRoom) {
      EXPECT_EQ(order[i + 1], game::LevelCreatorRoomPrefab::KidnappingBoss);
    }
  }
  EXPECT_GT(jails, 0) << "a rich party meets a jailed merchant in forty rooms";
}

// Each seed becomes a test of its own with its own scene, so a failure names the draw that caused
// it and the run can be repeated.
INSTANTIATE_TEST_SUITE_P(Seeds, RunSequencesTest, ::testing::Values(1u, 7u, 42u));

}  // namespace
