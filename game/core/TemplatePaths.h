/*
 * Keeps the templates in one macro list and turns that list into path constants.
 * GAME_TEMPLATE_LIST takes the names of three macros and calls one of them per row, so code that
 * includes this header can pass its own three and generate something else from the same rows.
 * Below, three short-lived macros make one constant per row and are then undefined, while the list
 * itself stays defined for includers. Rows have no separators between them, so the macros passed
 * in must supply their own semicolons or commas. The gibs folder is a separate constant, so
 * expanding the list never yields it.
 */
#pragma once

// Every object template's resource path, named once: the registration of the templates
// (game/content/) and the code that loads them (PrefabMaster's accessors, the room builder)
// read these names, so a path is spelled in one place.
//
// One row per template:
//   PATH(constant, path)                      the path's name in game::templates;
//   OBJECT(constant, accessor, path)          also a PrefabMaster accessor returning the template;
//   COMPONENT(constant, accessor, Type, path) also a PrefabMaster accessor returning the
//                                             template's Type component.
// A template gets an accessor by turning its PATH row into an OBJECT or COMPONENT row.

// clang-format off
#define GAME_TEMPLATE_LIST(PATH, OBJECT, COMPONENT) \
  /* Loot, souls and their effects. */ \
  OBJECT(kCoin, coin, "Prefabs/Coin") \
  PATH(kCoinPickupSparkles, "Prefabs/CoinPickupSparkles") \
  OBJECT(kHealthGlobe, healthGlobe, "Prefabs/HealthGlobe") \
  OBJECT(kHeart, heart, "Prefabs/Heart") \
  PATH(kHeartPickup, "Prefabs/HeartPickup") \
  OBJECT(kInvisibleCoinWall, invisibleCoinWall, "Prefabs/InvisibleCoinWall") \
  OBJECT(kLevelUpStatue, levelUpStatue, "Prefabs/LevelUpStatue") \
  PATH(kLevelUpStatueSoulGreen, "Prefabs/LevelUpStatueSoulGreen") \
  PATH(kLevelUpStatueSoulPurple, "Prefabs/LevelUpStatueSoulPurple") \
  PATH(kLevelUpStatueSoulRed, "Prefabs/LevelUpStatueSoulRed") \
  OBJECT(kLevelUpVial, levelUpVial, "Prefabs/LevelUpVial") \
  OBJECT(kSmallKey, smallKey, "Prefabs/SmallKey") \
  PATH(kSmallKeyPickupSparkles, "Prefabs/SmallKeyPickupSparkles") \
  OBJECT(kSoul, soul, "Prefabs/Soul") \
  PATH(kSoulDoorExplosion, "Prefabs/SoulDoorExplosion") \
  OBJECT(kSoulGroup, soulGroup, "Prefabs/SoulGroup") \
  PATH(kSoulLevelUpExplosion, "Prefabs/SoulLevelUpExplosion") \
  \
  /* People. */ \
  OBJECT(kCatLady, catLady, "Prefabs/People/CatLady") \
  OBJECT(kChallengeKeeper, challengeKeeper, "Prefabs/People/ChallengeKeeper") \
  OBJECT(kGuard, guard, "Prefabs/People/Guard") \
  PATH(kLilWizard, "Prefabs/People/LilWizard") \
  OBJECT(kMerchant, wanderingMerchant, "Prefabs/People/Merchant") \
  PATH(kOldMan1, "Prefabs/People/OldMan1") \
  OBJECT(kPunisher, punisher, "Prefabs/People/Punisher") \
  PATH(kAudiophile, "Prefabs/People/Audiophile") \
  OBJECT(kQuestGiver, questGiver, "Prefabs/People/QuestGiver") \
  PATH(kQuestGiverApparition, "Prefabs/People/QuestGiverApparition") \
  OBJECT(kVuvozized, vuvozized, "Prefabs/People/Vuvozized") \
  /* The gamepad set-up corner beside the wizard. */ \
  PATH(kXboxButtonsController, "Prefabs/ControllerSetup/XboxButtonsController") \
  PATH(kPS3ButtonsController, "Prefabs/ControllerSetup/PS3ButtonsController") \
  \
  /* Monsters. */ \
  OBJECT(kArcher, archer, "Prefabs/Monsters/Archer") \
  OBJECT(kBloat, bloat, "Prefabs/Monsters/Bloat") \
  OBJECT(kConductor, conductor, "Prefabs/Monsters/Conductor") \
  OBJECT(kFeeler, feeler, "Prefabs/Monsters/Feeler") \
  OBJECT(kFireMage, fireMage, "Prefabs/Monsters/FireMage") \
  OBJECT(kFlailKnight, flailKnight, "Prefabs/Monsters/FlailKnight") \
  OBJECT(kLeaper, leaper, "Prefabs/Monsters/Leaper") \
  OBJECT(kOgre, ogre, "Prefabs/Monsters/Ogre") \
  OBJECT(kShade, shade, "Prefabs/Monsters/Shade") \
  OBJECT(kZaerie, zaerie, "Prefabs/Monsters/Zaerie") \
  \
  /* Weapons. */ \
  OBJECT(kAxe, axe, "Prefabs/Weapons/Axe") \
  PATH(kAxeSolidHitSparks, "Prefabs/Effects/AxeSolidHitSparks") \
  OBJECT(kBaseballGrenade, baseballGrenade, "Prefabs/Weapons/BaseballGrenade") \
  PATH(kBaseballGrenadeExplosion, "Prefabs/Effects/BaseballGrenadeExplosion") \
  PATH(kBow, "Prefabs/Weapons/Bow") \
  OBJECT(kEmeraldDagger, emeraldDagger, "Prefabs/Weapons/EmeraldDagger") \
  OBJECT(kFlagBanner, flagBanner, "Prefabs/Weapons/FlagBanner") \
  OBJECT(kFlamethrower, flamethrower, "Prefabs/Weapons/Flamethrower") \
  OBJECT(kIceWand, iceWand, "Prefabs/Weapons/IceWand") \
  OBJECT(kKatana, katana, "Prefabs/Weapons/Katana") \
  PATH(kKatanaSmoke, "Prefabs/Effects/KatanaSmoke") \
  OBJECT(kMrBiggunsWeapon, mrBiggunsWeapon, "Prefabs/Weapons/MrBiggunsWeapon") \
  OBJECT(kRocketLauncher, rocketLauncher, "Prefabs/Weapons/RocketLauncher") \
  OBJECT(kSpikedClub, spikedClub, "Prefabs/Weapons/SpikedClub") \
  PATH(kFriendlyArrow, "Prefabs/FriendlyArrow") \
  PATH(kRocketLauncherRocket, "Prefabs/Weapons/RocketLauncherRocket") \
  PATH(kRocketLauncherExplosion, "Prefabs/Effects/RocketLauncherExplosion") \
  PATH(kRocketLauncherSmokeFront, "Prefabs/Effects/RocketLauncherSmokeFront") \
  PATH(kRocketLauncherSmokeBack, "Prefabs/Effects/RocketLauncherSmokeBack") \
  PATH(kIceWandBolt, "Prefabs/Weapons/IceWandBolt") \
  \
  /* Equipment. */ \
  OBJECT(kAdventurerHat, adventureHat, "Prefabs/Equipment/AdventurerHat") \
  OBJECT(kAdventurerOutfit, adventurerOutfit, "Prefabs/Equipment/AdventurerOutfit") \
  OBJECT(kDefaultHair, defaultHair, "Prefabs/Equipment/DefaultHair") \
  OBJECT(kDefaultShield, defaultShield, "Prefabs/Equipment/DefaultShield") \
  OBJECT(kGhoulhide, ghoulhideArmour, "Prefabs/Equipment/Ghoulhide") \
  OBJECT(kGhoulhideMask, ghoulhideHelm, "Prefabs/Equipment/GhoulhideMask") \
  OBJECT(kGhoulhideShield, ghoulhideShield, "Prefabs/Equipment/GhoulhideShield") \
  OBJECT(kMercenaryHelm, mercenaryHelm, "Prefabs/Equipment/MercenaryHelm") \
  OBJECT(kMercenarySuit, mercenarySuit, "Prefabs/Equipment/MercenarySuit") \
  OBJECT(kTreasureHunterOutfit, treasureHunterOutfit, "Prefabs/Equipment/TreasureHunterOutfit") \
  OBJECT(kVelsorsArmour, velsorsArmour, "Prefabs/Equipment/VelsorsArmour") \
  OBJECT(kVelsorsHelm, velsorsHelm, "Prefabs/Equipment/VelsorsHelm") \
  OBJECT(kVelsorsShield, velsorsShield, "Prefabs/Equipment/VelsorsShield") \
  \
  /* Consumables. */ \
  OBJECT(kAntiStunPotion, antiStunPotion, "Prefabs/Consumables/AntiStunPotion") \
  OBJECT(kHealthPotion, healthPotion, "Prefabs/Consumables/HealthPotion") \
  PATH(kHealthPotionEffect, "Prefabs/Consumables/HealthPotionEffect") \
  \
  /* Room definitions. */ \
  COMPONENT(kAttackOfTheZaeriesRoom, attackOfTheZaeriesRoom, LevelCreatorRoom, "Prefabs/LevelCreator/Attack of the Zaeries/LevelCreatorRoom Zaeries") \
  OBJECT(kCtfRoom, ctfRoom, "Prefabs/LevelCreator/CTF/LevelCreatorRoom CTF") \
  OBJECT(kDidorRoom, didorRoom, "Prefabs/LevelCreator/DidorLair/LevelCreatorRoom Didor") \
  PATH(kDidorLairMarker, "Prefabs/LevelCreator/DidorLair/DidorLair") \
  PATH(kElevatorShaftRoom, "Prefabs/LevelCreator/DidorLair/LevelCreatorRoom ElevatorShaft") \
  PATH(kElevatorShaftMarker, "Prefabs/LevelCreator/DidorLair/ElevatorShaft") \
  OBJECT(kEncampmentRoom, encampmentRoom, "Prefabs/LevelCreator/Encampment/LevelCreatorRoom Encampment") \
  COMPONENT(kFinaleRoom, finaleRoom, LevelCreatorRoom, "Prefabs/LevelCreator/Finale/LevelCreatorRoom Finale") \
  OBJECT(kForestRoom, forestRoom, "Prefabs/LevelCreator/Forest/LevelCreatorRoom Forest") \
  OBJECT(kHydraLairRoom, hydraLairRoom, "Prefabs/LevelCreator/HydraLair/LevelCreatorRoom HydraLair") \
  COMPONENT(kKidnappingBossRoom, kidnappingBossRoom, LevelCreatorRoom, "Prefabs/LevelCreator/KidnappingBossRoom/LevelCreatorRoom KidnappingBoss") \
  COMPONENT(kKidnappingRoom, kidnappingRoom, LevelCreatorRoom, "Prefabs/LevelCreator/KidnappingRoom/LevelCreatorRoom Kidnapping") \
  COMPONENT(kScreenShotSaturdayRoom, screenShotSaturdayRoom, LevelCreatorRoom, "Prefabs/LevelCreator/ScreenShotSaturday/LevelCreatorRoom SSS") \
  COMPONENT(kTimeFluxRoom, timeFluxRoom, LevelCreatorRoom, "Prefabs/LevelCreator/TimeFlux/LevelCreatorRoom TimeFlux") \
  PATH(kTreasureShopRoom, "Prefabs/LevelCreator/TreasureShop/LevelCreatorRoom TreasureShop") \
  COMPONENT(kVialsRoom, vialsRoom, LevelCreatorRoom, "Prefabs/LevelCreator/MysteriousVials/LevelCreatorRoom Vials") \
  \
  /* Level pieces. */ \
  PATH(kBackgroundRoomTile, "Prefabs/LevelCreator/BackgroundRoomTile") \
  OBJECT(kEncampmentElevatorPlatform, encampmentElevatorPlatform, "Prefabs/LevelCreator/Encampment/ElevatorPlatform") \
  PATH(kFadeToBlack, "Prefabs/LevelCreator/FadeToBlack") \
  PATH(kFadeToBlackCorner, "Prefabs/LevelCreator/FadeToBlackCorner") \
  OBJECT(kLockedBlock, lockedBlock, "Prefabs/LevelCreator/LockedBlock") \
  PATH(kPassageFadeToBlack, "Prefabs/LevelCreator/PassageFadeToBlack") \
  PATH(kPassageLeft, "Prefabs/LevelCreator/Passages/LevelCreatorPassage Left") \
  PATH(kPassageRight, "Prefabs/LevelCreator/Passages/LevelCreatorPassage Right") \
  PATH(kBomb, "Prefabs/LevelCreator/Bomb") \
  PATH(kBombExplosion, "Prefabs/LevelCreator/BombExplosion") \
  PATH(kPinwheel, "Prefabs/LevelCreator/Pinwheel") \
  PATH(kPoisonCloud, "Prefabs/LevelCreator/PoisonCloud") \
  PATH(kPoisonTrap, "Prefabs/LevelCreator/PoisonTrap") \
  PATH(kSpikes, "Prefabs/LevelCreator/Spikes") \
  PATH(kVialsArea, "Prefabs/LevelCreator/Encampment/VialsArea") \
  PATH(kFinaleRoomPiece, "Prefabs/LevelCreator/Finale/FinaleRoom") \
  PATH(kKidnappingScene, "Prefabs/LevelCreator/KidnappingRoom/KidnappingScene") \
  PATH(kKidnappingBossRoomPiece, "Prefabs/LevelCreator/KidnappingBossRoom/KidnappingBossRoom") \
  PATH(kMerchantJailPlaceholder, "Prefabs/LevelCreator/MerchantJailPlaceholder") \
  PATH(kTreasureShopPlaceholder, "Prefabs/LevelCreator/TreasureShop/TreasureShopPlaceholder") \
  PATH(kWall, "Prefabs/LevelCreator/Wall") \
  OBJECT(kWaypoint, waypoint, "Prefabs/LevelCreator/Waypoint") \
  \
  /* Monster attacks and what blocks them. */ \
  PATH(kArcherArrow, "Prefabs/ArcherArrow") \
  PATH(kFireMageFlameBall, "Prefabs/FireMageFlameBall") \
  PATH(kFireMageFlameBallExplosion, "Prefabs/FireMageFlameBallExplosion") \
  PATH(kLightningBolt, "Prefabs/LightningBolt") \
  PATH(kLightningBoltGroup, "Prefabs/LightningBoltGroup") \
  PATH(kOgreBottleExplosion, "Prefabs/OgreBottleExplosion") \
  PATH(kShieldCollider, "Prefabs/ShieldCollider") \
  \
  /* Everything else. */ \
  OBJECT(kBloodSplat, bloodSplatPrefab, "Prefabs/BloodSplat3") \
  OBJECT(kBombScorchMark, scorchMarkPrefab, "Prefabs/BombScorchMark") \
  PATH(kCombatLogIconGroup, "Prefabs/CombatLogIconGroup") \
  PATH(kControllerNameDebugger, "ControllerNameDebugger") \
  PATH(kGyroscopeInfo, "GyroscopeInfo") \
  PATH(kTouchscreenDebugger, "TouchscreenDebugger") \
  OBJECT(kCreatureHealthBarGuiTexture, creatureHealthBarGuiTexture, "Prefabs/CreatureHealthBarGuiTexture") \
  OBJECT(kCreatureOnFire, creatureOnFire, "Prefabs/CreatureOnFire") \
  OBJECT(kDidor, didor, "Prefabs/Didor") \
  PATH(kDidorGlowball, "Prefabs/DidorGlowball") \
  PATH(kDidorSwapperOrb, "Prefabs/DidorSwapperOrb") \
  OBJECT(kDidorLairBackground, didorLairBackground, "Prefabs/DidorLairBackground") \
  OBJECT(kDidorLairLights, didorLairLights, "Prefabs/DidorLairLights") \
  OBJECT(kDidorWaypoint, didorWaypoint, "Prefabs/DidorWaypoint") \
  PATH(kHydra, "Prefabs/Hydra/Hydra") \
  PATH(kHydraFadeToBlack, "Prefabs/Hydra/HydraFadeToBlack") \
  PATH(kHydraGrimeContainer, "Prefabs/Hydra/HydraGrimeContainer") \
  PATH(kHydraGrimeOnBlocks, "Prefabs/Hydra/HydraGrimeOnBlocks") \
  PATH(kHydraLairPlaceholder, "Prefabs/Hydra/HydraLairPlaceholder") \
  PATH(kHydraManager, "Prefabs/Hydra/HydraManager") \
  PATH(kHydraSplashCreator, "Prefabs/Hydra/HydraSplashCreator") \
  PATH(kHydraVomit, "Prefabs/Hydra/HydraVomit") \
  PATH(kHydraVomitExplosion, "Prefabs/Hydra/HydraVomitExplosion") \
  PATH(kHydraWaterBubbles, "Prefabs/Hydra/HydraWaterBubbles") \
  PATH(kHydraWaterContainer, "Prefabs/Hydra/HydraWaterContainer") \
  PATH(kHydraWaterDamageTrigger, "Prefabs/Hydra/HydraWaterDamageTrigger") \
  PATH(kHydraWaterGlow, "Prefabs/Hydra/HydraWaterGlow") \
  PATH(kHydraWaterSurfacePopping, "Prefabs/Hydra/HydraWaterSurfacePopping") \
  OBJECT(kElevator, elevator, "Prefabs/Elevator") \
  OBJECT(kElevatorButtonPanel, elevatorButtonPanel, "Prefabs/ElevatorButtonPanel") \
  OBJECT(kElevatorDoor, elevatorDoor, "Prefabs/ElevatorDoor") \
  OBJECT(kExclamationMark, exclamationMark, "Prefabs/ExclamationMark") \
  OBJECT(kFinaleCC, finaleCutsceneController, "Prefabs/FinaleCC") \
  OBJECT(kFinaleManager, finaleManager, "Prefabs/FinaleManager") \
  OBJECT(kFloatingText, floatingText, "Prefabs/FloatingText") \
  PATH(kFloatingTextAnchor, "Prefabs/FloatingTextAnchor") \
  COMPONENT(kGiveLaxativeToBiggunsCC, giveLaxativeToBiggunsCC, GiveLaxativeToBiggunsCC, "Prefabs/GiveLaxativeToBiggunsCC") \
  COMPONENT(kGoGetLaxativeFromTownCC, goGetLaxativeFromTownCC, CutsceneController, "Prefabs/GoGetLaxativeFromTownCC") \
  OBJECT(kHero, hero, "Prefabs/Hero") \
  COMPONENT(kHeroGotLaxativeCC, heroGotLaxativeCC, HeroGotLaxativeCC, "Prefabs/HeroGotLaxativeCC") \
  OBJECT(kHumanCage, humanCage, "Prefabs/HumanCage") \
  OBJECT(kKidnappingCutsceneController, kidnappingCutsceneController, "Prefabs/KidnappingCutsceneController") \
  OBJECT(kLaxative, laxative, "Prefabs/Laxative") \
  OBJECT(kMonsterExclamation, monsterExclamation, "Prefabs/MonsterExclamation") \
  OBJECT(kNewsParser, newsParser, "Prefabs/NewsParser") \
  PATH(kOgreBottle, "Prefabs/OgreBottle") \
  PATH(kPixelKitten, "Prefabs/PixelKitten") \
  OBJECT(kPixelKittenBasket, pixelKittenBasket, "Prefabs/PixelKittenBasket") \
  PATH(kPixelKittenGibs, "Prefabs/PixelKittenGibs") \
  OBJECT(kPlayerColumn, playerColumn, "Prefabs/PlayerColumn") \
  OBJECT(kRhinoCat, rhinoCat, "Prefabs/RhinoCat") \
  OBJECT(kRhinoCatBoss, rhinoCatBoss, "Prefabs/RhinoCatBoss") \
  PATH(kRhinoCatSpikeProjectile, "Prefabs/RhinoCatSpikeProjectile") \
  OBJECT(kShieldBlockSpark, shieldBlockSpark, "Prefabs/ShieldBlockSpark") \
  PATH(kShrine, "Prefabs/Shrine") \
  PATH(kSpeechBubble, "Prefabs/SpeechBubble") \
  OBJECT(kTreasureChest, treasureChest, "Prefabs/TreasureChest") \
  OBJECT(kVersionChecker, versionChecker, "Prefabs/VersionChecker") \
  OBJECT(kVsyncTerminal, vsyncTerminal, "Prefabs/VsyncTerminal") \
  OBJECT(kZaerieExplosion, zaerieExplosion, "Prefabs/ZaerieExplosion")
