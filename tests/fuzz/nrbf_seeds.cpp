// Writes a seed corpus for the reader's fuzzer with our own writer: one stream of each shape
// the game stores, so the fuzzer starts from streams that go deep into the reader.
//   nrbf_seeds FOLDER

#include <cstdio>
#include <string>
#include <vector>

#include "engine/storage/nrbf/Array.h"
#include "engine/storage/nrbf/ObjectBuilder.h"
#include "engine/storage/nrbf/SystemTypes.h"
#include "engine/storage/nrbf/Writer.h"
#include "game/core/saves/SavedSettings.h"
#include "game/input/HeroInput.h"
#include "game/progression/HighScoreList.h"
#include "game/progression/SavedChallenges.h"
#include "game/progression/SavedLocalAchievements.h"
#include "game/savedrun/SavedGame.h"

namespace {

using namespace engine::nrbf;

// Takes the type as a plain number, so a seed can carry values without going through the game's
// own enum.
Value Attribute(int type, int amount) {
  return ObjectBuilder("EquipmentAttribute")
      .Add("attributeType", MakeEnum("EquipmentAttributeType", type))
      .Add("amount", amount)
      .Build();
}

// The index picks the variant: i % 4 attributes, the shield class for odd i, a null weaponType
// when i divides by 3, and isEquipped for 1 alone. For i = 3 that is a SavedShield with a null
// weaponType and three attributes, of types 500, 501 and 502 with amounts 0, 3 and 6.
Value Weapon(int i) {
  std::vector<Value> attributes;
  for (int a = 0; a < i % 4; ++a) attributes.push_back(Attribute(500 + a, a * 3));
  return ObjectBuilder(i % 2 ? "SavedShield" : "SavedWeapon")
      .Add("weaponType", i % 3 ? std::optional<std::string>("Axe") : std::nullopt)
      .Add("rarity", i)
      .Add("isEquipped", i == 1)
      .Add("attributes",
           MakeList(MemberType::Class("EquipmentAttribute", std::string(kGameLibrary)), attributes))
      .Add("stringIDForName", "")
      .Build();
}

// A player's bindings as the game saves them: some keys and buttons, one action unbound.
game::HeroInput Bindings() {
  // Actions not set here keep the defaults of HeroInput, so the seed holds bound and untouched
  // options side by side.
  game::HeroInput input;
  input.moveLeft = game::HeroInputOption{97, {}, "P1 D-Pad Left"};
  input.jump = game::HeroInputOption{32, {}, "P1 A / Cross"};
  input.attack = game::HeroInputOption{276, {}, ""};
  input.pause = game::HeroInputOption{27, {}, "P1 Start"};
  input.playerInputType = static_cast<game::LocalCoopSetupInputType>(1);
  input.invertDPadYAxis = true;
  return input;
}

// A run as the game saves it: two heroes, each with every kind of item.
game::SavedGame Run() {
  // The item names used below are the ones KnowsItem accepts in the reader's fuzz target, so the
  // names do not get this record turned away at its range checks. A name changed here has to be
  // changed there too.
  game::SavedGame run;
  run.savedGameVersion = 1;
  run.roomsCleared = 12;
  run.timeElapsed = 733.5f;
  run.challengeType = game::ChallengeType::KatanaChallenge;
  // The heroes differ only in maxHealth, 60 and 61; health stays at 41, below both.
  for (int h = 0; h < 2; ++h) {
    game::SavedHero hero;
    hero.maxHealth = 60 + h;
    hero.health = 41;
    hero.coins = 230;
    hero.soulGroups = 1;
    hero.savedPassives.critChance = 4;
    // One item of each kind is enough to make every item list of the hero non-empty, so the reader
    // meets an element and not just a list header.
    game::SavedConsumable potion;
    potion.consumableType = "HealthPotion";
    potion.quantity = 2;
    hero.savedConsumables.push_back(potion);
    game::SavedWeapon weapon;
    weapon.weaponType = "Axe";
    weapon.equipmentName = "";
    weapon.rarity = 3;
    weapon.isEquipped = true;
    weapon.attributes = {{game::EquipmentAttributeType::AxeDamage, 4}};
    hero.savedWeapons.push_back(weapon);
    game::SavedShield shield;
    shield.textID = "DefaultShield";
    hero.savedShields.push_back(shield);
    game::SavedHat hat;
    hat.textID = "MercenaryHelm";
    hero.savedHats.push_back(hat);
    game::SavedOutfit outfit;
    outfit.textID = "TreasureHunterOutfit";
    outfit.isEquipped = true;
    hero.savedOutfits.push_back(outfit);
    run.savedHeroes.push_back(hero);
  }
  run.roomSequencesCompleted = {"HydraRoomSequence"};
  run.roomNumbersToLevelUpEnemyStats = {15, 20};
  run.ogreStats = {80, 9};
  return run;
}

// Pairs each stream with the name of its file. Names must be unique, since a second entry with the
// same name would overwrite the first, and must be usable as file names.
std::vector<std::pair<std::string, Value>> Seeds() {
  std::vector<Value> weapons;
  // Indices 0 to 5 reach every branch of Weapon: the attribute counts are 0, 1, 2, 3, 0 and 1,
  // both class names occur three times, and weaponType is null for 0 and 3.
  for (int i = 0; i < 6; ++i) weapons.push_back(Weapon(i));
  // One object used for both archerStats and ogreStats, so that seed holds a reference to an
  // object met before.
  const Value stats = ObjectBuilder("MonsterStats").Add("health", 12).Add("damage", 3).Build();
  // The first entries are put together by hand and mix in value kinds such as dates, decimals,
  // time spans and runs of nulls. The record entries go through the game's own ToValue, so they
  // follow the member lists its readers expect.
  return {
      {"saved-game",
       ObjectBuilder("SavedGame")
           .Add("savedGameVersion", 1)
           .Add("timeElapsed", 812.25f)
           .Add("challengeType", MakeEnum("ChallengeType", 202))
           .Add("savedWeapons",
                MakeList(MemberType::Class("SavedWeapon", std::string(kGameLibrary)), weapons))
           .Add("roomSequencesCompleted", std::vector<std::string>{"HydraRoomSequence", ""})
           .Add("roomNumbersToLevelUpEnemyStats", std::vector<int32_t>{5, 10, 15, 20, 25})
           .Add("archerStats", stats)
           .Add("ogreStats", stats)
           .Build()},
      {"high-score",
       ObjectBuilder("HighScore")
           .Add("roomsCleared", 14)
           .Add("dateTime", DateTime{638456175301234567, DateTimeKind::Local})
           .Add("precise", 0.5)
           .Add("letter", char32_t{U'é'})
           .Add("money", Decimal{"-12.50"})
           .Add("span", TimeSpan{10000000})
           .Add("extras", MakeEmptyDictionary(MemberType::Primitive(PrimitiveType::Int32),
                                              MemberType::String()))
           .Build()},
      {"object-array", Array::Make(MemberType::Object(), {Value::Of(1), Value::Of("s"), Value(),
                                                          Value(), stats, Value::Of(2.5)})},
      {"string", Value::Of("just text")},
      // The game's own records, as its files hold them.
      {"record-saved-game", game::ToValue(Run())},
      {"record-challenges",
       game::ToValue(game::SavedChallenges{{{game::ChallengeType::GrenadeChallenge, 1.7e9, 21}}})},
      {"record-achievements",
       game::ToValue(game::SavedLocalAchievements{{{"Mmm, Tasty", 1709294400.0}}})},
      {"record-high-scores", game::ToValue(game::HighScoreList{3, {game::HighScore{}}})},
      {"record-settings", game::ToValue(game::SavedSettings())},
      {"record-bindings", game::ToValue(Bindings())},
  };
}

}  // namespace

// Writes each seed to its own .bin file in the folder given, which must already exist because
// fopen creates no folders. The first failure ends the run with 1 and leaves the files written so
// far in place.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: nrbf_seeds FOLDER\n");
    return 1;
  }
  for (const auto& [name, value] : Seeds()) {
    const auto bytes = Writer::Write(value);
    // A refused seed is an error and not skipped, so a corpus is never reported as complete with a
    // shape left out.
    if (!bytes) {
      std::fprintf(stderr, "nrbf_seeds: %s: %s\n", name.c_str(), bytes.error().c_str());
      return 1;
    }
    const std::string path = std::string(argv[1]) + "/" + name + ".bin";
    // Binary mode keeps the bytes as they are; text mode would alter line-feed bytes on Windows.
    // An existing file of that name is replaced.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // The write is attempted only if the file opened, and a short write counts as a failure just
    // like a failed open.
    if (!file || std::fwrite(bytes->data(), 1, bytes->size(), file) != bytes->size()) {
      std::fprintf(stderr, "nrbf_seeds: cannot write %s\n", path.c_str());
      return 1;
    }
    std::fclose(file);
  }
  return 0;
}
