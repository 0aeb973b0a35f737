/*
 * Checks how the hero's passives are built up and spent: gear totals summed from the worn
 * equipment, permanent upgrades raised from a list of passive types, and the healing, stun and
 * drop figures read from both. The fixture puts four bare pieces of equipment on a real hero in a
 * started game scene. Gear tests write attribute lists onto those pieces, call UpdateGearAmounts
 * and read the totals back, because nothing shows in a total before that call. Upgrade tests leave
 * a single type in the list, so the random pick has one possible outcome.
 */
#include "game/items/Passives.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/hud/CombatLog.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/Hat.h"
#include "game/items/Inventory.h"
#include "game/items/Outfit.h"
#include "game/items/Shield.h"
#include "game/items/Weapon2.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using game::EquipmentAttribute;
using game::Passives;
using game::PassiveType;
using Type = game::EquipmentAttributeType;

// The hero and the four attribute lists are raw pointers to objects made in the game scene. SetUp
// runs again for every test, so none of them carries over from one test to the next.
class PassivesTest : public gametest::GameSceneTest {
 protected:
  void SetUp() override {
    StartGameScene();
    hero_ = Hero1();
    ASSERT_NE(hero_, nullptr);
    // The gear share of maximum health goes to zero together with the plain maximum of 100. Gear
    // health is added into hero->maxHealth itself, so a share left over from the starting
    // equipment would be taken off again at the first update and spoil the expected 103 and 100.
    passives().gear_maxHealth = 0;
    hero_->maxHealth = 100;
    hero_->health = 100;
    // Bare pieces of the hero's own, so that only what a test puts on them counts.
    shield_ = Piece<game::Shield>("Shield");
    outfit_ = Piece<game::Outfit>("Outfit");
    hat_ = Piece<game::Hat>("Hat");
    weapon_ = Piece<game::Weapon2>("Katana");
    hero_->shield = shield_->GetComponent<game::Shield>();
    hero_->outfit = outfit_->GetComponent<game::Outfit>();
    hero_->hat = hat_->GetComponent<game::Hat>();
    // The weapon sits in the inventory's equipped slot, while the other three pieces hang directly
    // on the hero. All four places must be filled for the gear sums below to come out.
    hero_->inventory->equippedItem = weapon_->GetComponent<game::Weapon2>();
  }

  // Builds one object carrying both the equipment component and its attribute list, and hands back
  // the list, since that is what tests edit. SetUp gets the equipment component from the same
  // object with GetComponent.
  template <class Kind>
  static game::EquipmentAttributes* Piece(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->AddComponent<Kind>();
    return go->AddComponent<game::EquipmentAttributes>();
  }

  Passives& passives() { return hero_->passives; }

  game::Hero* hero_ = nullptr;
  game::EquipmentAttributes* shield_ = nullptr;
  game::EquipmentAttributes* outfit_ = nullptr;
  game::EquipmentAttributes* hat_ = nullptr;
  game::EquipmentAttributes* weapon_ = nullptr;
};

