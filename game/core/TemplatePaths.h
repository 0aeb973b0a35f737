#pragma once

// Every object template's resource path, named once: the registration of the templates
// (game/content/) and the code that loads them (PrefabMaster's accessors, the room builder)
// read these names, so a path is spelled in one place.
namespace game::templates {

// clang-format off
// Loot, souls and their effects.
inline constexpr const char* kCoin = "Prefabs/Coin";
inline constexpr const char* kCoinPickupSparkles = "Prefabs/CoinPickupSparkles";
inline constexpr const char* kHealthGlobe = "Prefabs/HealthGlobe";
inline constexpr const char* kHeart = "Prefabs/Heart";
inline constexpr const char* kHeartPickup = "Prefabs/HeartPickup";
inline constexpr const char* kInvisibleCoinWall = "Prefabs/InvisibleCoinWall";
inline constexpr const char* kLevelUpStatue = "Prefabs/LevelUpStatue";
inline constexpr const char* kLevelUpStatueSoulGreen = "Prefabs/LevelUpStatueSoulGreen";
inline constexpr const char* kLevelUpStatueSoulPurple = "Prefabs/LevelUpStatueSoulPurple";
inline constexpr const char* kLevelUpStatueSoulRed = "Prefabs/LevelUpStatueSoulRed";
inline constexpr const char* kLevelUpVial = "Prefabs/LevelUpVial";
inline constexpr const char* kSmallKey = "Prefabs/SmallKey";
inline constexpr const char* kSmallKeyPickupSparkles = "Prefabs/SmallKeyPickupSparkles";
inline constexpr const char* kSoul = "Prefabs/Soul";
inline constexpr const char* kSoulDoorExplosion = "Prefabs/SoulDoorExplosion";
inline constexpr const char* kSoulGroup = "Prefabs/SoulGroup";
inline constexpr const char* kSoulLevelUpExplosion = "Prefabs/SoulLevelUpExplosion";

// People.
inline constexpr const char* kCatLady = "Prefabs/People/CatLady";
inline constexpr const char* kChallengeKeeper = "Prefabs/People/ChallengeKeeper";
inline constexpr const char* kGuard = "Prefabs/People/Guard";
inline constexpr const char* kLilWizard = "Prefabs/People/LilWizard";
inline constexpr const char* kMerchant = "Prefabs/People/Merchant";
inline constexpr const char* kOldMan1 = "Prefabs/People/OldMan1";
inline constexpr const char* kPunisher = "Prefabs/People/Punisher";
inline constexpr const char* kAudiophile = "Prefabs/People/Audiophile";
inline constexpr const char* kQuestGiver = "Prefabs/People/QuestGiver";
inline constexpr const char* kQuestGiverApparition = "Prefabs/People/QuestGiverApparition";
inline constexpr const char* kVuvozized = "Prefabs/People/Vuvozized";
// The gamepad set-up corner beside the wizard.
inline constexpr const char* kXboxButtonsController = "Prefabs/ControllerSetup/XboxButtonsController";
inline constexpr const char* kPS3ButtonsController = "Prefabs/ControllerSetup/PS3ButtonsController";

// Monsters.
inline constexpr const char* kArcher = "Prefabs/Monsters/Archer";
inline constexpr const char* kBloat = "Prefabs/Monsters/Bloat";
inline constexpr const char* kConductor = "Prefabs/Monsters/Conductor";
inline constexpr const char* kFeeler = "Prefabs/Monsters/Feeler";
inline constexpr const char* kFireMage = "Prefabs/Monsters/FireMage";
inline constexpr const char* kFlailKnight = "Prefabs/Monsters/FlailKnight";
inline constexpr const char* kLeaper = "Prefabs/Monsters/Leaper";
inline constexpr const char* kOgre = "Prefabs/Monsters/Ogre";
inline constexpr const char* kShade = "Prefabs/Monsters/Shade";
inline constexpr const char* kZaerie = "Prefabs/Monsters/Zaerie";

// Weapons.
inline constexpr const char* kAxe = "Prefabs/Weapons/Axe";
inline constexpr const char* kAxeSolidHitSparks = "Prefabs/Effects/AxeSolidHitSparks";
inline constexpr const char* kBaseballGrenade = "Prefabs/Weapons/BaseballGrenade";
inline constexpr const char* kBaseballGrenadeExplosion = "Prefabs/Effects/BaseballGrenadeExplosion";
inline constexpr const char* kBow = "Prefabs/Weapons/Bow";
inline constexpr const char* kEmeraldDagger = "Prefabs/Weapons/EmeraldDagger";
inline constexpr const char* kFlagBanner = "Prefabs/Weapons/FlagBanner";
inline constexpr const char* kFlamethrower = "Prefabs/Weapons/Flamethrower";
inline constexpr const char* kIceWand = "Prefabs/Weapons/IceWand";
inline constexpr const char* kKatana = "Prefabs/Weapons/Katana";
inline constexpr const char* kKatanaSmoke = "Prefabs/Effects/KatanaSmoke";
inline constexpr const char* kMrBiggunsWeapon = "Prefabs/Weapons/MrBiggunsWeapon";
inline constexpr const char* kRocketLauncher = "Prefabs/Weapons/RocketLauncher";
inline constexpr const char* kSpikedClub = "Prefabs/Weapons/SpikedClub";
inline constexpr const char* kFriendlyArrow = "Prefabs/FriendlyArrow";
inline constexpr const char* kRocketLauncherRocket = "Prefabs/Weapons/RocketLauncherRocket";
inline constexpr const char* kRocketLauncherExplosion = "Prefabs/Effects/RocketLauncherExplosion";
inline constexpr const char* kRocketLauncherSmokeFront = "Prefabs/Effects/RocketLauncherSmokeFront";
inline constexpr const char* kRocketLauncherSmokeBack = "Prefabs/Effects/RocketLauncherSmokeBack";
inline constexpr const char* kIceWandBolt = "Prefabs/Weapons/IceWandBolt";

// Equipment.
inline constexpr const char* kAdventurerHat = "Prefabs/Equipment/AdventurerHat";
inline constexpr const char* kAdventurerOutfit = "Prefabs/Equipment/AdventurerOutfit";
inline constexpr const char* kDefaultHair = "Prefabs/Equipment/DefaultHair";
inline constexpr const char* kDefaultShield = "Prefabs/Equipment/DefaultShield";
inline constexpr const char* kGhoulhide = "Prefabs/Equipment/Ghoulhide";
inline constexpr const char* kGhoulhideMask = "Prefabs/Equipment/GhoulhideMask";
inline constexpr const char* kGhoulhideShield = "Prefabs/Equipment/GhoulhideShield";
inline constexpr const char* kMercenaryHelm = "Prefabs/Equipment/MercenaryHelm";
inline constexpr const char* kMercenarySuit = "Prefabs/Equipment/MercenarySuit";
inline constexpr const char* kTreasureHunterOutfit = "Prefabs/Equipment/TreasureHunterOutfit";
inline constexpr const char* kVelsorsArmour = "Prefabs/Equipment/VelsorsArmour";
inline constexpr const char* kVelsorsHelm = "Prefabs/Equipment/VelsorsHelm";
inline constexpr const char* kVelsorsShield = "Prefabs/Equipment/VelsorsShield";

// Consumables.
inline constexpr const char* kAntiStunPotion = "Prefabs/Consumables/AntiStunPotion";
inline constexpr const char* kHealthPotion = "Prefabs/Consumables/HealthPotion";
inline constexpr const char* kHealthPotionEffect = "Prefabs/Consumables/HealthPotionEffect";

// Room definitions.
inline constexpr const char* kAttackOfTheZaeriesRoom = "Prefabs/LevelCreator/Attack of the Zaeries/LevelCreatorRoom Zaeries";
inline constexpr const char* kCtfRoom = "Prefabs/LevelCreator/CTF/LevelCreatorRoom CTF";
inline constexpr const char* kDidorRoom = "Prefabs/LevelCreator/DidorLair/LevelCreatorRoom Didor";
inline constexpr const char* kDidorLairMarker = "Prefabs/LevelCreator/DidorLair/DidorLair";
inline constexpr const char* kElevatorShaftRoom = "Prefabs/LevelCreator/DidorLair/LevelCreatorRoom ElevatorShaft";
inline constexpr const char* kElevatorShaftMarker = "Prefabs/LevelCreator/DidorLair/ElevatorShaft";
inline constexpr const char* kEncampmentRoom = "Prefabs/LevelCreator/Encampment/LevelCreatorRoom Encampment";
inline constexpr const char* kFinaleRoom = "Prefabs/LevelCreator/Finale/LevelCreatorRoom Finale";
inline constexpr const char* kForestRoom = "Prefabs/LevelCreator/Forest/LevelCreatorRoom Forest";
inline constexpr const char* kHydraLairRoom = "Prefabs/LevelCreator/HydraLair/LevelCreatorRoom HydraLair";
inline constexpr const char* kKidnappingBossRoom = "Prefabs/LevelCreator/KidnappingBossRoom/LevelCreatorRoom KidnappingBoss";
inline constexpr const char* kKidnappingRoom = "Prefabs/LevelCreator/KidnappingRoom/LevelCreatorRoom Kidnapping";
inline constexpr const char* kScreenShotSaturdayRoom = "Prefabs/LevelCreator/ScreenShotSaturday/LevelCreatorRoom SSS";
inline constexpr const char* kTimeFluxRoom = "Prefabs/LevelCreator/TimeFlux/LevelCreatorRoom TimeFlux";
inline constexpr const char* kTreasureShopRoom = "Prefabs/LevelCreator/TreasureShop/LevelCreatorRoom TreasureShop";
inline constexpr const char* kVialsRoom = "Prefabs/LevelCreator/MysteriousVials/LevelCreatorRoom Vials";

// Level pieces.
inline constexpr const char* kBackgroundRoomTile = "Prefabs/LevelCreator/BackgroundRoomTile";
inline constexpr const char* kEncampmentElevatorPlatform = "Prefabs/LevelCreator/Encampment/ElevatorPlatform";
inline constexpr const char* kFadeToBlack = "Prefabs/LevelCreator/FadeToBlack";
inline constexpr const char* kFadeToBlackCorner = "Prefabs/LevelCreator/FadeToBlackCorner";
inline constexpr const char* kLockedBlock = "Prefabs/LevelCreator/LockedBlock";
inline constexpr const char* kPassageFadeToBlack = "Prefabs/LevelCreator/PassageFadeToBlack";
inline constexpr const char* kPassageLeft = "Prefabs/LevelCreator/Passages/LevelCreatorPassage Left";
inline constexpr const char* kPassageRight = "Prefabs/LevelCreator/Passages/LevelCreatorPassage Right";
inline constexpr const char* kBomb = "Prefabs/LevelCreator/Bomb";
inline constexpr const char* kBombExplosion = "Prefabs/LevelCreator/BombExplosion";
inline constexpr const char* kPinwheel = "Prefabs/LevelCreator/Pinwheel";
inline constexpr const char* kPoisonCloud = "Prefabs/LevelCreator/PoisonCloud";
inline constexpr const char* kPoisonTrap = "Prefabs/LevelCreator/PoisonTrap";
inline constexpr const char* kSpikes = "Prefabs/LevelCreator/Spikes";
inline constexpr const char* kVialsArea = "Prefabs/LevelCreator/Encampment/VialsArea";
inline constexpr const char* kFinaleRoomPiece = "Prefabs/LevelCreator/Finale/FinaleRoom";
inline constexpr const char* kKidnappingScene = "Prefabs/LevelCreator/KidnappingRoom/KidnappingScene";
inline constexpr const char* kKidnappingBossRoomPiece = "Prefabs/LevelCreator/KidnappingBossRoom/KidnappingBossRoom";
inline constexpr const char* kMerchantJailPlaceholder = "Prefabs/LevelCreator/MerchantJailPlaceholder";
inline constexpr const char* kTreasureShopPlaceholder = "Prefabs/LevelCreator/TreasureShop/TreasureShopPlaceholder";
inline constexpr const char* kWall = "Prefabs/LevelCreator/Wall";
inline constexpr const char* kWaypoint = "Prefabs/LevelCreator/Waypoint";

// Monster attacks and what blocks them.
inline constexpr const char* kArcherArrow = "Prefabs/ArcherArrow";
inline constexpr const char* kFireMageFlameBall = "Prefabs/FireMageFlameBall";
inline constexpr const char* kFireMageFlameBallExplosion = "Prefabs/FireMageFlameBallExplosion";
inline constexpr const char* kLightningBolt = "Prefabs/LightningBolt";
inline constexpr const char* kLightningBoltGroup = "Prefabs/LightningBoltGroup";
inline constexpr const char* kOgreBottleExplosion = "Prefabs/OgreBottleExplosion";
inline constexpr const char* kShieldCollider = "Prefabs/ShieldCollider";

// Everything else.
inline constexpr const char* kBloodSplat = "Prefabs/BloodSplat3";
inline constexpr const char* kBombScorchMark = "Prefabs/BombScorchMark";
inline constexpr const char* kCombatLogIconGroup = "Prefabs/CombatLogIconGroup";
inline constexpr const char* kControllerNameDebugger = "ControllerNameDebugger";
inline constexpr const char* kGyroscopeInfo = "GyroscopeInfo";
inline constexpr const char* kTouchscreenDebugger = "TouchscreenDebugger";
inline constexpr const char* kCreatureHealthBarGuiTexture = "Prefabs/CreatureHealthBarGuiTexture";
inline constexpr const char* kCreatureOnFire = "Prefabs/CreatureOnFire";
inline constexpr const char* kDidor = "Prefabs/Didor";
inline constexpr const char* kDidorGlowball = "Prefabs/DidorGlowball";
inline constexpr const char* kDidorSwapperOrb = "Prefabs/DidorSwapperOrb";
inline constexpr const char* kDidorLairBackground = "Prefabs/DidorLairBackground";
inline constexpr const char* kDidorLairLights = "Prefabs/DidorLairLights";
inline constexpr const char* kDidorWaypoint = "Prefabs/DidorWaypoint";
inline constexpr const char* kHydra = "Prefabs/Hydra/Hydra";
inline constexpr const char* kHydraFadeToBlack = "Prefabs/Hydra/HydraFadeToBlack";
inline constexpr const char* kHydraGrimeContainer = "Prefabs/Hydra/HydraGrimeContainer";
inline constexpr const char* kHydraGrimeOnBlocks = "Prefabs/Hydra/HydraGrimeOnBlocks";
inline constexpr const char* kHydraLairPlaceholder = "Prefabs/Hydra/HydraLairPlaceholder";
inline constexpr const char* kHydraManager = "Prefabs/Hydra/HydraManager";
inline constexpr const char* kHydraSplashCreator = "Prefabs/Hydra/HydraSplashCreator";
inline constexpr const char* kHydraVomit = "Prefabs/Hydra/HydraVomit";
inline constexpr const char* kHydraVomitExplosion = "Prefabs/Hydra/HydraVomitExplosion";
inline constexpr const char* kHydraWaterBubbles = "Prefabs/Hydra/HydraWaterBubbles";
inline constexpr const char* kHydraWaterContainer = "Prefabs/Hydra/HydraWaterContainer";
inline constexpr const char* kHydraWaterDamageTrigger = "Prefabs/Hydra/HydraWaterDamageTrigger";
inline constexpr const char* kHydraWaterGlow = "Prefabs/Hydra/HydraWaterGlow";
inline constexpr const char* kHydraWaterSurfacePopping = "Prefabs/Hydra/HydraWaterSurfacePopping";
inline constexpr const char* kElevator = "Prefabs/Elevator";
inline constexpr const char* kElevatorButtonPanel = "Prefabs/ElevatorButtonPanel";
inline constexpr const char* kElevatorDoor = "Prefabs/ElevatorDoor";
inline constexpr const char* kExclamationMark = "Prefabs/ExclamationMark";
inline constexpr const char* kFinaleCC = "Prefabs/FinaleCC";
inline constexpr const char* kFinaleManager = "Prefabs/FinaleManager";
inline constexpr const char* kFloatingText = "Prefabs/FloatingText";
inline constexpr const char* kFloatingTextAnchor = "Prefabs/FloatingTextAnchor";
inline constexpr const char* kGiveLaxativeToBiggunsCC = "Prefabs/GiveLaxativeToBiggunsCC";
inline constexpr const char* kGoGetLaxativeFromTownCC = "Prefabs/GoGetLaxativeFromTownCC";
inline constexpr const char* kHero = "Prefabs/Hero";
inline constexpr const char* kHeroGotLaxativeCC = "Prefabs/HeroGotLaxativeCC";
inline constexpr const char* kHumanCage = "Prefabs/HumanCage";
inline constexpr const char* kKidnappingCutsceneController = "Prefabs/KidnappingCutsceneController";
inline constexpr const char* kLaxative = "Prefabs/Laxative";
inline constexpr const char* kMonsterExclamation = "Prefabs/MonsterExclamation";
inline constexpr const char* kNewsParser = "Prefabs/NewsParser";
inline constexpr const char* kOgreBottle = "Prefabs/OgreBottle";
inline constexpr const char* kPixelKitten = "Prefabs/PixelKitten";
inline constexpr const char* kPixelKittenBasket = "Prefabs/PixelKittenBasket";
inline constexpr const char* kPixelKittenGibs = "Prefabs/PixelKittenGibs";
inline constexpr const char* kPlayerColumn = "Prefabs/PlayerColumn";
inline constexpr const char* kRhinoCat = "Prefabs/RhinoCat";
inline constexpr const char* kRhinoCatBoss = "Prefabs/RhinoCatBoss";
inline constexpr const char* kRhinoCatSpikeProjectile = "Prefabs/RhinoCatSpikeProjectile";
inline constexpr const char* kShieldBlockSpark = "Prefabs/ShieldBlockSpark";
inline constexpr const char* kShrine = "Prefabs/Shrine";
inline constexpr const char* kSpeechBubble = "Prefabs/SpeechBubble";
inline constexpr const char* kTreasureChest = "Prefabs/TreasureChest";
inline constexpr const char* kVersionChecker = "Prefabs/VersionChecker";
inline constexpr const char* kVsyncTerminal = "Prefabs/VsyncTerminal";
inline constexpr const char* kZaerieExplosion = "Prefabs/ZaerieExplosion";
// clang-format on

// Folders whose templates are named after their kind: a monster's gibs are the folder plus
// the monster's look.
inline constexpr const char* kMonsterGibsFolder = "Prefabs/Monsters/Gibs/";

}  // namespace game::templates
