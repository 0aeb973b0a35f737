/*
 * Gives each tag text a compile-time constant, so a misspelt name fails to compile where a
 * misspelt literal would just fail to match. The constants are plain pointers to literals with no
 * start-up code behind them, so static initialisers in other sources can use them in any order.
 * Being inline, they can be included from many sources without duplicate definitions. Comparing
 * two of them with == compares addresses, so a comparison with text from elsewhere has to go
 * through std::string, std::string_view or strcmp. The entries are sorted by name, ignoring case.
 */
#pragma once

// The game's object tags, each named once here, as the layers are in Layers.h: every tag the
// game sets, compares or finds an object by is spelled with these names. The texts are the
// ones the templates and saved scenes carry.
namespace game::tags {

// clang-format off
inline constexpr const char* kAboveTheGUICamera = "AboveTheGUICamera";
inline constexpr const char* kAntiStunPotion = "AntiStunPotion";
inline constexpr const char* kArcherArrow = "ArcherArrow";
inline constexpr const char* kAxe = "Axe";
inline constexpr const char* kBaseballGrenade = "BaseballGrenade";
inline constexpr const char* kBlock = "Block";
inline constexpr const char* kBomb = "Bomb";
inline constexpr const char* kBoss = "Boss";
// "Boss" is the beginning of this text, as "Didor" is of "DidorLair" and "TreasureChest" of
// "TreasureChestContents". Tags therefore have to be compared whole; a prefix or substring test
// for the shorter one would also accept the longer.
inline constexpr const char* kBossBody = "BossBody";
inline constexpr const char* kButtonsController = "ButtonsController";
inline constexpr const char* kCageUnlockTrigger = "CageUnlockTrigger";
inline constexpr const char* kCameraContainer = "CameraContainer";
inline constexpr const char* kChallengeManager = "ChallengeManager";
// Most texts are the constant's name without its k, but a few, like this one, are written in
// capitals with underscores. The text cannot be worked out from the constant's name, and changing
// it to match the others would break the match with the data that carries it.
inline constexpr const char* kChallengeModeIsActive = "CHALLENGE_MODE_IS_ACTIVE";
// game::templates also has a kCoin, whose value is "Prefabs/Coin", and many other names occur in
// both namespaces. Both are const char*, so passing the wrong one still compiles. Keep the tags::
// or templates:: qualifier; with using-directives for both namespaces, a bare kCoin is ambiguous.
inline constexpr const char* kCoin = "Coin";
inline constexpr const char* kConversation = "Conversation";
inline constexpr const char* kDeadHero = "DeadHero";
inline constexpr const char* kDidor = "Didor";
inline constexpr const char* kDidorGlowball = "DidorGlowball";
inline constexpr const char* kDidorLair = "DidorLair";
inline constexpr const char* kDoor = "Door";
inline constexpr const char* kElevatorButtonPanel = "ElevatorButtonPanel";
inline constexpr const char* kElevatorShaft = "ElevatorShaft";
inline constexpr const char* kEliteHealthBar = "EliteHealthBar";
inline constexpr const char* kEmeraldDagger = "EmeraldDagger";
inline constexpr const char* kFakeGibContainer = "FakeGibContainer";
inline constexpr const char* kFinaleCC = "FinaleCC";
inline constexpr const char* kFinaleManager = "FinaleManager";
// The template constant of the same name holds a path ending in "LevelCreatorRoom Finale"; the
// path ending in "FinaleRoom" belongs to templates::kFinaleRoomPiece. kKidnappingBossRoom is split
// the same way, so a tag must not be derived from the like-named template's path, nor the reverse.
inline constexpr const char* kFinaleRoom = "FinaleRoom";
inline constexpr const char* kFinaleTrigger = "FinaleTrigger";
inline constexpr const char* kFireMageFlameBall = "FireMageFlameBall";
inline constexpr const char* kFlagBanner = "FlagBanner";
inline constexpr const char* kFlailKnightBall = "FlailKnightBall";
inline constexpr const char* kFlailKnightLink = "FlailKnightLink";
inline constexpr const char* kFlamethrower = "Flamethrower";
inline constexpr const char* kFriendlyArrow = "FriendlyArrow";
inline constexpr const char* kGib = "Gib";
inline constexpr const char* kGoGetLaxativeFromTownCC = "GoGetLaxativeFromTownCC";
inline constexpr const char* kHealthPotion = "HealthPotion";
inline constexpr const char* kHeart = "Heart";
inline constexpr const char* kHero = "Hero";
inline constexpr const char* kHydraLair = "HydraLair";
inline constexpr const char* kHydraManager = "HydraManager";
inline constexpr const char* kHydraVomit = "HydraVomit";
inline constexpr const char* kIceWandBolt = "IceWandBolt";
// This and the four entries after it are tag texts like the rest, not preprocessor switches: they
// are present in every build, and testing one with #if or #ifdef says nothing about the platform.
inline constexpr const char* kIsAmazonFireTv = "IS_AMAZON_FIRE_TV";
inline constexpr const char* kIsAndroid = "IS_ANDROID";
inline constexpr const char* kIsDesktop = "IS_DESKTOP";
inline constexpr const char* kIsIos = "IS_IOS";
inline constexpr const char* kIsSteam = "IS_STEAM";
inline constexpr const char* kKatana = "Katana";
inline constexpr const char* kKeyboardCoop = "KEYBOARD_COOP";
inline constexpr const char* kKidnappingBossRoom = "KidnappingBossRoom";
inline constexpr const char* kKidnappingScene = "KidnappingScene";
inline constexpr const char* kLeaderboardSubmissionHelper = "LeaderboardSubmissionHelper";
inline constexpr const char* kLevelCreator = "LevelCreator";
inline constexpr const char* kLevelModifier = "LevelModifier";
inline constexpr const char* kLevelUpStatue = "LevelUpStatue";
inline constexpr const char* kLevelUpVial = "LevelUpVial";
inline constexpr const char* kLightningBoltGroup = "LightningBoltGroup";
inline constexpr const char* kLocalAchievementManager = "LOCAL_ACHIEVEMENT_MANAGER";
inline constexpr const char* kLockedBlock = "LockedBlock";
inline constexpr const char* kMainCamera = "MainCamera";
inline constexpr const char* kMerchantJailPlaceholder = "MerchantJailPlaceholder";
inline constexpr const char* kMobileInputTypeHandler = "MobileInputTypeHandler";
inline constexpr const char* kMonster = "Monster";
inline constexpr const char* kMrBigguns = "MrBigguns";
inline constexpr const char* kNewsParser = "NewsParser";
inline constexpr const char* kNPC = "NPC";
inline constexpr const char* kPassage = "Passage";
inline constexpr const char* kPassageFadeToBlack = "PassageFadeToBlack";
inline constexpr const char* kPinwheel = "Pinwheel";
inline constexpr const char* kPixelKittenBasket = "PixelKittenBasket";
inline constexpr const char* kPoisonTrap = "PoisonTrap";
inline constexpr const char* kPrefabEnabler = "PrefabEnabler";
inline constexpr const char* kPrefabMaster = "PrefabMaster";
inline constexpr const char* kProhibitedArea = "ProhibitedArea";
inline constexpr const char* kQuickRestart = "QUICK_RESTART";
inline constexpr const char* kRocketLauncherRocket = "RocketLauncherRocket";
inline constexpr const char* kScreenSizeInfo = "ScreenSizeInfo";
inline constexpr const char* kShield = "Shield";
// Differs from kShield in more than its ending: that text is "Shield" and this one is in capitals,
// so a case-sensitive prefix test for "Shield" does not match it.
inline constexpr const char* kShieldColliders = "SHIELD_COLLIDERS";
inline constexpr const char* kShowVuvozized = "SHOW_VUVOZIZED";
inline constexpr const char* kShrine = "Shrine";
inline constexpr const char* kSmallKey = "SmallKey";
inline constexpr const char* kSoul = "Soul";
inline constexpr const char* kSpeechBubble = "SpeechBubble";
inline constexpr const char* kSpikedClub = "SpikedClub";
inline constexpr const char* kSpikes = "Spikes";
inline constexpr const char* kSteamManager = "SteamManager";
inline constexpr const char* kTitleLoadingTimer = "TitleLoadingTimer";
inline constexpr const char* kTooltip = "Tooltip";
inline constexpr const char* kTreasureChest = "TreasureChest";
inline constexpr const char* kTreasureChestContents = "TreasureChestContents";
inline constexpr const char* kTreasureShopPlaceholder = "TreasureShopPlaceholder";
inline constexpr const char* kUI = "UI";
// An ordinary non-empty text, so a check for an empty string or a null pointer does not recognise
// it; compare with this constant instead.
inline constexpr const char* kUntagged = "Untagged";
inline constexpr const char* kVersionChecker = "VersionChecker";
inline constexpr const char* kVialsArea = "VialsArea";
inline constexpr const char* kVsyncTerminal = "VsyncTerminal";
inline constexpr const char* kWall = "Wall";
inline constexpr const char* kWaypoint = "Waypoint";
inline constexpr const char* kYouHaveDied = "YouHaveDied";
// clang-format on

}  // namespace game::tags
