/*
 * Builds saved runs by sending a SavedGameBuilder messages by name, then checks both the record it
 * holds and the lines it logs. The fixture's Send, Logged and Hero cover the three sides of that:
 * a message in, a log line out, a hero read from the record. Order matters, since each message
 * acts on what earlier ones created or selected: a game before its heroes, a hero before its
 * items, a selector before the gear or monster values. The last test starts from the other end,
 * with a legacy file whose load reaches an importer that sends the builder such messages.
 */
#include "game/savedrun/SavedGameBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/storage/PersistentFiles.h"
#include "engine/testing/Harness.h"
#include "game/core/saves/FileLoader.h"

namespace {

using game::SavedGameBuilder;

// The builder on its object, reached by name only, as an importer of older files reaches it.
class SavedGameBuilderTest : public ::testing::Test {
 protected:
  // harness_ is a member, so it is already constructed when this body creates the object and its
  // component.
  SavedGameBuilderTest() {
    object_ = engine::GameObject::Create("SavedGameBuilder");
    builder_ = object_->AddComponent<SavedGameBuilder>();
  }

  // The empty default argument serves the messages that carry no value, such as the CreateNew
  // ones.
  void Send(const char* message, const engine::MessageArg& arg = {}) {
    object_->SendMessage(message, arg);
  }
  bool Logged(const std::string& line) const { return harness_.LogContains(line); }
  // Needs a CreateNewSavedGame first, because savedGame is dereferenced unchecked; an index with
  // no hero throws from at() instead of reading past the end.
  const game::SavedHero& Hero(size_t i) const { return builder_->savedGame->savedHeroes.at(i); }

