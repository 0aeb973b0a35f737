/*
 * Drives a run from room to room: it starts the building of new rooms, moves the party between
 * built ones and holds the enemy and trap stats that rise over time. Awake prepares stats and
 * preferences and schedules CreateNewLevel; new and revisited rooms alike are opened to the player
 * by RevealRoom. A switch between rooms goes through SwitchLevel, EnterSwitchedLevel and
 * FinishSwitchLevel, which share currentLevelContainer and containerToEnable. A room's place in
 * roomsCreated decides its number, its label and when it is emptied, with the home town at index
 * 0.
 */
#include "game/dungeon/LevelCreator.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/device/QualitySettings.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/UIText.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/Game.h"
#include "game/core/GameInfo.h"
#include "game/core/Layers.h"
#include "game/core/PrefabEnabler.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/camera/CameraContainer.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroIsWaypointing.h"
#include "game/core/saves/PlayerPrefsManager.h"
#include "game/core/saves/PrefKeys.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/core/title/LoadingBar.h"
#include "game/devtools/DevConsole.h"
#include "game/devtools/VersionChecker.h"
#include "game/dungeon/BigRoomText.h"
#include "game/dungeon/GeneratingNewDungeon.h"
#include "game/dungeon/HomeTownManager.h"
#include "game/dungeon/LevelCreatorPassage.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/dungeon/LevelCreatorRoomSequence.h"
#include "game/dungeon/LevelSwitcher.h"
#include "game/dungeon/LockedBlockTrigger.h"
#include "game/dungeon/PassageFadeToBlack.h"
#include "game/dungeon/Pinwheel.h"
#include "game/dungeon/RoomCreator.h"
#include "game/dungeon/RoomDemolisher.h"
#include "game/dungeon/RoomNumber.h"
#include "game/dungeon/Waypoint.h"
#include "game/hud/BigBlackScreenOverlay.h"
#include "game/hud/CombatLog.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/hud/NewCanvas.h"
#include "game/input/MobileButtonArea.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterType.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/ChallengeType.h"
#include "game/progression/HighScoreSubmitter.h"
#include "game/progression/Merchant.h"
#include "game/progression/PixelKittenBasket.h"
#include "game/progression/Punisher.h"
#include "game/progression/QuickRestart.h"
#include "game/savedrun/GameSaver.h"
#include "game/story/QuestGiver.h"
#include "game/story/RhinoCat.h"

