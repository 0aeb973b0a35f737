#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/core/Creature.h"
#include "game/core/ElementType.h"
#include "game/core/hero/Player.h"
#include "game/input/HeroInput.h"
#include "game/input/LocalCoopSetupInputType.h"
#include "game/input/MobileInputType.h"
#include "game/items/Passives.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collider2D;
class InputDevice;
class ParticleSystem;
class Rigidbody2D;
class ScreenText;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class BloodOverlay;
class Conversation;
class CutsceneController;
class EquipmentManager;
class Feeler;
class Hair;
class Hat;
class HealthPotionSwirls;
class HeroBuffs;
class HeroDrippingHydraVomit;
class HeroHealthWarning;
class HeroInputAxisHelper;
class HeroIsStealthed;
class HeroIsWalking;
class HeroItemGet;
class HeroMultiplayerGlow;
class HeroStats;
class InteractionText;
class Inventory;
class InventoryItem;
class LevelCreator;
class LockedBlockTrigger;
class Merchant;
class MobileButtonArea;
class MobileMovementArea;
class MyUI;
class ObjectIsFlipping;
class Outfit;
class Pants;
class PlayerHud;
class PlayerIndicator;
class ReviveBar;
class RevivingAHero;
class Shield;
class SoulGroup;
class SpriteHitFlasher;
class TreasureChest;
class Vibrator;

// The player character, one per local player. Hero 1 is the game scene's "/Hero"; co-op
// heroes are made from the hero template at start-up. Every hero lists itself in the game
// record's heroes when it is created.
class Hero : public Creature {
  ENGINE_COMPONENT(Hero)

 public:
  // The soul cap of a new hero, and the amount by which the cap grows.
  static constexpr int maxSoulsIncrement = 15;
  static constexpr float kBaseMoveSpeed = 6.0f;
  static constexpr float kStartingRarityChance = 0.333f;
  // The critical-hit chance of a new hero is drawn from this range, in per cent (top excluded).
  static constexpr int kCritChanceMin = 1;
  static constexpr int kCritChanceMaxExclusive = 6;
  static constexpr int kOneHundredHealthChallengeMaxHealth = 100;
  // The starting kit's items are of the lowest rarity.
  static constexpr int kStartingKitRarity = 1;
  static constexpr int kInteractiveColliderSlots = 20;
  // A line of sight looks at this many hits along it, nearest first: a wall beyond them hides
  // nothing.
  static constexpr int kViewFromPositionHitSlots = 50;

  Hero();

