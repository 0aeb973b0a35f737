#include "game/content/DungeonScene.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/Sprite.h"
#include "game/content/CombatLogPanel.h"
#include "game/content/HeroTemplates.h"
#include "game/content/TextServices.h"
#include "game/core/Game.h"
#include "game/core/GameInfo.h"
#include "game/core/GameModeInitialiser.h"
#include "game/core/OneShotAudioPlayer.h"
#include "game/core/ParticleManager.h"
#include "game/core/PlayerIndicator.h"
#include "game/core/PlayerPrefsManager.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabEnabler.h"
#include "game/core/PrefabMaster.h"
#include "game/core/SoundHelper.h"
#include "game/core/Symbols.h"
#include "game/core/VolumeManager.h"
#include "game/dungeon/LevelCreator.h"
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
#include "game/input/LocalCoopSetupInputType.h"
#include "game/items/WeaponWheel.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelLeft.h"
#include "game/progression/HighScoresGUI.h"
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

// A shared emitter that only emits on demand.
engine::ParticleSystem* Effect(const std::string& name, engine::GameObject* parent) {
  auto* particles =
      engine::GameObject::Create(name, parent)->AddComponent<engine::ParticleSystem>();
  particles->main().playOnAwake = false;
  particles->main().loop = false;
  particles->emission().enabled = false;
  return particles;
}

// A sound made on demand: a generated clip on a source that stays quiet until played.
engine::AudioSource* Sound(const std::string& name, engine::GameObject* parent,
                           engine::AudioClipShape shape) {
  auto* source = engine::GameObject::Create(name, parent)->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetClip(engine::AudioClip::Create(name, shape));
  return source;
}

// The shared noises of pickups, gibs and hits (chosen: short blips and thuds).
void BuildSoundHelper(MyUI& ui, engine::GameObject* root) {
  engine::GameObject* sounds = engine::GameObject::Create("SoundHelper", root);
  SoundHelper* helper = sounds->AddComponent<SoundHelper>();
  helper->soulSpawnSound =
      Sound("SoulSpawn", sounds, {.frequency = 880.0f, .endFrequency = 1320.0f});
  helper->gibLandingSound =
      Sound("GibLanding", sounds,
            {.waveform = engine::AudioWaveform::Noise, .frequency = 600.0f, .length = 0.08f});
  helper->coinHitBlockSound =
      Sound("CoinHitBlock", sounds, {.frequency = 1500.0f, .length = 0.06f});
  helper->critSound = Sound("Crit", sounds, {.frequency = 220.0f, .endFrequency = 110.0f});
  helper->bloatExplosionSound =
      Sound("BloatExplosion", sounds,
            {.waveform = engine::AudioWaveform::Noise, .frequency = 200.0f, .length = 0.5f});
  helper->bloatGibLandingSound =
      Sound("BloatGibLanding", sounds,
            {.waveform = engine::AudioWaveform::Noise, .frequency = 300.0f, .length = 0.1f});
  ui.soundHelper = helper;
}

void BuildCombatLog(MyUI& ui, engine::GameObject* root) {
  CombatLog* log = Part<CombatLog>("CombatLog", root, false);
  BuildCombatLogPanel(*log);
  ui.combatLog = log;
}