namespace game {
namespace {

// Forest rooms queued at a time when no hand-made sequence is available.
constexpr int kForestRoomsPerRefill = 4;
// The home town and the four newest rooms keep their objects.
constexpr int kRoomsKeptBuilt = 5;
// Six rooms are the first count at which one falls outside the five that are kept.
constexpr int kRoomsBeforeEmptying = kRoomsKeptBuilt + 1;
// Heroes stand a little into their arrival cell.
constexpr float kArrivalDrop = 0.25f;
constexpr float kIntroSpeechListenerVolume = 0.25f;
constexpr float kRestoreListenerVolumeDelay = 0.15f;
constexpr float kRevealInAMomentDelay = 0.25f;
// The room label's plate reaches this many pixels past the text.
constexpr float kRoomLabelPlatePadding = 20.0f;
constexpr float kTrapChance = 0.33f;
constexpr float kZaerieChance = 0.04f;
constexpr float kZaerieChanceInZaerieChallenge = 0.08f;
// The stored preference counts notches, so 3 notches give a limit of 150 decals.
constexpr int kDecalsPerNotch = 50;
// The decal limit of the set-top build, which this build never is.
constexpr int kDecalLimitNotchesOnJump = 5;
constexpr const char* kGameScene = "Dungeon-Day14";

ChallengeType CurrentChallengeType() {
  ChallengeManager* manager = ChallengeManager::Get();
  return manager ? manager->currentChallenge.type : ChallengeType::None;
}

std::vector<Hero*> Heroes() {
  std::vector<Hero*> heroes;
  if (!GameInfo::global) return heroes;
  for (const engine::Ref<Hero>& hero : GameInfo::global->heroes) {
    if (hero) heroes.push_back(hero.get());
  }
  return heroes;
}

// Walks the whole list, which is fine for a few questions; wall layout uses CellSet instead.
bool Contains(const std::vector<engine::Vector2>& cells, engine::Vector2 cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// The first cell with the greatest (or, with less, the smallest) key; (0, 0) for none.
template <class Key>
engine::Vector2 Extreme(const std::vector<engine::Vector2>& cells, Key key) {
  if (cells.empty()) return engine::Vector2();
  engine::Vector2 best = cells.front();
  // The strict comparison keeps the earliest cell when several share the greatest key, so the
  // result depends on the order of the list.
  for (engine::Vector2 cell : cells) {
    if (key(cell) > key(best)) best = cell;
  }
  return best;
}

void SetHeroLayer(Hero* hero, int layer) {
  if (hero) hero->gameObject()->SetLayer(layer);
}

void SetVelocity(Hero* hero, engine::Vector2 velocity) {
  if (hero && hero->thisRigidbody2D) hero->thisRigidbody2D->SetVelocity(velocity);
}

// The template a monster challenge forces, or none outside those challenges.
engine::GameObject* ChallengeMonster(PrefabMaster& prefabs, ChallengeType type) {
  switch (type) {
    case ChallengeType::OgreChallenge:
      return prefabs.ogre();
    case ChallengeType::FireMageChallenge:
      return prefabs.fireMage();
    case ChallengeType::ZaerieChallenge:
      return prefabs.zaerie();
    case ChallengeType::FlailKnightChallenge:
      return prefabs.flailKnight();
    case ChallengeType::LeaperChallenge:
      return prefabs.leaper();
    case ChallengeType::ArcherChallenge:
      return prefabs.archer();
    case ChallengeType::ConductorChallenge:
      return prefabs.conductor();
    case ChallengeType::FeelerChallenge:
      return prefabs.feeler();
    case ChallengeType::BloatChallenge:
      return prefabs.bloat();
    default:
      return nullptr;
  }
}

// Tests a range of enum values, so the monster challenges must stay together in ChallengeType with
// Ogre first and Bloat last. A kind added between them also needs a case in ChallengeMonster, or
// no monster is returned for it.
bool IsMonsterChallenge(ChallengeType type) {
  const int value = static_cast<int>(type);
  return value >= static_cast<int>(ChallengeType::OgreChallenge) &&
         value <= static_cast<int>(ChallengeType::BloatChallenge);
}

// Whether the scene's switches allow a monster kind into the pool.
bool KindAllowed(const PrefabEnabler& enabler, MonsterType type) {
  switch (type) {
    case MonsterType::Archer:
      return enabler.allowArchers;
    case MonsterType::Conductor:
      return enabler.allowConductors;
    case MonsterType::FireMage:
      return enabler.allowFireMages;
    case MonsterType::Ogre:
      return enabler.allowOgres;
    case MonsterType::Zaerie:
      return enabler.allowZaeries;
    case MonsterType::Leaper:
      return enabler.allowLeapers;
    case MonsterType::FlailKnight:
      return enabler.allowFlailKnights;
    case MonsterType::Bloat:
      return enabler.allowBloats;
    // Feelers end up here too: GetRandomMonsterPrefab deals with them before calling, because they
    // also have a limit per room.
    default:
      return false;
  }
}

}  // namespace

engine::Ref<LevelCreator> LevelCreator::Global;

LevelCreator* LevelCreator::GetLevelCreator() {
  engine::GameObject* go = engine::GameObject::FindWithTag(tags::kLevelCreator);
  return go ? go->GetComponent<LevelCreator>() : nullptr;
}

const engine::MethodTable& LevelCreator::Methods() const {
  // CreateNewLevel and RevealRoom are started through Invoke in this class, so the texts must
  // match those calls exactly.
  static const engine::MethodTable table{
      engine::Method("CreateNewLevel", &LevelCreator::CreateNewLevel),
      engine::Method("SwitchLevel", &LevelCreator::SwitchLevel),
      engine::Method("LoadNewLevel", &LevelCreator::LoadNewLevel),
      engine::Method("RevealRoom", &LevelCreator::RevealRoom),
  };
  return table;
}

void LevelCreator::DumpFields(engine::Fields& fields) const {
  fields.Add("state", static_cast<int>(state));
  fields.Add("roomsCreated", static_cast<int>(roomsCreated.size()));
  fields.Add("roomsClearedInPreviousGame", roomsClearedInPreviousGame);
  fields.Add("currentRoomNumber", GetCurrentRoomNumber());
  fields.Add("upcomingRoomsToCreate", static_cast<int>(upcomingRoomsToCreate.size()));
  fields.Add("roomSequences", static_cast<int>(roomSequences.size()));
  fields.Add("finaleRoomSequenceWaiting", static_cast<bool>(finaleRoomSequence));
  fields.Add("decalLimit", decalLimit);
  fields.Add("numberOfTimesEnemiesHaveLevelledUp", numberOfTimesEnemiesHaveLevelledUp);
}

void LevelCreator::Awake() {
  Global = this;
  // The hero is fetched before LevelUpEnemyStats, whose rolls depend on the hero's progress, and
  // the prefab master before the version checker, which may have to be made from its template.
  hero = Hero::GetHero();
  numberOfTimesEnemiesHaveLevelledUp = 0;
  prefabMaster = PrefabMaster::GetPrefabMaster();
  FindOrCreateVersionChecker();
  // Counts as the first level-up, so the counter stands at 1 when the first room is built.
  LevelUpEnemyStats();
  SetFirstRunPreferences();
  // Read only after SetFirstRunPreferences, which may just have written the number of notches for
  // this device.
  decalLimit = PlayerPrefsManager::GetInt(PrefKeys::DecalLimitNotches) * kDecalsPerNotch;
  state = LevelCreatorState::Idle;
  Invoke("CreateNewLevel", creationDelay);
}

// Uses a checker already in the scene and makes one from the template only when none is found.
// Either way it becomes a child of this object. Without one the game goes on after a warning.
void LevelCreator::FindOrCreateVersionChecker() {
  engine::GameObject* go = engine::GameObject::FindWithTag(tags::kVersionChecker);
  if (!go && prefabMaster) go = engine::Instantiate(prefabMaster->versionChecker());
  if (!go) {
    engine::LogWarning("WARNING: LevelCreator found no VersionChecker and could not make one");
    return;
  }
  versionChecker = go->GetComponent<VersionChecker>();
  go->transform()->SetParent(transform());
}

// Fills in preferences that have no value yet and applies the ones that act at start-up, leaving
// existing choices alone. Writes that set needsSave are gathered into a single save at the end.
void LevelCreator::SetFirstRunPreferences() {
  using engine::PlayerPrefs;
  bool needsSave = false;
  // Zero stands for a switch that was never set; a player's "off" is a different value, so it is
  // not overwritten here.
  if (PlayerPrefs::GetInt(PrefKeys::enableMusic.key) == 0) {
    PlayerPrefs::SetInt(PrefKeys::enableMusic.key, PrefKeys::On);
  }
  const int soundEffects = PlayerPrefs::GetInt(PrefKeys::enableSoundEffects.key);
  if (soundEffects == 0) {
    PlayerPrefs::SetInt(PrefKeys::enableSoundEffects.key, PrefKeys::On);
  } else if (soundEffects == PrefKeys::OffMinusOne) {
    engine::AudioListener::SetVolume(0.0f);
  }
  // The |= operator evaluates its right side even when needsSave is already true, so every default
  // is still written; a short-circuiting || would skip the later ones.
  needsSave |= PlayerPrefsManager::SetDefaultIfAbsent(PrefKeys::AutoEquipBetterLoot);
  needsSave |= PlayerPrefsManager::SetDefaultIfAbsent(PrefKeys::ChosenItemComparisonAttributeType);
  // This key marks the decal default as chosen, so the block runs once and a limit the player
  // picks later survives the next start.
  if (PlayerPrefs::GetInt(PrefKeys::Version303_Initialised.key) == 0) {
    PlayerPrefs::SetInt(PrefKeys::Version303_Initialised.key,
                        PrefKeys::Version303_Initialised.defaultValue);
    int notches = PrefKeys::DecalLimitNotches.defaultValue;
    // The first match wins: a Fire TV is recognised before touch controls are considered, and the
    // general default stays when no case applies.
    if (engine::GameObject::FindWithTag(tags::kIsAmazonFireTv)) {
      notches = PrefKeys::DecalLimitNotchesOnFireTV;
    } else if (hero && hero->mobileButtonArea) {
      notches = PrefKeys::DecalLimitNotchesWithTouchControls;
    } else if (Game::IsJump()) {
      notches = kDecalLimitNotchesOnJump;
    }
    PlayerPrefs::SetInt(PrefKeys::DecalLimitNotches.key, notches);
    needsSave = true;
  }
  needsSave |= PlayerPrefsManager::SetDefaultIfAbsent(PrefKeys::UpDownNavigatesWeaponWheel);
  if (PlayerPrefs::HasKey(PrefKeys::AntiAliasingAmount.key)) {
    engine::QualitySettings::SetAntiAliasing(PlayerPrefs::GetInt(PrefKeys::AntiAliasingAmount.key));
  } else {
    PlayerPrefs::SetInt(PrefKeys::AntiAliasingAmount.key, 0);
    engine::QualitySettings::SetAntiAliasing(0);
    needsSave = true;
  }
  // One rumble switch per co-op player.
  if (!PlayerPrefs::HasKey(PrefKeys::HeroAllowVibration(0))) {
    for (int player = 0; player < PrefKeys::HeroesWithVibrationKeys; ++player) {
      PlayerPrefs::SetInt(PrefKeys::HeroAllowVibration(player), PrefKeys::AllowVibrationDefault);
    }
    needsSave = true;
  }
  if (needsSave) PlayerPrefsManager::SavePlayerPrefs();
}

// Looks up the clip that has just ended in the room's list and plays the one after it. After the
// last clip, or when the source holds some other clip, the component turns itself off. The search
// stops at the first match, so a clip should appear only once in a list.
void LevelCreator::Update() {
  // Enabled only while the intro speech of a new room plays its clips back to back.
  engine::AudioSource* source = GetComponent<engine::AudioSource>();
  if (source && source->isPlaying()) return;
  LevelCreatorRoom* room = CurrentRoom();
  if (source && room && !room->introSpeechClips.empty()) {
    const auto& clips = room->introSpeechClips;
    auto it = std::find(clips.begin(), clips.end(), source->clip());
    if (it != clips.end() && std::next(it) != clips.end()) {
      source->SetClip(*std::next(it));
      if (VolumeManager::Global) VolumeManager::Global->PlaySoundEffect(source);
      return;
    }
  }
  SetEnabled(false);
}

// Null while no container is set or when the container carries no room component, so callers have
// to check.
LevelCreatorRoom* LevelCreator::CurrentRoom() const {
  return currentLevelContainer ? currentLevelContainer->GetComponent<LevelCreatorRoom>() : nullptr;
}

// Adds the room's index to the rooms cleared before the save was resumed. With 12 cleared earlier,
// the room at index 3 is number 15, and a room not yet in a list of 4 counts as number 16.
int LevelCreator::GetCurrentRoomNumber() const {
  const LevelCreatorRoom* room = CurrentRoom();
  auto it = std::find(roomsCreated.begin(), roomsCreated.end(), room);
  // A room that is not registered yet counts as the one about to be added.
  const int index = static_cast<int>(it - roomsCreated.begin());
  return roomsClearedInPreviousGame + index;
}

// Makes the object a child of the current room, so that it is shown and hidden along with the
// room's container. When no container is set, the object is left without a parent.
void LevelCreator::AddToCurrentLevel(engine::GameObject* object) {
  if (!object) return;
  object->transform()->SetParent(currentLevelContainer ? currentLevelContainer->transform()
                                                       : nullptr);
}

// Adds to the queue without clearing it. The first room of a scene, the shield challenge and an
// empty list of sequences all lead to forest rooms, so a run does not end when the hand-made
// sequences are used up.
void LevelCreator::SetUpcomingRoomsFromRandomSequence() {
  if (roomSequences.empty() || roomsCreated.empty() ||
      CurrentChallengeType() == ChallengeType::ShieldChallenge) {
    engine::GameObject* forest = prefabMaster ? prefabMaster->forestRoom() : nullptr;
    LevelCreatorRoom* definition = forest ? forest->GetComponent<LevelCreatorRoom>() : nullptr;
    if (!definition) {
      engine::LogError("Error: LevelCreator has no Forest room to queue.");
      return;
    }
    for (int i = 0; i < kForestRoomsPerRefill; ++i) upcomingRoomsToCreate.emplace_back(definition);
    return;
  }
  const int index = engine::Random::Range(0, static_cast<int>(roomSequences.size()));
  engine::Ref<LevelCreatorRoomSequence> sequence = roomSequences[static_cast<size_t>(index)];
  // Taken out of the list before it is used, so the same entry is not drawn twice; an entry with
  // no sequence behind it is dropped and adds nothing to the queue.
  roomSequences.erase(roomSequences.begin() + index);
  if (!sequence) return;
  for (const engine::Ref<LevelCreatorRoom>& room : sequence->rooms) {
    if (room) upcomingRoomsToCreate.push_back(room);
  }
}

// Puts the finale among the sequences that can be drawn at random. Clearing the reference makes
// further calls do nothing, so it is offered once for each time it is set.
void LevelCreator::OfferFinaleRoomSequence() {
  if (!finaleRoomSequence) return;
  roomSequences.push_back(finaleRoomSequence);
  finaleRoomSequence = nullptr;
}

// Hands the work to a new RoomCreator. The first hero is on the debris layer while CreateRoom runs
// and returns to the hero layer as soon as that call comes back.
void LevelCreator::CreateNewLevel() {
  Hero* first = hero.get();
  SetHeroLayer(first, layers::kDebris);
  RoomCreator* builder = gameObject()->AddComponent<RoomCreator>();
  // The loading bar gets its builder before CreateRoom starts, so it can follow the work from the
  // beginning.
  if (MyUI* ui = MyUI::GetUI(); ui && ui->loadingBar) ui->loadingBar->roomCreator = builder;
  builder->CreateRoom();
  SetHeroLayer(first, layers::kHeroes);
}

void LevelCreator::FinishCreatingRoomAndReveal() {
  if (roomToCreate && !roomToCreate->introSpeechClips.empty()) PlayIntroSpeechClips();
  RevealRoom();
}

// Starts the first clip and enables Update, which plays the rest. All other sound is affected too,
// because the listener itself is turned down to a quarter.
void LevelCreator::PlayIntroSpeechClips() {
  LevelCreatorRoom* room = CurrentRoom();
  if (!room || room->introSpeechClips.empty()) return;
  if (hero && hero->thisRigidbody2D) hero->thisRigidbody2D->SetIsKinematic(true);
  engine::AudioListener::SetVolume(kIntroSpeechListenerVolume);
  engine::AudioSource* source = GetComponent<engine::AudioSource>();
  if (!source) source = gameObject()->AddComponent<engine::AudioSource>();
  const auto& clip = room->introSpeechClips.front();
  source->SetClip(clip);
  if (VolumeManager::Global) VolumeManager::Global->PlaySoundEffect(source);
  // The volume comes back through a method invoked on the hero, timed by the first clip: a clip of
  // 4 seconds gives 4.15 seconds.
  if (hero && clip)
    hero->Invoke("RestoreAudioListenerVolume", clip->length() + kRestoreListenerVolumeDelay);
  SetEnabled(true);
}

// Freezes the party first, so nobody moves or falls while the rooms are exchanged, then passes the
// old and the new container to the LevelSwitcher, which is added on first use and kept.
void LevelCreator::SwitchLevel() {
  HoldParty();
  auto* switcher = GetComponent<LevelSwitcher>();
  if (!switcher) switcher = gameObject()->AddComponent<LevelSwitcher>();
  switcher->Switch(currentLevelContainer.get(), containerToEnable.get());
}

// Makes the new room the current one. The label is refreshed after the exchange because RoomLabel
// reads currentLevelContainer, and the target is cleared so it is not entered twice.
void LevelCreator::EnterSwitchedLevel() {
  currentLevelContainer = containerToEnable;
  containerToEnable = nullptr;
  UpdateRoomNameGUI();
}

// Places the party and opens the room. EnterSwitchedLevel has to come first, or the log line, the
// music and the room checks in RevealRoom would still concern the room just left.
void LevelCreator::FinishSwitchLevel() {
  const std::vector<Hero*> heroes = Heroes();
  // A passage takes precedence over a waypoint when both are set.
  if (passageHeroIsEntering) {
    PositionHeroOnPassage();
    if (passageHeroIsEntering->fadeToBlack) {
      if (auto* box = passageHeroIsEntering->fadeToBlack->GetComponent<engine::BoxCollider2D>()) {
        box->SetEnabled(true);
      }
    }
  } else if (waypointHeroIsEntering) {
    PositionHeroOnWaypoint();
    if (waypointHeroIsEntering->arrivalSound) waypointHeroIsEntering->arrivalSound->Play();
    for (Hero* h : heroes) {
      if (auto* fade = h->GetComponent<HeroIsWaypointing>()) {
        fade->isDeparting = false;
        // The component is the same one for leaving and arriving; isDeparting is cleared before it
        // is enabled so that it starts in the arriving state.
        fade->SetEnabled(true);
      }
      h->timeFinishedWaypointing = engine::Time::time();
    }
  } else {
    engine::LogError("Hero is not set to enter a passage nor waypoint!");
    LetGoOfParty();
    return;
  }

  if (hero && hero->ui && hero->ui->combatLog) {
    CombatLog& log = *hero->ui->combatLog;
    log.AddEntry("");
    // The first room's label is its bare localised name, while later rooms carry a number, so
    // comparing with the localised "Home" singles out the home town.
    const std::string label = RoomLabel();
    const std::string line =
        label == LanguageManager::GetLocalisedRoomNameFromEnglishRoomName("Home")
            ? LanguageManager::GetString("Room_YouReturnedHome")
            : ReplaceAll(LanguageManager::GetString("Room_YouReturnedToRoomName"), "%ROOM_NAME%",
                         label);
    log.AddEntryWithTextures(line, log.wallTexture, log.wallTexture, log.wallTexture);
  }
  RevealRoom();
  LetGoOfParty();
}

// Takes the party out of play during a switch: the debris layer changes what they collide with, a
// kinematic body ignores gravity, and zero velocity removes the speed they had on leaving.
void LevelCreator::HoldParty() {
  for (Hero* h : Heroes()) {
    SetHeroLayer(h, layers::kDebris);
    if (h->thisRigidbody2D) h->thisRigidbody2D->SetIsKinematic(true);
    SetVelocity(h, engine::Vector2());
  }
}

// Restores only the layer. The bodies become dynamic again in RevealRoom, which FinishSwitchLevel
// calls just before this.
void LevelCreator::LetGoOfParty() {
  for (Hero* h : Heroes()) SetHeroLayer(h, layers::kHeroes);
}

void LevelCreator::PositionHeroOnPassage() {
  if (!passageHeroIsEntering) return;
  // A hero who arrives through the right-hand passage looks left, into the room.
  const bool facesLeft = passageHeroIsEntering->side == LevelCreatorPassageSide::Right;
  PositionParty(passageHeroIsEntering->heroSpawnVector, facesLeft ? -1.0f : 1.0f);
}

void LevelCreator::PositionHeroOnWaypoint() {
  if (!waypointHeroIsEntering) return;
  // Zero keeps the way the hero was facing, since a waypoint has no side.
  PositionParty(waypointHeroIsEntering->heroSpawnVector, 0.0f);
}

// Turns a grid cell into a world position and puts the whole party there, but only the first hero
// is turned. With a scale of 2, cell (3, 2) becomes (6, 3.75). Without a first hero nobody is
// moved.
void LevelCreator::PositionParty(engine::Vector2 cell, float facing) {
  Hero* first = hero.get();
  if (!first) return;
  SetVelocity(first, engine::Vector2());
  engine::Transform* t = first->transform();
  if (facing != 0.0f) {
    engine::Vector3 s = t->localScale();
    // The sign of the x scale mirrors the hero; since the value is set and not multiplied, a
    // hero's width is 1 after a passage.
    s.x = facing;
    t->SetLocalScale(s);
  }
  const engine::Vector3 position{cell.x * scale, cell.y * scale - kArrivalDrop, 0.0f};
  t->SetPosition(position);
  if (CameraContainer* camera = CameraContainer::GetCameraContainer()) {
    engine::Transform* rig = camera->transform();
    // The camera jumps along with the hero instead of travelling across the room; its own z is
    // kept because that is its distance from the scene.
    rig->SetPosition({position.x, position.y, rig->position().z});
  }
  for (Hero* other : Heroes()) {
    if (other == first) continue;
    SetVelocity(other, engine::Vector2());
    other->transform()->SetPosition(position);
  }
}

// Empties at most one room per call, so it has to be called after each added room or one would be
// passed over. With 6 rooms index 1 is emptied, with 7 index 2; index 0, the home town, is never
// reached.
void LevelCreator::EmptyAnOldRoomIfNeeded() {
  const int count = static_cast<int>(roomsCreated.size());
  if (count < kRoomsBeforeEmptying) {
    engine::Log("Not emptying a room.");
    return;
  }
  engine::Log("Emptying room...");
  const int index = count - kRoomsKeptBuilt;
  engine::Log("Room index to empty: " + std::to_string(index));
  LevelCreatorRoom* room = roomsCreated[static_cast<size_t>(index)].get();
  if (!room) return;
  auto* demolisher = GetComponent<RoomDemolisher>();
  if (!demolisher) demolisher = gameObject()->AddComponent<RoomDemolisher>();
  demolisher->Demolish(*room->gameObject());
  room->hasBeenEmptied = true;
  // The room is never entered or built again: of its record only the name, kind and flags are
  // read from now on, so its cells and its exits' handles go with its objects.
  for (auto* cells : {&room->floorVectors, &room->wallVectors, &room->spawnableVectors}) {
    cells->clear();
    cells->shrink_to_fit();
  }
  room->passages.clear();
  room->passages.shrink_to_fit();
  engine::Log("LevelCreatorRoom " + room->roomName + " has been emptied.");
}

std::string LevelCreator::RoomLabel() const {
  const LevelCreatorRoom* room = CurrentRoom();
  if (!room) return std::string();
  auto it = std::find(roomsCreated.begin(), roomsCreated.end(), room);
  // A room missing from the list gets -1 and is labelled by name alone, just like the home town at
  // index 0.
  const int index = it == roomsCreated.end() ? -1 : static_cast<int>(it - roomsCreated.begin());
  if (index <= 0) return LanguageManager::GetLocalisedRoomNameFromEnglishRoomName(room->roomName);
  // The number includes rooms from a resumed save: with 10 cleared before and index 2, a named
  // room reads as number 12 followed by two spaces and its name.
  const std::string number = std::to_string(GetCurrentRoomNumber());
  if (room->roomName.empty()) {
    return ReplaceAll(LanguageManager::GetString("Room_RoomAndNumber"), "%NUMBER%", number);
  }
  return ReplaceAll(LanguageManager::GetString("Room_RoomAndNumber_Colon"), "%NUMBER%", number) +
         "  " + LanguageManager::GetLocalisedRoomNameFromEnglishRoomName(room->roomName);
}

// Writes the same label to the canvas text and to the older screen text, each only if present. The
// plate is sized last because it needs the width of the new text: 100 pixels of text give a width
// of -120.
void LevelCreator::UpdateRoomNameGUI() {
  if (!currentLevelContainer) return;
  const std::string label = RoomLabel();
  MyUI* ui = MyUI::GetUI();
  if (!ui) return;
  if (ui->newCanvas && ui->newCanvas->roomCornerInfoText) {
    ui->newCanvas->roomCornerInfoText->SetText(label);
  }
  if (!ui->roomName) return;
  engine::ScreenText* text = ui->roomName->GetComponent<engine::ScreenText>();
  if (!text) return;
  text->SetText(label);
  RoomNumber* plate = ui->roomName->GetComponent<RoomNumber>();
  engine::ScreenTexture* background = plate ? plate->GetBackground() : nullptr;
  if (!background) return;
  engine::Rect inset = background->pixelInset();
  // A negative width: the plate reaches leftwards from its x position.
  inset.width = -(text->GetScreenRect().width + kRoomLabelPlatePadding);
  background->SetPixelInset(inset);
}

// Returns a template to copy, not a placed monster. A monster challenge skips the pool and the
// scene's switches altogether; otherwise each allowed entry has the same chance, so a template
// listed twice comes up twice as often. The result is null when nothing is allowed, which callers
// must handle.
engine::GameObject* LevelCreator::GetRandomMonsterPrefab() {
  const ChallengeType challenge = CurrentChallengeType();
  if (IsMonsterChallenge(challenge) && prefabMaster) {
    return ChallengeMonster(*prefabMaster, challenge);
  }
  const PrefabEnabler* enabler = PrefabEnabler::Get();
  LevelCreatorRoom* room = CurrentRoom();
  std::vector<engine::GameObject*> allowed;
  for (const engine::Ref<engine::GameObject>& prefab : monsterPrefabs) {
    if (!prefab || !enabler) continue;
    const Monster* monster = prefab->GetComponent<Monster>();
    // An entry without a Monster component is taken to be a pinwheel.
    if (!monster) {
      if (enabler->allowPinwheels) allowed.push_back(prefab.get());
      continue;
    }
    if (monster->monsterType == MonsterType::Feeler) {
      if (!room) continue;
      // The limit is set before it is compared with the feelers already in the room; without a
      // current room there is nothing to count against, so feelers are left out.
      room->SetMaxFeelers();
      if (enabler->allowFeelers && room->feelerCount < room->maxFeelers) {
        allowed.push_back(prefab.get());
      }
      continue;
    }
    if (KindAllowed(*enabler, monster->monsterType)) allowed.push_back(prefab.get());
  }
  if (allowed.empty()) {
    engine::LogError("Error: possibleMonsterObjects.Count is 0.");
    return nullptr;
  }
  return allowed[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(allowed.size())))];
}