  engine::Ref<PlayerIndicator> playerIndicator;
  engine::Ref<engine::ParticleSystem> shrineHealthRegenParticles;
  // Shown while the haste boon runs.
  engine::Ref<engine::GameObject> hasteEffect;
  engine::Ref<engine::GameObject> wealthEffect;
  // Result buffer of the interaction overlap, read within one call.
  std::vector<engine::Collider2D*> interactiveColliders;
  engine::Ref<engine::GameObject> bellyButtonPoint;
  engine::Ref<HeroIsWalking> heroIsWalking;
  engine::Ref<engine::Rigidbody2D> thisRigidbody2D;
  engine::Ref<Feeler> feelerPullingHero;
  std::vector<engine::Ref<Feeler>> feelers;
  MobileInputType mobileInputType = MobileInputType::None;
  // None while the touch controls are off.
  engine::Ref<MobileMovementArea> mobileMovementArea;
  engine::Ref<MobileButtonArea> mobileButtonArea;
  engine::Ref<InventoryItem> inventoryItemHeldBeforePickingUpFlag;
  engine::Ref<engine::GameObject> soulPassagePoint;
  engine::Ref<Vibrator> vibrator;
  engine::Ref<engine::InputDevice> inputDevice;
  float timeFinishedWaypointing = 0.0f;
  float attackRateLimit = 0.0f;
  float timeLastAttacked = 0.0f;
  float timeElapsedFromPreviousSavedGame = 0.0f;
  bool wasLoadedFromSave = false;
  HeroInput input;
  engine::Ref<HeroInputAxisHelper> inputAxisHelper;
  engine::Ref<Hero> thisHero;
  // Tagged "DeadHero"; shown while the hero lies dead.
  engine::Ref<engine::GameObject> reviveTrigger;
  Player player;
  engine::Ref<Merchant> homeTownMerchant;
  engine::Ref<HeroStats> stats;
  engine::Ref<EquipmentManager> em;
  Passives passives;
  int healthVialMultiplier = 0;
  int attackVialMultiplier = 0;
  int mysteryVialMultiplier = 0;
  engine::Ref<HeroBuffs> buffs;
  engine::Ref<engine::ParticleSystem> antiStunRings;
  engine::Ref<engine::ParticleSystem> antiStunRingFlakes;
  int level = 0;
  engine::Ref<engine::GameObject> redArrow;
  engine::Ref<engine::GameObject> bloodSplashPrefab;
  std::shared_ptr<const engine::AudioClip> hitSound;
  engine::Ref<engine::AudioSource> hitAudioSource;
  engine::Ref<engine::GameObject> cameras;
  engine::Ref<Shield> shield;
  engine::Ref<engine::GameObject> shieldBlockSparkPrefab;
  engine::Vector3 previousPosition;
  // World units per second, from the position change of the last step.
  engine::Vector3 fakeVelocity;
  engine::Ref<BloodOverlay> bloodOverlay;
  float baseMoveSpeed = 0.0f;
  engine::Ref<InteractionText> interactionText;
  engine::Ref<engine::GameObject> rightArm;
  engine::Ref<engine::GameObject> leftArm;
  // The co-op HUD's health text.
  engine::Ref<engine::ScreenText> healthText;
  engine::Ref<engine::ParticleSystem> heartSparkles;
  // Switched off and on again to restart the healing glow.
  engine::Ref<engine::SpriteRenderer> heartGradient;
  engine::Ref<engine::ParticleSystem> soulDust;
  engine::Ref<engine::ParticleSystem> soulDustRed;
  engine::Ref<engine::ParticleSystem> soulDustGreen;
  engine::Ref<engine::ParticleSystem> soulDustPurple;
  engine::Ref<engine::AudioSource> soulDustSound;
  engine::Ref<engine::SpriteRenderer> soulGradient;
  engine::Ref<engine::AudioSource> coinSound;
  engine::Ref<engine::ParticleSystem> feetDust;
  engine::Ref<engine::AudioSource> footstepSound;
  engine::Ref<engine::AudioSource> elevatorFootstepSound;
  engine::Ref<engine::ParticleSystem> jumpSparks;
  engine::Vector3 jumpSparksOrigForward;
  engine::Ref<engine::GameObject> feetPosition;
  engine::Ref<engine::AudioSource> keyPickupSound;
  engine::Ref<engine::AudioSource> healthWarningSound;
  engine::Ref<LevelCreator> levelCreator;
  int smallKeys = 0;
  int souls = 0;
  int maxSouls = 0;
  int coins = 0;
  engine::Ref<engine::AudioSource> lightningBlockSound;
  engine::Ref<engine::AudioSource> shieldBlockAudioSource;
  engine::Ref<engine::GameObject> futureWallCheck;
  engine::Ref<engine::GameObject> futureWallBackCheck;
  bool isStunned = false;
  engine::Ref<engine::GameObject> neck;
  engine::Ref<engine::ParticleSystem> ogreStunParticles;
  engine::Ref<Conversation> currentConversation;
  engine::Ref<engine::ParticleSystem> waypointSwirls;
  bool isWaypointing = false;
  engine::Ref<MyUI> ui;
  engine::Ref<HeroDrippingHydraVomit> drippingHydraVomit;
  // The refusal sound: locked, not allowed, nothing to do.
  engine::Ref<engine::AudioSource> keyRequiredSound;
  engine::Ref<Inventory> inventory;
  int flagsTurnedIn = 0;
  engine::Ref<engine::GameObject> baseballGrenadeEmptyTarget;
  engine::Ref<engine::AudioSource> maxHealthIncreaseSound;
  engine::Ref<engine::AudioSource> soulsAreMaxedOutAudio;
  float timeSpawned = 0.0f;
  float timeDied = 0.0f;
  int roomsCleared = 0;
  engine::Ref<CutsceneController> cutsceneController;
  engine::Ref<HeroItemGet> itemGet;
  engine::Ref<HealthPotionSwirls> healthPotionSwirls;
  // Health at or below this fraction of maxHealth counts as low.
  float healthWarningThreshold = 0.0f;
  engine::Ref<engine::ParticleSystem> iceWandFloatySparkles;
  bool isUsingFlamethrower = false;
  int kittensSacrificed = 0;
  int eventsCompleted = 0;
  engine::Ref<engine::AudioSource> healthGlobePickupSound;
  engine::Ref<engine::ParticleSystem> healthGlobeHealingParticles;
  engine::Color skinColor = engine::Color::white();
  // A hat may be none.
  engine::Ref<Hat> hat;
  engine::Ref<Hair> hair;
  engine::Ref<Outfit> outfit;
  engine::Ref<Pants> pants;
  engine::Ref<engine::SpriteRenderer> rightSleeve;
  engine::Ref<engine::SpriteRenderer> leftSleeve;
  engine::Ref<engine::SpriteRenderer> head;
  bool isStealthed = false;
  engine::Ref<HeroIsStealthed> stealthComponent;
  engine::Ref<engine::SpriteRenderer> eyesWhite;
  engine::Ref<engine::ParticleSystem> emeraldStealthSmoke;
  engine::Ref<engine::ParticleSystem> emeraldStealthSmoke2;
  engine::Ref<engine::SpriteRenderer> emeraldDaggerGlow;
  engine::Ref<engine::GameObject> soulGroupPoint;
  std::vector<engine::Ref<SoulGroup>> soulGroups;
  int soulGroupsTurnedIn = 0;
  float timeLastHit = 0.0f;
  engine::Ref<RevivingAHero> revivingAHero;
  engine::Ref<ReviveBar> reviveBar;
  engine::Ref<HeroMultiplayerGlow> multiplayerGlow;
  engine::Ref<SpriteHitFlasher> skinSpriteFlasher;
  engine::Ref<engine::AudioSource> revivalTune;
  bool hitByGrenade = false;
  bool hitByRocketLauncher = false;
  bool needToSpawnChestWithWeapon = false;
  engine::Ref<engine::AudioSource> healthRegenSound;
  engine::Ref<engine::AudioSource> healthOnKillSound;
  engine::Ref<ObjectIsFlipping> objectIsFlipping;
  engine::Ref<HeroHealthWarning> heroHealthWarning;
  engine::Ref<engine::Transform> cornerBlockStuckFixerAirPoint;
  engine::Ref<engine::Transform> cornerBlockStuckFixerBlockPoint;