  engine::testing::Harness harness_;
  engine::GameObject* object_ = nullptr;
  SavedGameBuilder* builder_ = nullptr;
};

TEST_F(SavedGameBuilderTest, ARunIsBuiltOneMessageAtATime) {
  Send("CreateNewSavedGame");
  Send("SetSavedGameVersion", 1);
  Send("SetRoomsCleared", 14);
  Send("SetTimeElapsed", 612.5f);
  Send("SetChallengeType", 105);
  Send("AddRoomSequenceCompleted", std::string("HydraRoomSequence"));
  Send("AddRoomNumberToLevelUpEnemyStats", 20);
  Send("CreateNewSavedHero");
  // Two heroes show where the setters go: to the one created last. Coins of 25 therefore land in
  // Hero(1), while Hero(0) stays at 0.
  Send("CreateNewSavedHero");
  Send("SetSavedHeroCoins", 25);
  Send("SetSavedHeroJumps", 40);
  Send("SetSavedHeroResistAll", 3);
  Send("CreateNewSavedConsumable");
  Send("SetSavedConsumableType", std::string("HealthPotion"));
  Send("SetSavedConsumableQuantity", 2);
  Send("SetSavedConsumableIsEquipped", true);

  const game::SavedGame& run = *builder_->savedGame;
  EXPECT_EQ(run.savedGameVersion, 1);
  EXPECT_EQ(run.roomsCleared, 14);
  // 612.5 is exact in binary, so plain equality holds and the log prints it without rounding.
  EXPECT_EQ(run.timeElapsed, 612.5f);
  EXPECT_EQ(static_cast<int>(run.challengeType), 105);
  EXPECT_EQ(run.roomSequencesCompleted, std::vector<std::string>{"HydraRoomSequence"});
  EXPECT_EQ(run.roomNumbersToLevelUpEnemyStats, std::vector<int>{20});
  ASSERT_EQ(run.savedHeroes.size(), 2u);
  EXPECT_EQ(Hero(0).coins, 0) << "the first hero keeps 0";
  EXPECT_EQ(Hero(1).coins, 25);
  EXPECT_EQ(Hero(1).jumps, 40);
  EXPECT_EQ(Hero(1).savedPassives.resistAll, 3);
  ASSERT_EQ(Hero(1).savedConsumables.size(), 1u);
  EXPECT_EQ(Hero(1).savedConsumables[0].consumableType, "HealthPotion");
  EXPECT_EQ(Hero(1).savedConsumables[0].quantity, 2);
  // No message set the slot, so this is the value a new consumable starts with, even when it is
  // marked as equipped.
  EXPECT_EQ(Hero(1).savedConsumables[0].weaponWheelSlotIndex, -1);

  // The wording is compared as logged, which differs from the message names in places: the jumps
  // message logs "jump", and a bool is written as "True".
  for (const char* line :
       {"Created new SavedGame.", "Set savedGameVersion to 1", "Set roomsCleared as 14",
        "Set timeElapsed as 612.5", "Set challengeType as 105",
        "Added room sequence completed: HydraRoomSequence",
        "Added room number to level up enemy stats: 20", "Created new SavedHero.",
        "Set current saved hero coins as 25", "Set current saved hero jump as 40",
        "Set current saved hero resist all as 3", "Created new SavedConsumable.",
        "Set current saved consumable type as HealthPotion",
        "Set current saved consumable quantity as 2",
        "Set current saved consumable 'is equipped' as True"}) {
    EXPECT_TRUE(Logged(line)) << line;
  }
}

// The gear messages address the list the selector names, and only that one.
TEST_F(SavedGameBuilderTest, TheSelectorPicksWhichGearTheGearMessagesSet) {
  Send("CreateNewSavedGame");
  Send("CreateNewSavedHero");
  Send("CreateNewSavedHat");
  Send("CreateNewSavedWeapon");
  // Nothing has been selected yet, so the 6 reaches neither the weapon just created nor the hat.
  Send("SetSavedWeaponOrWhateverRarity", 6);
  EXPECT_EQ(Hero(0).savedWeapons[0].rarity, 0) << "creating a weapon does not select it";
  EXPECT_EQ(Hero(0).savedHats[0].rarity, 0);

  Send("SetCurrentFauxSavedWeaponClassType", std::string(SavedGameBuilder::SAVED_HAT));
  Send("SetSavedWeaponOrWhateverRarity", 3);
  // The attribute has to be created before its type and amount are sent; both then go to that new
  // entry of the selected hat, giving one attribute of type 104 and amount 7.
  Send("CreateNewEquipmentAttributeForSavedWeaponOrWhatever");
  Send("SetCurrentSavedWeaponOrWhateverEquipmentAttributeType", 104);
  Send("SetCurrentSavedWeaponOrWhateverEquipmentAttributeAmount", 7);
  Send("SetCurrentSavedHatTextID", std::string("MercenaryHelm"));
  // No hat is added after this point, so the reference stays valid for the check that follows the
  // next selector.
  const game::SavedHat& hat = Hero(0).savedHats[0];
  EXPECT_EQ(hat.rarity, 3);
  ASSERT_EQ(hat.attributes.size(), 1u);
  EXPECT_EQ(static_cast<int>(hat.attributes[0].attributeType), 104);
  EXPECT_EQ(hat.attributes[0].amount, 7);
  EXPECT_EQ(hat.textID, "MercenaryHelm");
  // The line says 'weapon' even though a hat was set, so the log alone does not tell which list
  // was changed.
  EXPECT_EQ(harness_.LogCount("Set current saved 'weapon' rarity as 3"), 1u);

  // "Bow" names none of the gear lists. The 5 is still logged, but the hat keeps 3 and the weapon
  // keeps 0.
  Send("SetCurrentFauxSavedWeaponClassType", std::string("Bow"));
  Send("SetSavedWeaponOrWhateverRarity", 5);
  EXPECT_EQ(hat.rarity, 3);
  EXPECT_EQ(Hero(0).savedWeapons[0].rarity, 0);
  EXPECT_TRUE(Logged("Set current saved 'weapon' rarity as 5"));
}

// The name and the numbers travel in separate messages, so the name must come first. The pair is
// health, then damage: {120, 9} for AcidTrap ends up in poisonTrapStats.
TEST_F(SavedGameBuilderTest, MonsterStatsGoToTheNamedRecord) {
  Send("CreateNewSavedGame");
  Send("SetCurrentMonsterNameBeingProcessed", std::string("AcidTrap"));
  Send("SetMonsterStats", std::vector<int>{120, 9});
  EXPECT_EQ(builder_->savedGame->poisonTrapStats.health, 120);
  EXPECT_EQ(builder_->savedGame->poisonTrapStats.damage, 9);
  EXPECT_TRUE(Logged("Set monster stats for AcidTrap as 120 and 9"));

  // Bloat is refused as a name although the record has a bloatStats field, which therefore keeps
  // its health of 0.
  Send("SetCurrentMonsterNameBeingProcessed", std::string("Bloat"));
  Send("SetMonsterStats", std::vector<int>{50, 5});
  EXPECT_TRUE(Logged("Monster name Bloat is invalid."));
  EXPECT_EQ(builder_->savedGame->bloatStats.health, 0);
}

// Messages out of order are the sender's mistake: said, and nothing is made up.
TEST_F(SavedGameBuilderTest, AMessageBeforeItsRecordIsIgnored) {
  Send("CreateNewSavedHero");
  Send("SetSavedHeroCoins", 25);
  EXPECT_FALSE(builder_->savedGame);
  // From here a game exists but no hero, so the weapon, consumable and shield messages have
  // nothing to act on and must not create a hero.
  Send("CreateNewSavedGame");
  Send("CreateNewSavedWeapon");
  Send("SetSavedConsumableQuantity", 4);
  Send("SetCurrentSavedShieldTextID", std::string("DefaultShield"));
  Send("SetCurrentMonsterNameBeingProcessed", std::string("Ogre"));
  // One number where a pair is expected: the list is dropped whole, so the ogre's health stays 0
  // rather than becoming 1.
  Send("SetMonsterStats", std::vector<int>{1});
  EXPECT_TRUE(builder_->savedGame->savedHeroes.empty());
  EXPECT_EQ(builder_->savedGame->ogreStats.health, 0);
  EXPECT_TRUE(Logged("SavedGameBuilder: CreateNewSavedHero before any SavedGame; ignored."));
}

// Stands in for an importer of older files: answers the saved-run message with the builder's
// messages, the way such an importer would.
class OlderRunImporter : public engine::Behaviour {
  ENGINE_COMPONENT(OlderRunImporter)