// Rolls damage that grows with the hero's progress. At level 10 with r = 7 the base is 80; a
// factor of 0.16 gives 12.8, rounded up to 13, and a trap gets half of that, rounded down to 6.
// The result is at least 1, which matters for traps at low levels, where halving can give 0.
int LevelCreator::AssignRandomDamage(bool forTrap) {
  const int level = ProgressLevel();
  const int r = engine::Random::Range(3, 11);
  int d = engine::Mathf::CeilToInt(engine::Random::Range(0.1f, 0.2f) *
                                   static_cast<float>(r * level + 10));
  if (forTrap) d = engine::Mathf::FloorToInt(static_cast<float>(d) * 0.5f);
  return d > 1 ? d : 1;
}

// Rolls health in the same way. For a boss the range 6 to 7 excludes its upper end, so r is 6 and
// nothing is random: level 4 gives 25 * 50 = 1250. An ordinary monster at level 4 with r = 5 and a
// factor of 4 gets 21 * 4 = 84.
int LevelCreator::AssignRandomHealth(bool forBoss) {
  const int level = ProgressLevel();
  const int r = engine::Random::Range(forBoss ? 6 : 3, 7);
  const int m = std::max(1, r * level + 1);
  const int h =
      forBoss ? m * 50
              : engine::Mathf::CeilToInt(engine::Random::Range(2.5f, 5.5f) * static_cast<float>(m));
  return h > 3 ? h : 3;
}