void BuildSingleplayerHud(MyUI& ui, engine::GameObject* root) {
  engine::GameObject* hud = engine::GameObject::Create("SingleplayerHUD", root);
  ui.singleplayerHUD = hud;
  engine::GameObject* corners = engine::GameObject::Create("CornerGUIs", hud);
  ui.cornerGUIs = corners;

  // The health and attack box in the bottom-left corner; pixel places chosen.
  engine::GameObject* healthText = engine::GameObject::Create("HeroHealthText", corners);
  healthText->AddComponent<HeroHealthText>();
  healthText->AddComponent<engine::ScreenText>()->SetPixelOffset({40.0f, 36.0f});
  engine::GameObject::Create("HEART", healthText)
      ->AddComponent<engine::ScreenTexture>()
      ->SetPixelInset({10.0f, 12.0f, 24.0f, 24.0f});
  engine::GameObject::Create("SWORD", healthText)
      ->AddComponent<engine::ScreenTexture>()
      ->SetPixelInset({10.0f, 42.0f, 24.0f, 24.0f});
  engine::GameObject::Create("HeroAttackPowerText", healthText)
      ->AddComponent<engine::ScreenText>()
      ->SetPixelOffset({40.0f, 66.0f});
  ui.heroHealthText = healthText;
  // The collectables row along the top-right corner.
  HeroCollectablesText* collectables = Part<HeroCollectablesText>("CollectablesText", corners);
  collectables->transform()->SetPosition({1.0f, 1.0f, 0.0f});
  collectables->smallKeyText = Part<engine::ScreenText>("SmallKeyText", collectables->gameObject());
  collectables->soulText = Part<engine::ScreenText>("SoulText", collectables->gameObject());
  ui.collectablesText = collectables;
  ui.heroCollectablesInstructions =
      Part<HeroCollectablesInstructions>("HeroCollectablesInstructions", hud, false);
  ui.interactionText = Part<InteractionText>("InteractionText", hud, false);
}

void BuildCoopHud(MyUI& ui, engine::GameObject* root) {
  PlayerHudManager* manager = Part<PlayerHudManager>("PlayerHudManager", root, false);
  PlayerHud* first = Part<PlayerHud>("PlayerHUD", manager->gameObject());
  first->interactionText = Part<InteractionText>("InteractionText", first->gameObject(), false);
  manager->huds.emplace_back(first);
  ui.playerHudManager = manager;

  engine::GameObject* labels = engine::GameObject::Create("PlayerIndicators", root);
  ui.playerIndicatorsContainer = labels;
  for (int i = 1; i <= kPlayerIndicators; ++i) {
    PlayerIndicator* label =
        Part<PlayerIndicator>("PlayerIndicator" + std::to_string(i), labels, false);
    label->texture = label->gameObject()->AddComponent<engine::ScreenTexture>();
    label->text = Part<engine::ScreenText>("Text", label->gameObject());
    label->textShadow = Part<engine::ScreenText>("TextShadow", label->gameObject());
    ui.playerIndicators.emplace_back(label);
  }

  PlayerColumnManager* columns = Part<PlayerColumnManager>("PlayerColumnManager", root);
  columns->container = engine::GameObject::Create("PlayerColumns", columns->gameObject());
  ui.playerColumnManager = columns;
}

void BuildMenu(MyUI& ui, engine::GameObject* root) {
  MassiveGui* menu = Part<MassiveGui>("MassiveGui", root, false);
  menu->leftPanel = Part<MassiveGuiPanelLeft>("LeftPanel", menu->gameObject());
  menu->keyboardCoopControls_ChoosePlayerCat =
      Part<MassiveGuiCategory>("KeyboardCoopControls_ChoosePlayer", menu->gameObject(), false);
  menu->defaultShieldTexture =
      engine::Sprite::RoundedRectangle(engine::Vector2::one(), 0.1f,
                                       engine::Color::FromBytes(150, 110, 50))
          .Named("DefaultShield");
  ui.massiveGui = menu;
}

