#include "game/content/DungeonScene.h"
#include "game/content/TouchControls.h"
#include "game/core/ApplicationPauseHandler.h"
#include "game/core/hero/Hero.h"

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenScaler.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextAnchor.h"
#include "engine/scene/Resources.h"
#include "game/content/CameraAndOverlays.h"
#include "game/content/ChestTemplates.h"
#include "game/content/CombatLogPanel.h"
#include "game/content/CoopHud.h"
#include "game/content/DeathScreen.h"
#include "game/content/DevtoolsTemplates.h"
#include "game/content/DungeonTemplates.h"
#include "game/content/EditControlsPanel.h"
#include "game/content/Effects.h"
#include "game/content/GamepadPrompts.h"
#include "game/content/HeroTemplates.h"
#include "game/content/HighScoreTable.h"
#include "game/content/HudScale.h"
#include "game/content/LocalAchievements.h"
#include "game/content/LootTemplates.h"
#include "game/content/MassiveGuiScreen.h"
#include "game/content/MonsterKindTemplates.h"
#include "game/content/PassageTemplates.h"
#include "game/content/RoomTemplates.h"
#include "game/content/ShrineTemplates.h"
#include "game/content/SingleplayerHud.h"
#include "game/content/SpecialWeaponTemplates.h"
#include "game/content/StoryTemplates.h"
#include "game/content/TextServices.h"
#include "game/content/WeaponTemplates.h"
#include "game/content/WeaponWheelScreen.h"
#include "game/core/Game.h"
#include "game/core/GameInfo.h"
#include "game/core/GameModeInitialiser.h"
#include "game/core/Layers.h"
#include "game/core/ParticleManager.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabEnabler.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/core/audio/OneShotAudioPlayer.h"
#include "game/core/audio/SoundHelper.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/gore/DecalCounter.h"
#include "game/core/hero/PlayerIndicator.h"
#include "game/core/saves/PlayerPrefsManager.h"
#include "game/core/text/Symbols.h"
#include "game/dungeon/BigRoomText.h"
#include "game/dungeon/HomeTownManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/dungeon/LevelCreatorRoomSequence.h"
#include "game/dungeon/Pinwheel.h"
#include "game/dungeon/RoomNumber.h"
#include "game/dungeon/WaypointManager.h"
#include "game/hud/BigBlackScreenOverlay.h"
#include "game/hud/BloodOverlay.h"
#include "game/hud/CombatLog.h"
#include "game/hud/HeroBloodRadiusOverlay.h"
#include "game/hud/HeroCollectablesInstructions.h"
#include "game/hud/HeroCollectablesText.h"
#include "game/hud/HeroHealthText.h"
#include "game/hud/InteractionText.h"
#include "game/hud/MyUI.h"
#include "game/hud/PlayerColumnManager.h"
#include "game/hud/PlayerHud.h"
#include "game/hud/PlayerHudManager.h"
#include "game/hud/ShrinePopUp.h"
#include "game/input/ControllerWasConnectedThisFrame.h"
#include "game/input/LocalCoopSetupInputType.h"
#include "game/items/WeaponEffectsPool.h"
#include "game/items/WeaponWheel.h"
#include "game/menu/MassiveGui.h"
#include "game/progression/AchievementHelper.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/ShrineEffectsManager.h"
#include "game/progression/ShrineManager.h"
#include "game/progression/YouHaveDied.h"
#include "game/savedrun/GameSaver.h"