// Adds the groups the hero holds to those counted as turned in. Without a hero it is 0, which
// leads to the lowest rolls instead of a failure.
int LevelCreator::ProgressLevel() const {
  if (!hero) return 0;
  return static_cast<int>(hero->soulGroups.size()) + hero->soulGroupsTurnedIn;
}

// Raises the stats that new enemies and traps are given. Each roll is compared with the old value
// plus a fixed step, so a poor roll cannot make a stat fall: health of 20 with a roll of 15
// becomes 21, with a roll of 30 it becomes 30.
void LevelCreator::LevelUpEnemyStats() {
  ++numberOfTimesEnemiesHaveLevelledUp;
  for (MonsterStats* stats : {&archerStats, &bloatStats, &conductorStats, &feelerStats,
                              &fireMageStats, &leaperStats, &flailKnightStats, &ogreStats}) {
    stats->health = std::max(stats->health + 1, AssignRandomHealth(false));
    stats->damage = std::max(stats->damage + 1, AssignRandomDamage(false));
  }
  // Zaeries come in swarms, so each is a third of a monster.
  zaerieStats.health =
      std::max(zaerieStats.health + 1,
               engine::Mathf::FloorToInt(static_cast<float>(AssignRandomHealth(false)) * 0.33f));
  zaerieStats.damage =
      std::max(zaerieStats.damage + 1,
               engine::Mathf::CeilToInt(static_cast<float>(AssignRandomDamage(false)) * 0.33f));
  // A third of a low roll can round down to almost nothing, so these two lines hold a floor of 1
  // damage and 3 health.
  if (zaerieStats.damage <= 0) zaerieStats.damage = 1;
  if (zaerieStats.health <= 2) zaerieStats.health = 3;
  hydraStats.health = std::max(hydraStats.health + 1, AssignRandomHealth(true));
  hydraStats.damage = std::max(hydraStats.damage + 1, AssignRandomDamage(false));
  didorStats.health = std::max(didorStats.health + 4, AssignRandomHealth(true));
  // No step is added here, so this damage can stay the same through a level-up, unlike the health
  // above it.
  didorStats.damage = std::max(didorStats.damage, AssignRandomDamage(false));
  biggunsStats.health = std::max(biggunsStats.health + 3, AssignRandomHealth(true));
  biggunsStats.damage = std::max(biggunsStats.damage + 1, AssignRandomDamage(false));
  MonsterStats* traps[] = {&poisonTrapStats, &spikeTrapStats, &pinwheelStats};
  int raised[3];
  for (int i = 0; i < 3; ++i) {
    raised[i] = std::max(traps[i]->damage + engine::Random::Range(1, 3), AssignRandomDamage(true));
  }
  // A trap whose damage is still below 1 starts at 1, whatever was rolled; from the next level-up
  // on it rises by at least 1 or 2.
  for (int i = 0; i < 3; ++i) traps[i]->damage = traps[i]->damage >= 1 ? raised[i] : 1;
  // Nobody needs telling before there is a room beyond the home town, so the message waits for a
  // total of two rooms, counting those of a resumed save.
  if (static_cast<int>(roomsCreated.size()) + roomsClearedInPreviousGame >= 2) {
    needToSayThatEnemiesAreStronger = true;
  }
}

