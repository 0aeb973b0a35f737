#include "game/core/PrefabMaster.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Hero.h"
#include "game/core/SettingsManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/story/CutsceneController.h"
#include "game/story/GiveLaxativeToBiggunsCC.h"
#include "game/story/HeroGotLaxativeCC.h"

namespace game {
namespace {

// Blood splats land within half a unit of the spot, at 0.5 to 0.6 of their template's size.
constexpr float kSplatSpread = 0.5f;
constexpr float kSplatMinScale = 0.5f;
constexpr float kSplatMaxScale = 0.6f;
// Chances of a scorch mark: weaker devices get fewer decals.
constexpr float kFireTvScorchChance = 0.1f;
constexpr float kMobileScorchChance = 0.2f;
constexpr float kScorchChance = 0.6f;

// The named component of the template at the path; none without the template.
template <class T>
T* ComponentOf(const char* path) {
  engine::GameObject* prefab = engine::Resources::Load(path);
  return prefab ? prefab->GetComponent<T>() : nullptr;
}

engine::GameObject* FindMarker(const char* tag) {
  return engine::GameObject::FindWithTag(tag);
}

}  // namespace

PrefabMaster* PrefabMaster::GetPrefabMaster() {
  engine::GameObject* go = engine::GameObject::FindWithTag("PrefabMaster");
  return go ? go->GetComponent<PrefabMaster>() : nullptr;
}

void PrefabMaster::Awake() {
  levelCreator = LevelCreator::GetLevelCreator();
  actualHero = Hero::GetHero();
  IS_AMAZON_FIRE_TV = FindMarker("IS_AMAZON_FIRE_TV");
  IS_ANDROID = FindMarker("IS_ANDROID");
  IS_IOS = FindMarker("IS_IOS");
}

void PrefabMaster::AddToCurrentLevel(engine::GameObject* decal) const {
  // The hero wakes after this registry, so its sequencer is the one found at creation until
  // a hero has used the menu.
  LevelCreator* sequencer = levelCreator.get();
  if (actualHero && actualHero->levelCreator) sequencer = actualHero->levelCreator.get();
  if (!sequencer) sequencer = LevelCreator::GetLevelCreator();
  if (sequencer && sequencer->currentLevelContainer) {
    decal->transform()->SetParent(sequencer->currentLevelContainer->transform());
  }
}

engine::GameObject* PrefabMaster::CreateBloodSplat(engine::Vector3 position) {
  SettingsManager* settings = SettingsManager::Global.get();
  if (!settings || !settings->savedSettings.allowBlood) return nullptr;

  const engine::Sprite* look = nullptr;
  if (!bloodSplats.empty()) {
    look = &bloodSplats[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(bloodSplats.size())))];
  }
  engine::GameObject* splat =
      engine::Instantiate(bloodSplatPrefab(), position, engine::Quaternion::identity());
  if (!splat) return nullptr;
  engine::Transform* t = splat->transform();
  const float dx = engine::Random::Range(-kSplatSpread, kSplatSpread);
  const float dy = engine::Random::Range(-kSplatSpread, kSplatSpread);
  t->SetPosition(t->position() + engine::Vector3{dx, dy, 0.0f});
  engine::Vector3 euler = t->localEulerAngles();
  euler.z = engine::Random::Range(0.0f, 360.0f);
  t->SetLocalEulerAngles(euler);
  if (look) {
    if (auto* renderer = splat->GetComponent<engine::SpriteRenderer>()) renderer->SetSprite(*look);
  }
  const float s = engine::Random::Range(kSplatMinScale, kSplatMaxScale);
  engine::Vector3 scale = t->localScale();
  scale.x = s;
  scale.y = s;
  if (engine::Random::Range(0, 2) == 1) scale.x = -scale.x;
  t->SetLocalScale(scale);
  AddToCurrentLevel(splat);
  return splat;
}

