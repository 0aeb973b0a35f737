#include "game/core/PrefabMaster.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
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
#include "game/core/ApplicationPauseHandler.h"
#include "game/core/Decal.h"
#include "game/core/ElementType.h"
#include "game/core/GameInfo.h"
#include "game/core/Hero.h"
#include "game/core/HeroStats.h"
#include "game/core/LanguageManager.h"
#include "game/core/Layers.h"
#include "game/core/SettingsManager.h"
#include "game/core/StringReplace.h"
#include "game/core/TemplatePaths.h"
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
#include "game/input/MobileButtonArea.h"
#include "game/items/BaseballGrenade.h"
#include "game/items/RocketLauncher.h"
#include "game/items/RocketLauncherRocket.h"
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
  if (engine::GameObject* prefab = engine::Resources::TryLoad(path)) return prefab;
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
  if (IS_ANDROID && pauseHandler && pauseHandler->needToPause) {
    pauseHandler->needToPause = false;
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
  MobileButtonArea* touch = opener.mobileButtonArea.get();
  if (touch && touch->youAcquiredAGarment && touch->youAcquiredAGarment->activeSelf()) {
    touch->youAcquiredAGarment->SetActive(false);
    touch->needToShowHowToOpenInventory = false;
  }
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

// ---- Explosions ---------------------------------------------------------------------------

namespace {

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
      case layers::kMonsters:
        if (auto* monster = go->GetComponent<Monster>())
          HitMonster(blast, *monster, *collider, push);
        break;
      case layers::kLoot:
      case layers::kDebris:
        Monster::MakeLootFly(go, explosionProducer);
        break;
      case layers::kHeroes:
        if (auto* h = go->GetComponent<Hero>()) HitHero(blast, *h, *collider, push);
        break;
      case layers::kBombs:
        if (auto* bomb = go->GetComponent<Bomb>()) bomb->Explode();
        break;
      case layers::kShields:
        if (Hero* shaken = hero ? hero : Hero::GetHero()) shaken->ShakeScreen();
        break;
      case layers::kHeroMissiles:
        // Thrown grenades and flying rockets go off in lightning only.
        if (blast.kind != ExplosionKind::Lightning) break;
        if (auto* grenade = go->GetComponent<BaseballGrenade>()) {
          grenade->Explode();
        } else if (auto* rocket = go->GetComponent<RocketLauncherRocket>()) {
          rocket->Explode(nullptr);
        }
        break;
      default:
        break;
    }
  }
}

}  // namespace game