// Gives a pinwheel the longest straight run of floor through a random cell. In a row with cells x
// 0 to 4 at y 2, starting from (1, 2) towards the right, the ends become (4, 2) and (0, 2). The
// pinwheel is destroyed when it finds no run or its line is taken, so callers must not count on it
// afterwards.
void LevelCreator::InitialisePinwheel(Pinwheel* pinwheel) {
  if (!pinwheel) return;
  pinwheel->Init(hero.get());
  AddToCurrentLevel(pinwheel->gameObject());
  if (floorVectors.empty()) {
    engine::LogWarning("WARNING: no floor cells for a pinwheel; it is removed.");
    engine::Object::Destroy(pinwheel->gameObject());
    return;
  }
  const engine::Vector2 c = floorVectors[static_cast<size_t>(
      engine::Random::Range(0, static_cast<int>(floorVectors.size())))];
  std::vector<engine::Vector2> directions;
  for (engine::Vector2 d : {engine::Vector2(0, 1), engine::Vector2(1, 0), engine::Vector2(0, -1),
                            engine::Vector2(-1, 0)}) {
    // Only directions with floor next to the start are kept, so the two ends always differ and the
    // blade has somewhere to go.
    if (Contains(floorVectors, c + d)) directions.push_back(d);
  }
  if (directions.empty()) {
    // A lone cell gives the blade no line to run along.
    engine::Object::Destroy(pinwheel->gameObject());
    return;
  }
  const engine::Vector2 d = directions[static_cast<size_t>(
      engine::Random::Range(0, static_cast<int>(directions.size())))];
  engine::Vector2 a = c;
  while (Contains(floorVectors, a + d)) a += d;
  engine::Vector2 b = c;
  while (Contains(floorVectors, b - d)) b -= d;
  pinwheel->positionA = engine::Vector3(a.x * scale, a.y * scale, 0.0f);
  pinwheel->positionB = engine::Vector3(b.x * scale, b.y * scale, 0.0f);
  pinwheel->damage = pinwheelStats.damage;
  // The run moves along one axis, so equal x at both ends means a column.
  const bool vertical = a.x == b.x;
  std::vector<int>& taken = vertical ? pinwheelXs : pinwheelYs;
  const int line = engine::Mathf::RoundToInt(vertical ? a.x : a.y);
  // One pinwheel per row or column, even where a gap in the floor splits the line into separate
  // runs. The lists must be emptied for each room, or lines used in one room would block the next.
  if (std::find(taken.begin(), taken.end(), line) != taken.end()) {
    engine::Object::Destroy(pinwheel->gameObject());
    return;
  }
  taken.push_back(line);
}

