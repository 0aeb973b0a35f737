/*
 * Checks how a Punisher turns stored choices into the rules of a run, and how the menu changes and
 * shows them. A choice is kept as an integer in PlayerPrefs; after Init the queries of
 * finalPunishments answer by it, and TogglePunishment on a menu row writes it back and saves. The
 * table kQueries ties together the type, key and query of one punishment, so that a test can run
 * through them all. A new Punisher has to be given a hero through Init before his rows and queries
 * can be relied on.
 */
#include "game/progression/Punisher.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefsStore.h"
#include "game/core/PrefabMaster.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/MyUI.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/progression/Punishments.h"
#include "game/story/Conversation.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using game::Punisher;
using game::Punishments;
using game::PunishmentType;

// The query is a pointer to a member function, so one loop can ask a different question for each
// row. Calls need the extra parentheses, as in (record.*query)(), because a call binds tighter
// than .* does.
struct QueryCase {
  PunishmentType type;
  const char* prefKey;
  bool (Punishments::*query)() const;
};

// Has one row for each of the 17 entries expected in Punisher::punishments. The order of rows here
// is free, since lookups go by type - 1. A new punishment needs a row here and a higher number in
// the size checks.
const QueryCase kQueries[] = {
    {PunishmentType::EnemiesAttackTwiceAsFast, "punishment_enemiesAttackTwiceAsFast",
     &Punishments::EnemiesAttackTwiceAsFast},
    {PunishmentType::EnemiesDealDoubleDamage, "punishment_enemiesDealDoubleDamage",
     &Punishments::EnemiesDealDoubleDamage},
    {PunishmentType::HealthRegenIsNulled, "punishment_healthRegenIsNulled",
     &Punishments::HealthRegenIsNulled},
    {PunishmentType::ItemRaritiesForcedToBasic, "punishment_itemRaritiesForcedToBasic",
     &Punishments::ItemRaritiesForcedToBasic},
    {PunishmentType::NoAntiStunPotions, "punishment_noAntiStunPotions",
     &Punishments::NoAntiStunPotions},
    {PunishmentType::NoHealingPotions, "punishment_noHealingPotions",
     &Punishments::NoHealingPotions},
    {PunishmentType::NoCoinsFromSlainEnemies, "punishment_noCoinsFromSlainEnemies",
     &Punishments::NoCoinsFromSlainEnemies},
    {PunishmentType::NoHealingFromLadyAshcrondel, "punishment_noHealingFromLadyAshcrondel",
     &Punishments::NoHealingFromLadyAshcrondel},
    {PunishmentType::NoHealthGlobesFromSlainEnemies, "punishment_noHealthGlobesFromSlainEnemies",
     &Punishments::NoHealthGlobesFromSlainEnemies},
    {PunishmentType::NoHeartsFromSlainEnemies, "punishment_noHeartsFromSlainEnemies",
     &Punishments::NoHeartsFromSlainEnemies},
    {PunishmentType::NoMerchants, "punishment_noMerchants", &Punishments::NoMerchants},
    {PunishmentType::NoTreasureChests, "punishment_noTreasureChests",
     &Punishments::NoTreasureChests},
    {PunishmentType::ResistancesAreNulled, "punishment_resistancesAreNulled",
     &Punishments::ResistancesAreNulled},
    {PunishmentType::RoomsContainDoubleEnemies, "punishment_roomsContainDoubleEnemies",
     &Punishments::RoomsContainDoubleEnemies},
    {PunishmentType::NoRedLevelUpVials, "punishment_noRedLevelUpVials",
     &Punishments::NoRedLevelUpVials},
    {PunishmentType::NoGreenLevelUpVials, "punishment_noGreenLevelUpVials",
     &Punishments::NoGreenLevelUpVials},
    {PunishmentType::NoPurpleLevelUpVials, "punishment_noPurpleLevelUpVials",
     &Punishments::NoPurpleLevelUpVials},
};

class PunisherTest : public gametest::GameSceneTest {
 protected:
  // Clears the keys so that a test starts with nothing chosen. The scene is already running by
  // then, but the tests build their own Punishers after this point.
  void SetUp() override {
    StartGameScene();
    hero_ = Hero1();
    ASSERT_NE(hero_, nullptr);
    for (const QueryCase& q : kQueries) engine::PlayerPrefs::DeleteKey(q.prefKey);
  }

  // A Punisher from the town's template, as the room builder places him; not yet set up.
  static Punisher* NewPunisher() {
    // A failed instantiation is passed on as null and not dereferenced, so that a caller can check
    // for it.
    engine::GameObject* go = engine::Instantiate(game::PrefabMaster::GetPrefabMaster()->punisher());
    return go ? go->GetComponent<Punisher>() : nullptr;
  }

  // Reads the saved file through a store of its own, because PlayerPrefs also answers with values
  // that have not been saved yet. A result of -1 means the key is not on disk, which keeps it
  // apart from a stored 0 for off.
  static int StoredOnDisk(engine::testing::Harness& harness, const char* key) {
    engine::PrefsStore disk(harness.dataDir());
    disk.Load();
    return disk.GetInt(key, -1);
  }