TEST_F(PassivesTest, EveryAttributeKindAddsToItsOwnGearTotal) {
  // Pairs an attribute kind with a pointer to the member that should collect it, so one loop can
  // write any kind and read any total.
  struct Case {
    Type type;
    int Passives::*total;
  };
  const Case cases[] = {
      {Type::BaseDamage, &Passives::gear_baseDamage},
      {Type::CritChance, &Passives::gear_critChance},
      {Type::MaxHealth, &Passives::gear_maxHealth},
      {Type::MovementSpeed, &Passives::gear_movementSpeed},
      {Type::AllResistances, &Passives::gear_resistAll},
      {Type::AcidResistance, &Passives::gear_acidResistance},
      {Type::FireResistance, &Passives::gear_fireResistance},
      {Type::LightningResistance, &Passives::gear_lightningResistance},
      {Type::PhysicalResistance, &Passives::gear_physicalResistance},
      {Type::ExplosionDamage, &Passives::gear_explosionDamage},
      {Type::HealthRegen, &Passives::gear_healthRegen},
      {Type::ExtraCoins, &Passives::gear_extraCoins},
      {Type::ExtraHealthDropChance, &Passives::gear_extraHealthDropChance},
      {Type::ExtraSouls, &Passives::gear_extraSouls},
      {Type::ReducedStunDuration, &Passives::gear_reducedStunDuration},
      {Type::HealthOnHit, &Passives::gear_healthOnHit},
      {Type::MeleeDamage, &Passives::gear_meleeDamage},
      {Type::HealthOnKill, &Passives::gear_healthOnKill},
      {Type::AxeDamage, &Passives::gear_axeDamage},
      {Type::EmeraldDaggerDamage, &Passives::gear_emeraldDaggerDamage},
      {Type::FlamethrowerDamage, &Passives::gear_flamethrowerDamage},
      {Type::GrenadeDamage, &Passives::gear_grenadeDamage},
      {Type::IceWandDamage, &Passives::gear_iceWandDamage},
      {Type::KatanaDamage, &Passives::gear_katanaDamage},
      {Type::RocketLauncherDamage, &Passives::gear_rocketLauncherDamage},
      {Type::SpikedClubDamage, &Passives::gear_spikedClubDamage},
      {Type::BowDamage, &Passives::gear_bowDamage},
  };
  // Pins the table's length, so a row dropped by accident fails here instead of quietly shrinking
  // the coverage.
  ASSERT_EQ(std::size(cases), 27u);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // One amount on each of the four pieces, and kinds that count nowhere beside them.
    shield_->attributes = {{c.type, 1}, {Type::INTERNAL_ItemRarity, 50}};
    weapon_->attributes = {{c.type, 10}, {Type::INTERNAL_TotalAttributePoints, 50}};
    outfit_->attributes = {{c.type, 100}, {static_cast<Type>(999), 50}};
    hat_->attributes = {{c.type, 1000}};
    // No reset happens between rounds. The total that reached 1111 in the last round must fall
    // back to 0 here, which shows that the update starts its sums afresh instead of adding to the
    // old ones.
    passives().UpdateGearAmounts();
    for (const Case& other : cases) {
      // The amounts are powers of ten, so a wrong sum names the piece at fault: 1 + 10 + 100 +
      // 1000 = 1111, while 1011 would mean the outfit was left out. The 50s of the uncounted kinds
      // would show up as well, and the other 26 totals must stay at 0.
      EXPECT_EQ(passives().*other.total, other.type == c.type ? 1111 : 0)
          << "total of kind " << static_cast<int>(other.type);
    }
  }
}

TEST_F(PassivesTest, GearMaxHealthMovesTheHerosMaximumButNotItsHealth) {
  outfit_->attributes = {{Type::MaxHealth, 3}};
  passives().UpdateGearAmounts();
  EXPECT_EQ(hero_->maxHealth, 103);
  EXPECT_EQ(hero_->health, 100);
  // Fills health up to the raised maximum, so that the swap below leaves it 3 above the new one.
  hero_->health = 103;

  // Swapping the outfit for one without MaxHealth takes the 3 off again.
  engine::GameObject* plain = engine::GameObject::Create("PlainOutfit");
  // This outfit has no EquipmentAttributes component at all, so the update must also cope with a
  // worn piece that has no list.
  hero_->outfit = plain->AddComponent<game::Outfit>();
  passives().UpdateGearAmounts();
  EXPECT_EQ(hero_->maxHealth, 100);
  // The update lowers the maximum but leaves health at 103. The cut to 100 comes with the hero's
  // next frame.
  EXPECT_EQ(hero_->health, 103);
  harness().Step();
  EXPECT_EQ(hero_->health, 100) << "the hero's next frame cuts health to the new maximum";

  // Missing pieces count for nothing.
  hero_->hat = nullptr;
  hero_->shield = nullptr;
  passives().UpdateGearAmounts();
  EXPECT_EQ(hero_->maxHealth, 100);
}