 public:
  std::vector<std::string> asked;

  const engine::MethodTable& Methods() const override {
    // The table is what lets GetSavedGame be called by its name; being static, it is built once
    // and shared by all instances.
    static const engine::MethodTable table{
        engine::Method("GetSavedGame", &OlderRunImporter::GetSavedGame)};
    return table;
  }
  void GetSavedGame(std::vector<std::string> playersAndPath) {
    asked = playersAndPath;
    engine::GameObject* builder = SavedGameBuilder::Global->gameObject();
    builder->SendMessage("CreateNewSavedGame");
    builder->SendMessage("SetSavedGameVersion", 1);
    builder->SendMessage("CreateNewSavedHero");
    builder->SendMessage("SetSavedHeroMaxHealth", 60);
    builder->SendMessage("CreateNewSavedWeapon");
    // Creating the weapon does not select it, so the selector goes out before the type.
    builder->SendMessage("SetCurrentFauxSavedWeaponClassType", std::string("SavedWeapon"));
    builder->SendMessage("SetSavedWeaponOrWhateverType", std::string("Axe"));
  }
};

TEST_F(SavedGameBuilderTest, TheLegacyFileIsImportedThroughTheBuilder) {
  engine::GameObject* handler = engine::GameObject::Create("OldgenHandler");
  // The test never passes the handler to FileLoader, so it can only be found by what is set on it
  // here, before the load.
  handler->SetTag("SavedOldgenMessageHandler");
  auto* importer = handler->AddComponent<OlderRunImporter>();
  const std::string legacy = game::FileLoader::LegacyPath("/SavedGame_1Player");
  // The importer never opens the file, so its content does not matter: the health of 60 and the
  // Axe can only have come through the builder's messages.
  ASSERT_TRUE(engine::Files::WriteAllText(legacy, "older").ok());

  const game::SavedGame run = game::FileLoader::GetSavedGame(1, game::DataLocation::Disk);
  EXPECT_EQ(importer->asked, (std::vector<std::string>{"1", legacy}));
  ASSERT_EQ(run.savedHeroes.size(), 1u);
  EXPECT_EQ(run.savedHeroes[0].maxHealth, 60);
  ASSERT_EQ(run.savedHeroes[0].savedWeapons.size(), 1u);
  EXPECT_EQ(run.savedHeroes[0].savedWeapons[0].weaponType, "Axe");
}

}  // namespace