engine::Vector2 LevelCreator::GetTopMostFloorVector() const {
  return Extreme(floorVectors, [](engine::Vector2 v) { return v.y; });
}

engine::Vector2 LevelCreator::GetLeftMostSpawnableVector() const {
  // Negating x lets the search for the greatest key find the smallest x.
  return Extreme(spawnableVectors, [](engine::Vector2 v) { return -v.x; });
}

engine::Vector2 LevelCreator::GetRightMostSpawnableVector() const {
  return Extreme(spawnableVectors, [](engine::Vector2 v) { return v.x; });
}

// Builds all four look-ups for one question, which costs a pass over every list. For a whole room,
// build WallLayoutCells once and call the other overload.
void LevelCreator::AddWallVectorIfNeeded(engine::Vector2 floorVector, engine::Vector2 offset) {
  WallLayoutCells cells(floorVectors, wallVectors, passageFloorVectors, passageWallVectors);
  AddWallVectorIfNeeded(floorVector, offset, cells);
}

// Marks a cell beside the floor as wall unless it is floor or already wall. The look-ups must have
// been built from the same lists, and both are updated together, so later calls see the walls
// added by earlier ones.
void LevelCreator::AddWallVectorIfNeeded(engine::Vector2 floorVector, engine::Vector2 offset,
                                         WallLayoutCells& cells) {
  const engine::Vector2 cell = floorVector + offset;
  // Add both asks and records: it returns false for a known wall. The floor test stands first so
  // that a floor cell never enters the wall set.
  if (cells.floor.Contains(cell) || !cells.walls.Add(cell)) return;
  wallVectors.push_back(cell);
  // A wall counts as a passage wall only if a passage's floor cell was the first to ask for it;
  // one already added from the room's side is not recorded again. The order of calls therefore
  // matters.
  if (cells.passageFloor.Contains(floorVector) && cells.passageWalls.Add(cell)) {
    passageWallVectors.push_back(cell);
  }
}