// The UI root, tagged "UI", and the HUD parts, overlays and managers it holds.
void BuildUI(GameInfo* gameInfo, PrefabMaster* prefabMaster, VolumeManager* volume,
             PoolManager* pools) {
  engine::GameObject* root = engine::GameObject::Create("UI");
  root->SetTag("UI");
  MyUI* ui = root->AddComponent<MyUI>();
  ui->gameInfo = gameInfo;
  ui->prefabMaster = prefabMaster;
  ui->vm = volume;
  ui->poolManager = pools;

  ui->bloodSplash = Effect("BloodSplash", root);
  BuildSoundHelper(*ui, root);
  ui->warningMessageObject = engine::GameObject::Create("WarningMessage", root);
  engine::GameObject* steamNotice = engine::GameObject::Create("WarningNotConnectedToSteam", root);
  steamNotice->SetActive(false);
  ui->warningNotConnectedToSteam = steamNotice;
  BuildSingleplayerHud(*ui, root);
  BuildCoopHud(*ui, root);
  BuildCombatLog(*ui, root);
  ui->icicleShattering = Effect("IcicleShattering", root);
  ui->maxHealthIncreasedSparkles = Effect("MaxHealthIncreasedSparkles", root);
  ui->stunOverlay = Part<engine::ScreenTexture>("StunOverlay", root, false);
  ui->debugRightTrigger = Part<engine::ScreenText>("DebugRightTrigger", root, false);

  // Draws world-space effects over the HUD and turns HUD points into world points.
  engine::GameObject* aboveTheGui = engine::GameObject::Create("AboveTheGUICamera", root);
  aboveTheGui->SetTag("AboveTheGUICamera");
  engine::Camera* camera = aboveTheGui->AddComponent<engine::Camera>();
  camera->SetClearFlags(engine::CameraClearFlags::Nothing);
  camera->SetDepth(1.0f);
  ui->aboveTheGuiCamera = camera;
  ui->bloodOverlay = Part<BloodOverlay>("BloodOverlay", root, false);
  ui->heroBloodRadiusOverlay = Part<HeroBloodRadiusOverlay>("HeroBloodRadiusOverlay", root, false);
  ui->weaponWheel = Part<WeaponWheel>("WeaponWheel", root, false);
  ui->highScoresGUI = Part<HighScoresGUI>("HighScoresGUI", root, false);
  BuildMenu(*ui, root);
  // Drawn over everything else; the scene starts black.
  ui->bigBlackScreenOverlay = Part<BigBlackScreenOverlay>("BigBlackScreenOverlay", root);
}

// The game scene. The objects wake in the order they are made here, and the game relies on
// it: the text services first, then the singletons, the run sequencer (the hero's welcome line
// reads the version holder it finds or makes), the UI root and hero 1. The co-op heroes come
// before the first frame.
void BuildDungeon() {
  AddTextServices();

  engine::GameObject::Create("Game")->AddComponent<Game>();
  // Menus put the check mark before completed rows; it must exist before they are built.
  engine::GameObject::Create("Symbols")->AddComponent<Symbols>();
  GameInfo* gameInfo = engine::GameObject::Create("GameInfo")->AddComponent<GameInfo>();
  // A one-player game plays on the keyboard; a co-op start replaces the list.
  gameInfo->playerInputTypes = {LocalCoopSetupInputType::Keyboard};

  engine::GameObject* levelCreator = engine::GameObject::Create("LevelCreator");
  levelCreator->SetTag("LevelCreator");
  levelCreator->AddComponent<LevelCreator>();

  engine::GameObject* prefabs = engine::GameObject::Create("PrefabMaster");
  prefabs->SetTag("PrefabMaster");
  PrefabMaster* prefabMaster = prefabs->AddComponent<PrefabMaster>();
  VolumeManager* volume =
      engine::GameObject::Create("VolumeManager")->AddComponent<VolumeManager>();
  PoolManager* pools = engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
  engine::GameObject::Create("PlayerPrefsManager")->AddComponent<PlayerPrefsManager>();
  engine::GameObject::Create("GameSaver")->AddComponent<GameSaver>();
  engine::GameObject::Create("OneShotAudioPlayer")->AddComponent<OneShotAudioPlayer>();
  engine::GameObject* enabler = engine::GameObject::Create("PrefabEnabler");
  enabler->SetTag("PrefabEnabler");
  enabler->AddComponent<PrefabEnabler>();
  engine::GameObject* particles = engine::GameObject::Create("ParticleManager");
  ParticleManager* particleManager = particles->AddComponent<ParticleManager>();
  particleManager->smokePuffs = Effect("SmokePuffs", particles);
  particleManager->familyFriendlyHitSparks = Effect("FamilyFriendlyHitSparks", particles);

  BuildUI(gameInfo, prefabMaster, volume, pools);
  BuildHero("Hero");
  engine::GameObject::Create("GameModeInitialiser")->AddComponent<GameModeInitialiser>();
}

}  // namespace

void RegisterDungeonScene(engine::Engine& engine) {
  engine.scenes().Register("Dungeon-Day14", BuildDungeon);
}

}  // namespace game