void PrefabMaster::CreateScorchMark(engine::Vector3 position) {
  if (engine::PlayerPrefs::HasKey("AllowScorchMarks") &&
      engine::PlayerPrefs::GetInt("AllowScorchMarks") == 0) {
    return;
  }
  if (IS_AMAZON_FIRE_TV && engine::Random::value() > kFireTvScorchChance) return;
  if ((IS_IOS || IS_ANDROID) && engine::Random::value() > kMobileScorchChance) return;
  if (engine::Random::value() >= kScorchChance) return;
  engine::GameObject* mark =
      engine::Instantiate(scorchMarkPrefab(), position, engine::Quaternion::identity());
  if (!mark) return;
  engine::Vector3 euler = mark->transform()->localEulerAngles();
  euler.z = engine::Random::Range(0.0f, 360.0f);
  mark->transform()->SetLocalEulerAngles(euler);
  AddToCurrentLevel(mark);
}

engine::GameObject* PrefabMaster::heart() const {
  return engine::Resources::Load("Prefabs/Heart");
}
engine::GameObject* PrefabMaster::healthGlobe() const {
  return engine::Resources::Load("Prefabs/HealthGlobe");
}
engine::GameObject* PrefabMaster::zaerieExplosion() const {
  return engine::Resources::Load("Prefabs/ZaerieExplosion");
}
engine::GameObject* PrefabMaster::floatingText() const {
  return engine::Resources::Load("Prefabs/FloatingText");
}
engine::GameObject* PrefabMaster::soul() const {
  return engine::Resources::Load("Prefabs/Soul");
}
engine::GameObject* PrefabMaster::coin() const {
  return engine::Resources::Load("Prefabs/Coin");
}
engine::GameObject* PrefabMaster::invisibleCoinWall() const {
  return engine::Resources::Load("Prefabs/InvisibleCoinWall");
}
engine::GameObject* PrefabMaster::newsParser() const {
  return engine::Resources::Load("Prefabs/NewsParser");
}
engine::GameObject* PrefabMaster::playerColumn() const {
  return engine::Resources::Load("Prefabs/PlayerColumn");
}
engine::GameObject* PrefabMaster::vsyncTerminal() const {
  return engine::Resources::Load("Prefabs/VsyncTerminal");
}
engine::GameObject* PrefabMaster::shieldBlockSpark() const {
  return engine::Resources::Load("Prefabs/ShieldBlockSpark");
}
engine::GameObject* PrefabMaster::treasureChest() const {
  return engine::Resources::Load("Prefabs/TreasureChest");
}
engine::GameObject* PrefabMaster::monsterExclamation() const {
  return engine::Resources::Load("Prefabs/MonsterExclamation");
}
engine::GameObject* PrefabMaster::hero() const {
  return engine::Resources::Load("Prefabs/Hero");
}
engine::GameObject* PrefabMaster::exclamationMark() const {
  return engine::Resources::Load("Prefabs/ExclamationMark");
}
engine::GameObject* PrefabMaster::creatureOnFire() const {
  return engine::Resources::Load("Prefabs/CreatureOnFire");
}
engine::GameObject* PrefabMaster::humanCage() const {
  return engine::Resources::Load("Prefabs/HumanCage");
}
engine::GameObject* PrefabMaster::rhinoCatBoss() const {
  return engine::Resources::Load("Prefabs/RhinoCatBoss");
}
engine::GameObject* PrefabMaster::didorWaypoint() const {
  return engine::Resources::Load("Prefabs/DidorWaypoint");
}
engine::GameObject* PrefabMaster::didorLairBackground() const {
  return engine::Resources::Load("Prefabs/DidorLairBackground");
}
engine::GameObject* PrefabMaster::didorLairLights() const {
  return engine::Resources::Load("Prefabs/DidorLairLights");
}
engine::GameObject* PrefabMaster::elevatorButtonPanel() const {
  return engine::Resources::Load("Prefabs/ElevatorButtonPanel");
}
engine::GameObject* PrefabMaster::elevator() const {
  return engine::Resources::Load("Prefabs/Elevator");
}
engine::GameObject* PrefabMaster::elevatorDoor() const {
  return engine::Resources::Load("Prefabs/ElevatorDoor");
}
engine::GameObject* PrefabMaster::kidnappingCutsceneController() const {
  return engine::Resources::Load("Prefabs/KidnappingCutsceneController");
}
engine::GameObject* PrefabMaster::levelUpVial() const {
  return engine::Resources::Load("Prefabs/LevelUpVial");
}
engine::GameObject* PrefabMaster::levelUpStatue() const {
  return engine::Resources::Load("Prefabs/LevelUpStatue");
}
engine::GameObject* PrefabMaster::didor() const {
  return engine::Resources::Load("Prefabs/Didor");
}
engine::GameObject* PrefabMaster::versionChecker() const {
  return engine::Resources::Load("Prefabs/VersionChecker");
}
engine::GameObject* PrefabMaster::laxative() const {
  return engine::Resources::Load("Prefabs/Laxative");
}
engine::GameObject* PrefabMaster::creatureHealthBarGuiTexture() const {
  return engine::Resources::Load("Prefabs/CreatureHealthBarGuiTexture");
}
engine::GameObject* PrefabMaster::smallKey() const {
  return engine::Resources::Load("Prefabs/SmallKey");
}
engine::GameObject* PrefabMaster::pixelKittenBasket() const {
  return engine::Resources::Load("Prefabs/PixelKittenBasket");
}
engine::GameObject* PrefabMaster::soulGroup() const {
  return engine::Resources::Load("Prefabs/SoulGroup");
}
engine::GameObject* PrefabMaster::finaleManager() const {
  return engine::Resources::Load("Prefabs/FinaleManager");
}
engine::GameObject* PrefabMaster::mrBigguns() const {
  return engine::Resources::Load("Prefabs/RhinoCat");
}
engine::GameObject* PrefabMaster::rhinoCat() const {
  return engine::Resources::Load("Prefabs/RhinoCat");
}
engine::GameObject* PrefabMaster::bloodSplatPrefab() const {
  return engine::Resources::Load("Prefabs/BloodSplat3");
}
engine::GameObject* PrefabMaster::scorchMarkPrefab() const {
  return engine::Resources::Load("Prefabs/BombScorchMark");
}
engine::GameObject* PrefabMaster::finaleCutsceneController() const {
  return engine::Resources::Load("Prefabs/FinaleCC");
}
engine::GameObject* PrefabMaster::challengeKeeper() const {
  return engine::Resources::Load("Prefabs/People/ChallengeKeeper");
}
engine::GameObject* PrefabMaster::guard() const {
  return engine::Resources::Load("Prefabs/People/Guard");
}
engine::GameObject* PrefabMaster::vuvozized() const {
  return engine::Resources::Load("Prefabs/People/Vuvozized");
}
engine::GameObject* PrefabMaster::questGiver() const {
  return engine::Resources::Load("Prefabs/People/QuestGiver");
}
engine::GameObject* PrefabMaster::catLady() const {
  return engine::Resources::Load("Prefabs/People/CatLady");
}
engine::GameObject* PrefabMaster::punisher() const {
  return engine::Resources::Load("Prefabs/People/Punisher");
}
engine::GameObject* PrefabMaster::wanderingMerchant() const {
  return engine::Resources::Load("Prefabs/People/Merchant");
}
engine::GameObject* PrefabMaster::archer() const {
  return engine::Resources::Load("Prefabs/Monsters/Archer");
}
engine::GameObject* PrefabMaster::conductor() const {
  return engine::Resources::Load("Prefabs/Monsters/Conductor");
}
engine::GameObject* PrefabMaster::fireMage() const {
  return engine::Resources::Load("Prefabs/Monsters/FireMage");
}
engine::GameObject* PrefabMaster::leaper() const {
  return engine::Resources::Load("Prefabs/Monsters/Leaper");
}
engine::GameObject* PrefabMaster::ogre() const {
  return engine::Resources::Load("Prefabs/Monsters/Ogre");
}
engine::GameObject* PrefabMaster::zaerie() const {
  return engine::Resources::Load("Prefabs/Monsters/Zaerie");
}
engine::GameObject* PrefabMaster::flailKnight() const {
  return engine::Resources::Load("Prefabs/Monsters/FlailKnight");
}
engine::GameObject* PrefabMaster::feeler() const {
  return engine::Resources::Load("Prefabs/Monsters/Feeler");
}
engine::GameObject* PrefabMaster::bloat() const {
  return engine::Resources::Load("Prefabs/Monsters/Bloat");
}
engine::GameObject* PrefabMaster::shade() const {
  return engine::Resources::Load("Prefabs/Monsters/Shade");
}
engine::GameObject* PrefabMaster::rocketLauncher() const {
  return engine::Resources::Load("Prefabs/Weapons/RocketLauncher");
}
engine::GameObject* PrefabMaster::axe() const {
  return engine::Resources::Load("Prefabs/Weapons/Axe");
}
engine::GameObject* PrefabMaster::katana() const {
  return engine::Resources::Load("Prefabs/Weapons/Katana");
}
engine::GameObject* PrefabMaster::flamethrower() const {
  return engine::Resources::Load("Prefabs/Weapons/Flamethrower");
}
engine::GameObject* PrefabMaster::baseballGrenade() const {
  return engine::Resources::Load("Prefabs/Weapons/BaseballGrenade");
}
engine::GameObject* PrefabMaster::iceWand() const {
  return engine::Resources::Load("Prefabs/Weapons/IceWand");
}
engine::GameObject* PrefabMaster::emeraldDagger() const {
  return engine::Resources::Load("Prefabs/Weapons/EmeraldDagger");
}
engine::GameObject* PrefabMaster::mrBiggunsWeapon() const {
  return engine::Resources::Load("Prefabs/Weapons/MrBiggunsWeapon");
}
engine::GameObject* PrefabMaster::flagBanner() const {
  return engine::Resources::Load("Prefabs/Weapons/FlagBanner");
}
engine::GameObject* PrefabMaster::spikedClub() const {
  return engine::Resources::Load("Prefabs/Weapons/SpikedClub");
}
engine::GameObject* PrefabMaster::defaultShield() const {
  return engine::Resources::Load("Prefabs/Equipment/DefaultShield");
}
engine::GameObject* PrefabMaster::defaultHair() const {
  return engine::Resources::Load("Prefabs/Equipment/DefaultHair");
}
engine::GameObject* PrefabMaster::treasureHunterOutfit() const {
  return engine::Resources::Load("Prefabs/Equipment/TreasureHunterOutfit");
}
engine::GameObject* PrefabMaster::adventurerOutfit() const {
  return engine::Resources::Load("Prefabs/Equipment/AdventurerOutfit");
}
engine::GameObject* PrefabMaster::velsorsArmour() const {
  return engine::Resources::Load("Prefabs/Equipment/VelsorsArmour");
}
engine::GameObject* PrefabMaster::velsorsHelm() const {
  return engine::Resources::Load("Prefabs/Equipment/VelsorsHelm");
}
engine::GameObject* PrefabMaster::velsorsShield() const {
  return engine::Resources::Load("Prefabs/Equipment/VelsorsShield");
}
engine::GameObject* PrefabMaster::ghoulhideShield() const {
  return engine::Resources::Load("Prefabs/Equipment/GhoulhideShield");
}
engine::GameObject* PrefabMaster::mercenaryHelm() const {
  return engine::Resources::Load("Prefabs/Equipment/MercenaryHelm");
}
engine::GameObject* PrefabMaster::mercenarySuit() const {
  return engine::Resources::Load("Prefabs/Equipment/MercenarySuit");
}
engine::GameObject* PrefabMaster::adventureHat() const {
  return engine::Resources::Load("Prefabs/Equipment/AdventurerHat");
}
engine::GameObject* PrefabMaster::ghoulhideArmour() const {
  return engine::Resources::Load("Prefabs/Equipment/Ghoulhide");
}
engine::GameObject* PrefabMaster::ghoulhideHelm() const {
  return engine::Resources::Load("Prefabs/Equipment/GhoulhideMask");
}
engine::GameObject* PrefabMaster::antiStunPotion() const {
  return engine::Resources::Load("Prefabs/Consumables/AntiStunPotion");
}
engine::GameObject* PrefabMaster::healthPotion() const {
  return engine::Resources::Load("Prefabs/Consumables/HealthPotion");
}
engine::GameObject* PrefabMaster::waypoint() const {
  return engine::Resources::Load("Prefabs/LevelCreator/Waypoint");
}
engine::GameObject* PrefabMaster::lockedBlock() const {
  return engine::Resources::Load("Prefabs/LevelCreator/LockedBlock");
}
engine::GameObject* PrefabMaster::encampmentElevatorPlatform() const {
  return engine::Resources::Load("Prefabs/LevelCreator/Encampment/ElevatorPlatform");
}
engine::GameObject* PrefabMaster::encampmentRoom() const {
  return engine::Resources::Load("Prefabs/LevelCreator/Encampment/LevelCreatorRoom Encampment");
}
engine::GameObject* PrefabMaster::forestRoom() const {
  return engine::Resources::Load("Prefabs/LevelCreator/Forest/LevelCreatorRoom Forest");
}
engine::GameObject* PrefabMaster::hydraLairRoom() const {
  return engine::Resources::Load("Prefabs/LevelCreator/HydraLair/LevelCreatorRoom HydraLair");
}
engine::GameObject* PrefabMaster::ctfRoom() const {
  return engine::Resources::Load("Prefabs/LevelCreator/CTF/LevelCreatorRoom CTF");
}
engine::GameObject* PrefabMaster::didorRoom() const {
  return engine::Resources::Load("Prefabs/LevelCreator/DidorLair/LevelCreatorRoom Didor");
}

