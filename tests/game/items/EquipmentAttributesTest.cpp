/*
 * Checks how items get their rarity, attributes, names and texts. Most tests set the pool of
 * rollable kinds and the number of rooms, create an item of some kind and call
 * AssignRandomAttributes, whose first argument forces a rarity when positive and lets the hero's
 * chance decide when zero. Weapons add base damage and an enemy-level bonus on top of the draws.
 * The later tests fill in the fields by hand and check the formatting, the colours, the rarity
 * words per language and the score used to compare items.
 */
#include "game/items/EquipmentAttributes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/Language.h"
#include "game/core/text/LanguageManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/items/EquipmentManager.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/items/Outfit.h"
#include "game/items/RarityNames.h"
#include "game/items/Shield.h"
#include "game/items/Weapon2.h"
#include "game/menu/MassiveGuiPanelItemVars.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using game::EquipmentAttribute;
using game::EquipmentAttributes;
using Type = game::EquipmentAttributeType;

// Ten kinds that every item may roll, none of them weapon-only or MaxHealth.
const std::vector<Type> kCommonTypes = {
    Type::CritChance,     Type::MovementSpeed,       Type::AllResistances, Type::AcidResistance,
    Type::FireResistance, Type::LightningResistance, Type::HealthRegen,    Type::ExtraCoins,
    Type::ExtraSouls,     Type::ReducedStunDuration,
};

// A Brazilian-Portuguese name in the feminine plural.
class EquipmentAttributesTest : public gametest::GameSceneTest {
 protected:
  void SetUp() override {
    StartGameScene();
    hero_ = Hero1();
    ASSERT_NE(hero_, nullptr);
    // The list of rollable kinds lives on the hero's EquipmentManager, so one is added if the
    // scene's hero has none.
    if (!hero_->em) hero_->em = hero_->gameObject()->AddComponent<game::EquipmentManager>();
    run_ = game::LevelCreator::Global.get();
    ASSERT_NE(run_, nullptr);
    // Two rooms is the lowest count at which MaxHealth may be rolled, so by default no kind is
    // held back for an early room.
    SetRooms(2);
  }

  // The Kind component decides whether the item is treated as an outfit, weapon or shield, so it
  // is added before the attributes that look at it.
  template <class Kind>
  EquipmentAttributes* Item(const std::string& name = "Item") {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->AddComponent<Kind>();
    return go->AddComponent<EquipmentAttributes>();
  }

  // Only the number of rooms matters to these tests, so the entries are null. Using assign
  // replaces the old list, which makes the count exact also when it shrinks.
  void SetRooms(int rooms) { run_->roomsCreated.assign(static_cast<size_t>(rooms), nullptr); }

  void SetRollable(std::vector<Type> types) {
    hero_->em->equipmentAttributeTypes = std::move(types);
  }

  static std::vector<Type> TypesOf(const EquipmentAttributes& a) {
    std::vector<Type> types;
    for (const EquipmentAttribute& e : a.attributes) types.push_back(e.attributeType);
    return types;
  }

  game::Hero* hero_ = nullptr;
  game::LevelCreator* run_ = nullptr;
};