  // Punishment types count from 1 and rows from 0, so type 1 is row 0. The page must exist, so
  // call Init first.
  static game::MassiveGuiPanelItem* RowOf(Punisher& punisher, PunishmentType type) {
    return punisher.punishmentsCat->items[static_cast<size_t>(type) - 1].get();
  }

  game::Hero* hero_ = nullptr;
};

// Turns on one key at a time and asks all 17 queries, 289 answers in total, so two queries tied to
// the same flag cannot pass.
TEST_F(PunisherTest, EachStoredPunishmentTurnsOnItsOwnQueryOnceThePunisherIsSetUp) {
  for (const QueryCase& c : kQueries) {
    SCOPED_TRACE(c.prefKey);
    engine::PlayerPrefs::SetInt(c.prefKey, 1);
    Punisher* punisher = NewPunisher();
    ASSERT_NE(punisher, nullptr);
    ASSERT_EQ(punisher->punishments.size(), 17u);
    EXPECT_EQ(punisher->punishments[static_cast<size_t>(c.type) - 1].prefName, c.prefKey);
    // The key is already stored, yet the answer must stay false until Init has run.
    EXPECT_FALSE((punisher->finalPunishments.*c.query)()) << "no answer before set-up";

    punisher->Init(hero_);
    const Punishments& record = punisher->finalPunishments;
    for (const QueryCase& other : kQueries) {
      EXPECT_EQ((record.*other.query)(), other.type == c.type) << other.prefKey;
    }
    EXPECT_EQ(record.activeCount, 1);
    // Without this the next case would start with two punishments on, and activeCount would be 2.
    engine::PlayerPrefs::DeleteKey(c.prefKey);
  }
}

// Takes each punishment through off, on, restored and off again. Switching off stores 0 and does
// not remove the key, so later cases run with zeros in the store, which count as off.
TEST_F(PunisherTest, AMenuToggleStoresAndSavesTheChoiceThatTheNextRunRestores) {
  game::MassiveGui* menu = UI()->massiveGui.get();
  for (const QueryCase& c : kQueries) {
    SCOPED_TRACE(c.prefKey);
    Punisher* punisher = NewPunisher();
    punisher->Init(hero_);
    EXPECT_FALSE((punisher->finalPunishments.*c.query)());

    menu->TogglePunishment(RowOf(*punisher, c.type));
    EXPECT_TRUE((punisher->finalPunishments.*c.query)());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(c.prefKey), 1);
    EXPECT_EQ(StoredOnDisk(harness(), c.prefKey), 1) << "a toggle saves the store at once";

    // The next run's Punisher reads it back.
    Punisher* next = NewPunisher();
    next->Init(hero_);
    EXPECT_TRUE((next->finalPunishments.*c.query)());
    // The list entry must agree with the final record after a restore, since both carry the state.
    EXPECT_TRUE(next->punishments[static_cast<size_t>(c.type) - 1].isEnabled);

    menu->TogglePunishment(RowOf(*next, c.type));
    EXPECT_FALSE((next->finalPunishments.*c.query)());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(c.prefKey), 0);
  }
}

// SetInt alone changes the value in memory and not the file. If Init saved as a toggle does, the
// key would turn up on disk as 1 and not as the missing -1.
TEST_F(PunisherTest, RestoringTheChoiceDoesNotSaveTheStore) {
  engine::PlayerPrefs::SetInt("punishment_noMerchants", 1);
  NewPunisher()->Init(hero_);
  EXPECT_EQ(StoredOnDisk(harness(), "punishment_noMerchants"), -1);
}

// On means exactly the integer 1. Another number, here 2, and a string that merely looks like 1
// both leave the punishment off and out of the count.
TEST_F(PunisherTest, OnlyAStoredOneTurnsAPunishmentOn) {
  engine::PlayerPrefs::SetInt("punishment_noMerchants", 2);
  engine::PlayerPrefs::SetString("punishment_noTreasureChests", "1");
  Punisher* punisher = NewPunisher();
  punisher->Init(hero_);
  EXPECT_FALSE(punisher->finalPunishments.NoMerchants());
  EXPECT_FALSE(punisher->finalPunishments.NoTreasureChests());
  EXPECT_EQ(punisher->finalPunishments.activeCount, 0);
}