// Two challenges force a trap every time; otherwise about one question in three is answered with
// yes. Each call rolls anew, so ask once per place.
bool LevelCreator::TrapShouldBeCreated() const {
  const ChallengeType challenge = CurrentChallengeType();
  if (challenge == ChallengeType::AcidTrapChallenge || challenge == ChallengeType::SpikeChallenge) {
    return true;
  }
  return engine::Random::Range(0.0f, 1.0f) <= kTrapChance;
}

// The zaerie challenge doubles the chance from 4 to 8 percent; each call is a separate roll.
bool LevelCreator::WeShouldSpawnAZaerie() const {
  const float chance = CurrentChallengeType() == ChallengeType::ZaerieChallenge
                           ? kZaerieChanceInZaerieChallenge
                           : kZaerieChance;
  return engine::Random::Range(0.0f, 1.0f) <= chance;
}

engine::GameObject* LevelCreator::GetRandomBlockTrap() const {
  if (blockTrapPrefabs.empty()) {
    engine::LogWarning("WARNING: LevelCreator has no block traps to place.");
    return nullptr;
  }
  // The integer range leaves out its upper end, so the size of the list can be passed as it is. An
  // entry may itself be an empty reference, so the result can be null here as well.
  const int index = engine::Random::Range(0, static_cast<int>(blockTrapPrefabs.size()));
  return blockTrapPrefabs[static_cast<size_t>(index)].get();
}

// Makes a real key object at the monster's position and hands it over as loot. Without a monster
// or a template no key is made, so whoever needs the key must pick a living monster first.
void LevelCreator::GiveSmallKeyToMonster(Monster* monster) {
  if (!monster || !smallKeyPrefab) return;
  engine::GameObject* key = engine::Instantiate(
      smallKeyPrefab.get(), monster->transform()->position(), engine::Quaternion::identity());
  monster->AddLoot(key);
}

void LevelCreator::LoadNewLevel() {
  if (GeneratingNewDungeon* notice = GeneratingNewDungeon::Global.get()) {
    // Shown before the load begins, so that the notice is up while the scene changes.
    notice->gameObject()->SetActive(true);
  }
  engine::SceneManager::LoadScene(kGameScene);
}

// Leaves a quarter of a second before the room opens.
void LevelCreator::RevealRoomInAMoment() {
  Invoke("RevealRoom", kRevealInAMomentDelay);
}

// Opens the current room to the player, both after building and after a return, so its steps have
// to bear being repeated. The marker of a quick restart suppresses the overlay's fade, the music
// and the big room title. The first room also triggers the restart or the loading of a save.
void LevelCreator::RevealRoom() {
  if (ChallengeManager* challenges = ChallengeManager::Get()) {
    challenges->transitioningIntoChallenge = false;
  }
  engine::GameObject* marker = engine::GameObject::FindWithTag(tags::kQuickRestart);
  MyUI* ui = UIOf(hero.get());
  if (!marker && ui && ui->bigBlackScreenOverlay)
    ui->bigBlackScreenOverlay->HideOverlay(hero.get());
  state = LevelCreatorState::Idle;
  if (currentLevelContainer && !currentLevelContainer->activeSelf()) {
    currentLevelContainer->SetActive(true);
  }
  ApplyHomeTownManagerSettings();
  for (Hero* h : Heroes()) {
    // Undoes the hold from HoldParty or from the intro speech, for every hero.
    if (h->thisRigidbody2D && h->thisRigidbody2D->isKinematic()) {
      h->thisRigidbody2D->SetIsKinematic(false);
    }
  }
  if (!marker && currentLevelContainer) {
    engine::AudioSource* music = currentLevelContainer->GetComponent<engine::AudioSource>();
    // Music that is already playing is left alone, so it does not start over on each reveal.
    if (music && !music->isPlaying()) {
      music->SetEnabled(true);
      if (VolumeManager::Global) VolumeManager::Global->PlayMusic(music);
    }
  }
  if (!marker && ui && ui->bigRoomText) ui->bigRoomText->Show();
  SubmitRoomMilestones();
  // Only the first room of a freshly loaded scene gets here; later rooms and returns find more
  // entries, unless the home town is still the only one.
  if (roomsCreated.size() == 1) {
    // A quick restart takes the place of loading, so a saved game is not laid over it.
    if (marker) {
      RestartQuickly(marker);
    } else if (GameSaver::global) {
      GameSaver::global->LoadGame();
    }
  }
  // After the restore, so that start-up console lines act where the restored heroes stand.
  if (DevConsole* console = DevConsole::Global.get()) console->RoomRevealed();
  if (LevelCreatorRoom* room = CurrentRoom()) room->RepositionActiveSouls();
  if (hero && hero->homeTownMerchant) {
    Merchant* merchant = hero->homeTownMerchant.get();
    // The flag is set before the merchant is switched off and on, so anything that runs on
    // enabling already finds it.
    merchant->needToReinit = true;
    merchant->gameObject()->SetActive(false);
    merchant->gameObject()->SetActive(true);
  }
}

// Brings the lady and the cat in line with the story flags, in the encampment only. They are
// switched just when their state differs, which avoids needless disabling and enabling.
void LevelCreator::ApplyHomeTownManagerSettings() {
  const LevelCreatorRoom* room = CurrentRoom();
  if (!room || room->prefab != LevelCreatorRoomPrefab::Encampment) return;
  MyUI* ui = MyUI::GetUI();
  HomeTownManager* town = ui ? ui->homeTownManager.get() : nullptr;
  if (!town) return;
  if (town->ladyA && town->ladyA->gameObject()->activeSelf() != town->showLadyA) {
    town->ladyA->gameObject()->SetActive(town->showLadyA);
  }
  if (town->mrBigguns && town->mrBigguns->gameObject()->activeSelf() != town->showMrBigguns) {
    town->mrBigguns->gameObject()->SetActive(town->showMrBigguns);
  }
}