TEST_F(EquipmentAttributesTest, AForcedRarityRollsThatManyDistinctAttributesOfGrowingAmounts) {
  SetRollable(kCommonTypes);
  // The pool holds ten kinds, more than the top rarity of 7, so there are enough different ones to
  // fill each item.
  for (int rarity = 1; rarity <= 7; ++rarity) {
    SCOPED_TRACE("rarity " + std::to_string(rarity));
    engine::Random::InitState(100 + rarity);
    EquipmentAttributes* outfit = Item<game::Outfit>();
    outfit->AssignRandomAttributes(rarity, hero_);
    EXPECT_EQ(outfit->rarity, rarity);
    ASSERT_EQ(outfit->attributes.size(), static_cast<size_t>(rarity));
    const std::vector<Type> types = TypesOf(*outfit);
    // A set drops duplicates, so equal sizes mean that no kind was drawn twice.
    EXPECT_EQ(std::set<Type>(types.begin(), types.end()).size(), types.size());
    for (const EquipmentAttribute& a : outfit->attributes) {
      EXPECT_NE(std::find(kCommonTypes.begin(), kCommonTypes.end(), a.attributeType),
                kCommonTypes.end());
      EXPECT_GE(a.amount, rarity);
      // Amounts run from the rarity to twice the rarity, for example 3 to 6 at rarity 3, except
      // that rarity 1 gives exactly 1.
      EXPECT_LE(a.amount, rarity == 1 ? 1 : 2 * rarity);
    }
    // One star per rarity in the menu text.
    size_t stars = 0;
    // The star takes three bytes in UTF-8, so the search moves on by 3 after each one found.
    for (size_t at = 0; (at = outfit->detailedDescription.find("\u2605", at)) != std::string::npos;
         at += 3) {
      ++stars;
    }
    EXPECT_EQ(stars, static_cast<size_t>(rarity));
  }
}

TEST_F(EquipmentAttributesTest, AmountsSpanTheirRarityToTwiceItWithTheSameSeedGivingTheSameRoll) {
  SetRollable(kCommonTypes);
  auto roll = [this](uint32_t seed) {
    engine::Random::InitState(seed);
    std::vector<int> amounts;
    // 200 outfits with four attributes each give 800 amounts, enough for both ends of the range to
    // turn up.
    for (int i = 0; i < 200; ++i) {
      EquipmentAttributes* outfit = Item<game::Outfit>();
      outfit->AssignRandomAttributes(4, hero_);
      for (const EquipmentAttribute& a : outfit->attributes) amounts.push_back(a.amount);
    }
    return amounts;
  };
  const std::vector<int> first = roll(42);
  // Seeding again with 42 must repeat the whole sequence, so nothing in the roll may draw on
  // another source of chance.
  EXPECT_EQ(roll(42), first);
  EXPECT_EQ(*std::min_element(first.begin(), first.end()), 4);
  // Four steps of one half each: the top amount comes about once in sixteen.
  EXPECT_EQ(*std::max_element(first.begin(), first.end()), 8);
}

TEST_F(EquipmentAttributesTest, RolledRaritiesFollowTheHerosRarityChance) {
  SetRollable(kCommonTypes);
  struct Case {
    float chance;
    int expected;
  };
  for (const Case c : {Case{0.0f, 1}, Case{1.0f, 7}}) {
    hero_->passives.rarityChance = c.chance;
    EquipmentAttributes* outfit = Item<game::Outfit>();
    // Rarity 0 asks for a roll. A chance of 0 stops at the lowest rarity, and a chance of 1 climbs
    // all the way to 7.
    outfit->AssignRandomAttributes(0, hero_);
    EXPECT_EQ(outfit->rarity, c.expected);
  }
  // With the hero's own chance each rarity is rarer than the one below it.
  hero_->passives.rarityChance = game::Hero::kStartingRarityChance;
  engine::Random::InitState(9);
  // Eight slots let rarities 1 to 7 index the array directly; slot 0 stays unused and would reveal
  // a rarity of 0.
  int counts[8] = {};
  for (int i = 0; i < 3000; ++i) ++counts[hero_->passives.GetRandomRarityNumber()];
  EXPECT_EQ(counts[0], 0);
  // Compares neighbours from 1 against 2 up to 3 against 4; higher rarities are not compared.
  for (int r = 1; r < 4; ++r) EXPECT_GT(counts[r], counts[r + 1]) << "rarity " << r;
  // More than 1800 of 3000 means that over six items in ten are of the lowest rarity.
  EXPECT_GT(counts[1], 1800);
}

