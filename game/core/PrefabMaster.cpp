#include "game/core/PrefabMaster.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/Decal.h"
#include "game/core/ElementType.h"
#include "game/core/GameInfo.h"
#include "game/core/Hero.h"
#include "game/core/HeroStats.h"
#include "game/core/LanguageManager.h"
#include "game/core/SettingsManager.h"
#include "game/core/StringReplace.h"
#include "game/core/VolumeManager.h"
#include "game/devtools/DevConsole.h"
#include "game/dungeon/Bomb.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/hud/BigBlackScreenOverlay.h"
#include "game/hud/CombatLog.h"
#include "game/hud/FloatingText.h"
#include "game/hud/MyUI.h"
#include "game/hud/PlayerColumnManager.h"
#include "game/input/CursorManager.h"
#include "game/input/HeroInput.h"
#include "game/input/MimAction.h"
#include "game/items/BaseballGrenade.h"
#include "game/items/RocketLauncher.h"
#include "game/items/Shield.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelLeft.h"
#include "game/monsters/Bloat.h"
#include "game/monsters/Conductor.h"
#include "game/monsters/DamageImpactType.h"
#include "game/monsters/FireMage.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterIsStunned.h"
#include "game/monsters/MonsterType.h"
#include "game/story/Conversation.h"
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
T* ComponentOf(engine::GameObject* prefab) {
  return prefab ? prefab->GetComponent<T>() : nullptr;
}

// The co-op colour columns hold the screen while players pick.
bool PlayerColumnsShown(const MyUI& ui) {
  const PlayerColumnManager* columns = ui.playerColumnManager.get();
  return columns && !columns->columns.empty() && columns->container &&
         columns->container->activeInHierarchy();
}

engine::GameObject* FindMarker(const char* tag) {
  return engine::GameObject::FindWithTag(tag);
}

}  // namespace

engine::GameObject* PrefabMaster::Template(const char* path) const {
  if (engine::Engine::Current()->resources().HasTemplate(path)) {
    return engine::Resources::Load(path);
  }
  if (missingTemplatesTold_.insert(path).second) {
    engine::Log(std::string("No template at ") + path + " in this build.");
  }
  return nullptr;
}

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

PrefabMaster::MenuPress PrefabMaster::FindMenuPress() {
  MenuPress press;
  const GameInfo* info = GameInfo::global.get();
  if (!info) return press;
  Hero* keyboardPlayer = nullptr;
  for (const engine::Ref<Hero>& hero : info->heroes) {
    if (hero && hero->GetPlayerInputType() == LocalCoopSetupInputType::Keyboard) {
      keyboardPlayer = hero.get();
      break;
    }
  }
  const bool escapeDown = engine::Input::GetKeyDown(engine::KeyCode::Escape);
  for (const engine::Ref<Hero>& ref : info->heroes) {
    Hero* hero = ref.get();
    if (!hero) continue;
    const bool escape = escapeDown && (!keyboardPlayer || hero == keyboardPlayer);
    const bool pause = HeroInput::GetActionDown(MimAction::Pause, hero);
    const bool back = HeroInput::GetActionDown(MimAction::GoBack, hero);
    if (escape || pause || back) return {hero, escape, pause, back};
  }
  return press;
}

void PrefabMaster::Update() {
  bool appPause = false;
  if (IS_ANDROID && pauseHandlerNeedToPause) {
    pauseHandlerNeedToPause = false;
    appPause = true;
  }
  Hero* acting = actualHero.get();
  if (!acting) acting = Hero::GetHero();
  MyUI* ui = acting ? acting->ui.get() : nullptr;
  MassiveGui* menu = ui ? ui->massiveGui.get() : nullptr;
  if (!menu) return;
  if (menu->slidingUp || menu->slidingDown) return;
  if (acting->currentConversation || acting->cutsceneController) return;
  if (ui->bigBlackScreenOverlay && ui->bigBlackScreenOverlay->gameObject()->activeSelf()) return;
  const bool consoleOpen = ui->devConsole && ui->devConsole->IsOpen();
  if (consoleOpen) return;

  MenuPress press = FindMenuPress();
  if (press.hero && !menu->IsVisible()) {
    actualHero = press.hero;
    menu->hero = press.hero;
  }
  if (IS_ANDROID && !menu->gameObject()->activeSelf()) press.escape = appPause;
  if (press.escape || press.pause || press.back) {
    if (menu->gameObject()->activeSelf()) {
      MassiveGuiCategory* current = menu->currentCategory.get();
      if (current && current->parentCategory && (press.escape || press.back)) {
        current->parentCategory->SetAsCurrentCategory();
        if (menu->leftPanel && menu->leftPanel->backSound && VolumeManager::Global) {
          VolumeManager::Global->PlaySoundEffect(menu->leftPanel->backSound.get());
        }
      } else {
        menu->SlideDownAndResumeGame();
      }
    } else if ((press.escape || press.pause) && !PlayerColumnsShown(*ui)) {
      if (menu->mainCat) menu->mainCat->SetAsCurrentCategory();
      engine::Time::SetTimeScale(0.0f);
      menu->SlideUp();
      engine::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting);
      CursorManager::LockCursorToWindow(false);
    }
    return;
  }

  const GameInfo* info = GameInfo::global.get();
  Hero* opener = nullptr;
  for (const engine::Ref<Hero>& hero : info ? info->heroes : std::vector<engine::Ref<Hero>>{}) {
    if (hero && HeroInput::GetActionDown(MimAction::ShowInventory, hero.get())) {
      opener = hero.get();
      break;
    }
  }
  if (!opener) return;
  actualHero = opener;
  menu->hero = opener;
  if (!menu->gameObject()->activeSelf()) {
    OpenInventory(*menu, *opener);
  } else if (menu->currentCategory &&
             menu->currentCategory->GetRootCategory() == menu->inventoryCat.get()) {
    menu->SlideDown();
  }
}