namespace game {
namespace {

// One name label per co-op player.
constexpr int kPlayerIndicators = 4;

template <class T>
T* Part(const std::string& name, engine::GameObject* parent, bool active = true) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  T* component = go->AddComponent<T>();
  go->SetActive(active);
  return component;
}

// The shared effects' looks (chosen).
const EffectLook kBloodLook{.color = {0.55f, 0.0f, 0.02f, 1.0f},
                            .size = 0.16f,
                            .lifetime = 0.7f,
                            .speed = 4.0f,
                            .gravity = 1.0f,
                            .staysInRoom = true};
const EffectLook kIcicleLook{.color = {0.75f, 0.9f, 1.0f, 1.0f},
                             .size = 0.12f,
                             .lifetime = 0.5f,
                             .speed = 4.0f,
                             .gravity = 0.8f,
                             .staysInRoom = true};
const EffectLook kHudSparkleLook{.color = {1.0f, 0.45f, 0.5f, 1.0f},
                                 .size = 0.1f,
                                 .lifetime = 0.8f,
                                 .speed = 2.0f,
                                 .gravity = 0.0f};
// A potion's heal rising off the HUD heart, and the heart's glow (chosen looks).
const EffectLook kHudHealLook{.color = {0.4f, 1.0f, 0.45f, 1.0f},
                              .size = 0.08f,
                              .lifetime = 0.6f,
                              .speed = 1.2f,
                              .gravity = -0.3f};
const engine::Color kHeartGlowColor{1.0f, 0.35f, 0.4f, 0.0f};
// The camera above the GUI shows the HUD's own world effects, which sit in its plane.
constexpr float kAboveTheGuiNearClip = -1.0f;

// Puts a HUD effect on the layer that only the camera above the GUI shows.
template <class T>
T* OnHudLayer(T* component) {
  component->gameObject()->SetLayer(layers::kUI);
  return component;
}

const EffectLook kSmokeLook{.color = {0.6f, 0.6f, 0.62f, 0.6f},
                            .size = 0.5f,
                            .lifetime = 1.0f,
                            .speed = 0.8f,
                            .gravity = -0.05f,
                            .staysInRoom = true};
const EffectLook kHitSparkLook{.color = {1.0f, 0.95f, 0.6f, 1.0f},
                               .size = 0.08f,
                               .lifetime = 0.3f,
                               .speed = 5.0f,
                               .gravity = 0.2f,
                               .staysInRoom = true};

const EffectLook kPinwheelSparkLook{.color = {1.0f, 0.85f, 0.45f, 1.0f},
                                    .size = 0.07f,
                                    .lifetime = 0.35f,
                                    .speed = 6.0f,
                                    .gravity = 0.6f,
                                    .staysInRoom = true};

// A developer read-out of the decals on screen; hidden unless a developer shows it.
engine::GameObject* BuildDecalCounter(engine::GameObject* root) {
  engine::GameObject* go = engine::GameObject::Create("DecalCounter", root);
  go->transform()->SetPosition({0.0f, 0.0f, 0.0f});
  auto* text = go->AddComponent<engine::ScreenText>();
  text->SetAnchor(engine::TextAnchor::LowerLeft);
  text->SetPixelOffset({8.0f, 8.0f});
  go->AddComponent<DecalCounter>();
  go->SetActive(false);
  return go;
}

// The clips the effects level treats apart: landing body parts are heard in bursts of a few at
// most, and the pinwheel's noises are mixed down.
void AssignMixedClips(VolumeManager& vm, const SoundHelper& sounds) {
  vm.clip_gibLand = sounds.gibLandingSound->clip();
  if (const Pinwheel* pinwheel =
          engine::Resources::Load(templates::kPinwheel)->GetComponent<Pinwheel>()) {
    vm.clip_pinwheelHit = pinwheel->hitSound->clip();
    vm.clip_pinwheelAboutFace = pinwheel->aboutFaceSound->clip();
  }
}

// The shared noises of pickups, gibs and hits (chosen: short blips and thuds).
void BuildSoundHelper(MyUI& ui, engine::GameObject* root) {
  engine::GameObject* sounds = engine::GameObject::Create("SoundHelper", root);
  SoundHelper* helper = sounds->AddComponent<SoundHelper>();
  helper->soulSpawnSound =
      OnDemandSound("SoulSpawn", sounds, {.frequency = 880.0f, .endFrequency = 1320.0f});
  helper->gibLandingSound = OnDemandSound(
      "GibLanding", sounds,
      {.waveform = engine::AudioWaveform::Noise, .frequency = 600.0f, .length = 0.08f});
  helper->coinHitBlockSound =
      OnDemandSound("CoinHitBlock", sounds, {.frequency = 1500.0f, .length = 0.06f});
  helper->critSound = OnDemandSound("Crit", sounds, {.frequency = 220.0f, .endFrequency = 110.0f});
  helper->bloatExplosionSound = OnDemandSound(
      "BloatExplosion", sounds,
      {.waveform = engine::AudioWaveform::Noise, .frequency = 200.0f, .length = 0.5f});
  helper->bloatGibLandingSound = OnDemandSound(
      "BloatGibLanding", sounds,
      {.waveform = engine::AudioWaveform::Noise, .frequency = 300.0f, .length = 0.1f});
  ui.soundHelper = helper;
  if (ui.vm) AssignMixedClips(*ui.vm, *helper);
}

void BuildCombatLog(MyUI& ui, engine::GameObject* root) {
  CombatLog* log = Part<CombatLog>("CombatLog", root, false);
  BuildCombatLogPanel(*log);
  ui.combatLog = log;
}

void BuildCoopHud(MyUI& ui, engine::GameObject* root) {
  PlayerHudManager* manager = Part<PlayerHudManager>("PlayerHudManager", root, false);
  PlayerHud* first = Part<PlayerHud>("PlayerHUD", manager->gameObject());
  first->interactionText = Part<InteractionText>("InteractionText", first->gameObject(), false);
  BuildPlayerHudPanel(ui, *first);
  manager->huds.emplace_back(first);
  ui.playerHudManager = manager;

  engine::GameObject* labels = engine::GameObject::Create("PlayerIndicators", root);
  ui.playerIndicatorsContainer = labels;
  for (int i = 1; i <= kPlayerIndicators; ++i) {
    PlayerIndicator* label =
        Part<PlayerIndicator>("PlayerIndicator" + std::to_string(i), labels, false);
    label->texture = label->gameObject()->AddComponent<engine::ScreenTexture>();
    // The label's plate sits under the name and its pointer (size chosen).
    label->texture->SetPixelInset({0.0f, 0.0f, 110.0f, 42.0f});
    label->texture->SetLook(
        engine::Sprite::RoundedRectangle({1.0f, 1.0f}, 0.3f, engine::Color::white()));
    label->text = Part<engine::ScreenText>("Text", label->gameObject());
    label->textShadow = Part<engine::ScreenText>("TextShadow", label->gameObject());
    for (engine::ScreenText* line : {label->text.get(), label->textShadow.get()}) {
      line->SetAnchor(engine::TextAnchor::LowerCenter);
      line->SetAlignment(engine::TextAlignment::Center);
      line->SetFontSize(16);
      line->SetRichText(true);
    }
    label->textShadow->SetColor({0.0f, 0.0f, 0.0f, 0.8f});
    ui.playerIndicators.emplace_back(label);
  }

  PlayerColumnManager* columns = Part<PlayerColumnManager>("PlayerColumnManager", root);
  columns->container = engine::GameObject::Create("PlayerColumns", columns->gameObject());
  // The columns are a screen of their own, shown when a player asks for it.
  columns->container->SetActive(false);
  ui.playerColumnManager = columns;
}

void BuildMenu(MyUI& ui, engine::GameObject* root) {
  ui.massiveGui = BuildMassiveGui(root);
}

// The UI root, tagged "UI", and the HUD parts, overlays and managers it holds.
void BuildUI(GameInfo* gameInfo, PrefabMaster* prefabMaster, VolumeManager* volume,
             PoolManager* pools) {
  engine::GameObject* root = engine::GameObject::Create("UI");
  root->SetTag(tags::kUI);
  // Every screen text and texture of the game scene scales from one layout.
  auto* scaler = root->AddComponent<engine::ScreenScaler>();
  scaler->SetReferenceResolution(kHudReferenceResolution, 1.0f);
  scaler->SetSmallestScale(kHudSmallestScale, kHudSmallestLayout);
  MyUI* ui = root->AddComponent<MyUI>();
  ui->gameInfo = gameInfo;
  ui->prefabMaster = prefabMaster;
  ui->vm = volume;
  ui->poolManager = pools;

  ui->bloodSplash = OnDemandEffect("BloodSplash", root, kBloodLook);
  ui->pinwheelSparks = OnDemandEffect("PinwheelSparks", root, kPinwheelSparkLook);
  ui->decalCounter = BuildDecalCounter(root);
  BuildSoundHelper(*ui, root);
  ui->warningMessageObject = BuildWarningMessage(*ui, root);
  engine::GameObject* steamNotice = engine::GameObject::Create("WarningNotConnectedToSteam", root);
  steamNotice->SetActive(false);
  ui->warningNotConnectedToSteam = steamNotice;
  BuildSingleplayerHud(*ui, root);
  BuildNotices(*ui, root);
  BuildTreasureChestPopUp(*ui, root);
  BuildInputDeviceReassigner(*ui, root);
  BuildCoopHud(*ui, root);
  BuildCombatLog(*ui, root);
  ui->shrinePopUp = BuildShrinePopUp(root);
  ui->icicleShattering = OnDemandEffect("IcicleShattering", root, kIcicleLook);
  BuildRedArrows(*ui, root);
  BuildSpecialWeaponEffects(*ui, root);
  ui->maxHealthIncreasedSparkles =
      OnHudLayer(OnDemandEffect("MaxHealthIncreasedSparkles", root, kHudSparkleLook));
  engine::ParticleSystem* heal =
      OnHudLayer(OnDemandEffect("HealthPotionEffectForGui", root, kHudHealLook));
  AddOnDemandSound(heal->gameObject(), "HealthPotionEffectForGui",
                   {.frequency = 880.0f, .endFrequency = 1320.0f, .length = 0.3f});
  ui->healthPotionEffectForGui = heal;
  // Under the heal emitter, which a drink moves onto the heart.
  engine::GameObject* heartGlow = engine::GameObject::Create("HeartIconGlow", heal->gameObject());
  ui->heartIconGlow = OnHudLayer(heartGlow->AddComponent<engine::SpriteRenderer>());
  ui->heartIconGlow->SetSprite(engine::Sprite::Ellipse({0.6f, 0.6f}, kHeartGlowColor));
  heartGlow->SetActive(false);
  ui->stunOverlay = Part<engine::ScreenTexture>("StunOverlay", root, false);
  ui->debugRightTrigger = Part<engine::ScreenText>("DebugRightTrigger", root, false);

  // Draws world-space effects over the HUD and turns HUD points into world points.
  engine::GameObject* aboveTheGui = engine::GameObject::Create("AboveTheGUICamera", root);
  aboveTheGui->SetTag(tags::kAboveTheGUICamera);
  engine::Camera* camera = aboveTheGui->AddComponent<engine::Camera>();
  camera->SetClearFlags(engine::CameraClearFlags::Nothing);
  camera->SetDepth(1.0f);
  // Only the HUD's own effects: the world below is the main camera's, and drawn once.
  camera->SetCullingMask(layers::Mask(layers::kUI));
  camera->SetNearClipPlane(kAboveTheGuiNearClip);
  ui->aboveTheGuiCamera = camera;
  ui->bloodOverlay = Part<BloodOverlay>("BloodOverlay", root, false);
  ui->heroBloodRadiusOverlay = Part<HeroBloodRadiusOverlay>("HeroBloodRadiusOverlay", root, false);
  ui->weaponWheel = BuildWeaponWheel(root);
  BuildHighScoreTable(*ui, root);
  ui->youHaveDied = BuildDeathScreen(*ui, root);
  BuildMenu(*ui, root);
  BuildEditControlsPanel(*ui, root);
  BuildCutsceneScreen(*ui, root);
  BuildDevConsole(*ui, root);
  BuildFpsManager(root);
  // Drawn over everything else; the scene starts black.
  ui->bigBlackScreenOverlay = Part<BigBlackScreenOverlay>("BigBlackScreenOverlay", root);
}

LevelCreatorRoom* RoomDefinition(const char* path) {
  engine::GameObject* prefab = engine::Resources::TryLoad(path);
  return prefab ? prefab->GetComponent<LevelCreatorRoom>() : nullptr;
}

// The hand-made runs of rooms a run draws from, one whole sequence at a time. Each object is
// named after the sequence, the name the saved run records once the sequence is completed.
void AddRoomSequences(LevelCreator& levelCreator) {
  struct Sequence {
    const char* name;
    std::vector<const char*> rooms;
  };
  const Sequence sequences[] = {
      {"SSSRoomSequence", {templates::kScreenShotSaturdayRoom}},
      {"ZaerieRoomSequence", {templates::kAttackOfTheZaeriesRoom}},
      {"TimeFluxRoomSequence", {templates::kTimeFluxRoom}},
      {"HydraRoomSequence", {templates::kHydraLairRoom}},
      // Down the shaft to Didor's hideout.
      {"DidorRoomSequence", {templates::kElevatorShaftRoom, templates::kDidorRoom}},
      {"CTFRoomSequence", {templates::kCtfRoom}},
      {"VialsRoomSequence", {templates::kVialsRoom}},
      {"TreasureShopRoomSequence", {templates::kTreasureShopRoom}},
      {"KidnappingRoomSequence", {templates::kKidnappingRoom, templates::kKidnappingBossRoom}},
  };
  auto make = [&levelCreator](const Sequence& sequence) -> LevelCreatorRoomSequence* {
    engine::GameObject* go = engine::GameObject::Create(sequence.name, levelCreator.gameObject());
    auto* component = go->AddComponent<LevelCreatorRoomSequence>();
    for (const char* path : sequence.rooms) {
      if (LevelCreatorRoom* room = RoomDefinition(path)) component->rooms.emplace_back(room);
    }
    return component->rooms.empty() ? nullptr : component;
  };
  for (const Sequence& sequence : sequences) {
    if (LevelCreatorRoomSequence* made = make(sequence)) {
      levelCreator.roomSequences.emplace_back(made);
    }
  }
  // The story's end waits outside the pool until the lady's farewell offers it.
  levelCreator.finaleRoomSequence = make({"FinaleRoomSequence", {templates::kFinaleRoom}});
}

// The run sequencer's scene data: the enemy start stats, the pieces the room builder places,
// the monster pool, the room sequences and the home town, the room of the first build.
void SetUpLevelCreator(LevelCreator& levelCreator) {
  // Start values, chosen: the raise at creation adds a few points to each, so the first rooms
  // hold monsters that die to two to five axe blows and hit for a tenth of a fresh hero; the
  // hydra and Didor take a long fight; trap health is never used. The pool can deal the
  // kidnapping as the run's first sequence, so Ve Zavizaz starts where the raise's own rule puts
  // a boss for a hero who has not levelled (50): a fresh hero who swings with care wins with
  // about half his health left, one who swings without pause dies. Every level the hero gains
  // then lifts the boss by the rule's steps.
  levelCreator.archerStats = {12, 2};
  levelCreator.conductorStats = {14, 3};
  levelCreator.fireMageStats = {12, 3};
  levelCreator.ogreStats = {30, 4};
  levelCreator.zaerieStats = {3, 1};
  levelCreator.leaperStats = {16, 3};
  levelCreator.flailKnightStats = {24, 4};
  levelCreator.feelerStats = {18, 2};
  levelCreator.bloatStats = {10, 4};
  levelCreator.hydraStats = {300, 4};
  levelCreator.didorStats = {400, 5};
  levelCreator.biggunsStats = {50, 4};
  levelCreator.poisonTrapStats = {0, 1};
  levelCreator.spikeTrapStats = {0, 2};
  levelCreator.pinwheelStats = {0, 2};

  AssignRoomBuilderTemplates(levelCreator);
  // The soul door's greyed look until the old man's souls open it (chosen: a dull stone block).
  levelCreator.lockedDoorDesaturatedSprite =
      engine::Sprite::RoundedRectangle({3.0f, 3.0f}, 0.3f, engine::Color::FromBytes(96, 96, 100))
          .WithOutline(engine::Color::FromBytes(40, 40, 44), 0.15f)
          .Named("LockedDoorDesaturated");
  levelCreator.passageFadeToBlackPrefab =
      engine::Resources::TryLoad(templates::kPassageFadeToBlack);
  levelCreator.smallKeyPrefab = engine::Resources::TryLoad(templates::kSmallKey);
  levelCreator.zaeriePrefab = engine::Resources::TryLoad(templates::kZaerie);
  levelCreator.levelUpVialPrefab = engine::Resources::TryLoad(templates::kLevelUpVial);
  levelCreator.oldMan1Prefab = engine::Resources::TryLoad(templates::kOldMan1);
  for (const char* path : {templates::kArcher, templates::kConductor, templates::kFireMage,
                           templates::kLeaper, templates::kOgre, templates::kFlailKnight,
                           templates::kFeeler, templates::kBloat, templates::kPinwheel}) {
    if (engine::GameObject* monster = engine::Resources::TryLoad(path)) {
      levelCreator.monsterPrefabs.emplace_back(monster);
    }
  }
  AddRoomSequences(levelCreator);

  // The home town lives in the scene; it is the room of the first build.
  engine::GameObject* town = BuildHomeTownRoom();
  town->transform()->SetParent(levelCreator.transform());
  levelCreator.roomToCreate = town->GetComponent<LevelCreatorRoom>();
}

// The big room title across the upper middle of the screen; pixel places and sizes chosen.
void BuildBigRoomText(MyUI& ui, engine::GameObject* root) {
  engine::GameObject* title = engine::GameObject::Create("BigRoomText", root);
  // Over the black fade, so the title shows while the room fades in.
  constexpr float kBigRoomTextZ = 30.0f;
  title->transform()->SetPosition({0.5f, 0.72f, kBigRoomTextZ});
  auto* big = title->AddComponent<BigRoomText>();
  // Within the title, plates lie under shadows and shadows under texts.
  auto text = [title](const char* name, float y, int size, engine::Vector2 shadowShift) {
    engine::GameObject* go = engine::GameObject::Create(name, title);
    go->transform()->SetLocalPosition({0.0f, 0.0f, shadowShift == engine::Vector2() ? 0.2f : 0.1f});
    auto* t = go->AddComponent<engine::ScreenText>();
    t->SetAnchor(engine::TextAnchor::MiddleCenter);
    t->SetAlignment(engine::TextAlignment::Center);
    t->SetFontSize(size);
    t->SetPixelOffset(engine::Vector2(0.0f, y) + shadowShift);
    return t;
  };
  auto plate = [title](const char* name, engine::Rect inset) {
    auto* p = engine::GameObject::Create(name, title)->AddComponent<engine::ScreenTexture>();
    p->SetPixelInset(inset);
    return p;
  };
  big->roomTextBackground = plate("RoomTextBackground", {-260.0f, -34.0f, 520.0f, 68.0f});
  big->roomTextShadow = text("RoomTextShadow", 0.0f, 48, {3.0f, -3.0f});
  big->roomText = text("RoomText", 0.0f, 48, {0.0f, 0.0f});
  // The subtitle's object carries its shadow and plate, so hiding it hides all three.
  big->subtitle = text("Subtitle", -64.0f, 24, {0.0f, 0.0f});
  engine::Transform* sub = big->subtitle->transform();
  big->subtitleBackground = plate("SubtitleBackground", {-200.0f, -82.0f, 400.0f, 36.0f});
  big->subtitleBackground->transform()->SetParent(sub);
  big->subtitleShadow = text("SubtitleShadow", -64.0f, 24, {2.0f, -2.0f});
  big->subtitleShadow->transform()->SetParent(sub);
  title->SetActive(false);
  ui.bigRoomText = big;
}

// What the sequencer's room changes use on the UI root: the story flags, the pad pair, the room
// label with its plate, the achievement receiver; and the scene's shrine switch.
void AddRoomServices(MyUI& ui) {
  engine::GameObject* root = ui.gameObject();
  ui.homeTownManager = root->AddComponent<HomeTownManager>();
  ui.waypointManager = root->AddComponent<WaypointManager>();
  engine::GameObject* achievements = engine::GameObject::Create("AchievementHelper", root);
  achievements->AddComponent<AchievementHelper>();
  ui.achievementHelper = achievements;
  BuildLocalAchievements(root);
  engine::GameObject::Create("ShrineManager")->AddComponent<ShrineManager>();

  BuildBigRoomText(ui, root);
  if (!ui.roomName) {
    // Top-right, under the collectables row; pixel places chosen.
    engine::GameObject* label = engine::GameObject::Create("RoomName", root);
    label->transform()->SetPosition({1.0f, 1.0f, 0.0f});
    auto* text = label->AddComponent<engine::ScreenText>();
    text->SetAnchor(engine::TextAnchor::UpperRight);
    text->SetPixelOffset({-16.0f, -52.0f});
    // Bright text with a shadow on a near-opaque plate: it reads over any room (chosen).
    text->SetColor(engine::Color(1.0f, 0.96f, 0.86f, 1.0f));
    text->SetShadow(true);
    engine::GameObject* plateObject = engine::GameObject::Create("RoomNumberBackground", label);
    // Under its text, which it was made after.
    plateObject->transform()->SetLocalPosition({0.0f, 0.0f, -0.1f});
    auto* plate = plateObject->AddComponent<engine::ScreenTexture>();
    plate->SetColor(engine::Color(0.08f, 0.08f, 0.11f, 0.9f));
    plate->SetPixelInset({-6.0f, -84.0f, -40.0f, 33.0f});
    label->AddComponent<RoomNumber>()->SetBackground(plate);
    ui.roomName = label;
  }
}

// The challenge mode's manager. A manager kept from an earlier scene stays, and this one then
// removes itself, so the chosen challenge survives the reload that starts a run.
void AddChallengeManager() {
  engine::GameObject* go = engine::GameObject::Create("ChallengeManager");
  go->SetTag(tags::kChallengeManager);
  go->AddComponent<ChallengeManager>();
}

// The scene singletons the weapons read: the shrine boons (double damage, cold, fire) and
// the store of weapon shrine visuals. They exist before the hero draws its first weapon.
void AddWeaponServices() {
  engine::GameObject::Create("ShrineEffectsManager")->AddComponent<ShrineEffectsManager>();
  engine::GameObject::Create("WeaponEffectsPool")->AddComponent<WeaponEffectsPool>();
}

// The game scene. The objects wake in the order they are made here, and the game relies on
// it: the text services first, then the singletons, the run sequencer (the hero's welcome line
// reads the version holder it finds or makes), the UI root and hero 1. The co-op heroes come
// before the first frame.
void BuildDungeon() {
  BuildPlatformGroups();
  AddTextServices();
  // This build runs on desktops: the menu offers what a desktop can do, unless the game was
  // started as a phone or TV device.
  if (!OnPhoneOrTv()) engine::GameObject::Create("IS_DESKTOP")->SetTag(tags::kIsDesktop);

  engine::GameObject::Create("Game")->AddComponent<Game>();
  // Menus put the check mark before completed rows; it must exist before they are built.
  engine::GameObject::Create("Symbols")->AddComponent<Symbols>();
  GameInfo* gameInfo = engine::GameObject::Create("GameInfo")->AddComponent<GameInfo>();
  // A one-player game plays on the keyboard; a co-op start replaces the list.
  gameInfo->playerInputTypes = {LocalCoopSetupInputType::Keyboard};

  engine::GameObject* levelCreator = engine::GameObject::Create("LevelCreator");
  levelCreator->SetTag(tags::kLevelCreator);
  SetUpLevelCreator(*levelCreator->AddComponent<LevelCreator>());

  engine::GameObject* prefabs = engine::GameObject::Create("PrefabMaster");
  prefabs->SetTag(tags::kPrefabMaster);
  PrefabMaster* prefabMaster = prefabs->AddComponent<PrefabMaster>();
  prefabMaster->pauseHandler = engine::GameObject::Create("ApplicationPauseHandler")
                                   ->AddComponent<ApplicationPauseHandler>();
  VolumeManager* volume =
      engine::GameObject::Create("VolumeManager")->AddComponent<VolumeManager>();
  PoolManager* pools = engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
  engine::GameObject::Create("PlayerPrefsManager")->AddComponent<PlayerPrefsManager>();
  engine::GameObject::Create("ControllerWasConnectedThisFrame")
      ->AddComponent<ControllerWasConnectedThisFrame>();
  AddChallengeManager();
  engine::GameObject::Create("GameSaver")->AddComponent<GameSaver>();
  engine::GameObject::Create("OneShotAudioPlayer")->AddComponent<OneShotAudioPlayer>();
  engine::GameObject* enabler = engine::GameObject::Create("PrefabEnabler");
  enabler->SetTag(tags::kPrefabEnabler);
  enabler->AddComponent<PrefabEnabler>();
  engine::GameObject* particles = engine::GameObject::Create("ParticleManager");
  ParticleManager* particleManager = particles->AddComponent<ParticleManager>();
  particleManager->smokePuffs = OnDemandEffect("SmokePuffs", particles, kSmokeLook);
  particleManager->familyFriendlyHitSparks =
      OnDemandEffect("FamilyFriendlyHitSparks", particles, kHitSparkLook);

  BuildUI(gameInfo, prefabMaster, volume, pools);
  if (MyUI* ui = MyUI::GetUI()) AddRoomServices(*ui);
  if (MyUI* ui = MyUI::GetUI()) BuildChallengeLabel(*ui);
  AddLevelUpSoulExplosion();
  AddWeaponServices();
  if (MyUI* ui = MyUI::GetUI()) AddMonsterServices(*ui);
  engine::GameObject* hero1 = BuildHero("Hero");
  if (Hero* hero = hero1 ? hero1->GetComponent<Hero>() : nullptr) BuildTouchControls(*hero);
  if (MyUI* ui = MyUI::GetUI()) BuildTutorial(*ui);
  // The camera rig follows hero 1; the overlays and the rig hang on the UI root.
  if (MyUI* ui = MyUI::GetUI()) {
    BuildScreenOverlays(*ui);
    BuildCameraRig(*ui);
  }
  engine::GameObject::Create("GameModeInitialiser")->AddComponent<GameModeInitialiser>();
}

}  // namespace

void RegisterDungeonScene(engine::Engine& engine) {
  engine.scenes().Register("Dungeon-Day14", BuildDungeon);
}

}  // namespace game
