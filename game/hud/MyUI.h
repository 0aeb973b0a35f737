#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
class Camera;
class ParticleSystem;
class ScreenText;
class ScreenTexture;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class BigBlackScreenOverlay;
class BigRoomText;
class BloodOverlay;
class CameraContainer;
class CombatLog;
class Cutscene;
class DamageIndicator;
class DevConsole;
class EditControls;
class FontManager;
class FontSizeHelper;
class GameInfo;
class GuiIconGlow;
class HeroBloodRadiusOverlay;
class HeroCollectablesInstructions;
class HeroCollectablesText;
class HeroEquipmentTextFadeOut;
class Hero;
class HighScoresGUI;
class HomeTownManager;
class InputDeviceReassigner;
class InteractionText;
class IntermissionText;
class ItemNames;
class LevelUpSoulExplosion;
class LoadingBar;
class MassiveGui;
class NewCanvas;
class PlayerColumnManager;
class PlayerHudManager;
class PlayerIndicator;
class PoolManager;
class PrefabMaster;
class Punisher;
class RoomNumber;
class ShrinePopUp;
class SoundHelper;
class TreasureChestPopUp;
class Tutorial;
class VolumeManager;
class WaypointManager;
class WeaponWheel;
class YouHaveDied;

// The UI root of the game scene, on the object tagged "UI": it holds the HUD parts, overlays,
// pop-ups, managers and shared emitters that the rest of the game reaches through a hero's
// ui. It owns none of them; the scene does.
class MyUI : public engine::Behaviour {
  ENGINE_COMPONENT(MyUI)