void PrefabMaster::OpenInventory(MassiveGui& menu, Hero& opener) {
  if (menu.inventoryCat) menu.inventoryCat->SetAsCurrentCategory();
  menu.hero = &opener;
  menu.UpdateWeaponItems();
  menu.UpdateOutfitItems();
  menu.UpdateShieldItems();
  menu.UpdatePotionItems();
  menu.UpdateHeadgearItems();
  menu.SlideUp();
}

void PrefabMaster::AddToCurrentLevel(engine::GameObject* decal) const {
  // The hero wakes after this registry, so its sequencer is the one found at creation until
  // a hero has used the menu.
  LevelCreator* sequencer = levelCreator.get();
  if (actualHero && actualHero->levelCreator) sequencer = actualHero->levelCreator.get();
  if (!sequencer) sequencer = LevelCreator::GetLevelCreator();
  if (!sequencer || !sequencer->currentLevelContainer) return;
  engine::GameObject* room = sequencer->currentLevelContainer.get();
  decal->transform()->SetParent(room->transform());
  if (auto* mark = decal->GetComponent<Decal>()) mark->Init(room->GetComponent<LevelCreatorRoom>());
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
  return Template("Prefabs/Heart");
}
engine::GameObject* PrefabMaster::healthGlobe() const {
  return Template("Prefabs/HealthGlobe");
}
engine::GameObject* PrefabMaster::zaerieExplosion() const {
  return Template("Prefabs/ZaerieExplosion");
}
engine::GameObject* PrefabMaster::floatingText() const {
  return Template("Prefabs/FloatingText");
}
engine::GameObject* PrefabMaster::soul() const {
  return Template("Prefabs/Soul");
}
engine::GameObject* PrefabMaster::coin() const {
  return Template("Prefabs/Coin");
}
engine::GameObject* PrefabMaster::invisibleCoinWall() const {
  return Template("Prefabs/InvisibleCoinWall");
}
engine::GameObject* PrefabMaster::newsParser() const {
  return Template("Prefabs/NewsParser");
}
engine::GameObject* PrefabMaster::playerColumn() const {
  return Template("Prefabs/PlayerColumn");
}
engine::GameObject* PrefabMaster::vsyncTerminal() const {
  return Template("Prefabs/VsyncTerminal");
}
engine::GameObject* PrefabMaster::shieldBlockSpark() const {
  return Template("Prefabs/ShieldBlockSpark");
}
engine::GameObject* PrefabMaster::treasureChest() const {
  return Template("Prefabs/TreasureChest");
}
engine::GameObject* PrefabMaster::monsterExclamation() const {
  return Template("Prefabs/MonsterExclamation");
}
engine::GameObject* PrefabMaster::hero() const {
  return Template("Prefabs/Hero");
}
engine::GameObject* PrefabMaster::exclamationMark() const {
  return Template("Prefabs/ExclamationMark");
}
engine::GameObject* PrefabMaster::creatureOnFire() const {
  return Template("Prefabs/CreatureOnFire");
}
engine::GameObject* PrefabMaster::humanCage() const {
  return Template("Prefabs/HumanCage");
}
engine::GameObject* PrefabMaster::rhinoCatBoss() const {
  return Template("Prefabs/RhinoCatBoss");
}
engine::GameObject* PrefabMaster::didorWaypoint() const {
  return Template("Prefabs/DidorWaypoint");
}
engine::GameObject* PrefabMaster::didorLairBackground() const {
  return Template("Prefabs/DidorLairBackground");
}
engine::GameObject* PrefabMaster::didorLairLights() const {
  return Template("Prefabs/DidorLairLights");
}
engine::GameObject* PrefabMaster::elevatorButtonPanel() const {
  return Template("Prefabs/ElevatorButtonPanel");
}
engine::GameObject* PrefabMaster::elevator() const {
  return Template("Prefabs/Elevator");
}
engine::GameObject* PrefabMaster::elevatorDoor() const {
  return Template("Prefabs/ElevatorDoor");
}
engine::GameObject* PrefabMaster::kidnappingCutsceneController() const {
  return Template("Prefabs/KidnappingCutsceneController");
}
engine::GameObject* PrefabMaster::levelUpVial() const {
  return Template("Prefabs/LevelUpVial");
}
engine::GameObject* PrefabMaster::levelUpStatue() const {
  return Template("Prefabs/LevelUpStatue");
}
engine::GameObject* PrefabMaster::didor() const {
  return Template("Prefabs/Didor");
}
engine::GameObject* PrefabMaster::versionChecker() const {
  return Template("Prefabs/VersionChecker");
}
engine::GameObject* PrefabMaster::laxative() const {
  return Template("Prefabs/Laxative");
}
engine::GameObject* PrefabMaster::creatureHealthBarGuiTexture() const {
  return Template("Prefabs/CreatureHealthBarGuiTexture");
}
engine::GameObject* PrefabMaster::smallKey() const {
  return Template("Prefabs/SmallKey");
}
engine::GameObject* PrefabMaster::pixelKittenBasket() const {
  return Template("Prefabs/PixelKittenBasket");
}
engine::GameObject* PrefabMaster::soulGroup() const {
  return Template("Prefabs/SoulGroup");
}
engine::GameObject* PrefabMaster::finaleManager() const {
  return Template("Prefabs/FinaleManager");
}
engine::GameObject* PrefabMaster::mrBigguns() const {
  return Template("Prefabs/RhinoCat");
}
engine::GameObject* PrefabMaster::rhinoCat() const {
  return Template("Prefabs/RhinoCat");
}
engine::GameObject* PrefabMaster::bloodSplatPrefab() const {
  return Template("Prefabs/BloodSplat3");
}
engine::GameObject* PrefabMaster::scorchMarkPrefab() const {
  return Template("Prefabs/BombScorchMark");
}
engine::GameObject* PrefabMaster::finaleCutsceneController() const {
  return Template("Prefabs/FinaleCC");
}
engine::GameObject* PrefabMaster::challengeKeeper() const {
  return Template("Prefabs/People/ChallengeKeeper");
}
engine::GameObject* PrefabMaster::guard() const {
  return Template("Prefabs/People/Guard");
}
engine::GameObject* PrefabMaster::vuvozized() const {
  return Template("Prefabs/People/Vuvozized");
}
engine::GameObject* PrefabMaster::questGiver() const {
  return Template("Prefabs/People/QuestGiver");
}
engine::GameObject* PrefabMaster::catLady() const {
  return Template("Prefabs/People/CatLady");
}
engine::GameObject* PrefabMaster::punisher() const {
  return Template("Prefabs/People/Punisher");
}
engine::GameObject* PrefabMaster::wanderingMerchant() const {
  return Template("Prefabs/People/Merchant");
}
engine::GameObject* PrefabMaster::archer() const {
  return Template("Prefabs/Monsters/Archer");
}
engine::GameObject* PrefabMaster::conductor() const {
  return Template("Prefabs/Monsters/Conductor");
}
engine::GameObject* PrefabMaster::fireMage() const {
  return Template("Prefabs/Monsters/FireMage");
}
engine::GameObject* PrefabMaster::leaper() const {
  return Template("Prefabs/Monsters/Leaper");
}
engine::GameObject* PrefabMaster::ogre() const {
  return Template("Prefabs/Monsters/Ogre");
}
engine::GameObject* PrefabMaster::zaerie() const {
  return Template("Prefabs/Monsters/Zaerie");
}
engine::GameObject* PrefabMaster::flailKnight() const {
  return Template("Prefabs/Monsters/FlailKnight");
}
engine::GameObject* PrefabMaster::feeler() const {
  return Template("Prefabs/Monsters/Feeler");
}
engine::GameObject* PrefabMaster::bloat() const {
  return Template("Prefabs/Monsters/Bloat");
}
engine::GameObject* PrefabMaster::shade() const {
  return Template("Prefabs/Monsters/Shade");
}
engine::GameObject* PrefabMaster::rocketLauncher() const {
  return Template("Prefabs/Weapons/RocketLauncher");
}
engine::GameObject* PrefabMaster::axe() const {
  return Template("Prefabs/Weapons/Axe");
}
engine::GameObject* PrefabMaster::katana() const {
  return Template("Prefabs/Weapons/Katana");
}
engine::GameObject* PrefabMaster::flamethrower() const {
  return Template("Prefabs/Weapons/Flamethrower");
}
engine::GameObject* PrefabMaster::baseballGrenade() const {
  return Template("Prefabs/Weapons/BaseballGrenade");
}
engine::GameObject* PrefabMaster::iceWand() const {
  return Template("Prefabs/Weapons/IceWand");
}
engine::GameObject* PrefabMaster::emeraldDagger() const {
  return Template("Prefabs/Weapons/EmeraldDagger");
}
engine::GameObject* PrefabMaster::mrBiggunsWeapon() const {
  return Template("Prefabs/Weapons/MrBiggunsWeapon");
}
engine::GameObject* PrefabMaster::flagBanner() const {
  return Template("Prefabs/Weapons/FlagBanner");
}
engine::GameObject* PrefabMaster::spikedClub() const {
  return Template("Prefabs/Weapons/SpikedClub");
}
engine::GameObject* PrefabMaster::defaultShield() const {
  return Template("Prefabs/Equipment/DefaultShield");
}
engine::GameObject* PrefabMaster::defaultHair() const {
  return Template("Prefabs/Equipment/DefaultHair");
}
engine::GameObject* PrefabMaster::treasureHunterOutfit() const {
  return Template("Prefabs/Equipment/TreasureHunterOutfit");
}
engine::GameObject* PrefabMaster::adventurerOutfit() const {
  return Template("Prefabs/Equipment/AdventurerOutfit");
}
engine::GameObject* PrefabMaster::velsorsArmour() const {
  return Template("Prefabs/Equipment/VelsorsArmour");
}
engine::GameObject* PrefabMaster::velsorsHelm() const {
  return Template("Prefabs/Equipment/VelsorsHelm");
}
engine::GameObject* PrefabMaster::velsorsShield() const {
  return Template("Prefabs/Equipment/VelsorsShield");
}
engine::GameObject* PrefabMaster::ghoulhideShield() const {
  return Template("Prefabs/Equipment/GhoulhideShield");
}
engine::GameObject* PrefabMaster::mercenaryHelm() const {
  return Template("Prefabs/Equipment/MercenaryHelm");
}
engine::GameObject* PrefabMaster::mercenarySuit() const {
  return Template("Prefabs/Equipment/MercenarySuit");
}
engine::GameObject* PrefabMaster::adventureHat() const {
  return Template("Prefabs/Equipment/AdventurerHat");
}
engine::GameObject* PrefabMaster::ghoulhideArmour() const {
  return Template("Prefabs/Equipment/Ghoulhide");
}
engine::GameObject* PrefabMaster::ghoulhideHelm() const {
  return Template("Prefabs/Equipment/GhoulhideMask");
}
engine::GameObject* PrefabMaster::antiStunPotion() const {
  return Template("Prefabs/Consumables/AntiStunPotion");
}
engine::GameObject* PrefabMaster::healthPotion() const {
  return Template("Prefabs/Consumables/HealthPotion");
}
engine::GameObject* PrefabMaster::waypoint() const {
  return Template("Prefabs/LevelCreator/Waypoint");
}
engine::GameObject* PrefabMaster::lockedBlock() const {
  return Template("Prefabs/LevelCreator/LockedBlock");
}
engine::GameObject* PrefabMaster::encampmentElevatorPlatform() const {
  return Template("Prefabs/LevelCreator/Encampment/ElevatorPlatform");
}
engine::GameObject* PrefabMaster::encampmentRoom() const {
  return Template("Prefabs/LevelCreator/Encampment/LevelCreatorRoom Encampment");
}
engine::GameObject* PrefabMaster::forestRoom() const {
  return Template("Prefabs/LevelCreator/Forest/LevelCreatorRoom Forest");
}
engine::GameObject* PrefabMaster::hydraLairRoom() const {
  return Template("Prefabs/LevelCreator/HydraLair/LevelCreatorRoom HydraLair");
}
engine::GameObject* PrefabMaster::ctfRoom() const {
  return Template("Prefabs/LevelCreator/CTF/LevelCreatorRoom CTF");
}
engine::GameObject* PrefabMaster::didorRoom() const {
  return Template("Prefabs/LevelCreator/DidorLair/LevelCreatorRoom Didor");
}