CutsceneController* PrefabMaster::goGetLaxativeFromTownCC() const {
  return ComponentOf<CutsceneController>("Prefabs/GoGetLaxativeFromTownCC");
}
HeroGotLaxativeCC* PrefabMaster::heroGotLaxativeCC() const {
  return ComponentOf<HeroGotLaxativeCC>("Prefabs/HeroGotLaxativeCC");
}
GiveLaxativeToBiggunsCC* PrefabMaster::giveLaxativeToBiggunsCC() const {
  return ComponentOf<GiveLaxativeToBiggunsCC>("Prefabs/GiveLaxativeToBiggunsCC");
}
LevelCreatorRoom* PrefabMaster::kidnappingRoom() const {
  return ComponentOf<LevelCreatorRoom>(
      "Prefabs/LevelCreator/KidnappingRoom/LevelCreatorRoom Kidnapping");
}
LevelCreatorRoom* PrefabMaster::kidnappingBossRoom() const {
  return ComponentOf<LevelCreatorRoom>(
      "Prefabs/LevelCreator/KidnappingBossRoom/LevelCreatorRoom KidnappingBoss");
}
LevelCreatorRoom* PrefabMaster::screenShotSaturdayRoom() const {
  return ComponentOf<LevelCreatorRoom>(
      "Prefabs/LevelCreator/ScreenShotSaturday/LevelCreatorRoom SSS");
}
LevelCreatorRoom* PrefabMaster::attackOfTheZaeriesRoom() const {
  return ComponentOf<LevelCreatorRoom>(
      "Prefabs/LevelCreator/Attack of the Zaeries/LevelCreatorRoom Zaeries");
}
LevelCreatorRoom* PrefabMaster::timeFluxRoom() const {
  return ComponentOf<LevelCreatorRoom>("Prefabs/LevelCreator/TimeFlux/LevelCreatorRoom TimeFlux");
}
LevelCreatorRoom* PrefabMaster::vialsRoom() const {
  return ComponentOf<LevelCreatorRoom>(
      "Prefabs/LevelCreator/MysteriousVials/LevelCreatorRoom Vials");
}

}  // namespace game