 public:
  engine::Ref<ShrinePopUp> shrinePopUp;
  // The death screen hides the co-op name labels through it.
  engine::Ref<engine::GameObject> playerIndicatorsContainer;
  engine::Ref<engine::ParticleSystem> bloatExplosionParticles;
  engine::Ref<engine::ParticleSystem> feelerMouthParticles;
  engine::Ref<RoomNumber> challengeInfo;
  engine::Ref<engine::GameObject> warningNotConnectedToSteam;
  engine::Ref<engine::GameObject> savedGameLoadedOkay;
  engine::Ref<InputDeviceReassigner> inputDeviceReassigner;
  engine::Ref<NewCanvas> newCanvas;
  engine::Ref<engine::GameObject> warningMessageObject;
  engine::Ref<engine::ParticleSystem> spikedClubExplosionParticles;
  engine::Ref<WeaponWheel> weaponWheel;
  engine::Ref<engine::GameObject> decalCounter;
  engine::Ref<engine::GameObject> canvasInteractionText;
  // Set at creation on the desktop store build only.
  engine::Ref<engine::GameObject> steamManager;
  engine::Ref<FontSizeHelper> fontSizeHelper;
  // Receives achievement messages by method name.
  engine::Ref<engine::GameObject> achievementHelper;
  engine::Ref<engine::ScreenText> debugRightTrigger;
  engine::Ref<engine::ParticleSystem> archerKnockbackSparks;
  engine::Ref<engine::ParticleSystem> revivalSplash;
  engine::Ref<PlayerColumnManager> playerColumnManager;
  // Co-op name labels; index = player number - 1.
  std::vector<engine::Ref<PlayerIndicator>> playerIndicators;
  // Switched off in co-op.
  engine::Ref<engine::GameObject> singleplayerHUD;
  engine::Ref<PlayerHudManager> playerHudManager;
  engine::Ref<GameInfo> gameInfo;
  engine::Ref<engine::ParticleSystem> bloodSplash;
  engine::Ref<TreasureChestPopUp> treasureChestPopUp;
  engine::Ref<engine::ParticleSystem> conductorGhost;
  engine::Ref<PoolManager> poolManager;
  engine::Ref<ItemNames> itemNames;
  engine::Ref<SoundHelper> soundHelper;
  engine::Ref<VolumeManager> vm;
  engine::Ref<YouHaveDied> youHaveDied;
  engine::Ref<engine::GameObject> heroEquipmentText;
  engine::Ref<HeroEquipmentTextFadeOut> heroEquipmentTextFadeOut;
  // Its children "HEART", "SWORD" and "HeroAttackPowerText" place the sparkles.
  engine::Ref<engine::GameObject> heroHealthText;
  std::vector<engine::Ref<engine::SpriteRenderer>> redArrows;
  engine::Ref<engine::GameObject> roomName;
  engine::Ref<BigBlackScreenOverlay> bigBlackScreenOverlay;
  engine::Ref<HeroCollectablesText> collectablesText;
  engine::Ref<InteractionText> interactionText;
  engine::Ref<engine::AudioSource> youHaveDiedSound;
  engine::Ref<BloodOverlay> bloodOverlay;
  engine::Ref<engine::ScreenTexture> stunOverlay;
  engine::Ref<WaypointManager> waypointManager;
  engine::Ref<engine::ParticleSystem> pinwheelSparks;
  engine::Ref<engine::ParticleSystem> starSparklesGet;
  engine::Ref<engine::ParticleSystem> monsterRespawnSmoke;
  engine::Ref<engine::ScreenTexture> levelUp;
  engine::Ref<IntermissionText> intermissionText;
  engine::Ref<engine::ParticleSystem> maxSoulsIncreasedSparkles;
  // Also used for the attack-power sparkles.
  engine::Ref<engine::ParticleSystem> maxHealthIncreasedSparkles;
  engine::Ref<HeroCollectablesInstructions> heroCollectablesInstructions;
  engine::Ref<engine::ParticleSystem> lightningSparksHit;
  engine::Ref<DamageIndicator> damageIndicator;
  engine::Ref<engine::ScreenText> instructionText;
  engine::Ref<EditControls> editControls;
  engine::Ref<engine::AudioSource> editControlsCloseSound;
  engine::Ref<Cutscene> cutscene;
  engine::Ref<engine::GameObject> cutsceneBlackBars;
  engine::Ref<CameraContainer> cameraContainer;
  engine::Ref<HomeTownManager> homeTownManager;
  engine::Ref<engine::Transform> creatureHealthBars;
  engine::Ref<engine::AudioSource> newObjectiveSound;
  engine::Ref<engine::ParticleSystem> healthPotionEffectForGui;
  engine::Ref<engine::SpriteRenderer> heartIconGlow;
  engine::Ref<GuiIconGlow> coinIconGlow;
  engine::Ref<GuiIconGlow> keyIconGlow;
  engine::Ref<GuiIconGlow> soulIconGlow;
  // Draws world objects above the HUD.
  engine::Ref<engine::Camera> aboveTheGuiCamera;
  engine::Ref<HeroBloodRadiusOverlay> heroBloodRadiusOverlay;
  engine::Ref<engine::ParticleSystem> iceWandBoltExplosion;
  engine::Ref<engine::ParticleSystem> icicleShattering;
  engine::Ref<FontManager> fontManager;
  engine::Ref<engine::ParticleSystem> bloodSplashEffect;
  engine::Ref<PrefabMaster> prefabMaster;
  engine::Ref<engine::GameObject> cornerGUIs;
  engine::Ref<Tutorial> tutorial;
  engine::Ref<HighScoresGUI> highScoresGUI;
  engine::Ref<CombatLog> combatLog;
  engine::Ref<BigRoomText> bigRoomText;
  engine::Ref<LevelUpSoulExplosion> levelUpSoulExplosion;
  engine::Ref<DevConsole> devConsole;
  engine::Ref<LoadingBar> loadingBar;
  engine::Ref<MassiveGui> massiveGui;
  // Hero 1, set at creation.
  engine::Ref<Hero> hero;
  engine::Ref<Punisher> punisher;

  // The UI root on the object tagged "UI", or none.
  static MyUI* GetUI();

  void ShowCornerGUIs();
  void HideCornerGUIs();
  // The menu's window covers the HUD's corners and the room plate: it hides what shows there
  // while it is open, and shows it again when it closes, unless something else (the combat
  // log, the controls, the score table) has hidden the corners in the meantime.
  void HideCornersForMenu();
  void ShowCornersAfterMenu();
  // Blood at a world point of a hit, or hit sparks while blood is off.
  void EmitBloodSplashAtPosition(const engine::Vector3& position);
  // Sparkles at the single-player health text, or at the attack text, from one emitter.
  void EmitMaxHealthIncreasedSparkles();
  void EmitAttackPowerIncreasedSparkles();

  void Awake() override;
  const engine::MethodTable& Methods() const override;
  // Called by name on the desktop store build.
  void CheckIfConnectedToSteam();

 private:
  bool cornerGUIsHiddenForMenu_ = false;
  bool roomNameHiddenForMenu_ = false;
};

}  // namespace game