CutsceneController* PrefabMaster::goGetLaxativeFromTownCC() const {
  return ComponentOf<CutsceneController>(Template("Prefabs/GoGetLaxativeFromTownCC"));
}
HeroGotLaxativeCC* PrefabMaster::heroGotLaxativeCC() const {
  return ComponentOf<HeroGotLaxativeCC>(Template("Prefabs/HeroGotLaxativeCC"));
}
GiveLaxativeToBiggunsCC* PrefabMaster::giveLaxativeToBiggunsCC() const {
  return ComponentOf<GiveLaxativeToBiggunsCC>(Template("Prefabs/GiveLaxativeToBiggunsCC"));
}
LevelCreatorRoom* PrefabMaster::kidnappingRoom() const {
  return ComponentOf<LevelCreatorRoom>(
      Template("Prefabs/LevelCreator/KidnappingRoom/LevelCreatorRoom Kidnapping"));
}
LevelCreatorRoom* PrefabMaster::kidnappingBossRoom() const {
  return ComponentOf<LevelCreatorRoom>(
      Template("Prefabs/LevelCreator/KidnappingBossRoom/LevelCreatorRoom KidnappingBoss"));
}
LevelCreatorRoom* PrefabMaster::screenShotSaturdayRoom() const {
  return ComponentOf<LevelCreatorRoom>(
      Template("Prefabs/LevelCreator/ScreenShotSaturday/LevelCreatorRoom SSS"));
}
LevelCreatorRoom* PrefabMaster::attackOfTheZaeriesRoom() const {
  return ComponentOf<LevelCreatorRoom>(
      Template("Prefabs/LevelCreator/Attack of the Zaeries/LevelCreatorRoom Zaeries"));
}
LevelCreatorRoom* PrefabMaster::timeFluxRoom() const {
  return ComponentOf<LevelCreatorRoom>(
      Template("Prefabs/LevelCreator/TimeFlux/LevelCreatorRoom TimeFlux"));
}
LevelCreatorRoom* PrefabMaster::vialsRoom() const {
  return ComponentOf<LevelCreatorRoom>(
      Template("Prefabs/LevelCreator/MysteriousVials/LevelCreatorRoom Vials"));
}

