/*
 * Runs typed and scripted cheat commands against the live game. A line from the keyboard or the
 * start-up script goes to RunCommand, which looks it up in one static table and calls that row's
 * function; a false result refuses the line. Success records it for recall, flashes the border and
 * marks the run as cheated. The console's look is a small state machine: showing and hiding only
 * start a fade, and Update carries it to the end. Most commands act through the console hero, with
 * global objects as the fallback.
 */
#include "game/devtools/DevConsole.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/scene/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/ElementType.h"
#include "game/core/Game.h"
#include "game/core/GameInfo.h"
#include "game/core/ObjectIsFlipping.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/core/Tutorial.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/camera/CameraContainer.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/ReviveBar.h"
#include "game/core/saves/FileLoader.h"
#include "game/core/saves/PlayerPrefsManager.h"
#include "game/core/saves/SaveLoad.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/title/LoadingBar.h"
#include "game/dungeon/HomeTownManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/dungeon/LevelCreatorRoomSequence.h"
#include "game/dungeon/SmallKey.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/input/HeroInput.h"
#include "game/input/LocalCoopSetupInputType.h"
#include "game/input/MimAction.h"
#include "game/items/Consumable.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/FlagBanner.h"
#include "game/items/Garment.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/items/Shield.h"
#include "game/items/Weapon2.h"
#include "game/menu/MassiveGui.h"
#include "game/monsters/DamageImpactType.h"
#include "game/monsters/Monster.h"
#include "game/progression/HighScoresGUI.h"
#include "game/progression/Shrine.h"
#include "game/progression/ShrineStone.h"
#include "game/progression/TreasureChest.h"
#include "game/story/GoGetLaxativeFromTownCC.h"
#include "game/story/HealHero.h"
#include "game/story/OldMan1.h"
#include "game/story/QuestGiver.h"
#include "game/story/RhinoCat.h"
#include "game/story/RhinoCatBoss.h"