  // Hero 1 ("/Hero"); without it, the first object tagged "Hero".
  static Hero* GetHero();
  static bool AutoEquipBetterLoot();

  // Position of this hero in the game record's heroes (0 for hero 1); -1 when not listed.
  int PlayerIndex() const;
  game::PlayerHud* PlayerHud() const;
  std::string PlayerName() const;
  LocalCoopSetupInputType GetPlayerInputType() const;
  bool CanUseKeyboard() const;

  void GiveCoins(int amount);
  // Takes whatever it is given: the caller checks that the hero can pay.
  void SpendCoins(int amount);
  void UpdateCollectablesText();

  // Called by name.
  void PlaySoulsAreMaxedOutAudio();
  void RestoreAudioListenerVolume();
  void ShowBigBlackOverlay();
  void SwitchLevel();
  void LoadNewLevel();

  void Spin();
  // Back on its feet after a co-op revival, with what the fall switched off switched on again.
  void Revive(int newHealth);
  void ResetLastHitByDamageSources();

  // Spends a small key on the block, or refuses without one or while the lady is caged.
  void UnlockLockedBlock(LockedBlockTrigger* trigger);
  // E at the caged lady's lock: a key frees her.
  void UnlockCage(engine::Collider2D& trigger);

  // The one entry of every hit on a hero; answers the damage actually taken.
  int DealDamage(int amount, ElementType element);
  bool CanTakeDamage() const;
  bool CanDoStuff() const;
  bool HealthIsLow() const;
  // d, or 2d on a critical hit.
  int GetAdjustedDamage(int d) const;
  // The attack power the HUDs show: the hero's, its weapon's and the gear's for that kind.
  int GetCurrentBaseDamageWithWeapon() const;
  bool CanBlockExplosion(engine::Vector3 explosionPosition) const;
  bool IsInViewFromPosition(engine::Vector3 point);
  void ShakeScreen();
  bool CanSubmitAchievements() const;
  void DoJumpEffects(bool playSound);
  // Whether the hero faces right (a positive x scale).
  bool FacesRight() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  struct InteractionPrompt;
  struct InteractionRow;
  // The kinds of interactive object, one row each (game/core/hero/HeroInteraction.cpp).
  static const InteractionRow kInteractionRows[];
  static const InteractionRow* InteractionRowFor(const engine::GameObject& object);
  static InteractionPrompt ConversationPrompt(const Hero& hero, engine::GameObject& object);
  static InteractionPrompt ShrinePrompt(const Hero& hero, engine::GameObject& object);
  static InteractionPrompt TreasureChestPrompt(const Hero& hero, engine::GameObject& object);

  void HideInteractionPrompt();
  void HideSinglePlayerInteractionBox();
  // Whether a feeler's tongue keeps the hero from walking and jumping.
  bool HeldByFeeler() const;
  void StruggleAgainstFeeler();
  void Jump(bool shieldRaised);
  // The interaction tail of the per-frame step; true when it offered or did something.
  bool Interact();
  InteractionPrompt WheelPrompt() const;
  InteractionPrompt PromptFor(engine::Collider2D& collider) const;
  void ApplyPrompt(const InteractionPrompt& prompt);
  void InteractWith(engine::Collider2D& collider);
  void TalkTo(engine::GameObject& object);
  void UseWaypoint(engine::Collider2D& collider);
  // Opens a closed chest, takes the loot of an open one (then closes it) or closes it empty.
  void UseTreasureChest(TreasureChest& chest);
  // Fills the chest's pop-up; whether taking the loot would put it in hand or on.
  bool WouldEquipChestLoot(TreasureChest& chest) const;
  // A short rumble that answers an interaction.
  void Buzz();
  // The refusal: the key-required sound and a screen shake.
  void Refuse();
  void UnstealthForInteraction();
  void AddKeyboardCoopControlsItem();
  void WriteWelcomeLine();
  void GiveStartingKit();
};

}  // namespace game