// ---- Explosions ---------------------------------------------------------------------------

namespace {

constexpr int kMonsterLayer = 8;
constexpr int kLootLayer = 9;
constexpr int kHeroLayer = 13;
constexpr int kBombLayer = 17;
constexpr int kScreenShakeLayer = 20;
constexpr int kDebrisLayer = 22;

constexpr float kGrenadeMinPush = 1.3f;
constexpr float kGrenadeMaxPush = 1.6f;
constexpr float kHeavyBlastPush = 1.5f;
constexpr int kLightningSparks = 18;
constexpr float kCritFontFactor = 1.25f;
constexpr float kChainBloatDelay = 0.3f;
constexpr float kMonsterMinPushX = 80.0f;
constexpr float kMonsterMaxPushX = 120.0f;
constexpr float kMonsterMinLift = 110.0f;
constexpr float kMonsterMaxLift = 130.0f;
constexpr float kHeroLift = 100.0f;
constexpr float kRocketHealthCap = 0.333f;
constexpr float kLightningBlockMinPitch = 0.9f;
constexpr float kLightningBlockMaxPitch = 1.1f;

enum class ExplosionKind { Plain, Bloat, Grenade, Lightning, Rocket, FlameBall, LevelUpSoul };

ExplosionKind KindOfProducer(engine::GameObject* producer) {
  if (!producer) return ExplosionKind::Plain;
  if (producer->CompareTag("Monster")) {
    const auto* monster = producer->GetComponent<Monster>();
    if (monster && monster->monsterType == MonsterType::Bloat) return ExplosionKind::Bloat;
  }
  if (producer->CompareTag("BaseballGrenade")) return ExplosionKind::Grenade;
  if (producer->CompareTag("LightningBoltGroup")) return ExplosionKind::Lightning;
  if (producer->CompareTag("RocketLauncherRocket")) return ExplosionKind::Rocket;
  if (producer->CompareTag("FireMageFlameBall")) return ExplosionKind::FlameBall;
  if (producer->name() == "LevelUpSoulExplosion") return ExplosionKind::LevelUpSoul;
  return ExplosionKind::Plain;
}

// Everything one call needs about its explosion.
struct Blast {
  engine::GameObject* producer = nullptr;
  engine::Vector3 origin;
  ExplosionKind kind = ExplosionKind::Plain;
  int damage = 0;
  Hero* hero = nullptr;
  bool isCrit = false;
  bool isCold = false;
  bool causesFire = false;
};

std::string ColorOn(const char* color) {
  return std::string("<color=") + color + ">";
}

// The localised text with its colour switches set.
std::string ColouredText(const char* stringID, const char* color) {
  std::string text = LanguageManager::GetString(stringID);
  text = ReplaceAll(std::move(text), "%COLOR_ON%", ColorOn(color));
  return ReplaceAll(std::move(text), "%COLOR_OFF%", "</color>");
}

CombatLog* LogOf(const Hero* hero) {
  return hero && hero->ui ? hero->ui->combatLog.get() : nullptr;
}

VolumeManager* VolumeOf(const Hero* hero) {
  return hero && hero->ui ? hero->ui->vm.get() : nullptr;
}

engine::Vector3 TextSpot(const Creature& creature, const engine::Collider2D& collider) {
  if (creature.floatingTextSpawnPoint)
    return creature.floatingTextSpawnPoint->transform()->position();
  return collider.transform()->position();
}

// The push factor; drawn (and the sparks shown) for every entry, handled or not.
float PushFactor(const Blast& blast, const engine::Collider2D& collider) {
  switch (blast.kind) {
    case ExplosionKind::Grenade:
      return engine::Random::Range(kGrenadeMinPush, kGrenadeMaxPush);
    case ExplosionKind::Lightning:
      if (blast.hero && blast.hero->ui && blast.hero->ui->lightningSparksHit) {
        engine::ParticleSystem* sparks = blast.hero->ui->lightningSparksHit.get();
        sparks->transform()->SetPosition(collider.transform()->position());
        sparks->Emit(kLightningSparks);
      }
      return 1.0f;
    case ExplosionKind::LevelUpSoul:
    case ExplosionKind::Bloat:
      return kHeavyBlastPush;
    default:
      return 1.0f;
  }
}

// The monster line of the hero's own explosives and of lightning; answers whether the hit
// counts for the hero's passives and stats.
bool LogMonsterHit(const Blast& blast, const Monster& monster) {
  const char* stringID = nullptr;
  const char* namePlaceholder = "%MONSTER_NAME%";
  const char* color = nullptr;
  const engine::Sprite* icon = nullptr;
  bool credit = false;
  CombatLog* log = LogOf(blast.hero);
  switch (blast.kind) {
    case ExplosionKind::Grenade:
      stringID = "Combat_YourGrenadeExplosionShreddedMonsterForXDamage";
      color = BaseballGrenade::fontColor;
      icon = log ? &log->grenadeTexture : nullptr;
      credit = true;
      break;
    case ExplosionKind::Lightning:
      stringID = "Combat_ConductorLightningZappedMonsterForXDamage";
      color = Conductor::fontColor;
      icon = log ? &log->conductorTexture : nullptr;
      break;
    case ExplosionKind::Rocket:
      stringID = "Combat_YourRocketLauncherHitMonsterForXDamage";
      namePlaceholder = "%MONSTER_STRING%";
      color = RocketLauncher::fontColor;
      icon = log ? &log->rocketLauncherTexture : nullptr;
      credit = true;
      break;
    default:
      return false;
  }
  if (log) {
    std::string text = ColouredText(stringID, color);
    text = ReplaceAll(std::move(text), namePlaceholder,
                      CombatLog::FormatStringWithColorTag(monster.LocalisedNameForCombatLog(),
                                                          monster.GetEntityType()));
    text = ReplaceAll(std::move(text), "%NUMBER%", std::to_string(blast.damage));
    log->AddEntryWithTextures(text, *icon, *icon, *icon);
  }
  return credit;
}

void HitMonster(const Blast& blast, Monster& monster, const engine::Collider2D& collider,
                float push) {
  // A bloat's acid stuns its neighbours instead of hurting them.
  const bool stunsInstead =
      blast.kind == ExplosionKind::Bloat && monster.gameObject() != blast.producer;
  bool credit = false;
  // A monster that takes nothing from the blast shows no damage number.
  if (monster.health > 0 && !stunsInstead) {
    const int size = blast.isCrit
                         ? static_cast<int>(static_cast<float>(FloatingText::DamageDealtFontSize) *
                                            kCritFontFactor)
                         : FloatingText::DamageDealtFontSize;
    FloatingText::CreateFloatingText(TextSpot(monster, collider),
                                     FloatingText::FormatDamageForText(blast.damage),
                                     engine::Color::white(), size, blast.hero);
    credit = LogMonsterHit(blast, monster);
  }

  if (stunsInstead) {
    MonsterIsStunned* stun = monster.monsterIsStunned ? monster.monsterIsStunned.get()
                                                      : monster.GetComponent<MonsterIsStunned>();
    if (stun) {
      stun->Stun();
    } else {
      engine::LogError(monster.gameObject()->name() +
                       " does not have a MonsterIsStunned component!");
    }
    if (monster.monsterType == MonsterType::Bloat) {
      if (Bloat* bloat = monster.GetComponent<Bloat>()) bloat->Invoke("Slay", kChainBloatDelay);
    }
  }

  if (credit && blast.hero) {
    blast.hero->passives.GiveHealthOnHit();
    if (blast.hero->stats) blast.hero->stats->damageDealt += blast.damage;
  }

  if (!stunsInstead) {
    monster.DealDamage(blast.damage, DamageImpactType::Explosion, blast.producer, blast.isCrit,
                       blast.hero);
    if (blast.isCold) monster.ActivateIcicles();
    if (blast.causesFire) monster.ApplyFireDot(blast.damage, blast.hero);
  }

  const float side = monster.transform()->position().x > blast.origin.x ? 1.0f : -1.0f;
  const float r1 = engine::Random::Range(kMonsterMinPushX, kMonsterMaxPushX);
  const float r2 = engine::Random::Range(kMonsterMinLift, kMonsterMaxLift);
  if (auto* body = monster.GetComponent<engine::Rigidbody2D>()) {
    body->AddForce(engine::Vector2(side * r1, r2) * push);
  }
}

void LogHeroBlock(const Blast& blast, Hero& hero) {
  CombatLog* log = LogOf(&hero);
  if (!log) return;
  const char* stringID = nullptr;
  const char* placeholder = nullptr;
  const char* color = nullptr;
  switch (blast.kind) {
    case ExplosionKind::Grenade:
      stringID = "Combat_YourShieldBlockedYourGrenadeExplosion";
      placeholder = "%GRENADE_COLOR%";
      color = BaseballGrenade::fontColor;
      break;
    case ExplosionKind::FlameBall:
      stringID = "Combat_YourShieldBlockedFireMageFlameball";
      placeholder = "%FIREMAGE_COLOR%";
      color = FireMage::fontColor;
      break;
    case ExplosionKind::Lightning:
      stringID = "Combat_YourShieldBlockedConductorLightning";
      placeholder = "%CONDUCTOR_COLOR%";
      color = Conductor::fontColor;
      break;
    default:
      return;
  }
  std::string text = LanguageManager::GetString(stringID);
  text = ReplaceAll(std::move(text), "%SHIELD_COLOR%", ColorOn(Shield::fontColor));
  text = ReplaceAll(std::move(text), placeholder, ColorOn(color));
  text = ReplaceAll(std::move(text), "%COLOR_OFF%", "</color>");
  log->AddEntryWithTextures(text, log->shieldTexture, log->shieldTexture, log->shieldTexture);
}

void LogHeroHurt(const Blast& blast, Hero& hero, int taken) {
  CombatLog* log = LogOf(&hero);
  if (!log) return;
  const char* stringID = nullptr;
  const char* color = nullptr;
  const engine::Sprite* icon = nullptr;
  switch (blast.kind) {
    case ExplosionKind::Grenade:
      stringID = "Combat_YourGrenadeExplosionHitYouForXDamage";
      color = BaseballGrenade::fontColor;
      icon = &log->grenadeTexture;
      break;
    case ExplosionKind::FlameBall:
      stringID = "Combat_FireMageFlameballBlazedYouForXDamage";
      color = FireMage::fontColor;
      icon = &log->fireMageTexture;
      break;
    case ExplosionKind::Lightning:
      stringID = "Combat_ConductorLightningZappedYouForXDamage";
      color = Conductor::fontColor;
      icon = &log->conductorTexture;
      break;
    case ExplosionKind::Rocket:
      stringID = "Combat_YourRocketLauncherHitYouForXDamage";
      color = RocketLauncher::fontColor;
      icon = &log->rocketLauncherTexture;
      break;
    default:
      return;
  }
  const std::string text =
      ReplaceAll(ColouredText(stringID, color), "%NUMBER%", std::to_string(taken));
  log->AddEntryWithTextures(CombatLog::WrapTextWithDamageReceivedColor(text), *icon, *icon, *icon);
}

void HitHero(const Blast& blast, Hero& hero, const engine::Collider2D& collider, float push) {
  if (hero.CanBlockExplosion(blast.origin)) {
    hero.ShakeScreen();
    if (blast.kind == ExplosionKind::Lightning) {
      if (VolumeManager* vm = VolumeOf(&hero)) {
        if (hero.shieldBlockAudioSource) vm->PlaySoundEffect(hero.shieldBlockAudioSource.get());
        if (hero.lightningBlockSound) {
          hero.lightningBlockSound->SetPitch(
              engine::Random::Range(kLightningBlockMinPitch, kLightningBlockMaxPitch));
          vm->PlaySoundEffect(hero.lightningBlockSound.get());
        }
      }
    }
    if (hero.stats) hero.stats->shieldBlocks += 1;
    FloatingText::CreateFloatingText(collider.transform()->position(),
                                     LanguageManager::GetString("Combat_Blocked"),
                                     engine::Color::white(), FloatingText::BlockedFontSize, &hero);
    LogHeroBlock(blast, hero);
  } else if (hero.CanTakeDamage()) {
    const engine::Vector3 at = hero.transform()->position();
    if (hero.ui) {
      if (hero.ui->prefabMaster) hero.ui->prefabMaster->CreateBloodSplat(at);
      hero.ui->EmitBloodSplashAtPosition(at);
    }
    int amount = blast.damage;
    if (blast.kind == ExplosionKind::Rocket) {
      amount = std::min(
          amount, engine::Mathf::RoundToInt(static_cast<float>(hero.maxHealth) * kRocketHealthCap));
    }
    if (blast.kind == ExplosionKind::Grenade) hero.hitByGrenade = true;
    if (blast.kind == ExplosionKind::Rocket) hero.hitByRocketLauncher = true;
    const ElementType element =
        blast.kind == ExplosionKind::Bloat ? ElementType::Acid : ElementType::Fire;
    const int taken = hero.DealDamage(amount, element);
    if (blast.kind == ExplosionKind::Bloat) {
      if (CombatLog* log = LogOf(&hero)) {
        const std::string text =
            ReplaceAll(ColouredText("Combat_BloatExplosionNippedYouForXDamage", Bloat::fontColor),
                       "%NUMBER%", std::to_string(taken));
        log->AddEntryWithTextures(CombatLog::WrapTextWithDamageReceivedColor(text),
                                  log->bloatTexture, log->bloatTexture, log->bloatTexture);
      }
      Bloat::StunHero(&hero);
    }
    LogHeroHurt(blast, hero, taken);
    FloatingText::CreateFloatingText(
        TextSpot(hero, collider), FloatingText::FormatDamageForText(taken), engine::Color::white(),
        FloatingText::HeroTookDamageFontSize, &hero);
  }
  if (!hero.isWaypointing) {
    if (auto* body = hero.GetComponent<engine::Rigidbody2D>()) {
      body->AddForce(engine::Vector2(0.0f, kHeroLift * push));
    }
  }
}

}  // namespace