namespace game {
namespace {

// Recalls the last accepted line in HandleKeys.
constexpr int kUpArrow = 273;
constexpr int kBackQuote = 96;
// Chests are made this far below the hero, shrines this far, flags this far above.
constexpr float kChestDrop = 1.0f;
constexpr float kShrineDrop = 0.75f;
constexpr float kFlagLift = 2.0f;
constexpr int kGiveCoinsValue = 100;
// The laxative hand-over ends with the hero this far left of the cat.
constexpr float kHandOverJumpBack = 12.0f;
constexpr int kMaxHealthStep = 10;
constexpr int kAlwaysCrit = 100;
// The result is rounded up: a maximum of 100 gives 33.3 and so 34 health, and even a maximum of 1
// gives 1, so a revived hero does not start at zero.
constexpr float kReviveHealthFraction = 0.333f;
constexpr float kReviveLift = 1.0f;
constexpr float kRevivalSplashDrop = 1.5f;
constexpr int kRevivalSplashParticles = 100;
// "skip room" puts the heroes this far past the exit passage ("go back a room" this far before
// the way in).
constexpr float kSkipRoomPastPassage = 1.5f;
// "go to ..." stands the heroes where the character stands, this far above its place (chosen:
// clear of the floor under a character stood on its cell's floor); every talk area and
// trigger of the story's characters covers it, and nothing beside them is nearer.
constexpr float kGoToAbove = 1.0f;
// The high-score files of 0 to 9 sacrificed kittens.
constexpr int kHighScoreLists = 10;
// Upper end of the rarities that "give everything" walks through, starting from 1. It matches the
// highest "item rarity" row of the command table.
constexpr int kHighestRarity = 7;
// "camera zoom in" stops at this size (chosen: a smaller view shows nothing useful).
constexpr float kSmallestCameraSize = 1.0f;

// "spawn random monster" draws one of these; bloats and shades are never drawn.
constexpr const char* kRandomMonsters[] = {"archer", "conductor", "fire mage",    "leaper",
                                           "ogre",   "zaerie",    "flail knight", "feeler"};

// Trims the ends and lowers the case, so "  Spawn OGRE " becomes "spawn ogre". Spaces inside the
// line stay as typed, and since the table is matched exactly, a doubled space makes a line
// unknown.
std::string Normalise(std::string_view typed) {
  auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!typed.empty() && space(typed.front())) typed.remove_prefix(1);
  while (!typed.empty() && space(typed.back())) typed.remove_suffix(1);
  std::string line(typed);
  std::transform(line.begin(), line.end(), line.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return line;
}

// The text a typing key adds: a space, a digit, or its key name in lower case.
std::string TypedText(int code) {
  // The space is handled before Normalise, which would trim a lone space away to nothing.
  if (code == engine::KeyCode::Space) return " ";
  // Digit key codes equal their character codes, so code 55 is cast straight to "7".
  if (code >= '0' && code <= '9') return std::string(1, static_cast<char>(code));
  return Normalise(engine::KeyCode::Name(code));
}

// Replaces only the alpha and keeps the red, green and blue the element has now. A template
// because textures and texts are handled through their own types here.
template <class T>
void SetAlpha(T* element, float alpha) {
  engine::Color c = element->color();
  c.a = alpha;
  element->SetColor(c);
}

// An element that is neither a texture nor a text counts as opaque. Fade does not touch such an
// element, so the value only keeps the alpha list in step with the element list.
float AlphaOf(const engine::Component* element) {
  if (const auto* texture = dynamic_cast<const engine::ScreenTexture*>(element)) {
    return texture->color().a;
  }
  if (const auto* text = dynamic_cast<const engine::ScreenText*>(element)) return text->color().a;
  return 1.0f;
}

// Some registry getters return a plain prefab instead of its room component. This bridges the two,
// and a missing prefab or component gives null, which SetUpcomingRooms skips.
LevelCreatorRoom* RoomOf(engine::GameObject* prefab) {
  return prefab ? prefab->GetComponent<LevelCreatorRoom>() : nullptr;
}

// The registry attached to the hero's own UI wins over the global one. The result can still be
// null, so callers check it or go through Template.
PrefabMaster* Prefabs(const Hero* hero) {
  if (hero && hero->ui && hero->ui->prefabMaster) return hero->ui->prefabMaster.get();
  return PrefabMaster::GetPrefabMaster();
}

// One of the registry's templates or room definitions; none without a registry.
template <class R>
R* Template(const Hero* hero, R* (PrefabMaster::*getter)() const) {
  // The getter arrives as a member pointer, which lets a table row name its template without
  // touching the registry until the command runs.
  const PrefabMaster* prefabs = Prefabs(hero);
  return prefabs ? (prefabs->*getter)() : nullptr;
}

// Follows the same order as Prefabs: the hero's own reference first, then the global lookup, and
// possibly null.
LevelCreator* LevelCreatorOf(const Hero* hero) {
  if (hero && hero->levelCreator) return hero->levelCreator.get();
  return LevelCreator::GetLevelCreator();
}

PoolManager* Pools(const Hero* hero) {
  if (hero && hero->ui && hero->ui->poolManager) return hero->ui->poolManager.get();
  return PoolManager::Global.get();
}

// Without a hero this is the default vector, so callers that need a real place must check the hero
// themselves.
engine::Vector3 PositionOf(const Hero* hero) {
  return hero ? hero->transform()->position() : engine::Vector3();
}

}  // namespace

// Set by Awake and cleared by OnDestroy, so it is empty while no console exists.
engine::Ref<DevConsole> DevConsole::Global;

// The table is built once, on the first call, and shared by every console, so rows must not hold
// anything that belongs to one instance. What varies comes in through the DevConsole argument.
// RunCommand takes the first row whose text matches exactly, so texts must be lower case, trimmed
// and unique.
const std::vector<DevConsole::Command>& DevConsole::Commands() {
  static const std::vector<Command> table = [] {
    using PM = PrefabMaster;
    // Whether the input keeps its text after success. A kept line can be run again with Return
    // alone; a cleared one has to be recalled or typed anew.
    constexpr bool kKept = true;
    constexpr bool kCleared = false;
    // These shared functions capture nothing, so they convert to the plain function pointer a row
    // stores. Anything that differs between rows has to travel in the row itself, as the template
    // getter does here.
    auto spawnMonster = [](DevConsole& c, const Command& row) {
      c.SpawnMonster(Template(c.ConsoleHero(), row.prefab));
      return true;
    };
    auto spawnShrine = [](DevConsole& c, const Command& row) {
      // The member pointer is applied to the shrine just made, so the stone is that shrine's own
      // and not the prefab's.
      if (Shrine* shrine = c.CreateShrine()) shrine->InitStone((shrine->*row.stone).get());
      return true;
    };
    auto spawnChest = [](DevConsole& c, const Command& row) {
      c.SpawnChest(row.chestFlag);
      return true;
    };
    auto give = [](DevConsole& c, const Command& row) {
      c.GiveItemToEveryHero(Template(c.ConsoleHero(), row.prefab));
      return true;
    };
    auto monsters = [](DevConsole& c, const Command& row) {
      c.SetMonsterDensity(row.number);
      return true;
    };
    auto rarity = [](DevConsole& c, const Command& row) {
      c.ForceItemRarity(row.number);
      return true;
    };

    // The builders below fill the one extra field their kind of row needs, so that the other
    // fields keep their defaults.
    auto shrineRow = [spawnShrine](std::string line, engine::Ref<ShrineStone> Shrine::*stone) {
      Command row{std::move(line), kKept, spawnShrine};
      row.stone = stone;
      return row;
    };
    auto chestRow = [spawnChest](std::string line, bool DevConsole::*flag) {
      Command row{std::move(line), kCleared, spawnChest};
      row.chestFlag = flag;
      return row;
    };
    auto numberedRow = [](std::string line, bool (*run)(DevConsole&, const Command&), int n) {
      Command row{std::move(line), kCleared, run};
      row.number = n;
      return row;
    };

    std::vector<Command> rows = {
        {"spawn archer", kKept, spawnMonster, &PM::archer},
        {"spawn conductor", kKept, spawnMonster, &PM::conductor},
        {"spawn fire mage", kKept, spawnMonster, &PM::fireMage},
        {"spawn leaper", kKept, spawnMonster, &PM::leaper},
        {"spawn ogre", kKept, spawnMonster, &PM::ogre},
        {"spawn zaerie", kKept, spawnMonster, &PM::zaerie},
        {"spawn flail knight", kKept, spawnMonster, &PM::flailKnight},
        {"spawn feeler", kKept, spawnMonster, &PM::feeler},
        {"spawn bloat", kKept, spawnMonster, &PM::bloat},
        {"spawn shade", kKept, spawnMonster, &PM::shade},

        shrineRow("spawn fire shrine", &Shrine::fireStone),
        shrineRow("spawn cold shrine", &Shrine::coldStone),
        shrineRow("spawn wealth shrine", &Shrine::wealthStone),
        shrineRow("spawn haste shrine", &Shrine::hasteStone),
        shrineRow("spawn double damage shrine", &Shrine::doubleDamageStone),
        shrineRow("spawn health regen shrine", &Shrine::healthRegenStone),

        {"spawn coin", kKept,
         [](DevConsole& c, const Command&) {
           if (PoolManager* pools = Pools(c.ConsoleHero()))
             pools->PutCoinAtPosition(c.SpawnPoint(), 1);
           return true;
         }},
        {"give coins", kKept,
         [](DevConsole& c, const Command&) {
           if (PoolManager* pools = Pools(c.ConsoleHero())) {
             // Placed on the hero, where "spawn coin" uses the point ahead of him.
             pools->PutCoinAtPosition(PositionOf(c.ConsoleHero()), kGiveCoinsValue);
           }
           return true;
         }},
        {"spawn heart", kKept,
         [](DevConsole& c, const Command&) {
           if (PoolManager* pools = Pools(c.ConsoleHero()))
             pools->PutHeartAtPosition(c.SpawnPoint());
           return true;
         }},
        {"spawn health globe", kKept,
         [](DevConsole& c, const Command&) {
           if (PoolManager* pools = Pools(c.ConsoleHero())) {
             pools->PutHealthGlobeAtPosition(c.SpawnPoint());
           }
           return true;
         }},
        {"spawn key", kKept,
         [](DevConsole& c, const Command&) {
           Hero* hero = c.ConsoleHero();
           engine::GameObject* key =
               engine::Instantiate(Template(hero, &PrefabMaster::smallKey), c.SpawnPoint(),
                                   engine::Quaternion::identity());
           // A key that could not be made still counts as an accepted command; only the steps that
           // need the object are left out.
           if (!key) return true;
           if (auto* small = key->GetComponent<SmallKey>()) small->Init(hero);
           if (LevelCreator* lc = LevelCreatorOf(hero)) lc->AddToCurrentLevel(key);
           return true;
         }},
        {"give key", kKept,
         [](DevConsole& c, const Command&) {
           Hero* hero = c.ConsoleHero();
           engine::GameObject* key =
               engine::Instantiate(Template(hero, &PrefabMaster::smallKey), PositionOf(hero),
                                   engine::Quaternion::identity());
           // Unlike "spawn key", the key is made at the hero's own position and is not added to
           // the current level.
           if (auto* small = key ? key->GetComponent<SmallKey>() : nullptr) small->Init(hero);
           return true;
         }},
        {"spawn flag", kKept,
         [](DevConsole& c, const Command&) {
           Hero* hero = c.ConsoleHero();
           engine::GameObject* flag =
               engine::Instantiate(Template(hero, &PrefabMaster::flagBanner),
                                   PositionOf(hero) + engine::Vector3(0.0f, kFlagLift, 0.0f),
                                   engine::Quaternion::identity());
           if (!flag) return true;
           if (LevelCreator* lc = LevelCreatorOf(hero)) lc->AddToCurrentLevel(flag);
           if (auto* banner = flag->GetComponent<FlagBanner>()) banner->Init(hero);
           return true;
         }},

        {"spawn chest", kCleared, spawnChest},
        chestRow("spawn chest with shield", &DevConsole::spawnChestWithShield),
        chestRow("spawn chest with katana", &DevConsole::spawnChestWithKatana),
        chestRow("spawn chest with ice wand", &DevConsole::spawnChestWithIceWand),
        chestRow("spawn chest with axe", &DevConsole::spawnChestWithAxe),
        chestRow("spawn chest with emerald dagger", &DevConsole::spawnChestWithEmeraldDagger),
        chestRow("spawn chest with flamethrower", &DevConsole::spawnChestWithFlamethrower),
        chestRow("spawn chest with grenades", &DevConsole::spawnChestWithGrenades),
        chestRow("spawn chest with rocket launcher", &DevConsole::spawnChestWithRocketLauncher),
        chestRow("spawn chest with club", &DevConsole::spawnChestWithClub),
        chestRow("spawn chest with consumable", &DevConsole::spawnChestWithConsumable),
        chestRow("spawn chest with headgear", &DevConsole::spawnChestWithHeadgear),
        chestRow("spawn chest with outfit", &DevConsole::spawnChestWithOutfit),

        {"give bow", kCleared,
         [](DevConsole& c, const Command&) {
           // The bow is loaded by its resource path, while the other given items come from getters
           // of the prefab registry.
           c.GiveItemToEveryHero(engine::Resources::TryLoad(templates::kBow));
           return true;
         }},
        {"give mr bigguns", kCleared, give, &PM::mrBiggunsWeapon},
        {"give axe", kCleared, give, &PM::axe},
        {"give emerald dagger", kCleared, give, &PM::emeraldDagger},
        {"give flamethrower", kCleared, give, &PM::flamethrower},
        {"give grenades", kCleared, give, &PM::baseballGrenade},
        {"give ice wand", kCleared, give, &PM::iceWand},
        {"give katana", kCleared, give, &PM::katana},
        {"give rocket launcher", kCleared, give, &PM::rocketLauncher},
        {"give club", kCleared, give, &PM::spikedClub},
        {"give antistun potion", kCleared, give, &PM::antiStunPotion},
        {"give health potion", kCleared, give, &PM::healthPotion},
        {"give all weapons", kCleared,
         [](DevConsole& c, const Command&) { return c.GiveAllWeapons(); }},
        {"give everything", kCleared,
         [](DevConsole& c, const Command&) {
           c.GiveEverything();
           return true;
         }},

        {"heal", kCleared,
         [](DevConsole& c, const Command&) {
           // Marked first: the super heart would otherwise earn its achievement by a cheat.
           c.MarkCheated();
           HealHero::GiveSuperHeart(c.ConsoleHero());
           // The super heart goes to the console hero alone, while every hero is filled to his
           // maximum.
           for (Hero* h : c.EveryHero()) h->health = h->maxHealth;
           return true;
         }},
        {"kill", kCleared,
         [](DevConsole& c, const Command&) {
           for (Hero* h : c.EveryHero()) {
             // Health is cut to 1 first so that a one-point hit is enough whatever the hero had.
             // The last point is then taken by DealDamage instead of being written here.
             h->health = 1;
             h->DealDamage(1, ElementType::Physical);
           }
           return true;
         }},
        {"deal damage", kKept,
         [](DevConsole& c, const Command&) {
           if (Hero* hero = c.ConsoleHero()) hero->DealDamage(1, ElementType::Physical);
           return true;
         }},
        {"max health up", kKept,
         [](DevConsole& c, const Command&) {
           c.MaxHealthUp();
           return true;
         }},
        {"max health down", kKept,
         [](DevConsole& c, const Command&) {
           if (Hero* hero = c.ConsoleHero()) {
             // Both values drop by the same step and stop at 1: 5 of 30 becomes 1 of 20. Lowering
             // both keeps health from ending above the new maximum.
             hero->health = std::max(1, hero->health - kMaxHealthStep);
             hero->maxHealth = std::max(1, hero->maxHealth - kMaxHealthStep);
           }
           return true;
         }},
        {"damage up", kKept,
         [](DevConsole& c, const Command&) {
           if (Hero* hero = c.ConsoleHero()) ++hero->baseDamage;
           return true;
         }},
        {"attack power up", kKept,
         [](DevConsole& c, const Command&) {
           if (Hero* hero = c.ConsoleHero()) ++hero->baseDamage;
           return true;
         }},
        {"damage down", kKept,
         [](DevConsole& c, const Command&) {
           if (Hero* hero = c.ConsoleHero()) hero->baseDamage = std::max(1, hero->baseDamage - 1);
           return true;
         }},
        {"attack power down", kKept,
         [](DevConsole& c, const Command&) {
           if (Hero* hero = c.ConsoleHero()) --hero->baseDamage;
           return true;
         }},
        {"max souls", kKept,
         [](DevConsole& c, const Command&) {
           c.MaxSouls();
           return true;
         }},
        {"hero always crits", kCleared,
         [](DevConsole& c, const Command&) {
           for (Hero* h : c.EveryHero()) h->passives.critChance = kAlwaysCrit;
           return true;
         }},
        {"revive fallen", kCleared,
         [](DevConsole& c, const Command&) {
           c.ReviveFallen();
           return true;
         }},
    };

    // Rows that differ only in a number. It is stored in the row and read by the shared function,
    // so a new step needs just one more line here.
    const std::vector<Command> settings = {
        numberedRow("monsters 10", monsters, 10),
        numberedRow("monsters 20", monsters, 20),
        numberedRow("monsters 30", monsters, 30),
        numberedRow("monsters 40", monsters, 40),
        numberedRow("monsters 50", monsters, 50),
        numberedRow("monsters 60", monsters, 60),
        numberedRow("monsters 70", monsters, 70),
        numberedRow("monsters 80", monsters, 80),
        numberedRow("monsters 90", monsters, 90),
        numberedRow("monsters 100", monsters, 100),
        numberedRow("item rarity 1", rarity, 1),
        numberedRow("item rarity 2", rarity, 2),
        numberedRow("item rarity 3", rarity, 3),
        numberedRow("item rarity 4", rarity, 4),
        numberedRow("item rarity 5", rarity, 5),
        numberedRow("item rarity 6", rarity, 6),
        numberedRow("item rarity 7", rarity, 7),
        // No forced rarity.
        numberedRow("item rarity 0", rarity, -1),
    };
    rows.insert(rows.end(), settings.begin(), settings.end());

    // The first three rows return the value of their own assignment, which is true, so setting the
    // flag also reports success. No row in this table sets those flags back to false.
    const std::vector<Command> rest = {
        {"force elites", kCleared,
         [](DevConsole& c, const Command&) { return c.forceElites = true; }},
        {"force shrines", kCleared,
         [](DevConsole& c, const Command&) { return c.forceShrines = true; }},
        {"tanky monsters", kCleared,
         [](DevConsole& c, const Command&) { return c.tankyMonsters = true; }},

        {"respawn monsters", kKept,
         [](DevConsole& c, const Command&) {
           FlagBanner::RespawnMobs(c.ConsoleHero());
           return true;
         }},
        {"slay all monsters", kCleared,
         [](DevConsole& c, const Command&) {
           c.SlayAllMonsters();
           return true;
         }},

        {"set room vials", kCleared,
         [](DevConsole& c, const Command&) {
           // A template that cannot be found arrives as null and is skipped by SetUpcomingRooms,
           // which leaves the queue empty.
           c.SetUpcomingRooms(c.ConsoleHero(),
                              {Template(c.ConsoleHero(), &PrefabMaster::vialsRoom)});
           return true;
         }},
        {"set room doubletrouble", kCleared,
         [](DevConsole& c, const Command&) {
           c.SetUpcomingRooms(c.ConsoleHero(),
                              {Template(c.ConsoleHero(), &PrefabMaster::screenShotSaturdayRoom)});
           return true;
         }},
        {"set room ctf", kCleared,
         [](DevConsole& c, const Command&) {
           c.SetRoomCTF();
           return true;
         }},
        {"set room didor", kCleared,
         [](DevConsole& c, const Command&) {
           c.SetRoomDidor();
           return true;
         }},
        {"set room hydra", kCleared,
         [](DevConsole& c, const Command&) {
           c.SetRoomHydra();
           return true;
         }},
        {"set room timeflux", kCleared,
         [](DevConsole& c, const Command&) {
           c.SetUpcomingRooms(c.ConsoleHero(),
                              {Template(c.ConsoleHero(), &PrefabMaster::timeFluxRoom)});
           return true;
         }},
        {"set room zaeries", kCleared,
         [](DevConsole& c, const Command&) {
           c.SetRoomZaeries();
           return true;
         }},
        {"set room kidnapping", kCleared,
         [](DevConsole& c, const Command&) {
           c.SetRoomKidnapping(c.ConsoleHero());
           return true;
         }},
        {"spawn boss rhinocat", kCleared,
         [](DevConsole& c, const Command&) { return c.SpawnBossRhinoCat(); }},
        {"set room finale", kCleared,
         [](DevConsole& c, const Command&) {
           c.SetUpcomingRooms(c.ConsoleHero(),
                              {Template(c.ConsoleHero(), &PrefabMaster::finaleRoom)});
           return true;
         }},
        {"skip room", kKept,
         [](DevConsole& c, const Command&) {
           c.SkipRoom();
           return true;
         }},
        {"go back a room", kKept,
         [](DevConsole& c, const Command&) { return c.MoveHeroesThroughPassage(false); }},
        {"go to cat", kKept,
         [](DevConsole& c, const Command&) { return c.GoToCharacter<RhinoCat>(); }},
        {"go to lady", kKept,
         [](DevConsole& c, const Command&) { return c.GoToCharacter<QuestGiver>(); }},
        {"go to old man", kKept,
         [](DevConsole& c, const Command&) { return c.GoToCharacter<OldMan1>(); }},

        {"timescale 1", kCleared,
         [](DevConsole&, const Command&) {
           engine::Time::SetTimeScale(1.0f);
           return true;
         }},
        {"timescale 2", kCleared,
         [](DevConsole&, const Command&) {
           engine::Time::SetTimeScale(2.0f);
           return true;
         }},
        {"camera stop", kCleared,
         [](DevConsole&, const Command&) {
           if (CameraContainer* rig = CameraContainer::GetCameraContainer()) rig->SetEnabled(false);
           return true;
         }},
        {"camera start", kCleared,
         [](DevConsole&, const Command&) {
           if (CameraContainer* rig = CameraContainer::GetCameraContainer()) rig->SetEnabled(true);
           return true;
         }},
        {"camera zoom in", kKept,
         [](DevConsole& c, const Command&) {
           c.ZoomCamera(-1.0f);
           return true;
         }},
        {"camera zoom out", kKept,
         [](DevConsole& c, const Command&) {
           c.ZoomCamera(1.0f);
           return true;
         }},
        {"show decal counter", kCleared,
         [](DevConsole& c, const Command&) {
           MyUI* ui = c.UI();
           if (ui && ui->decalCounter) ui->decalCounter->SetActive(true);
           return true;
         }},
        {"show controller names", kCleared,
         [](DevConsole&, const Command&) {
           engine::Instantiate(engine::Resources::TryLoad(templates::kControllerNameDebugger));
           return true;
         }},
        {"debug right trigger", kCleared,
         [](DevConsole& c, const Command&) {
           MyUI* ui = c.UI();
           if (ui && ui->debugRightTrigger) {
             engine::GameObject* go = ui->debugRightTrigger->gameObject();
             // This one toggles, so running the line again hides the display, while "show decal
             // counter" only switches its object on.
             go->SetActive(!go->activeSelf());
           }
           return true;
         }},
        {"start tutorial", kCleared,
         [](DevConsole& c, const Command&) {
           MyUI* ui = c.UI();
           if (ui && ui->tutorial) ui->tutorial->BeginTutorial();
           return true;
         }},
        {"reset achievements", kCleared,
         [](DevConsole& c, const Command&) {
           MyUI* ui = c.UI();
           // The method is addressed by its name as text, so the compiler will not notice if it is
           // renamed on the receiving side.
           if (ui && ui->achievementHelper) ui->achievementHelper->SendMessage("ResetAchievements");
           return true;
         }},
        {"delete high scores", kCleared,
         [](DevConsole& c, const Command&) {
           // Covers lists 0 to 9 and removes both the legacy and the current file of each, so that
           // neither is left to be read again.
           for (int k = 0; k < kHighScoreLists; ++k) {
             const std::string part = FileLoader::HighScoreListRecordPart(k);
             SaveLoad::DeleteFile(FileLoader::LegacyPath(part));
             SaveLoad::DeleteFile(FileLoader::CurrentPath(part));
           }
           MyUI* ui = c.UI();
           // Done after the files are gone, so that the screen does not go on showing lists it had
           // already loaded.
           if (ui && ui->highScoresGUI) ui->highScoresGUI->ClearCache();
           return true;
         }},
        {"delete player prefs", kKept,
         [](DevConsole&, const Command&) {
           engine::PlayerPrefs::DeleteAll();
           // Saving comes after the deletion so that the emptied preferences are what gets written
           // before the game quits.
           PlayerPrefsManager::SavePlayerPrefs();
           engine::Application::Quit();
           return true;
         }},
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
  }();
  return table;
}

// Prepares the console in its closed look. The alphas are collected before any fade has changed
// them, since Fade treats them as the fully open values, and the title object is switched off
// last.
void DevConsole::Awake() {
  Global = this;
  // Minus one stands for no forced rarity, the same value the "item rarity 0" row passes on.
  forceItemRarity = -1;
  hero = Hero::GetHero();
  if (input) input->SetText("");
  if (output) output->SetText("");
  // The heading is looked up here, once the scene's texts are loaded.
  if (title && title->text().empty()) {
    title->SetText(LanguageManager::GetString("EditControls_DevConsole"));
  }
  CollectGuiElements();
  if (title) title->gameObject()->SetActive(false);
  if (engine::Engine* engine = engine::Engine::Current()) {
    // The lines are taken from the engine, and OnDestroy hands back those that have not run. The
    // two calls form a pair: dropping either would lose lines or leave a later console without
    // them.
    script = ConsoleScript::Parse(engine->TakeConsoleLines());
  }
}

void DevConsole::OnDestroy() {
  // Cleared only while it still points here, so a console that has already taken over as Global is
  // not wiped by the old one going away.
  if (Global.get() == this) Global = nullptr;
  if (engine::Engine* engine = engine::Engine::Current()) {
    // Finished lines are left out, so a console created later continues the script instead of
    // repeating it.
    engine->GiveBackConsoleLines(script.PendingText());
  }
}

// Builds two parallel lists, in which entry i of the alphas belongs to entry i of the elements.
// Both are cleared and filled together, and Fade relies on equal length and order. The true
// argument asks for inactive children too, so hidden parts fade along with the rest.
void DevConsole::CollectGuiElements() {
  guiElements.clear();
  guiElementAlphas.clear();
  for (engine::ScreenTexture* texture :
       gameObject()->GetComponentsInChildren<engine::ScreenTexture>(true)) {
    guiElements.emplace_back(texture);
  }
  for (engine::ScreenText* text : gameObject()->GetComponentsInChildren<engine::ScreenText>(true)) {
    guiElements.emplace_back(text);
  }
  for (const engine::Ref<engine::Component>& element : guiElements) {
    guiElementAlphas.push_back(AlphaOf(element.get()));
  }
}

Hero* DevConsole::ConsoleHero() {
  // Looked up again whenever the stored reference is empty, so a hero that appears after Awake is
  // still found. The result can be null.
  if (!hero) hero = Hero::GetHero();
  return hero.get();
}

MyUI* DevConsole::UI() {
  Hero* h = ConsoleHero();
  return UIOf(h);
}

// Gives the heroes of the game info, or just the console hero when that list yields none. Entries
// are never null, so callers use them unchecked, but the list itself is empty when there is no
// hero at all.
std::vector<Hero*> DevConsole::EveryHero() {
  std::vector<Hero*> heroes;
  MyUI* ui = UI();
  // The game info linked to the UI is preferred; the global one serves when there is no UI or it
  // has no link.
  const GameInfo* info = ui && ui->gameInfo ? ui->gameInfo.get() : GameInfo::global.get();
  if (info) {
    for (const engine::Ref<Hero>& h : info->heroes) {
      if (h) heroes.push_back(h.get());
    }
  }
  if (heroes.empty() && ConsoleHero()) heroes.push_back(ConsoleHero());
  return heroes;
}

// A point kSpawnDistance in front of the hero. Facing is read from the sign of the horizontal
// scale: a hero at x 10 with scale -1 gets 10 minus the distance, with scale 1 he gets 10 plus it.
// The depth is always 0, whatever the hero's own is.
engine::Vector3 DevConsole::SpawnPoint() {
  const Hero* h = ConsoleHero();
  if (!h) return {};
  const engine::Vector3 at = h->transform()->position();
  const float ahead = h->transform()->localScale().x < 0.0f ? -kSpawnDistance : kSpawnDistance;
  return {at.x + ahead, at.y, 0.0f};
}

// Accepts a null sound, so callers can pass an unset reference directly. The UI's volume manager
// is tried before the global one, and without either nothing plays.
void DevConsole::Play(engine::AudioSource* sound) {
  if (!sound) return;
  MyUI* ui = UI();
  if (ui && ui->vm) {
    ui->vm->PlaySoundEffect(sound);
  } else if (VolumeManager* vm = VolumeManager::Global.get()) {
    vm->PlaySoundEffect(sound);
  }
}

// The active state of this object is itself the record that cheats were used; no separate flag is
// kept here. Switching the object on or off therefore changes the answer, not just the picture.
bool DevConsole::CheatLinesShown() const {
  return cheatLines && cheatLines->activeSelf();
}

bool DevConsole::CheatsUsed(const MyUI* ui) {
  return ui && ui->devConsole && ui->devConsole->CheatLinesShown();
}

// Starts the opening fade; the console becomes visible in Fade, not here.
void DevConsole::ShowConsole() {
  MyUI* ui = UI();
  // Comes before the check for living heroes, so the frame's input is dropped even when the
  // console then stays closed.
  if (ui && ui->gameInfo) ui->gameInfo->ResetInputForThisFrame();
  const std::vector<Hero*> heroes = EveryHero();
  // With no heroes in the list none_of is true, so an empty party keeps the console closed just as
  // a dead one does.
  if (std::none_of(heroes.begin(), heroes.end(), [](const Hero* h) { return h->isAlive; })) {
    return;
  }
  ssh = SmoothStepHelper::CreateWithDuration(kFadeDuration);
  state = kOpening;
  Play(showConsoleSound.get());
}

// Only starts the closing fade. The title stays active until Fade finishes, and the typed text is
// cleared there too.
void DevConsole::HideConsole() {
  ssh = SmoothStepHelper::CreateWithDuration(kFadeDuration);
  state = kClosing;
  Play(hideConsoleSound.get());
}

void DevConsole::ExecuteGreenBorder() {
  sshBorder = SmoothStepHelper::CreateWithDuration(kBorderFlashDuration);
  executingGreenBorder = true;
}

// The order matters. Toggle requests come before Fade, so a new fade takes its first step in the
// same frame, and keys are read after it, against the state it leaves. A flash started by a
// command is first drawn on the next frame, because the border was handled before.
void DevConsole::Update() {
  FlashBorder();
  HandleToggleRequests();
  Fade();
  HandleKeys();
  RunDueScriptLines();
}

void DevConsole::FlashBorder() {
  if (!executingGreenBorder) return;
  // Runs from 0 to 1 over the flash, so the border starts green and eases back to its normal
  // colour.
  const float p = engine::Mathf::SmoothStep(0.0f, 1.0f, sshBorder.GetPercentage());
  if (inputBorder)
    inputBorder->SetColor(engine::Color::Lerp(inputBorderGreen, inputBorderNormal, p));
  // Checked after the colour is set, so the last step is still drawn before the flash stops.
  if (sshBorder.IsDone()) executingGreenBorder = false;
}

// Collects the wishes of all players into one flag, so two of them pressing in the same frame
// toggle the console once and not twice. A hero's own binding counts only while time runs and the
// large menu is hidden.
void DevConsole::HandleToggleRequests() {
  MyUI* ui = UI();
  const std::vector<Hero*> heroes = EveryHero();
  const bool menuShows = ui && ui->massiveGui && ui->massiveGui->gameObject()->activeSelf();
  bool toggle = false;
  bool anyKeyboardPlayer = false;
  for (Hero* h : heroes) {
    if (HeroInput::GetActionDown(MimAction::DevConsole, h) && engine::Time::timeScale() > 0.0f &&
        !menuShows) {
      toggle = true;
    }
    // Tracked for parties only; a lone hero uses his binding, and the back-quote fallback below
    // asks for more than one hero as well.
    if (heroes.size() > 1 && h->GetPlayerInputType() == LocalCoopSetupInputType::Keyboard) {
      anyKeyboardPlayer = true;
    }
  }
  // Gamepad-only co-op has no binding that reaches the console: the back-quote key always does.
  if (heroes.size() > 1 && !anyKeyboardPlayer && engine::Input::GetKeyDown(kBackQuote)) {
    toggle = true;
  }
  if (!toggle) return;
  // The title's active state serves as the sign that the console shows. It turns true with the
  // first fade step, so a toggle during the opening turns it into a closing.
  if (title && title->gameObject()->activeSelf()) {
    HideConsole();
  } else {
    ShowConsole();
  }
}

// Moves every element between zero and its own stored alpha, so a half-transparent panel never
// becomes more solid than it was designed. With a stored alpha of 0.5, the halfway point gives
// 0.25 in both directions.
void DevConsole::Fade() {
  if (state != kOpening && state != kClosing) return;
  const float p = ssh.GetPercentage();
  for (size_t i = 0; i < guiElements.size(); ++i) {
    const float stored = guiElementAlphas[i];
    const float alpha = state == kOpening ? engine::Mathf::SmoothStep(0.0f, stored, p)
                                          : engine::Mathf::SmoothStep(stored, 0.0f, p);
    // The reference may have become empty since it was collected. Both casts then give null and
    // the entry is passed over, while the index stays in step with the alphas.
    engine::Component* element = guiElements[i].get();
    if (auto* texture = dynamic_cast<engine::ScreenTexture*>(element)) {
      SetAlpha(texture, alpha);
    } else if (auto* text = dynamic_cast<engine::ScreenText*>(element)) {
      SetAlpha(text, alpha);
    }
  }
  // Switched on only after the alphas are set, so the first frame of an opening shows the faded
  // values and not a flash of the full ones.
  if (title) title->gameObject()->SetActive(true);
  // The step just applied was the last one, so the elements already stand at their end values when
  // the state changes.
  if (!ssh.IsDone()) return;
  if (state == kOpening) {
    state = kOpen;
  } else {
    state = kClosed;
    if (input) input->SetText("");
    if (title) title->gameObject()->SetActive(false);
  }
}

// Handles one action per frame: each branch returns, so Return wins over recall, recall over
// Escape, then Backspace, then typing. Nothing is read unless the title is active, the console
// counts as open and there is an input to write to.
void DevConsole::HandleKeys() {
  if (!title || !title->gameObject()->activeSelf() || !IsOpen() || !input) return;
  if (engine::Input::GetKeyDown(Game::GetReturnKeyCode())) {
    // An empty input is run as well; no row has an empty text, so it ends as a refused line.
    RunCommand(input->text());
    return;
  }
  if (engine::Input::GetKeyDown(kUpArrow)) {
    // Holds accepted lines only, so a mistyped one cannot be recalled and leaves the earlier entry
    // in place.
    if (!lastEntry.empty()) {
      input->SetText(lastEntry);
      Play(keyDownSound.get());
    }
    return;
  }
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
    HideConsole();
    return;
  }
  const bool pressed = engine::Input::GetKeyDown(engine::KeyCode::Backspace);
  // The first press deletes at once and stamps the time. While the key stays down, nothing more
  // happens until the delay has passed; after that one character goes each frame, because repeats
  // do not move the stamp.
  if (pressed || (engine::Input::GetKey(engine::KeyCode::Backspace) &&
                  engine::Time::time() >= timeLastPressedBackspace + kBackspaceRepeatDelay)) {
    if (pressed) timeLastPressedBackspace = engine::Time::time();
    std::string text = input->text();
    if (!text.empty()) {
      text.pop_back();
      input->SetText(text);
      Play(keyDownSound.get());
    }
    return;
  }
  // Only the listed keys type, and the first one found in list order wins the frame.
  for (int code : inputKeyCodes) {
    if (!engine::Input::GetKeyDown(code)) continue;
    input->SetText(input->text() + TypedText(code));
    Play(keyDownSound.get());
    return;
  }
}

// Lines are marked done as they are taken, before they run, so a refused line is reported once and
// not tried again on the next frame.
void DevConsole::RunDueScriptLines() {
  for (const std::string& line : script.TakeDue(engine::Time::frameCount(), firstRoomShown)) {
    engine::Log("DevConsole runs \"" + line + "\"");
    // While the console shows, as if typed there: a refused line stays in the input. A closed
    // console keeps its line empty, so the log says what was refused.
    const bool shown = title && title->gameObject()->activeSelf();
    if (shown && input) input->SetText(line);
    if (!RunCommand(line)) engine::LogWarning("DevConsole refused \"" + line + "\"");
    // An accepted line that its row keeps has just been written to the input by RunCommand. It is
    // wiped here so that the console opens empty later.
    if (!shown && input) input->SetText("");
  }
}

// The single way in for typed and scripted lines. Returns false for an unknown line or a row that
// reports failure, and in that case neither the recall entry nor the cheat mark is touched by this
// method.
bool DevConsole::RunCommand(std::string_view typed) {
  std::string line = Normalise(typed);
  // Rewritten before the lookup, so the drawn monster runs as its own command. A draw of "ogre"
  // leaves "spawn ogre" in the input and as the last entry, so repeating it gives another ogre and
  // not a new draw.
  if (line == "spawn random monster") {
    // The array's size is the exclusive upper bound: eight names give the indexes 0 to 7.
    line = std::string("spawn ") +
           kRandomMonsters[engine::Random::Range(0, static_cast<int>(std::size(kRandomMonsters)))];
  }
  const std::vector<Command>& commands = Commands();
  auto row = std::find_if(commands.begin(), commands.end(),
                          [&line](const Command& c) { return c.line == line; });
  // The end check must stay first, since it keeps an unmatched search result from being
  // dereferenced.
  if (row == commands.end() || !row->run(*this, *row)) {
    if (Hero* h = ConsoleHero()) h->ShakeScreen();
    Play(invalidSound.get());
    return false;
  }
  // Stored in its normalised form and not as typed, so recalling it gives text that matches the
  // table directly.
  lastEntry = line;
  Play(confirmSound.get());
  ExecuteGreenBorder();
  MarkCheated();
  if (input) input->SetText(row->keepsLine ? line : std::string());
  return true;
}

// Marks the run once; later calls return at the first line. "heal" calls it before RunCommand
// would, so the call after a successful command then finds the work done.
void DevConsole::MarkCheated() {
  if (!cheatLines || cheatLines->activeSelf()) return;
  cheatLines->SetActive(true);
  MyUI* ui = UI();
  if (ui && ui->loadingBar && ui->loadingBar->bar) {
    // Only the vertical inset changes; the rest of the rectangle is read back and written
    // unchanged.
    engine::Rect inset = ui->loadingBar->bar->pixelInset();
    inset.y = kLoadingBarInsetYWithCheats;
    ui->loadingBar->bar->SetPixelInset(inset);
  }
}

// The shared path of the monster rows. The hero is handed to InitMonster before the monster is
// added to the level, and both steps are left out when nothing could be made.
void DevConsole::SpawnMonster(engine::GameObject* prefab) {
  engine::GameObject* made =
      engine::Instantiate(prefab, SpawnPoint(), engine::Quaternion::identity());
  if (!made) return;
  Hero* h = ConsoleHero();
  if (auto* monster = made->GetComponent<Monster>()) Monster::InitMonster(monster, h, false);
  if (LevelCreator* lc = LevelCreatorOf(h)) lc->AddToCurrentLevel(made);
}

// Makes one plain object as a pattern and copies it for each hero, so every hero owns a separate
// item with his own random attributes. The pattern is never changed before it is copied and is
// destroyed at the end, so no spare item stays in the scene.
void DevConsole::GiveItemToEveryHero(engine::GameObject* prefab) {
  const engine::Vector3 at = PositionOf(ConsoleHero());
  engine::GameObject* first = engine::Instantiate(prefab, at, engine::Quaternion::identity());
  if (!first) return;
  for (Hero* h : EveryHero()) {
    engine::GameObject* copy = engine::Instantiate(first, at, engine::Quaternion::identity());
    // Consumables get no equipment attributes; everything else is rolled at rarity 0.
    if (!copy->GetComponent<Consumable>()) {
      copy->AddComponent<EquipmentAttributes>()->AssignRandomAttributes(0, h);
    }
    // The null first argument is there because no chest is involved.
    TreasureChest::InitLootForHero(nullptr, copy, h, true);
  }
  engine::Object::Destroy(first);
}

namespace {

// The chest template's possible contents, for the give-all commands.
std::vector<engine::GameObject*> ChestContents(const Hero* hero) {
  // Reads the list from the chest prefab itself, without spawning a chest. The pointers are
  // templates that belong to the prefab, so callers must instantiate them and never hand them out.
  // Without a prefab or its chest component the list is empty.
  std::vector<engine::GameObject*> contents;
  engine::GameObject* prefab = Template(hero, &PrefabMaster::treasureChest);
  const TreasureChest* chest = prefab ? prefab->GetComponent<TreasureChest>() : nullptr;
  if (!chest) return contents;
  for (const engine::Ref<engine::GameObject>& entry : chest->possibleContents) {
    if (entry) contents.push_back(entry.get());
  }
  return contents;
}

// Compares by tag because an item the hero carries is a copy, whose pointer would not equal the
// template's. A hero without an inventory carries nothing.
bool CarriesTag(const Hero& hero, const std::string& tag) {
  if (!hero.inventory) return false;
  const auto& items = hero.inventory->items;
  return std::any_of(items.begin(), items.end(), [&tag](const engine::Ref<InventoryItem>& item) {
    return item && item->CompareTag(tag);
  });
}

// Makes one item for one hero. A negative rarity means no attributes are added at all, which is
// different from rarity 0, where they are rolled.
void GiveEquipped(engine::GameObject* prefab, Hero* hero, int rarity, bool equip) {
  engine::GameObject* made =
      engine::Instantiate(prefab, PositionOf(hero), engine::Quaternion::identity());
  if (!made) return;
  if (rarity >= 0) made->AddComponent<EquipmentAttributes>()->AssignRandomAttributes(rarity, hero);
  TreasureChest::InitLootForHero(nullptr, made, hero, equip);
}

}  // namespace

// Gives the console hero the chest weapons he does not carry yet. It fails, and the line is
// refused, when there is no hero or nothing is missing, so running it again after getting them all
// is not confirmed.
bool DevConsole::GiveAllWeapons() {
  Hero* h = ConsoleHero();
  if (!h) return false;
  std::vector<engine::GameObject*> missing;
  for (engine::GameObject* entry : ChestContents(h)) {
    if (entry->GetComponent<Weapon2>() && !CarriesTag(*h, entry->tag())) missing.push_back(entry);
  }
  if (missing.empty()) return false;
  while (!missing.empty()) {
    const int pick = engine::Random::Range(0, static_cast<int>(missing.size()));
    engine::GameObject* entry = missing[static_cast<size_t>(pick)];
    // The entry was read beforehand because erasing shifts the later ones down. Every turn removes
    // exactly one, so three missing weapons are handed over in three turns, in random order and
    // without repeats.
    missing.erase(missing.begin() + pick);
    GiveEquipped(entry, h, 0, true);
  }
  return true;
}

// Gives the console hero each weapon, shield and garment once per rarity, so a single chest entry
// becomes seven items. What he already carries is not checked, unlike in GiveAllWeapons.
void DevConsole::GiveEverything() {
  Hero* h = ConsoleHero();
  if (!h) return;
  for (engine::GameObject* entry : ChestContents(h)) {
    if (entry->GetComponent<Weapon2>() || entry->GetComponent<Shield>() ||
        entry->GetComponent<Garment>()) {
      for (int r = 1; r <= kHighestRarity; ++r) GiveEquipped(entry, h, r, true);
    } else {
      // Other contents come once, without attributes and without being equipped.
      GiveEquipped(entry, h, -1, false);
    }
  }
}

// Makes a chest below the hero. The flag names what it should hold and may be null for an ordinary
// chest, which is why each use of it is guarded.
void DevConsole::SpawnChest(bool DevConsole::*flag) {
  Hero* h = ConsoleHero();
  engine::GameObject* made = engine::Instantiate(
      Template(h, &PrefabMaster::treasureChest),
      PositionOf(h) - engine::Vector3(0.0f, kChestDrop, 0.0f), engine::Quaternion::identity());
  if (!made) return;
  // Raised only while Init runs and lowered straight after, so a forced content applies to this
  // chest and not to others set up later. Init has to stay between the two assignments.
  if (flag) this->*flag = true;
  if (auto* chest = made->GetComponent<TreasureChest>()) chest->Init(h);
  if (flag) this->*flag = false;
  if (LevelCreator* lc = LevelCreatorOf(h)) lc->AddToCurrentLevel(made);
}

// This and the next four methods take the same path as the matching table rows, for callers that
// hold a console but no command line.
void DevConsole::SpawnChestWithHeadgear() {
  SpawnChest(&DevConsole::spawnChestWithHeadgear);
}
void DevConsole::SpawnChestWithOutfit() {
  SpawnChest(&DevConsole::spawnChestWithOutfit);
}
void DevConsole::SpawnChestWithShield() {
  SpawnChest(&DevConsole::spawnChestWithShield);
}
void DevConsole::SpawnChestWithAxe() {
  SpawnChest(&DevConsole::spawnChestWithAxe);
}
void DevConsole::SpawnChestWithClub() {
  SpawnChest(&DevConsole::spawnChestWithClub);
}

// Makes a shrine without choosing its stone; the caller does that with InitStone. Null comes back
// when the prefab, the hero or the shrine component is missing, so the result must be checked.
Shrine* DevConsole::CreateShrine() {
  Hero* h = ConsoleHero();
  engine::GameObject* prefab = engine::Resources::TryLoad(templates::kShrine);
  LevelCreator* lc = LevelCreatorOf(h);
  if (!prefab || !h) return nullptr;
  engine::Transform* room =
      lc && lc->currentLevelContainer ? lc->currentLevelContainer->transform() : nullptr;
  // Made as a child of the current room when there is one. The position is set only afterwards, so
  // it is given in the world and does not depend on the parent.
  engine::GameObject* made = engine::Instantiate(prefab, room);
  made->transform()->SetPosition(PositionOf(h) - engine::Vector3(0.0f, kShrineDrop, 0.0f));
  return made->GetComponent<Shrine>();
}

// Raises health and maximum together for every hero, so a wound stays the same size: 40 of 100
// becomes 50 of 110. The sound plays once for the whole party, through the console hero.
void DevConsole::MaxHealthUp() {
  for (Hero* h : EveryHero()) {
    h->health += kMaxHealthStep;
    h->maxHealth += kMaxHealthStep;
    if (h->ui) {
      h->ui->EmitMaxHealthIncreasedSparkles();
      h->ui->EmitMaxHealthIncreasedSparkles();
    }
  }
  if (Hero* h = ConsoleHero()) Play(h->maxHealthIncreaseSound.get());
}

void DevConsole::MaxSouls() {
  for (Hero* h : EveryHero()) {
    // Left one short on purpose: with a maximum of 50 the hero is set to 49, and the soul put at
    // his place makes up the last one. Filling up thus comes from a pickup and not from this
    // assignment.
    h->souls = h->maxSouls - 1;
    if (PoolManager* pools = Pools(h)) pools->PutSoulAtPosition(PositionOf(h), h);
  }
}

// Works only for a party; a lone hero is left as he is. Living heroes are skipped, so their health
// and position do not change.
void DevConsole::ReviveFallen() {
  const std::vector<Hero*> heroes = EveryHero();
  if (heroes.size() <= 1) return;
  for (Hero* h : heroes) {
    if (h->isAlive) continue;
    h->Revive(
        static_cast<int>(std::ceil(static_cast<float>(h->maxHealth) * kReviveHealthFraction)));
    // The rotation is cleared before the lift, so that the move goes straight up and not along the
    // axis of a tilted hero.
    h->transform()->SetRotation(engine::Quaternion::identity());
    h->transform()->Translate({0.0f, kReviveLift, 0.0f});
    // The revive trigger and bar are put away here because the hero did not come back through
    // them.
    if (h->reviveTrigger) h->reviveTrigger->SetActive(false);
    if (h->reviveBar) h->reviveBar->gameObject()->SetActive(false);
  }
  MyUI* ui = UI();
  if (ui && ui->revivalSplash) {
    // One splash for the whole party, placed a little below the console hero.
    ui->revivalSplash->transform()->SetPosition(PositionOf(ConsoleHero()) -
                                                engine::Vector3(0.0f, kRevivalSplashDrop, 0.0f));
    ui->revivalSplash->Emit(kRevivalSplashParticles);
  }
}

// Reaches only monsters under the current room's container. They are gathered into a list before
// the first one dies, so removing them does not disturb the loop.
void DevConsole::SlayAllMonsters() {
  LevelCreator* lc = LevelCreatorOf(ConsoleHero());
  if (!lc || !lc->currentLevelContainer) return;
  PrefabMaster* prefabs = Prefabs(ConsoleHero());
  for (Monster* monster : lc->currentLevelContainer->GetComponentsInChildren<Monster>()) {
    // Made before Slay, while the monster's position can still be read.
    if (prefabs) prefabs->CreateBloodSplat(monster->transform()->position());
    monster->Slay(DamageImpactType::Explosion);
  }
}

void DevConsole::ZoomCamera(float change) {
  CameraContainer* rig = CameraContainer::GetCameraContainer();
  if (!rig || rig->cameras.empty() || !rig->cameras[0]) return;
  // The first camera's size is the starting point, and the rig applies the result. The floor holds
  // at the lower end: a size of 1.5 with a change of -1 gives 1 and not 0.5.
  rig->SetSize(std::max(kSmallestCameraSize, rig->cameras[0]->orthographicSize() + change));
}

// Replaces the queue of coming rooms instead of adding to it, and keeps the given order. Null
// rooms are dropped, so if every template is missing the queue is simply empty.
void DevConsole::SetUpcomingRooms(Hero* forHero, const std::vector<LevelCreatorRoom*>& rooms) {
  LevelCreator* lc = LevelCreatorOf(forHero);
  if (!lc) return;
  lc->upcomingRoomsToCreate.clear();
  for (LevelCreatorRoom* room : rooms) {
    if (room) lc->upcomingRoomsToCreate.emplace_back(room);
  }
  // A sequence queued by hand is used up as if the run had drawn it: it leaves the pool (and
  // the finale its waiting place), so the run cannot deal the same rooms a second time.
  auto queued = [&rooms](const engine::Ref<LevelCreatorRoomSequence>& sequence) {
    if (!sequence) return false;
    // One shared room is enough to count the whole sequence as used.
    return std::any_of(sequence->rooms.begin(), sequence->rooms.end(),
                       [&rooms](const engine::Ref<LevelCreatorRoom>& room) {
                         // The check for an empty reference is needed because the given list may
                         // hold a null, which an empty entry would otherwise match, and an
                         // unrelated sequence would be removed.
                         return room &&
                                std::find(rooms.begin(), rooms.end(), room.get()) != rooms.end();
                       });
  };
  std::erase_if(lc->roomSequences, queued);
  if (queued(lc->finaleRoomSequence)) lc->finaleRoomSequence = nullptr;
}

// Queues two rooms, the kidnapping first and then the room of its boss, since the order of the
// list is the order of the queue.
void DevConsole::SetRoomKidnapping(Hero* forHero) {
  SetUpcomingRooms(forHero, {Template(forHero, &PrefabMaster::kidnappingRoom),
                             Template(forHero, &PrefabMaster::kidnappingBossRoom)});
}
// The registry gives this room as a plain prefab, so RoomOf fetches its component; the same holds
// for the next two methods.
void DevConsole::SetRoomHydra() {
  SetUpcomingRooms(ConsoleHero(), {RoomOf(Template(ConsoleHero(), &PrefabMaster::hydraLairRoom))});
}
void DevConsole::SetRoomDidor() {
  SetUpcomingRooms(ConsoleHero(), {RoomOf(Template(ConsoleHero(), &PrefabMaster::didorRoom))});
}
void DevConsole::SetRoomCTF() {
  SetUpcomingRooms(ConsoleHero(), {RoomOf(Template(ConsoleHero(), &PrefabMaster::ctfRoom))});
}
void DevConsole::SetRoomZaeries() {
  SetUpcomingRooms(ConsoleHero(), {Template(ConsoleHero(), &PrefabMaster::attackOfTheZaeriesRoom)});
}

// Turns the waiting cat into the boss in place and brings the story to the matching point. All
// checks come before the first change, except for the boss itself failing to appear.
bool DevConsole::SpawnBossRhinoCat() {
  // Only where the caged lady waits with her cat: the kidnapping boss room.
  Hero* h = ConsoleHero();
  LevelCreator* lc = LevelCreatorOf(h);
  auto* scene = lc && lc->currentLevelContainer
                    ? lc->currentLevelContainer->GetComponentInChildren<GoGetLaxativeFromTownCC>()
                    : nullptr;
  RhinoCat* cat = scene ? scene->mrBigguns.get() : nullptr;
  // A cat that already carries the boss component is refused, so the fight cannot be set up twice
  // on it.
  if (!cat || cat->GetComponent<RhinoCatBoss>()) return false;
  // Read before the cat is replaced, because the hero is placed by it afterwards.
  const engine::Vector3 catAt = cat->transform()->position();
  // As if the lady's request and the hand-over had both played.
  if (scene->trigger) {
    // Switched off so that walking into the trigger no longer starts the scene.
    if (auto* box = scene->trigger->GetComponent<engine::Collider2D>()) box->SetEnabled(false);
  }
  QuestGiver* lady = scene->ladyA.get();
  RhinoCatBoss* boss = RhinoCatBoss::TakeThePlaceOf(*cat, lady);
  if (!boss) return false;
  // The room's cat is the boss from now on.
  scene->mrBigguns = boss->rhinoCat;
  MyUI* ui = UI();
  if (HomeTownManager* story = ui ? ui->homeTownManager.get() : nullptr) {
    // Both are cleared, since the errand counts as finished and must not be asked for or completed
    // later.
    story->biggunsNeedsLaxative = false;
    story->heroHasLaxativeForBigguns = false;
  }
  if (lady) lady->PrepForBiggunsBeatdown();
  // The hand-over leaves the hero where he jumped back to, facing the cat.
  if (h) {
    // With the cat at x 40 the hero lands at 28, at the cat's own height, and is then turned
    // towards it.
    h->transform()->SetPosition(catAt - engine::Vector3(kHandOverJumpBack, 0.0f, 0.0f));
    if (auto* flipping = h->GetComponent<ObjectIsFlipping>()) flipping->FlipTowardsX(catAt.x);
  }
  return true;
}

void DevConsole::SkipRoom() {
  MoveHeroesThroughPassage(true);
}

// Sends the whole party just past the passage on the given side and reports whether one was found.
// Both directions share the tag, so the object's name tells them apart: anything not named as the
// right one counts as the left.
bool DevConsole::MoveHeroesThroughPassage(bool right) {
  LevelCreator* lc = LevelCreatorOf(ConsoleHero());
  engine::GameObject* room = lc ? lc->currentLevelContainer.get() : nullptr;
  for (engine::GameObject* passage :
       engine::GameObject::FindGameObjectsWithTag(tags::kPassageFadeToBlack)) {
    if ((passage->name() == "PassageFadeToBlack Right") != right) continue;
    // Only the way out of the room the party stands in.
    if (room && !passage->transform()->IsChildOf(room->transform())) continue;
    // The sign follows the direction: a passage at x 20 sends the heroes to 21.5 on the right
    // side, one at x 0 sends them to -1.5 on the left.
    const float past = right ? kSkipRoomPastPassage : -kSkipRoomPastPassage;
    const engine::Vector3 to = passage->transform()->position() + engine::Vector3(past, 0.0f, 0.0f);
    for (Hero* h : EveryHero()) h->transform()->SetPosition(to);
    return true;
  }
  return false;
}

// Searches the current room only, so a character elsewhere makes the command fail and the line is
// refused. The body stands in this source file, so other source files cannot instantiate it for
// new character types.
template <typename Character>
bool DevConsole::GoToCharacter() {
  LevelCreator* lc = LevelCreatorOf(ConsoleHero());
  engine::GameObject* room = lc ? lc->currentLevelContainer.get() : nullptr;
  auto* found = room ? room->GetComponentInChildren<Character>() : nullptr;
  if (!found) return false;
  MoveHeroesTo(*found->gameObject());
  return true;
}

void DevConsole::MoveHeroesTo(const engine::GameObject& character) {
  const engine::Vector3 at = character.transform()->position();
  const engine::Vector3 to = at + engine::Vector3(0.0f, kGoToAbove, 0.0f);
  // All heroes go to the same point, one unit above the character.
  for (Hero* h : EveryHero()) {
    h->transform()->SetPosition(to);
    if (h->thisRigidbody2D) {
      // The body is moved along with the transform, so that physics does not carry on from the old
      // place. Its speed is cleared so that a fall or run from before does not continue there.
      h->thisRigidbody2D->SetPosition({to.x, to.y});
      h->thisRigidbody2D->SetVelocity({0.0f, 0.0f});
    }
  }
}

// Reports the console's state by name without changing it. A missing input is reported as an empty
// text, and lines already taken from the script no longer appear among the pending ones.
void DevConsole::DumpFields(engine::Fields& fields) const {
  fields.Add("state", state);
  fields.Add("isOpen", IsOpen());
  fields.Add("input", input ? input->text() : std::string());
  fields.Add("lastEntry", lastEntry);
  fields.Add("cheatLinesShown", CheatLinesShown());
  fields.Add("monstersToSpawn", monstersToSpawn);
  fields.Add("forceItemRarity", forceItemRarity);
  fields.Add("forceElites", forceElites);
  fields.Add("tankyMonsters", tankyMonsters);
  fields.Add("forceShrines", forceShrines);
  fields.Add("firstRoomShown", firstRoomShown);
  fields.Add("pendingConsoleLines", script.Pending());
}

}  // namespace game