TEST_F(PassivesTest, EachUpgradeRaisesItsPassiveAndCountsItsPurpleSouls) {
  // One row per passive, with the expected gain and fragments of the texts shown to the player.
  struct Case {
    PassiveType type;
    int Passives::*value;
    // The gain for multiplier 2; 0 where it is a random 1 to 5 times the multiplier.
    int fixedGain;
    const char* gainText;
    const char* stepText;
  };
  const Case cases[] = {
      {PassiveType::CritChance, &Passives::critChance, 0, "% Crit Chance", "+1% Crit Chance"},
      {PassiveType::ExtraCoins, &Passives::extraCoins, 2, "+2 Coin Find", "+1 Coin Find"},
      {PassiveType::ExtraHealthDropChance, &Passives::extraHealthDropChance, 10, "+10% Health Find",
       "+1% Health Find"},
      {PassiveType::ExtraSouls, &Passives::extraSouls, 2, "+2 Soul Find", "+1 Soul Find"},
      {PassiveType::ReducedStunDuration, &Passives::reducedStunDuration, 10, "-10% ", "+1% "},
      {PassiveType::FireResistance, &Passives::fireResistance, 0, " Fire Resistance",
       "+1 Fire Resistance"},
      {PassiveType::LightningResistance, &Passives::lightningResistance, 0, " Lightning Resistance",
       "+1 Lightning Resistance"},
      {PassiveType::PhysicalResistance, &Passives::physicalResistance, 0, " Physical Resistance",
       "+1 Physical Resistance"},
      {PassiveType::HealthOnHit, &Passives::healthOnHit, 2, "+2 Health Steal", "+1 Health Steal"},
      {PassiveType::HealthRegen, &Passives::healthRegen, 2, "+2 ", "+1 "},
      {PassiveType::ResistAll, &Passives::resistAll, 0, "", "+1 "},
      {PassiveType::AcidResistance, &Passives::acidResistance, 0, " Acid Resistance",
       "+1 Acid Resistance"},
      {PassiveType::HealthOnKill, &Passives::healthOnKill, 2, "+2 ", "+1 "},
  };
  hero_->mysteryVialMultiplier = 2;
  engine::Random::InitState(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // With a single entry in the list the random choice can only fall on the passive under test.
    passives().passiveTypes = {c.type};
    passives().*c.value = 10;
    const std::array<std::string, 4> texts = passives().UpgradeRandomPassive();
    const int gain = passives().*c.value - 10;
    // Fixed gains scale with the multiplier: health find and stun reduction rise by 5 x 2 = 10,
    // the other fixed ones by 1 x 2 = 2. Random gains are a roll of 1 to 5 times 2, hence an even
    // number from 2 to 10.
    if (c.fixedGain > 0) {
      EXPECT_EQ(gain, c.fixedGain);
    } else {
      EXPECT_TRUE(gain >= 2 && gain <= 10 && gain % 2 == 0) << gain;
    }
    // The soul count equals this round's gain alone, so each upgrade overwrites the count of the
    // one before.
    EXPECT_EQ(passives().purpleSoulsToSpawn, gain);
    EXPECT_NE(texts[0].find(c.gainText), std::string::npos) << texts[0];
    // rfind with position 0 can match only at the very start, which makes this a prefix test. The
    // gain text above may stand anywhere, because a random gain puts an unknown number in front of
    // it.
    EXPECT_EQ(texts[2].rfind(c.stepText, 0), 0u) << texts[2];
    EXPECT_FALSE(texts[1].empty());
    EXPECT_TRUE(texts[3].empty());
  }
}