void PrefabMaster::PushRigidbodiesFromExplosion(std::vector<engine::Collider2D*> colliders,
                                                engine::GameObject* explosionProducer, int damage,
                                                Hero* hero, bool damageIsCrit, bool explosionIsCold,
                                                bool explosionCausesFireDots,
                                                int totalNonAllocCollidersHit) {
  const int listed = static_cast<int>(colliders.size());
  const int n =
      totalNonAllocCollidersHit < 0 ? listed : std::min(totalNonAllocCollidersHit, listed);
  if (n < 1) return;

  Blast blast;
  blast.producer = explosionProducer;
  blast.origin =
      explosionProducer ? explosionProducer->transform()->position() : engine::Vector3::zero();
  blast.kind = KindOfProducer(explosionProducer);
  blast.damage = damage;
  blast.hero = hero;
  blast.isCrit = damageIsCrit;
  blast.isCold = explosionIsCold;
  blast.causesFire = explosionCausesFireDots;

  std::vector<engine::GameObject*> handled;
  for (int i = 0; i < n; ++i) {
    engine::Collider2D* collider = colliders[static_cast<size_t>(i)];
    if (!collider) continue;
    const float push = PushFactor(blast, *collider);
    engine::GameObject* go = collider->gameObject();
    if (std::find(handled.begin(), handled.end(), go) != handled.end()) continue;
    handled.push_back(go);
    // An object already on its way out of the world (slain earlier this frame) is left alone.
    if (go->IsDestroying()) continue;

    switch (go->layer()) {
      case kMonsterLayer:
        if (auto* monster = go->GetComponent<Monster>())
          HitMonster(blast, *monster, *collider, push);
        break;
      case kLootLayer:
      case kDebrisLayer:
        Monster::MakeLootFly(go, explosionProducer);
        break;
      case kHeroLayer:
        if (auto* h = go->GetComponent<Hero>()) HitHero(blast, *h, *collider, push);
        break;
      case kBombLayer:
        if (auto* bomb = go->GetComponent<Bomb>()) bomb->Explode();
        break;
      case kScreenShakeLayer:
        if (Hero* shaken = hero ? hero : Hero::GetHero()) shaken->ShakeScreen();
        break;
      default:
        // Layer 10 holds thrown grenades and rockets: only lightning would set them off, and
        // neither kind carries an explosion of its own. Every other layer is out of reach.
        break;
    }
  }
}

}  // namespace game
