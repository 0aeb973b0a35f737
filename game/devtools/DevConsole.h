#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/core/SmoothStepHelper.h"
#include "game/devtools/ConsoleScript.h"

namespace engine {
class AudioSource;
class ScreenText;
class ScreenTexture;
}  // namespace engine

namespace game {

class Hero;
class LevelCreatorRoom;
class MyUI;
class PrefabMaster;
class Shrine;
class ShrineStone;

// The developer console: a typed command line over the game screen. Its commands spawn,
// give, set and toggle things near the first hero; the first accepted one shows the cheat
// marker, and from then on the run records no scores, achievements, challenge progress or
// saved run.
class DevConsole : public engine::Behaviour {
  ENGINE_COMPONENT(DevConsole)

 public:
  static constexpr int kClosed = 1;
  static constexpr int kOpening = 2;
  static constexpr int kOpen = 3;
  static constexpr int kClosing = 4;
  static constexpr float kFadeDuration = 0.2f;
  static constexpr float kBorderFlashDuration = 0.5f;
  // Held this long, Backspace deletes one character every frame.
  static constexpr float kBackspaceRepeatDelay = 0.3f;
  // Spawned things appear this far in front of the hero.
  static constexpr float kSpawnDistance = 3.0f;
  // Where the loading bar sits while the cheat marker shows, clear of the marker's lines.
  static constexpr float kLoadingBarInsetYWithCheats = 7.0f;

  static engine::Ref<DevConsole> Global;

  engine::Ref<Hero> hero;
  // Showing while the title's object is active; the input, border and output hang under it.
  engine::Ref<engine::ScreenText> title;
  engine::Ref<engine::ScreenText> input;
  engine::Ref<engine::ScreenTexture> inputBorder;
  engine::Ref<engine::ScreenText> output;
  SmoothStepHelper sshBorder;
  engine::Color inputBorderNormal;
  engine::Color inputBorderGreen;
  bool executingGreenBorder = false;
  SmoothStepHelper ssh;
  // kClosed, kOpening, kOpen or kClosing; anything else counts as closed.
  int state = kClosed;
  // Every texture, then every text under the console, with the alpha each was made with.
  std::vector<engine::Ref<engine::Component>> guiElements;
  std::vector<float> guiElementAlphas;
  // The keys that type, in the order they are tried.
  std::vector<int> inputKeyCodes;
  float timeLastPressedBackspace = 0.0f;
  engine::Ref<engine::AudioSource> invalidSound;
  engine::Ref<engine::AudioSource> keyDownSound;
  engine::Ref<engine::AudioSource> showConsoleSound;
  engine::Ref<engine::AudioSource> hideConsoleSound;
  engine::Ref<engine::AudioSource> confirmSound;
  // 1 or more: the monster count of every new room (and of a flag's respawn).
  int monstersToSpawn = 0;
  // Shown from the first command on, until the game scene reloads.
  engine::Ref<engine::GameObject> cheatLines;

  // Each is set only while one chest chooses its loot.
  bool spawnChestWithShield = false;
  bool spawnChestWithAxe = false;
  bool spawnChestWithEmeraldDagger = false;
  bool spawnChestWithFlamethrower = false;
  bool spawnChestWithGrenades = false;
  bool spawnChestWithConsumable = false;
  bool spawnChestWithHeadgear = false;
  bool spawnChestWithOutfit = false;
  bool spawnChestWithRocketLauncher = false;
  bool spawnChestWithClub = false;
  bool spawnChestWithIceWand = false;
  bool spawnChestWithKatana = false;

  // The last accepted line, lower-cased and trimmed.
  std::string lastEntry;
  // 1 to 7 force that rarity on chest equipment; -1 none.
  int forceItemRarity = -1;
  // Settings that only ever turn on.
  bool forceElites = false;
  bool tankyMonsters = false;
  bool forceShrines = false;

  // The lines of the --console switch still to run.
  ConsoleScript script;
  // Set once the run's first room has been revealed.
  bool firstRoomShown = false;

  bool IsOpen() const { return state == kOpening || state == kOpen; }
  bool CheatLinesShown() const;
  // Whether the game being played has had a console command: nothing is then recorded.
  static bool CheatsUsed(const MyUI* ui);

  void ShowConsole();
  void HideConsole();
  void ExecuteGreenBorder();
  void SetMonsterDensity(int newAmount) { monstersToSpawn = newAmount; }
  void ForceItemRarity(int rarity) { forceItemRarity = rarity; }
  // Runs one line as if typed and confirmed; answers whether it was a command.
  bool RunCommand(std::string_view typed);
  // The room sequencer tells the console when a room is revealed; the first one starts the
  // --console lines.
  void RoomRevealed() { firstRoomShown = true; }

  // The operations the menu's developer rows share with the commands.
  void SetRoomKidnapping(Hero* forHero);
  void SetRoomHydra();
  void SetRoomDidor();
  void SetRoomCTF();
  void SetRoomZaeries();
  void SkipRoom();
  // Puts the heroes just through the current room's way on (right) or way back; false when
  // the room has none.
  bool MoveHeroesThroughPassage(bool right);
  // Stands the heroes at the first active character of that kind in the current room; false
  // when the room holds none.
  template <typename Character>
  bool GoToCharacter();
  // In the kidnapping boss room, the cat becomes the boss as the laxative hand-over makes him;
  // false anywhere else.
  bool SpawnBossRhinoCat();
  Shrine* CreateShrine();
  // False when the hero already carries every weapon a chest can hold.
  bool GiveAllWeapons();
  void GiveEverything();
  void SpawnChestWithHeadgear();
  void SpawnChestWithOutfit();
  void SpawnChestWithShield();
  void SpawnChestWithAxe();
  void SpawnChestWithClub();
  void MaxHealthUp();
  void MaxSouls();

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

  // One typed command: its words, whether they stay in the line so that Return runs them
  // again, and what it does (false: refused after all). The other members are the row's data.
  struct Command {
    std::string line;
    bool keepsLine = false;
    bool (*run)(DevConsole& console, const Command& row) = nullptr;
    engine::GameObject* (PrefabMaster::*prefab)() const = nullptr;
    int number = 0;
    bool DevConsole::*chestFlag = nullptr;
    engine::Ref<ShrineStone> Shrine::*stone = nullptr;
  };
  static const std::vector<Command>& Commands();

 private:
  Hero* ConsoleHero();
  MyUI* UI();
  engine::Vector3 SpawnPoint();
  std::vector<Hero*> EveryHero();
  void SpawnMonster(engine::GameObject* prefab);
  void GiveItemToEveryHero(engine::GameObject* prefab);
  void SpawnChest(bool DevConsole::*flag);
  void SetUpcomingRooms(Hero* forHero, const std::vector<LevelCreatorRoom*>& rooms);
  void Play(engine::AudioSource* sound);
  void ReviveFallen();
  void SlayAllMonsters();
  void ZoomCamera(float change);
  void MoveHeroesTo(const engine::GameObject& character);
  void CollectGuiElements();
  void FlashBorder();
  void HandleToggleRequests();
  void Fade();
  void HandleKeys();
  void RunDueScriptLines();
  void MarkCheated();
};

}  // namespace game