// Reports progress in one of two ways: a hero who may earn achievements sends milestone times, and
// otherwise an active challenge sends its score. The early return keeps the two apart.
void LevelCreator::SubmitRoomMilestones() {
  if (!hero) return;
  struct Milestone {
    int roomsReached;
    const char* reached;
    const char* challenge;
    int board;
  };
  // Rooms reached counts the home town, so room 10 is the eleventh room built.
  static constexpr Milestone kMilestones[] = {
      {11, "Reached10Rooms", "Submit10RoomChallenge", 1},
      {21, "Reached20Rooms", "Submit20RoomChallenge", 2},
      {31, "Reached30Rooms", "Submit30RoomChallenge", 3},
      {41, "Reached40Rooms", "Submit40RoomChallenge", 4},
      {51, "Reached50Rooms", "Submit50RoomChallenge", 5},
      {61, "Reached60Rooms", "Submit60RoomChallenge", 6},
  };
  constexpr int kChallengeScoreMinimumRooms = 3;
  const int reached = static_cast<int>(roomsCreated.size()) + roomsClearedInPreviousGame;
  // Time in this session plus time carried over from the save: at clock 900, spawned at 100, with
  // 300 saved, it is 1100 seconds.
  const float seconds =
      engine::Time::time() - hero->timeSpawned + hero->timeElapsedFromPreviousSavedGame;
  MyUI* ui = UIOf(hero.get());
  engine::GameObject* receiver = ui ? ui->achievementHelper.get() : nullptr;
  if (hero->CanSubmitAchievements()) {
    for (const Milestone& m : kMilestones) {
      // An exact match, so a total between two milestones sends nothing, and a total of 11 sends
      // the first entry alone.
      if (m.roomsReached != reached || !receiver) continue;
      receiver->SendMessage(m.reached);
      receiver->SendMessage(m.challenge, seconds);
      receiver->SendMessage("SubmitSpeedrunScore",
                            std::vector<int>{m.board, engine::Mathf::FloorToInt(seconds)});
    }
    return;
  }
  if (reached < kChallengeScoreMinimumRooms ||
      !engine::GameObject::FindWithTag(tags::kChallengeModeIsActive)) {
    return;
  }
  ChallengeManager* challenges = ChallengeManager::Get();
  if (engine::GameObject::FindWithTag(tags::kIsSteam)) {
    if (receiver && challenges) {
      receiver->SendMessage("SubmitScoreToChallengeLeaderboard",
                            std::vector<int>{challenges->currentChallenge.steamLeaderboardIndex,
                                             challenges->currentChallenge.highestRoomReached,
                                             challenges->GetTotalPoints()});
    }
  } else if (Game::IsSignedIntoGameCenter()) {
    engine::GameObject* go = engine::GameObject::Create("HighScoreSubmitter");
    auto* submitter = go->AddComponent<HighScoreSubmitter>();
    // The submitter has to outlive a scene change, because its request may still be running when
    // the next scene loads.
    engine::Object::DontDestroyOnLoad(go);
    engine::Log("Telling submitter to submit Challenge score to iOS leaderboard.");
    submitter->SubmitChallengeScoreToIosLeaderboard();
  }
}

// Puts the party where a normal start would bring it after the home town's opening steps: the key
// is gone, the town door is open, the kittens' health is granted and the heroes stand by the
// right-hand exit. RevealRoom calls it for the first room only.
void LevelCreator::RestartQuickly(engine::GameObject* marker) {
  MyUI* ui = UIOf(hero.get());
  if (ui && ui->punisher) ui->punisher->UpdateConversation();
  if (engine::GameObject* key = engine::GameObject::FindWithTag(tags::kSmallKey)) {
    engine::Object::Destroy(key);
  }
  // The second locked block the search finds is the town's door; it opens as a key opens it.
  constexpr size_t kTownDoorIndex = 1;
  const std::vector<engine::GameObject*> blocks =
      engine::GameObject::FindGameObjectsWithTag(tags::kLockedBlock);
  // Needs at least two blocks; with fewer, the door stays shut and the rest of the restart goes
  // on.
  if (blocks.size() > kTownDoorIndex) {
    // The search includes inactive children, and the trigger's collider is turned off so that
    // touching the raised block does not open it a second time.
    if (auto* trigger = blocks[kTownDoorIndex]->GetComponentInChildren<LockedBlockTrigger>(true)) {
      if (auto* box = trigger->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
      if (engine::Transform* block = trigger->transform()->parent()) {
        block->SetPosition(block->position() +
                           engine::Vector3(0.0f, LockedBlockTrigger::kOpenRise, 0.0f));
      }
    }
  }
  const QuickRestart* restart = marker->GetComponent<QuickRestart>();
  const int kittens = restart ? restart->kittensToKill : 0;
  // Each sacrificed kitten is worth ten points of maximum health.
  constexpr int kHealthPerKitten = 10;
  for (Hero* h : Heroes()) {
    h->kittensSacrificed = kittens;
    h->maxHealth += kHealthPerKitten * kittens;
    // Health is filled after the maximum has grown: 3 kittens add 30 points, and the hero starts
    // with all of them.
    h->health = h->maxHealth;
  }
  if (kittens > 0) {
    // Removes the same number of kittens from the basket, so what is seen matches the health
    // already granted.
    engine::GameObject* tagged = engine::GameObject::FindWithTag(tags::kPixelKittenBasket);
    if (auto* basket = tagged ? tagged->GetComponent<PixelKittenBasket>() : nullptr) {
      basket->DestroyKittensFromResumingGame(kittens);
    }
  }
  for (engine::GameObject* exit :
       engine::GameObject::FindGameObjectsWithTag(tags::kPassageFadeToBlack)) {
    // The exit is recognised by its exact object name, so renaming that object would leave the
    // party at its usual place. The heroes are put 1.5 units to its right, and the search ends
    // with the first match.
    if (exit->name() != "PassageFadeToBlack Right") continue;
    const engine::Vector3 spot = exit->transform()->position() + engine::Vector3(1.5f, 0.0f, 0.0f);
    for (Hero* h : Heroes()) h->transform()->SetPosition(spot);
    break;
  }
}

}  // namespace game