// clang-format on

namespace game::templates {

// Makes the constant for a row: PATH(kWall, "Prefabs/LevelCreator/Wall") becomes inline constexpr
// const char* kWall = "Prefabs/LevelCreator/Wall"; with the semicolon coming from here. The path
// is used exactly as written, with no prefix added, which is why rows spell out "Prefabs/" and a
// few, such as "GyroscopeInfo", go without it. Spaces inside a path are part of it too. Inline
// lets every source that includes the header share one definition of the constant.
#define GAME_TEMPLATE_PATH(constant, path) inline constexpr const char* constant = path;
// Drops the accessor name and hands the other two arguments on, so OBJECT(kCoin, coin,
// "Prefabs/Coin") gives the same kind of constant as a PATH row. Changing a row from PATH to
// OBJECT therefore leaves its constant and value as they were. The accessor cannot be derived from
// the constant: kMerchant goes with wanderingMerchant and kBloodSplat with bloodSplatPrefab. Since
// it is dropped here, a mistyped or repeated accessor name goes unnoticed in this expansion and
// can only show where the accessors are generated.
#define GAME_TEMPLATE_ACCESSOR(constant, accessor, path) GAME_TEMPLATE_PATH(constant, path)
// Drops the type as well as the accessor. Because Type never reaches the compiler here, this
// header needs no declaration of LevelCreatorRoom, CutsceneController or the other component
// classes; an expansion that does use the type must have it declared first. The type has to stay a
// single macro argument, so one with a comma outside parentheses, such as a template with two
// parameters, would split into two and no longer fit the four this macro takes.
#define GAME_TEMPLATE_COMPONENT(constant, accessor, Type, path) GAME_TEMPLATE_PATH(constant, path)
GAME_TEMPLATE_LIST(GAME_TEMPLATE_PATH, GAME_TEMPLATE_ACCESSOR, GAME_TEMPLATE_COMPONENT)
#undef GAME_TEMPLATE_COMPONENT
#undef GAME_TEMPLATE_ACCESSOR
#undef GAME_TEMPLATE_PATH

// Folders whose templates are named after their kind: a monster's gibs are the folder plus
// the monster's look.
inline constexpr const char* kMonsterGibsFolder = "Prefabs/Monsters/Gibs/";

}  // namespace game::templates