TEST_F(EquipmentAttributesTest, ARestrictedRarityIsCappedByTheRoomsOfTheRun) {
  SetRollable(kCommonTypes);
  hero_->passives.rarityChance = 1.0f;  // every roll gives 7
  struct Case {
    int rooms;
    int roomsFromPreviousGame;
    int expected;
  };
  // Rooms cleared in the previous game count towards the cap, so 2 + 3 allows rarity 5, while nine
  // rooms still stop at the top rarity of 7.
  const Case cases[] = {{1, 0, 1}, {3, 0, 3}, {6, 0, 6}, {9, 0, 7}, {2, 3, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rooms) + " rooms");
    SetRooms(c.rooms);
    run_->roomsClearedInPreviousGame = c.roomsFromPreviousGame;
    EquipmentAttributes* outfit = Item<game::Outfit>();
    // The cap applies to items with this flag; without it the roll of 7 would stand in any room.
    outfit->restrictRarityByRoomsCreated = true;
    outfit->AssignRandomAttributes(0, hero_);
    EXPECT_EQ(outfit->rarity, c.expected);
  }
}

TEST_F(EquipmentAttributesTest, MaxHealthWaitsForTheSecondRoomAndNeverComesInTheHundredHealthRun) {
  // With MaxHealth alone in the pool, the number of attributes shows directly whether it was
  // allowed.
  SetRollable({Type::MaxHealth});
  struct Case {
    const char* name;
    int rooms;
    game::ChallengeType challenge;
    bool rollsMaxHealth;
  };
  const Case cases[] = {
      {"first room", 1, game::ChallengeType::None, false},
      {"second room", 2, game::ChallengeType::None, true},
      {"hundred-health challenge", 5, game::ChallengeType::OneHundredHealthChallenge, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetRooms(c.rooms);
    game::ChallengeManager::Get()->currentChallenge.type = c.challenge;
    EquipmentAttributes* outfit = Item<game::Outfit>();
    outfit->AssignRandomAttributes(3, hero_);
    EXPECT_EQ(outfit->rarity, 3);
    // Rarity 3 asks for three attributes, but kinds do not repeat, so the pool of one yields a
    // single record, or none where MaxHealth is barred. The rarity itself stays 3 either way.
    EXPECT_EQ(outfit->attributes.size(), c.rollsMaxHealth ? 1u : 0u);
  }
}

TEST_F(EquipmentAttributesTest, WeaponsRollBaseDamageAndTheEnemyLevelBonus) {
  struct Case {
    const char* name;
    std::vector<Type> rollable;
    // A value of -1 is used for weapons without drawn attributes: they end up with the level bonus
    // alone, or with nothing.
    int forceRarity;
    // The bonus is this level plus the rarity minus 1. Level 2 at rarity 5 gives 6, and level 0 at
    // rarity 3 still gives 2. A forced rarity of 1 is the exception: it gets a fixed 1, even at
    // level 3.
    int enemyLevelUps;
    // The BaseDamage records expected, in order; -1 stands for a drawn amount.
    std::vector<int> baseDamage;
    // Counts records of every kind. Five common draws plus a separate bonus make 6, while a bonus
    // added onto a drawn BaseDamage leaves just 1.
    size_t records;
  };
  const Case cases[] = {
      {"basic weapon at any level", kCommonTypes, 1, 3, {1}, 1},
      {"weapon-only kinds are never rolled",
       {Type::MeleeDamage, Type::ExplosionDamage, Type::AxeDamage, Type::BowDamage},
       3,
       0,
       {2},
       1},
      {"bonus as its own record", kCommonTypes, 5, 2, {6}, 6},
      {"bonus onto a drawn BaseDamage", {Type::BaseDamage}, 5, 2, {-1}, 1},
      {"a basic weapon without rolls", kCommonTypes, -1, 2, {2}, 1},
      {"no bonus at level 0", kCommonTypes, -1, 0, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetRollable(c.rollable);
    run_->numberOfTimesEnemiesHaveLevelledUp = c.enemyLevelUps;
    EquipmentAttributes* weapon = Item<game::Weapon2>("Katana");
    weapon->AssignRandomAttributes(c.forceRarity, hero_);
    EXPECT_EQ(weapon->attributes.size(), c.records);
    std::vector<int> baseDamage;
    for (const EquipmentAttribute& a : weapon->attributes) {
      // Collected in the order in which they are stored, so a bonus added as a second BaseDamage
      // record would change the size and fail below.
      if (a.attributeType == Type::BaseDamage) baseDamage.push_back(a.amount);
    }
    ASSERT_EQ(baseDamage.size(), c.baseDamage.size());
    for (size_t i = 0; i < baseDamage.size(); ++i) {
      if (c.baseDamage[i] >= 0) {
        EXPECT_EQ(baseDamage[i], c.baseDamage[i]);
      } else {
        // Rarity 5 draws 5 to 10, and the level bonus 2 + 5 - 1 comes on top.
        EXPECT_GE(baseDamage[i], 11);
        EXPECT_LE(baseDamage[i], 16);
      }
    }
  }
}

// The weapon the hero begins with has to match what a forced rarity of 1 gives: one BaseDamage
// record of amount 1.
TEST_F(EquipmentAttributesTest, TheStartingWeaponIsBasicWithOneBaseDamage) {
  ASSERT_NE(hero_->inventory->equippedItem.get(), nullptr);
  const auto* weapon = hero_->inventory->equippedItem->GetComponent<EquipmentAttributes>();
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->rarity, 1);
  ASSERT_EQ(weapon->attributes.size(), 1u);
  EXPECT_EQ(weapon->attributes[0].attributeType, Type::BaseDamage);
  EXPECT_EQ(weapon->attributes[0].amount, 1);
}

TEST_F(EquipmentAttributesTest, TheNameComesFromRarityNamesAndItsLackIsReportedButForShields) {
  SetRollable(kCommonTypes);
  engine::GameObject* go = engine::GameObject::Create("Outfit");
  go->AddComponent<game::Outfit>();
  auto* names = go->AddComponent<game::RarityNames>();
  names->stringIDPrefix = "Outfit_Ghoulhide";
  // Five entries for rarity 3, so the drawn index runs from 0 to 4. Their texts can stay empty
  // because the ID is built from the prefix, the rarity and the index.
  names->names3.assign(5, "");
  auto* outfit = go->AddComponent<EquipmentAttributes>();
  outfit->AssignRandomAttributes(3, hero_);
  // Searching backwards from position 0 is a starts-with test: it matches at the very beginning or
  // not at all.
  ASSERT_EQ(outfit->stringIDForName.rfind("Outfit_Ghoulhide_3", 0), 0u) << outfit->stringIDForName;
  // What follows the prefix and the rarity is the drawn index, for example 4 in
  // "Outfit_Ghoulhide_34".
  const int drawn =
      std::stoi(outfit->stringIDForName.substr(std::string("Outfit_Ghoulhide_3").size()));
  EXPECT_GE(drawn, 0);
  EXPECT_LT(drawn, 5);

  const char* missing = "ERROR: We need to assign a stringID for this equipment item";
  // Taken as a baseline, since items created earlier may already have logged the same message. The
  // shield must leave it unchanged and the outfit, which has no RarityNames, must raise it by one.
  const size_t before = harness().LogCount(missing);
  Item<game::Shield>()->AssignRandomAttributes(1, hero_);
  EXPECT_EQ(harness().LogCount(missing), before);
  Item<game::Outfit>()->AssignRandomAttributes(1, hero_);
  EXPECT_EQ(harness().LogCount(missing), before + 1);
}

TEST_F(EquipmentAttributesTest, TextsListTheAttributesLargestFirstUnderTheNameAndStars) {
  EquipmentAttributes* outfit = Item<game::Outfit>();
  outfit->gameObject()->AddComponent<game::MassiveGuiPanelItemVars>();
  outfit->rarity = 2;
  outfit->equipmentName_Pre340 = "Old Coat";
  // Deliberately not in display order: the 12 has to move to the front, and the two fives have to
  // swap.
  outfit->attributes = {{Type::FireResistance, 5}, {Type::BaseDamage, 12}, {Type::CritChance, 5}};
  outfit->SetText();

  const std::string base = "+12" + EquipmentAttributes::GetSuffixForAttributeType(Type::BaseDamage);
  const std::string crit = "+5" + EquipmentAttributes::GetSuffixForAttributeType(Type::CritChance);
  const std::string fire =
      "+5" + EquipmentAttributes::GetSuffixForAttributeType(Type::FireResistance);
  EXPECT_EQ(crit, "+5% Crit Chance");
  EXPECT_EQ(fire, "+5 Fire Resistance");
  // Equal amounts stand in reverse text order: "%" sorts after " ".
  EXPECT_EQ(outfit->condensedDescription, base + "\n" + crit + "\n" + fire);
  // The detailed text is the name in the colour of rarity 2, one star per rarity, the rarity word
  // with the item's kind, a blank line and then the same list as the condensed text.
  EXPECT_EQ(outfit->detailedDescription,
            "<size=24><color=#02d8ff>Old Coat</color></size>\n<size=18><color=#fcff00>"
            "\u2605\u2605</color></size>\n<size=14>Uncommon Outfit</size>\n\n" +
                base + "\n" + crit + "\n" + fire);
}

TEST_F(EquipmentAttributesTest, FinalNamesFallBackToTheOldSaveNameThenToQuestionMarks) {
  EquipmentAttributes* item = Item<game::Outfit>();
  EXPECT_EQ(item->GetFinalName(), "???");
  item->equipmentName_Pre340 = "Velsor's Coat";
  EXPECT_EQ(item->GetFinalName(), "Velsor's Coat");
  // The old name is still set at this point, so this also shows that a string ID takes precedence
  // over it.
  item->stringIDForName = "Weapon_Grenades_10";
  EXPECT_EQ(item->GetFinalName(), "Baseball Grenades");
}

// Needs no scene, since the colour lookups are static. Values outside 1 to 7, here 0 and 8, fall
// back to the colour of rarity 7 and do not fail.
TEST(EquipmentAttributesColorTest, EachRarityHasItsColourAndEveryOtherValueTheSeventh) {
  struct Case {
    int rarity;
    const char* hex;
    int r, g, b;
  };
  const Case cases[] = {
      {0, "#ff007e", 255, 0, 126}, {1, "#ffffff", 255, 255, 255}, {2, "#02d8ff", 2, 216, 255},
      {3, "#00ff06", 0, 255, 6},   {4, "#f6ff00", 246, 255, 0},   {5, "#ff4e00", 255, 78, 0},
      {6, "#b400ff", 180, 0, 255}, {7, "#ff007e", 255, 0, 126},   {8, "#ff007e", 255, 0, 126},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("rarity " + std::to_string(c.rarity));
    EXPECT_EQ(EquipmentAttributes::GetRarityHexColorFromInt(c.rarity), c.hex);
    const engine::Color color = EquipmentAttributes::GetRarityColorColorFromInt(c.rarity);
    // Each channel is the hex byte divided by 255, so "02" becomes 2 / 255.
    EXPECT_FLOAT_EQ(color.r, c.r / 255.0f);
    EXPECT_FLOAT_EQ(color.g, c.g / 255.0f);
    EXPECT_FLOAT_EQ(color.b, c.b / 255.0f);
    EXPECT_FLOAT_EQ(color.a, 1.0f);
  }
  // An item whose rarity was never set shows white, the same colour as rarity 1, and not the
  // fallback for unknown values.
  EquipmentAttributes unassigned;
  EXPECT_EQ(unassigned.GetRarityHex(), "#ffffff");
  EXPECT_EQ(unassigned.GetRarityColorColor(), engine::Color::white());
  unassigned.rarity = 5;
  EXPECT_EQ(unassigned.GetRarityHex(), "#ff4e00");
}

TEST_F(EquipmentAttributesTest, RarityWordsTakeTheFormTheItemsNameNeeds) {
  game::LanguageManager& language = *game::LanguageManager::Global;
  for (const char* id :
       {"Rarity_Fabled_RussianMasculine", "Rarity_Fabled_RussianNeutral", "Rarity_Fabled_Plural",
        "Rarity_Fabled_Female", "Rarity_Fabled", "Rarity_Otherworldly_RussianNeutral"}) {
    // Each entry's text is its own ID in angle brackets, so the returned word tells which key was
    // looked up.
    language.currentLanguageDictionary[id] = std::string("<") + id + ">";
  }
  engine::GameObject* shield = Item<game::Shield>()->gameObject();
  engine::GameObject* outfit = Item<game::Outfit>()->gameObject();
  auto* pluralOutfit = Item<game::Outfit>()->GetComponent<game::Outfit>();
  pluralOutfit->ptbrGender = game::PTBRItemGender::Female;
  // Feminine and plural at once. The feminine word is in the dictionary as well, so the Portuguese
  // case proves that plural goes first, and the German case that other languages ignore both.
  pluralOutfit->ptbrSingularity = game::PTBRItemSingularity::Plural;
  engine::GameObject* plural = pluralOutfit->gameObject();
  struct Case {
    game::Language language;
    engine::GameObject* item;
    int rarity;
    const char* id;
  };
  const Case cases[] = {
      {game::Language::Russian, shield, 3, "Rarity_Fabled_RussianMasculine"},
      {game::Language::Russian, outfit, 3, "Rarity_Fabled_RussianNeutral"},
      {game::Language::Russian, outfit, 9, "Rarity_Otherworldly_RussianNeutral"},
      {game::Language::PortugueseBrazil, plural, 3, "Rarity_Fabled_Plural"},
      {game::Language::PortugueseBrazil, outfit, 3, "Rarity_Fabled"},
      {game::Language::German, plural, 3, "Rarity_Fabled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // The language is switched directly on the manager, so the dictionary filled above stays in
    // place for all the cases.
    language.currentLanguage = c.language;
    EXPECT_EQ(EquipmentAttributes::GetRarityNameFromInt(c.rarity, c.item),
              std::string("<") + c.id + ">");
  }
}

TEST_F(EquipmentAttributesTest, ItemsScoreByTheStoredComparisonChoice) {
  EquipmentAttributes* item = Item<game::Outfit>();
  item->rarity = 4;
  // Two CritChance records on purpose, to tell a sum over a kind from a single record's amount.
  item->attributes = {{Type::FireResistance, 3}, {Type::CritChance, 6}, {Type::CritChance, 2}};
  const char* key = "ChosenItemComparisonAttributeType";
  engine::PlayerPrefs::DeleteKey(key);
  // Without a stored choice the item scores 0, although its rarity and attributes are set.
  EXPECT_EQ(item->GetValueOfChosenItemComparisonEquipmentAttributeType(), 0);
  struct Case {
    int choice;
    int score;
  };
  // Choice 501 scores the rarity, 4, and 502 the sum of all amounts, 3 + 6 + 2 = 11. Choice 102
  // gives 6, so the second CritChance record of 2 is not added, and 103 matches nothing on this
  // item and gives 0.
  for (const Case c : {Case{501, 4}, Case{502, 11}, Case{102, 6}, Case{103, 0}}) {
    engine::PlayerPrefs::SetInt(key, c.choice);
    EXPECT_EQ(item->GetValueOfChosenItemComparisonEquipmentAttributeType(), c.score)
        << "choice " << c.choice;
  }

  engine::PlayerPrefs::DeleteKey(key);
  // Reading the choice while the key is missing returns the item rarity and also writes it back,
  // which is why 501 is found in the store right after.
  EXPECT_EQ(EquipmentAttributes::GetChosenItemComparisonEquipmentAttributeTypeFromPlayerPrefs(),
            Type::INTERNAL_ItemRarity);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(key), 501);
}

}  // namespace
