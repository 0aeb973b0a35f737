// The game's save and load of a full saved run against Mono's BinaryFormatter on the same run,
// measured in one run of this program. The run: four heroes, each with 15 weapons of six
// attributes, a shield, a hat, an outfit and two consumables, the dungeon's 15 enemy stats
// records and its lists.
//   BM_SaveRun  the record turned into values and written to bytes, as the writer thread
//               does it for GameSaver in the save's turn, just before it writes the file (the
//               frame that saves only takes the record; the file's write is no part of either
//               side's figure);
//   BM_LoadRun  bytes read back into the record, as FileLoader loads it.
// Mono reads the file we write (so it reads back-references to strings), writes the same
// record again, and times its own writes and reads of it. Goals: "times_mono" at least 10
// for both, and "bytes" no more than "mono_bytes". Without Mono the counters say so
// ("mono_missing" 1) and only our own figures are printed.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/Reader.h"
#include "engine/storage/nrbf/Writer.h"
#include "game/items/EquipmentAttributeType.h"
#include "game/savedrun/SavedGame.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/interop/Command.h"

namespace {

constexpr int kHeroes = 4;
constexpr int kWeaponsPerHero = 15;
constexpr int kAttributesPerWeapon = 6;
// Mono's timing: rounds of this many writes and reads each, the median round counted (chosen:
// about a second of Mono's time in all).
constexpr int kMonoIterations = 200;
constexpr int kMonoRounds = 5;
constexpr double kGoal = 10.0;

const char* const kWeaponKinds[] = {"Axe", "Katana", "SpikedClub", "RocketLauncher", "IceWand"};
const game::EquipmentAttributeType kAttributeTypes[] = {
    game::EquipmentAttributeType::BaseDamage,     game::EquipmentAttributeType::CritChance,
    game::EquipmentAttributeType::MaxHealth,      game::EquipmentAttributeType::MovementSpeed,
    game::EquipmentAttributeType::AllResistances, game::EquipmentAttributeType::BaseDamage};

game::SavedShield Gear(const char* textID, const char* stringID) {
  game::SavedShield gear;
  gear.equipmentName = "";
  gear.rarity = 2;
  gear.isEquipped = true;
  gear.stringIDForName = stringID;
  gear.textID = textID;
  gear.attributes = {{game::EquipmentAttributeType::MaxHealth, 5}};
  return gear;
}

game::SavedGame FullRun() {
  game::SavedGame run;
  run.savedGameVersion = 1;
  run.roomsCleared = 41;
  run.timeElapsed = 2417.25f;
  for (int h = 0; h < kHeroes; ++h) {
    game::SavedHero hero;
    hero.baseDamage = 12 + h;
    hero.health = 80;
    hero.maxHealth = 120;
    hero.coins = 1350 * (h + 1);
    hero.souls = 40;
    hero.maxSouls = 100;
    hero.enemiesSlain = 320 + h;
    hero.damageDealt = 51234;
    hero.savedPassives.critChance = 5;
    for (int w = 0; w < kWeaponsPerHero; ++w) {
      game::SavedWeapon weapon;
      const char* kind = kWeaponKinds[w % 5];
      weapon.weaponType = kind;
      weapon.equipmentName = "";
      weapon.rarity = w % 7 + 1;
      weapon.isEquipped = w == 0;
      weapon.weaponWheelSlotIndex = w < 4 ? w : -1;
      for (int a = 0; a < kAttributesPerWeapon; ++a) {
        weapon.attributes.push_back({kAttributeTypes[a], 3 + a + w});
      }
      weapon.stringIDForName = std::string("Weapon_") + kind + "_" + std::to_string(w % 3);
      hero.savedWeapons.push_back(weapon);
    }
    hero.savedShields.push_back(Gear("DefaultShield", "Shield_Default"));
    game::SavedHat hat;
    static_cast<game::SavedShield&>(hat) = Gear("VelsorsHelm", "Hat_Velsor");
    hero.savedHats.push_back(hat);
    game::SavedOutfit outfit;
    static_cast<game::SavedShield&>(outfit) = Gear("TreasureHunterOutfit", "Outfit_TreasureHunter");
    hero.savedOutfits.push_back(outfit);
    for (const char* kind : {"HealthPotion", "BaseballGrenade"}) {
      game::SavedConsumable consumable;
      consumable.consumableType = kind;
      consumable.quantity = 3;
      hero.savedConsumables.push_back(consumable);
    }
    run.savedHeroes.push_back(hero);
  }
  run.roomSequencesCompleted = {"HydraRoomSequence", "CTFRoomSequence", "TimeFluxRoomSequence"};
  run.roomNumbersToLevelUpEnemyStats = {20, 25, 30, 35, 40};
  run.numberOfTimesEnemiesHaveLevelledUp = 4;
  return run;
}

std::vector<uint8_t> Save(const game::SavedGame& run) {
  return std::move(engine::nrbf::Writer::Write(game::ToValue(run))).value();
}

std::optional<game::SavedGame> Load(const std::vector<uint8_t>& bytes) {
  engine::StorageResult<engine::nrbf::Value> root = engine::nrbf::Reader::Read(bytes);
  if (!root) return std::nullopt;
  engine::nrbf::FieldReader in(*root, "SavedGame");
  game::SavedGame run;
  if (in.ExpectClass("SavedGame").ok()) game::ReadFields(in, run);
  if (!in.ok()) return std::nullopt;
  return run;
}

// Mono's figures for the file we write, measured once for both benchmarks.
struct MonoFigures {
  bool missing = true;
  // Mono read our file and wrote the record again; when not, `output` says why.
  bool readOurs = false;
  double writeUs = 0.0;
  double readUs = 0.0;
  double bytes = 0.0;
  std::string output;
};

const MonoFigures& Mono() {
  static const MonoFigures figures = [] {
    MonoFigures out;
    if (interop::RunCommand("command -v mcs && command -v mono") != 0) return out;
    out.missing = false;
    const engine::testing_storage::TempFolder scratch("ashcrondel-save-bench");
    if (scratch.path().empty()) return out;
    const std::string& folder = scratch.path();
    const std::string source = ASHCRONDEL_SOURCE_DIR;
    // The assembly's name must be the library our records name.
    const std::string peer = folder + "/Ashcrondel.exe";
    const std::string ours = folder + "/ours.dat";
    const std::string theirs = folder + "/theirs.dat";
    if (interop::RunCommand("mcs -nologo -optimize+ -main:SaveTiming -out:" + peer + " " + source +
                                "/tests/interop/Interop.cs " + source +
                                "/tests/interop/SaveFiles.cs " + source + "/bench/SaveTiming.cs",
                            &out.output) != 0) {
      return out;
    }
    const std::vector<uint8_t> bytes = Save(FullRun());
    if (FILE* file = std::fopen(ours.c_str(), "wb")) {
      std::fwrite(bytes.data(), 1, bytes.size(), file);
      std::fclose(file);
    }
    if (interop::RunCommand("mono " + peer + " " + ours + " " + theirs + " " +
                                std::to_string(kMonoIterations) + " " + std::to_string(kMonoRounds),
                            &out.output) == 0) {
      std::istringstream figures(out.output);
      out.readOurs = static_cast<bool>(figures >> out.writeUs >> out.readUs >> out.bytes);
    }
    return out;
  }();
  return figures;
}

void Report(benchmark::State& state, double oursUs, double monoUs, size_t bytes) {
  const MonoFigures& mono = Mono();
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["mono_missing"] = mono.missing ? 1 : 0;
  if (mono.missing) return;
  if (!mono.readOurs) {
    state.SkipWithError(("Mono could not read our file: " + mono.output).c_str());
    return;
  }
  state.counters["mono_us"] = monoUs;
  state.counters["mono_bytes"] = mono.bytes;
  state.counters["times_mono"] = monoUs / oursUs;
  state.counters["goal_met"] =
      monoUs / oursUs >= kGoal && static_cast<double>(bytes) <= mono.bytes ? 1 : 0;
}

// Mean microseconds per iteration of the loop just run.
double MicrosPerIteration(const benchmark::State& state, double seconds) {
  return seconds * 1e6 / static_cast<double>(state.iterations());
}

void BM_SaveRun(benchmark::State& state) {
  Mono();
  const game::SavedGame run = FullRun();
  size_t bytes = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<uint8_t> written = Save(run);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    bytes = written.size();
    benchmark::DoNotOptimize(written);
  }
  Report(state, MicrosPerIteration(state, seconds), Mono().writeUs, bytes);
}
BENCHMARK(BM_SaveRun)->Unit(benchmark::kMicrosecond);

void BM_LoadRun(benchmark::State& state) {
  Mono();
  const std::vector<uint8_t> bytes = Save(FullRun());
  if (!Load(bytes)) {
    state.SkipWithError("our own file did not load");
    return;
  }
  double seconds = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    std::optional<game::SavedGame> run = Load(bytes);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(run);
  }
  Report(state, MicrosPerIteration(state, seconds), Mono().readUs, bytes.size());
}
BENCHMARK(BM_LoadRun)->Unit(benchmark::kMicrosecond);

// The save's two halves: the record turned into values, and the values written to bytes.
void BM_SaveRunValuesOnly(benchmark::State& state) {
  const game::SavedGame run = FullRun();
  for (auto _ : state) benchmark::DoNotOptimize(game::ToValue(run));
}
BENCHMARK(BM_SaveRunValuesOnly)->Unit(benchmark::kMicrosecond);

void BM_SaveRunBytesOnly(benchmark::State& state) {
  const engine::nrbf::Value values = game::ToValue(FullRun());
  for (auto _ : state) benchmark::DoNotOptimize(engine::nrbf::Writer::Write(values));
}
BENCHMARK(BM_SaveRunBytesOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