// Checks the page before and after two toggles. The breadcrumb follows activeCount and picks its
// noun by it: 0 punishments, 1 punishment, 2 punishments.
TEST_F(PunisherTest, RowsAndBreadcrumbShowWhatIsOn) {
  Punisher* punisher = NewPunisher();
  punisher->Init(hero_);
  game::MassiveGuiCategory& page = *punisher->punishmentsCat;
  EXPECT_EQ(page.gameObject()->name(), "Punishments_Cat");
  ASSERT_EQ(page.items.size(), 17u);
  EXPECT_EQ(page.selectedItem.get(), page.items[0].get());
  EXPECT_EQ(page.breadcrumbName, "The Punisher  \u2013  0 punishments active");

  game::MassiveGuiPanelItem* row = RowOf(*punisher, PunishmentType::NoMerchants);
  EXPECT_EQ(row->textColor, punisher->deactivatedColor);
  EXPECT_EQ(row->action, game::MassiveGuiPanelItemAction::TogglePunishment);
  // Copied as text, since the toggle rewrites the row and the old label is needed for the
  // comparison.
  const std::string activate = row->actionText;
  UI()->massiveGui->TogglePunishment(row);
  EXPECT_EQ(row->textColor, "#ffffff");
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix
  // and leaves the rest of the row's text open.
  EXPECT_EQ(row->textOrig.rfind("<color=#05cb00>", 0), 0u) << row->textOrig;
  EXPECT_NE(row->actionText, activate);
  EXPECT_EQ(page.breadcrumbName, "The Punisher  \u2013  1 punishment active");
  EXPECT_EQ(punisher->finalPunishments.activeCount, 1);

  UI()->massiveGui->TogglePunishment(RowOf(*punisher, PunishmentType::NoTreasureChests));
  EXPECT_EQ(punisher->finalPunishments.activeCount, 2);
  EXPECT_EQ(page.breadcrumbName, "The Punisher  \u2013  2 punishments active");
  // Compared by address: after the toggles the menu must be on this very page, not on another with
  // the same content.
  EXPECT_EQ(UI()->massiveGui->currentCategory.get(), &page);
}

// Toggling needs both conditions, a single room and a run not restored from a save. The third case
// keeps one room to show that the saved-run flag is enough by itself to block it.
TEST_F(PunisherTest, RowsLoseTheirToggleOnceTheRunLeavesTheTownOrWasRestored) {
  struct Case {
    const char* name;
    int rooms;
    bool loadedFromSave;
    bool toggles;
  };
  const Case cases[] = {
      {"home town", 1, false, true},
      {"second room", 2, false, false},
      {"restored run", 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Punisher* punisher = NewPunisher();
    punisher->Init(hero_);
    // Both values are set after Init, so the rows must be brought up to date by
    // UpdatePunishmentItems. The case is about the number of rooms, and null entries are enough to
    // give it.
    hero_->levelCreator->roomsCreated.assign(static_cast<size_t>(c.rooms), nullptr);
    hero_->wasLoadedFromSave = c.loadedFromSave;
    punisher->UpdatePunishmentItems();
    for (const auto& row : punisher->punishmentsCat->items) {
      EXPECT_EQ(row->action == game::MassiveGuiPanelItemAction::TogglePunishment, c.toggles);
      // Action and label go together: a row that cannot be toggled must have an empty label too,
      // so it offers nothing it will not do.
      EXPECT_EQ(row->actionText.empty(), !c.toggles);
    }
  }
}

// UpdateConversation picks his lines by whether anything is on, so one Punisher is made with
// nothing stored and one with a single key set. An ending is added to both by hand, to see it
// dropped in the first case and kept in the second.
TEST_F(PunisherTest, LeavingTheTownGivesHimLinesByWhetherAnythingWasChosen) {
  Punisher* none = NewPunisher();
  none->Init(hero_);
  game::Conversation& talk = *none->conversation;
  talk.ending = talk.gameObject()->AddComponent<game::ConversationEnding>();
  none->UpdateConversation();
  // Fatal, because the lines are indexed up to 2 just below.
  ASSERT_EQ(talk.sentences.size(), 3u);
  EXPECT_EQ(talk.sentences[0].words, "You ran off without any punishments!");
  EXPECT_EQ(talk.sentences[1].vocalPlays, 4);
  EXPECT_EQ(talk.sentences[2].words,
            "If you change your mind, come and see me after your next untimely death.");
  // The third line needs a talking point as well, and it shares the one of the first line.
  EXPECT_EQ(talk.sentences[2].talkingPoint.get(), talk.sentences[0].talkingPoint.get());
  EXPECT_EQ(talk.ending.get(), nullptr);

  // Stored after the first Punisher has had his lines checked, so the choice affects the second
  // one alone.
  engine::PlayerPrefs::SetInt("punishment_noMerchants", 1);
  Punisher* some = NewPunisher();
  some->Init(hero_);
  game::Conversation& kept = *some->conversation;
  kept.ending = kept.gameObject()->AddComponent<game::ConversationEnding>();
  some->UpdateConversation();
  ASSERT_EQ(kept.sentences.size(), 2u);
  EXPECT_EQ(kept.sentences[0].words, "My punishments are yours for the keeping.");
  EXPECT_EQ(kept.sentences[1].vocalPlays, 8);
  EXPECT_NE(kept.ending.get(), nullptr);
}

// Init is not called here: a single frame is enough for the greeting, so it depends neither on a
// hero being passed in nor on the rows being built.
TEST_F(PunisherTest, HisFirstFrameSetsHisGreeting) {
  Punisher* punisher = NewPunisher();
  harness().Step();
  EXPECT_EQ(punisher->conversation->sentences[0].words, "Dying for a punishment, mortal?");
  EXPECT_EQ(punisher->conversation->sentences[1].words, "Let me up the difficulty for you.");
}

}  // namespace