TEST_F(PassivesTest, OnlyCritHealthFindAndStunReductionStopAtAHundred) {
  hero_->mysteryVialMultiplier = 1;
  // The smallest roll already reaches 100 from 99, so the result is exact whatever the roll of 1
  // to 5 gives.
  passives().critChance = 99;
  passives().passiveTypes = {PassiveType::CritChance};
  passives().UpgradeRandomPassive();
  EXPECT_EQ(passives().critChance, 100);

  // Stun reduction gains 5 per multiplier step: 98 + 5 = 103, which is cut to 100.
  passives().reducedStunDuration = 98;
  passives().passiveTypes = {PassiveType::ReducedStunDuration};
  passives().UpgradeRandomPassive();
  EXPECT_EQ(passives().reducedStunDuration, 100);

  passives().fireResistance = 98;
  passives().passiveTypes = {PassiveType::FireResistance};
  passives().UpgradeRandomPassive();
  // Fire resistance is not cut, so the whole roll arrives and must match the soul count. From 98
  // the result lies between 99 and 103.
  EXPECT_EQ(passives().fireResistance, 98 + passives().purpleSoulsToSpawn);
  EXPECT_GT(passives().fireResistance, 98);
}

TEST_F(PassivesTest, AnUpgradeThatRaisesNothingLeavesNoPurpleSoulsBehind) {
  hero_->mysteryVialMultiplier = 1;
  passives().passiveTypes = {PassiveType::ExtraCoins};
  // A working upgrade comes first and leaves one soul, which proves that the count does get set.
  passives().UpgradeRandomPassive();
  ASSERT_EQ(passives().purpleSoulsToSpawn, 1);

  struct Case {
    const char* name;
    std::vector<PassiveType> list;
  };
  const Case cases[] = {
      {"empty list", {}},
      {"poison resistance", {PassiveType::PoisonResistance}},
      {"unlisted value", {static_cast<PassiveType>(77)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from a count that is not zero, so the 0 expected below has to be written by the call
    // itself.
    passives().purpleSoulsToSpawn = 4;
    passives().passiveTypes = c.list;
    const int coins = passives().extraCoins;
    EXPECT_EQ(passives().UpgradeRandomPassive(), (std::array<std::string, 4>{}));
    EXPECT_EQ(passives().purpleSoulsToSpawn, 0);
    EXPECT_EQ(passives().extraCoins, coins);
  }
}

TEST_F(PassivesTest, HealthOnHitHealsAndReportsOnlyWhenThereIsSome) {
  game::CombatLog& log = *UI()->combatLog;
  const int recovered = hero_->stats->healthRecovered;
  hero_->health = 50;
  passives().healthOnHit = 0;
  passives().gear_healthOnHit = 0;
  const auto before = log.GetLastEntry();
  passives().GiveHealthOnHit();
  EXPECT_EQ(hero_->health, 50);
  EXPECT_EQ(log.GetLastEntry(), before);

  // The permanent and the gear share add up: 1 + 2 = 3, so health goes from 50 to 53 and one log
  // line reports 3. The maximum of 100 is far enough away not to limit the healing.
  passives().healthOnHit = 1;
  passives().gear_healthOnHit = 2;
  passives().GiveHealthOnHit();
  EXPECT_EQ(hero_->health, 53);
  EXPECT_EQ(hero_->stats->healthRecovered, recovered + 3);
  EXPECT_EQ(log.GetLastEntry(),
            "You recovered <color=#24ec2e>3 health</color> for hitting an enemy.");
}

TEST_F(PassivesTest, StunReductionShortensStunsToNoLessThanNothing) {
  struct Case {
    int permanent;
    int gear;
    float expected;
  };
  // Both shares are added as percentages: 20 + 5 = 25 takes a quarter off 2 seconds and leaves
  // 1.5. At 100 + 40 the plain formula would give -0.8, so the result has to be held at 0.
  for (const Case c :
       {Case{0, 0, 2.0f}, Case{20, 5, 1.5f}, Case{100, 0, 0.0f}, Case{100, 40, 0.0f}}) {
    passives().reducedStunDuration = c.permanent;
    passives().gear_reducedStunDuration = c.gear;
    EXPECT_FLOAT_EQ(passives().GetReducedStunDuration(2.0f), c.expected)
        << c.permanent << " + " << c.gear;
  }
  passives().extraHealthDropChance = 5;
  passives().gear_extraHealthDropChance = 10;
  // The chance comes back as a fraction, not a percentage: (5 + 10) / 100 = 0.15.
  EXPECT_FLOAT_EQ(passives().GetExtraHealthDropChance(), 0.15f);
}

}  // namespace
