#include "game/core/PrefabMaster.h"

#include "game/core/PrefKeys.h"
#include "game/core/TemplatePaths.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/story/CutsceneController.h"
#include "game/story/GiveLaxativeToBiggunsCC.h"
#include "game/story/HeroGotLaxativeCC.h"

namespace game {
namespace {

// The named component of the template at the path; none without the template.
template <class T>
T* ComponentOf(engine::GameObject* prefab) {
  return prefab ? prefab->GetComponent<T>() : nullptr;
}

}  // namespace

engine::GameObject* PrefabMaster::heart() const {
  return Template(templates::kHeart);
}
engine::GameObject* PrefabMaster::healthGlobe() const {
  return Template(templates::kHealthGlobe);
}
engine::GameObject* PrefabMaster::zaerieExplosion() const {
  return Template(templates::kZaerieExplosion);
}
engine::GameObject* PrefabMaster::floatingText() const {
  return Template(templates::kFloatingText);
}
engine::GameObject* PrefabMaster::soul() const {
  return Template(templates::kSoul);
}
engine::GameObject* PrefabMaster::coin() const {
  return Template(templates::kCoin);
}
engine::GameObject* PrefabMaster::invisibleCoinWall() const {
  return Template(templates::kInvisibleCoinWall);
}
engine::GameObject* PrefabMaster::newsParser() const {
  return Template(templates::kNewsParser);
}
engine::GameObject* PrefabMaster::playerColumn() const {
  return Template(templates::kPlayerColumn);
}
engine::GameObject* PrefabMaster::vsyncTerminal() const {
  return Template(templates::kVsyncTerminal);
}
engine::GameObject* PrefabMaster::shieldBlockSpark() const {
  return Template(templates::kShieldBlockSpark);
}
engine::GameObject* PrefabMaster::treasureChest() const {
  return Template(templates::kTreasureChest);
}
engine::GameObject* PrefabMaster::monsterExclamation() const {
  return Template(templates::kMonsterExclamation);
}
engine::GameObject* PrefabMaster::hero() const {
  return Template(templates::kHero);
}
engine::GameObject* PrefabMaster::exclamationMark() const {
  return Template(templates::kExclamationMark);
}
engine::GameObject* PrefabMaster::creatureOnFire() const {
  return Template(templates::kCreatureOnFire);
}
engine::GameObject* PrefabMaster::humanCage() const {
  return Template(templates::kHumanCage);
}
engine::GameObject* PrefabMaster::rhinoCatBoss() const {
  return Template(templates::kRhinoCatBoss);
}
engine::GameObject* PrefabMaster::didorWaypoint() const {
  return Template(templates::kDidorWaypoint);
}
engine::GameObject* PrefabMaster::didorLairBackground() const {
  return Template(templates::kDidorLairBackground);
}
engine::GameObject* PrefabMaster::didorLairLights() const {
  return Template(templates::kDidorLairLights);
}
engine::GameObject* PrefabMaster::elevatorButtonPanel() const {
  return Template(templates::kElevatorButtonPanel);
}
engine::GameObject* PrefabMaster::elevator() const {
  return Template(templates::kElevator);
}
engine::GameObject* PrefabMaster::elevatorDoor() const {
  return Template(templates::kElevatorDoor);
}
engine::GameObject* PrefabMaster::kidnappingCutsceneController() const {
  return Template(templates::kKidnappingCutsceneController);
}
engine::GameObject* PrefabMaster::levelUpVial() const {
  return Template(templates::kLevelUpVial);
}
engine::GameObject* PrefabMaster::levelUpStatue() const {
  return Template(templates::kLevelUpStatue);
}
engine::GameObject* PrefabMaster::didor() const {
  return Template(templates::kDidor);
}
engine::GameObject* PrefabMaster::versionChecker() const {
  return Template(templates::kVersionChecker);
}
engine::GameObject* PrefabMaster::laxative() const {
  return Template(templates::kLaxative);
}
engine::GameObject* PrefabMaster::creatureHealthBarGuiTexture() const {
  return Template(templates::kCreatureHealthBarGuiTexture);
}
engine::GameObject* PrefabMaster::smallKey() const {
  return Template(templates::kSmallKey);
}
engine::GameObject* PrefabMaster::pixelKittenBasket() const {
  return Template(templates::kPixelKittenBasket);
}
engine::GameObject* PrefabMaster::soulGroup() const {
  return Template(templates::kSoulGroup);
}
engine::GameObject* PrefabMaster::finaleManager() const {
  return Template(templates::kFinaleManager);
}
engine::GameObject* PrefabMaster::mrBigguns() const {
  return Template(templates::kRhinoCat);
}
engine::GameObject* PrefabMaster::rhinoCat() const {
  return Template(templates::kRhinoCat);
}
engine::GameObject* PrefabMaster::bloodSplatPrefab() const {
  return Template(templates::kBloodSplat);
}
engine::GameObject* PrefabMaster::scorchMarkPrefab() const {
  return Template(templates::kBombScorchMark);
}
engine::GameObject* PrefabMaster::finaleCutsceneController() const {
  return Template(templates::kFinaleCC);
}
engine::GameObject* PrefabMaster::challengeKeeper() const {
  return Template(templates::kChallengeKeeper);
}
engine::GameObject* PrefabMaster::guard() const {
  return Template(templates::kGuard);
}
engine::GameObject* PrefabMaster::vuvozized() const {
  return Template(templates::kVuvozized);
}
engine::GameObject* PrefabMaster::questGiver() const {
  return Template(templates::kQuestGiver);
}
engine::GameObject* PrefabMaster::catLady() const {
  return Template(templates::kCatLady);
}
engine::GameObject* PrefabMaster::punisher() const {
  return Template(templates::kPunisher);
}
engine::GameObject* PrefabMaster::wanderingMerchant() const {
  return Template(templates::kMerchant);
}
engine::GameObject* PrefabMaster::archer() const {
  return Template(templates::kArcher);
}
engine::GameObject* PrefabMaster::conductor() const {
  return Template(templates::kConductor);
}
engine::GameObject* PrefabMaster::fireMage() const {
  return Template(templates::kFireMage);
}
engine::GameObject* PrefabMaster::leaper() const {
  return Template(templates::kLeaper);
}
engine::GameObject* PrefabMaster::ogre() const {
  return Template(templates::kOgre);
}
engine::GameObject* PrefabMaster::zaerie() const {
  return Template(templates::kZaerie);
}
engine::GameObject* PrefabMaster::flailKnight() const {
  return Template(templates::kFlailKnight);
}
engine::GameObject* PrefabMaster::feeler() const {
  return Template(templates::kFeeler);
}
engine::GameObject* PrefabMaster::bloat() const {
  return Template(templates::kBloat);
}
engine::GameObject* PrefabMaster::shade() const {
  return Template(templates::kShade);
}
engine::GameObject* PrefabMaster::rocketLauncher() const {
  return Template(templates::kRocketLauncher);
}
engine::GameObject* PrefabMaster::axe() const {
  return Template(templates::kAxe);
}
engine::GameObject* PrefabMaster::katana() const {
  return Template(templates::kKatana);
}
engine::GameObject* PrefabMaster::flamethrower() const {
  return Template(templates::kFlamethrower);
}
engine::GameObject* PrefabMaster::baseballGrenade() const {
  return Template(templates::kBaseballGrenade);
}
engine::GameObject* PrefabMaster::iceWand() const {
  return Template(templates::kIceWand);
}
engine::GameObject* PrefabMaster::emeraldDagger() const {
  return Template(templates::kEmeraldDagger);
}
engine::GameObject* PrefabMaster::mrBiggunsWeapon() const {
  return Template(templates::kMrBiggunsWeapon);
}
engine::GameObject* PrefabMaster::flagBanner() const {
  return Template(templates::kFlagBanner);
}
engine::GameObject* PrefabMaster::spikedClub() const {
  return Template(templates::kSpikedClub);
}
engine::GameObject* PrefabMaster::defaultShield() const {
  return Template(templates::kDefaultShield);
}
engine::GameObject* PrefabMaster::defaultHair() const {
  return Template(templates::kDefaultHair);
}
engine::GameObject* PrefabMaster::treasureHunterOutfit() const {
  return Template(templates::kTreasureHunterOutfit);
}
engine::GameObject* PrefabMaster::adventurerOutfit() const {
  return Template(templates::kAdventurerOutfit);
}
engine::GameObject* PrefabMaster::velsorsArmour() const {
  return Template(templates::kVelsorsArmour);
}
engine::GameObject* PrefabMaster::velsorsHelm() const {
  return Template(templates::kVelsorsHelm);
}
engine::GameObject* PrefabMaster::velsorsShield() const {
  return Template(templates::kVelsorsShield);
}
engine::GameObject* PrefabMaster::ghoulhideShield() const {
  return Template(templates::kGhoulhideShield);
}
engine::GameObject* PrefabMaster::mercenaryHelm() const {
  return Template(templates::kMercenaryHelm);
}
engine::GameObject* PrefabMaster::mercenarySuit() const {
  return Template(templates::kMercenarySuit);
}
engine::GameObject* PrefabMaster::adventureHat() const {
  return Template(templates::kAdventurerHat);
}
engine::GameObject* PrefabMaster::ghoulhideArmour() const {
  return Template(templates::kGhoulhide);
}
engine::GameObject* PrefabMaster::ghoulhideHelm() const {
  return Template(templates::kGhoulhideMask);
}
engine::GameObject* PrefabMaster::antiStunPotion() const {
  return Template(templates::kAntiStunPotion);
}
engine::GameObject* PrefabMaster::healthPotion() const {
  return Template(templates::kHealthPotion);
}
engine::GameObject* PrefabMaster::waypoint() const {
  return Template(templates::kWaypoint);
}
engine::GameObject* PrefabMaster::lockedBlock() const {
  return Template(templates::kLockedBlock);
}
engine::GameObject* PrefabMaster::encampmentElevatorPlatform() const {
  return Template(templates::kEncampmentElevatorPlatform);
}
engine::GameObject* PrefabMaster::encampmentRoom() const {
  return Template(templates::kEncampmentRoom);
}
engine::GameObject* PrefabMaster::forestRoom() const {
  return Template(templates::kForestRoom);
}
engine::GameObject* PrefabMaster::hydraLairRoom() const {
  return Template(templates::kHydraLairRoom);
}
engine::GameObject* PrefabMaster::ctfRoom() const {
  return Template(templates::kCtfRoom);
}
engine::GameObject* PrefabMaster::didorRoom() const {
  return Template(templates::kDidorRoom);
}

CutsceneController* PrefabMaster::goGetLaxativeFromTownCC() const {
  return ComponentOf<CutsceneController>(Template(templates::kGoGetLaxativeFromTownCC));
}
HeroGotLaxativeCC* PrefabMaster::heroGotLaxativeCC() const {
  return ComponentOf<HeroGotLaxativeCC>(Template(templates::kHeroGotLaxativeCC));
}
GiveLaxativeToBiggunsCC* PrefabMaster::giveLaxativeToBiggunsCC() const {
  return ComponentOf<GiveLaxativeToBiggunsCC>(Template(templates::kGiveLaxativeToBiggunsCC));
}
LevelCreatorRoom* PrefabMaster::kidnappingRoom() const {
  return ComponentOf<LevelCreatorRoom>(Template(templates::kKidnappingRoom));
}
LevelCreatorRoom* PrefabMaster::kidnappingBossRoom() const {
  return ComponentOf<LevelCreatorRoom>(Template(templates::kKidnappingBossRoom));
}
LevelCreatorRoom* PrefabMaster::screenShotSaturdayRoom() const {
  return ComponentOf<LevelCreatorRoom>(Template(templates::kScreenShotSaturdayRoom));
}
LevelCreatorRoom* PrefabMaster::attackOfTheZaeriesRoom() const {
  return ComponentOf<LevelCreatorRoom>(Template(templates::kAttackOfTheZaeriesRoom));
}
LevelCreatorRoom* PrefabMaster::timeFluxRoom() const {
  return ComponentOf<LevelCreatorRoom>(Template(templates::kTimeFluxRoom));
}
LevelCreatorRoom* PrefabMaster::vialsRoom() const {
  return ComponentOf<LevelCreatorRoom>(Template(templates::kVialsRoom));
}

}  // namespace game
