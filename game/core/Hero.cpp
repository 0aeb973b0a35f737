/*
 * Runs a player's hero from spawn to death. Awake sets the starting values, joins the hero list in
 * GameInfo and hands out the starting kit; Start fills in what needs another hero to be awake
 * already. Update handles movement and jumps unless CanDoStuff forbids it, DealDamage lowers the
 * health, and LateUpdate turns zero health into death. The hero list ties players together: it
 * gives a hero the index for its HUD and name, lets one conversation halt the others, and tells
 * whether somebody is still standing when a hero falls.
 */
#include "game/core/Hero.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenText.h"
#include "engine/render/UIText.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/GameInfo.h"
#include "game/core/HeroHealthWarning.h"
#include "game/core/HeroIsSpinning.h"
#include "game/core/HeroIsWalking.h"
#include "game/core/HeroStats.h"
#include "game/core/LanguageManager.h"
#include "game/core/ObjectIsFlipping.h"
#include "game/core/PrefabMaster.h"
#include "game/core/StringReplace.h"
#include "game/core/VolumeManager.h"
#include "game/devtools/VersionChecker.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/BigBlackScreenOverlay.h"
#include "game/hud/BloodOverlay.h"
#include "game/hud/CombatLog.h"
#include "game/hud/HeroCollectablesText.h"
#include "game/hud/InteractionText.h"
#include "game/hud/MyUI.h"
#include "game/hud/PlayerHud.h"
#include "game/hud/PlayerHudManager.h"
#include "game/input/CursorManager.h"
#include "game/input/MobileButtonArea.h"
#include "game/input/MobileMovementArea.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/Hair.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/items/Outfit.h"
#include "game/items/Shield.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/menu/MassiveGuiPanelLeft.h"
#include "game/monsters/Feeler.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/LevelUpVial.h"
#include "game/progression/Punisher.h"
#include "game/progression/YouHaveDied.h"
#include "game/story/Conversation.h"
#include "game/story/CutsceneController.h"

namespace game {
namespace {

constexpr const char* kKeyboardCoopRowColor = "#ffffff";

// Without a ChallengeManager the run counts as no challenge, which leads to the default weapon and
// the normal health and potion.
ChallengeType CurrentChallengeType() {
  const ChallengeManager* challenges = ChallengeManager::Get();
  return challenges ? challenges->currentChallenge.type : ChallengeType::None;
}

// The starting weapon of each weapon challenge; the axe for every other run.
engine::GameObject* StartingWeaponTemplate(const PrefabMaster& prefabs, ChallengeType challenge) {
  switch (challenge) {
    case ChallengeType::ShieldChallenge:
      return prefabs.mrBiggunsWeapon();
    case ChallengeType::IceWandChallenge:
      return prefabs.iceWand();
    case ChallengeType::SpikedClubChallenge:
      return prefabs.spikedClub();
    case ChallengeType::FlamethrowerChallenge:
      return prefabs.flamethrower();
    case ChallengeType::RocketLauncherChallenge:
      return prefabs.rocketLauncher();
    case ChallengeType::EmeraldDaggerChallenge:
      return prefabs.emeraldDagger();
    case ChallengeType::KatanaChallenge:
      return prefabs.katana();
    case ChallengeType::GrenadeChallenge:
      return prefabs.baseballGrenade();
    default:
      return prefabs.axe();
  }
}

// Reuses attributes the item already carries, so that an item from a template with its own
// component does not end up with two.
EquipmentAttributes& AttributesOf(engine::GameObject& item) {
  if (auto* existing = item.GetComponent<EquipmentAttributes>()) return *existing;
  return *item.AddComponent<EquipmentAttributes>();
}

}  // namespace

Hero::Hero()
    : interactiveColliders(kInteractiveColliderSlots, nullptr),
      viewFromPositionHits(kViewFromPositionHitSlots) {}

const engine::MethodTable& Hero::Methods() const {
  // These are the methods that can be called by name, so a renamed method needs its string here
  // and at the callers changed together. Creature's table is passed in to keep the inherited names
  // reachable.
  static const engine::MethodTable table(
      Creature::Methods(),
      {
          engine::Method("PlaySoulsAreMaxedOutAudio", &Hero::PlaySoulsAreMaxedOutAudio),
          engine::Method("RestoreAudioListenerVolume", &Hero::RestoreAudioListenerVolume),
          engine::Method("ShowBigBlackOverlay", &Hero::ShowBigBlackOverlay),
          engine::Method("SwitchLevel", &Hero::SwitchLevel),
      });
  return table;
}

Hero* Hero::GetHero() {
  // The path goes first because co-op names the further heroes "Hero2", "Hero3" and so on, so
  // "/Hero" means hero 1. The tag is the fallback for a scene without an object at that path.
  if (engine::GameObject* go = engine::GameObject::Find("/Hero")) {
    if (auto* hero = go->GetComponent<Hero>()) return hero;
  }
  engine::GameObject* tagged = engine::GameObject::FindWithTag("Hero");
  return tagged ? tagged->GetComponent<Hero>() : nullptr;
}

bool Hero::AutoEquipBetterLoot() {
  return engine::PlayerPrefs::GetInt("AutoEquipBetterLoot") == 1;
}

// Finds the hero by identity in the list, so the result is its place in joining order, counted
// from 0. Callers must handle -1, which means there is no GameInfo or the hero has not joined it
// yet.
int Hero::PlayerIndex() const {
  const GameInfo* record = ui && ui->gameInfo ? ui->gameInfo.get() : GameInfo::global.get();
  if (!record) return -1;
  for (size_t i = 0; i < record->heroes.size(); ++i) {
    if (record->heroes[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

// Gives null when the hero is not listed, the UI is missing or there are fewer HUDs than heroes,
// so callers must test the result.
game::PlayerHud* Hero::PlayerHud() const {
  const int index = PlayerIndex();
  if (index < 0 || !ui || !ui->playerHudManager) return nullptr;
  const auto& huds = ui->playerHudManager->huds;
  return static_cast<size_t>(index) < huds.size() ? huds[static_cast<size_t>(index)].get()
                                                  : nullptr;
}

std::string Hero::PlayerName() const {
  const int index = PlayerIndex();
  if (index < 0 || !ui || !ui->gameInfo) return {};
  const auto& names = ui->gameInfo->playerNames;
  return static_cast<size_t>(index) < names.size() ? names[static_cast<size_t>(index)]
                                                   : std::string();
}

LocalCoopSetupInputType Hero::GetPlayerInputType() const {
  const GameInfo* record = ui && ui->gameInfo ? ui->gameInfo.get() : GameInfo::global.get();
  // For a player number of 0 the subtraction wraps round to a huge index. That does no harm,
  // because the number is tested below before the index is used.
  const size_t index = static_cast<size_t>(player.number - 1);
  // A player the record does not list plays on the keyboard.
  if (!record || player.number < 1 || index >= record->playerInputTypes.size()) {
    return LocalCoopSetupInputType::Keyboard;
  }
  return record->playerInputTypes[index];
}

bool Hero::CanUseKeyboard() const {
  const GameInfo* record = ui && ui->gameInfo ? ui->gameInfo.get() : GameInfo::global.get();
  const size_t heroCount = record ? record->heroes.size() : 0;
  // A lone hero may use the keyboard whatever its input type says; from two heroes on, the type
  // decides.
  return heroCount < 2 || GetPlayerInputType() == LocalCoopSetupInputType::Keyboard;
}

// The balance and the statistics are kept apart: giving 50 and then spending 20 leaves 30 coins,
// with 50 counted as earned and 20 as spent.
void Hero::GiveCoins(int amount) {
  coins += amount;
  if (stats) stats->coinsEarned += amount;
}

// Takes the amount without looking at the balance, so the caller has to make sure the coins are
// there.
void Hero::SpendCoins(int amount) {
  coins -= amount;
  if (stats) stats->coinsSpent += amount;
}

void Hero::UpdateCollectablesText() {
  if (!ui || !ui->collectablesText) return;
  HeroCollectablesText& row = *ui->collectablesText;
  if (row.smallKeyText) row.smallKeyText->SetText(std::to_string(smallKeys));
  row.UpdateSizes();
}

void Hero::PlaySoulsAreMaxedOutAudio() {
  if (!soulsAreMaxedOutAudio) return;
  if (ui && ui->gameInfo) {
    // Stays quiet if one hero's source, this hero's own included, is already playing, so that
    // several full heroes do not talk over each other.
    for (const engine::Ref<Hero>& other : ui->gameInfo->heroes) {
      if (other && other->soulsAreMaxedOutAudio && other->soulsAreMaxedOutAudio->isPlaying()) {
        return;
      }
    }
  }
  if (ui && ui->vm) ui->vm->AddVoiceClipToQueue(soulsAreMaxedOutAudio->clip());
}

void Hero::RestoreAudioListenerVolume() {
  engine::AudioListener::SetVolume(1.0f);
}

void Hero::ShowBigBlackOverlay() {
  if (ui && ui->bigBlackScreenOverlay) ui->bigBlackScreenOverlay->ShowOverlay();
}

void Hero::SwitchLevel() {
  if (levelCreator) levelCreator->SwitchLevel();
}

void Hero::LoadNewLevel() {
  if (levelCreator) levelCreator->CreateNewLevel();
}

void Hero::Spin() {
  if (auto* spin = GetComponent<HeroIsSpinning>()) {
    // Switched off and on again so that a hero who is already spinning gets a fresh enable;
    // enabling an enabled component would change nothing.
    spin->SetEnabled(false);
    spin->SetEnabled(true);
  }
}

void Hero::ResetLastHitByDamageSources() {
  hitByGrenade = false;
  hitByRocketLauncher = false;
}

// The order of the steps matters. The UI must be found before the hero can join the list, joining
// must come before the keyboard row, which needs the hero's index, and the health is filled after
// a challenge has had its say on the maximum.
void Hero::Awake() {
  heroHealthWarning = GetComponent<HeroHealthWarning>();
  objectIsFlipping = GetComponent<ObjectIsFlipping>();
  heroIsWalking = GetComponent<HeroIsWalking>();
  thisRigidbody2D = GetComponent<engine::Rigidbody2D>();

  // Touch controls whose panel is switched off are not in use.
  if (mobileButtonArea && !mobileButtonArea->gameObject()->activeInHierarchy()) {
    if (mobileMovementArea) mobileMovementArea->gameObject()->SetActive(false);
    mobileButtonArea->gameObject()->SetActive(false);
    // Cleared as well as switched off, so that later null tests on these fields see a hero without
    // touch controls.
    mobileMovementArea = nullptr;
    mobileButtonArea = nullptr;
  }

  thisHero = this;
  CursorManager::LockCursorToWindow(true);
  timeSpawned = engine::Time::time();

  level = 1;
  baseDamage = 0;
  maxSouls = maxSoulsIncrement;
  passives.critChance = engine::Random::Range(kCritChanceMin, kCritChanceMaxExclusive);
  passives.rarityChance = kStartingRarityChance;

  ui = MyUI::GetUI();
  levelCreator = LevelCreator::GetLevelCreator();
  input.Init(this, false);
  if (ui && ui->massiveGui) ui->massiveGui->Init(this);
  if (ui && ui->gameInfo) {
    // The place taken here is what PlayerIndex returns later, so the order in which heroes wake
    // decides which HUD and name they get.
    ui->gameInfo->heroes.emplace_back(this);
  } else {
    engine::LogWarning("WARNING: " + name() + " found no UI root with a GameInfo to join");
  }

  AddKeyboardCoopControlsItem();
  WriteWelcomeLine();

  // With a level creator or a quick restart in the scene, the black overlay is left as it is here.
  if (!levelCreator && !engine::GameObject::FindWithTag("QUICK_RESTART") && ui &&
      ui->bigBlackScreenOverlay) {
    ui->bigBlackScreenOverlay->HideOverlay(this);
  }

  isAlive = true;
  smallKeys = 0;
  souls = 0;
  coins = 0;
  if (jumpSparks) jumpSparksOrigForward = jumpSparks->transform()->forward();

  // Comes after the coins, souls and keys are zeroed, so nothing the kit might add is wiped again.
  GiveStartingKit();

  isFlinching = false;
  baseMoveSpeed = kBaseMoveSpeed;
  if (CurrentChallengeType() == ChallengeType::OneHundredHealthChallenge) {
    maxHealth = kOneHundredHealthChallengeMaxHealth;
  }
  // Must follow the challenge test, or a hero in that challenge would start with the health of the
  // normal maximum.
  health = maxHealth;

  // A prompt assigned to this hero beforehand is kept; the UI's shared one just fills the gap.
  if (!interactionText && ui) interactionText = ui->interactionText;
  UpdateCollectablesText();
  isStunned = false;
  if (ui) bloodOverlay = ui->bloodOverlay;
}

// Needs the hero to be in the list already. The first hero to join finds a list of one and leaves
// without a row; the second has index 1 and gets a row for player 2.
void Hero::AddKeyboardCoopControlsItem() {
  if (!engine::GameObject::FindWithTag("KEYBOARD_COOP") || !ui || !ui->gameInfo) return;
  if (ui->gameInfo->heroes.size() < 2) return;
  MassiveGui* menu = ui->massiveGui.get();
  if (!menu || !menu->leftPanel) return;
  const std::string n = std::to_string(PlayerIndex() + 1);
  MassiveGuiPanelItem* item = menu->leftPanel->CreateItem(
      ReplaceAll(LanguageManager::GetString("Hero_EditControlsForPlayerX"), "%NUMBER%", n),
      kKeyboardCoopRowColor,
      ReplaceAll(LanguageManager::GetString("Hero_EditTheKeyboardMappingsForPlayerX"), "%NUMBER%",
                 n),
      nullptr, menu->keyboardCoopControls_ChoosePlayerCat.get(), this);
  if (!item) return;
  item->actionText =
      ReplaceAll(LanguageManager::GetString("Hero_EditControlsForPlayerX_Action"), "%NUMBER%", n);
  item->mobileActionText = LanguageManager::GetString("Hero_EditControls");
  item->action = MassiveGuiPanelItemAction::EditControlsForKeyboardCoopPlayer;
  item->keyboardCoopHero = this;
}

void Hero::WriteWelcomeLine() {
  if (!ui || !ui->combatLog) return;
  // Stays empty without a version checker, and the placeholder then vanishes from the line. With
  // thisVersion 12 and a subPoint of b it reads 12b.
  std::string version;
  if (levelCreator && levelCreator->versionChecker) {
    version = std::to_string(levelCreator->versionChecker->thisVersion) +
              levelCreator->versionChecker->subPoint;
  }
  const std::string line =
      ReplaceAll(LanguageManager::GetString("Hero_WelcomeToAshcrondelVersionX"), "%NUMBER%",
                 version) +
      " " + LanguageManager::GetString("Hero_PleaseEnjoyYourStay");
  CombatLog& log = *ui->combatLog;
  log.AddEntryWithTextures(line, log.wallTexture, log.wallTexture, log.wallTexture);
}

void Hero::GiveStartingKit() {
  PrefabMaster* prefabs =
      ui && ui->prefabMaster ? ui->prefabMaster.get() : PrefabMaster::GetPrefabMaster();
  // Both are needed: one supplies the templates, the other holds the weapon and potion. Without
  // them the hero starts with nothing, not with half a kit.
  if (!prefabs || !inventory) {
    engine::LogWarning("WARNING: " + name() +
                       " gets no starting kit: no PrefabMaster or Inventory");
    return;
  }
  MassiveGui* menu = ui ? ui->massiveGui.get() : nullptr;

  // A template that yields no object, or one without the expected component, costs the hero that
  // piece alone; the rest of the kit is still handed out.
  if (engine::GameObject* made = engine::Instantiate(prefabs->defaultHair())) {
    if (auto* newHair = made->GetComponent<Hair>()) newHair->Equip(this);
  }
  if (engine::GameObject* made = engine::Instantiate(prefabs->treasureHunterOutfit())) {
    made->AddComponent<EquipmentAttributes>()->AssignRandomAttributes(kStartingKitRarity, this);
    if (auto* newOutfit = made->GetComponent<Outfit>()) newOutfit->Equip(this);
  }
  if (engine::GameObject* made = engine::Instantiate(prefabs->defaultShield())) {
    auto* attributes = made->AddComponent<EquipmentAttributes>();
    if (menu) attributes->panelIconTexture = menu->defaultShieldTexture;
    attributes->AssignRandomAttributes(kStartingKitRarity, this);
    if (auto* newShield = made->GetComponent<Shield>()) newShield->Equip(this);
  }
  if (menu) {
    menu->UpdateWeaponItems();
    menu->UpdateOutfitItems();
    menu->UpdateShieldItems();
    menu->UpdatePotionItems();
    menu->UpdateHeadgearItems();
  }

  // Held off while the kit goes in, so the hero does not comment on its own starting items, and
  // switched back on below. An early return added in between would leave it off for the rest of
  // the game.
  inventory->playAcquiredSpeech = false;
  engine::GameObject* weapon =
      engine::Instantiate(StartingWeaponTemplate(*prefabs, CurrentChallengeType()));
  if (weapon) {
    AttributesOf(*weapon).AssignRandomAttributes(kStartingKitRarity, this);
    inventory->AddItemToInventory(weapon->GetComponent<InventoryItem>());
  }
  // The hundred-health challenge starts without a healing potion.
  if (CurrentChallengeType() != ChallengeType::OneHundredHealthChallenge) {
    if (engine::GameObject* potion = engine::Instantiate(prefabs->healthPotion())) {
      inventory->AddItemToInventory(potion->GetComponent<InventoryItem>());
    }
  }
  if (weapon) inventory->Equip(weapon, false);
  inventory->playAcquiredSpeech = true;
  inventory->UpdateEquipmentText(false);
}

void Hero::Start() {
  HeroCollectablesText::UpdateSoulText(this);
  // Co-op prompts have no touch caption of their own.
  if (interactionText && !interactionText->canvasText && ui && ui->gameInfo &&
      !ui->gameInfo->heroes.empty()) {
    const Hero* first = ui->gameInfo->heroes[0].get();
    if (first && first->interactionText) {
      interactionText->canvasText = first->interactionText->canvasText;
    }
  }
}

void Hero::DumpFields(engine::Fields& fields) const {
  fields.Add("level", level);
  fields.Add("health", health);
  fields.Add("maxHealth", maxHealth);
  fields.Add("souls", souls);
  fields.Add("maxSouls", maxSouls);
  fields.Add("coins", coins);
  fields.Add("smallKeys", smallKeys);
  fields.Add("passives.critChance", passives.critChance);
  fields.Add("player.number", player.number);
}

namespace {

// One hit never takes more than this share of the maximum health.
constexpr float kDamageCapFraction = 0.25f;
// A point of resistance takes off half a point of damage.
constexpr float kResistanceFactor = 0.5f;
constexpr float kJumpImpulse = 775.0f;
// Half the normal value, used while the flamethrower is in use.
constexpr float kJumpImpulseSlowed = 387.5f;
// The default physics layer, where walls and floors are.
constexpr int kDefaultLayerMask = 1;
// 270 degrees about z equals a quarter turn clockwise, which lays the hero on its side.
constexpr float kLyingRotation = 270.0f;
constexpr int kCritRollMin = 1;
// The upper bound is excluded, so rolls run from 1 to 100 and a critical chance reads as a
// percentage.
constexpr int kCritRollMaxExclusive = 101;

// Adds the hero's own resistance to that of its gear. An element without a case gives 0 here, yet
// DealDamage still adds the general resistances to it.
int ResistanceOf(const Passives& p, ElementType element) {
  switch (element) {
    case ElementType::Physical:
      return p.physicalResistance + p.gear_physicalResistance;
    case ElementType::Fire:
      return p.fireResistance + p.gear_fireResistance;
    case ElementType::Lightning:
      return p.lightningResistance + p.gear_lightningResistance;
    case ElementType::Acid:
      return p.acidResistance + p.gear_acidResistance;
    default:
      return 0;
  }
}

// Null means no punishments apply. The fallback to the global UI covers a hero whose own reference
// is not set.
const Punishments* RunPunishments(const Hero& hero) {
  const MyUI* ui = hero.ui ? hero.ui.get() : MyUI::GetUI();
  return ui && ui->punisher ? &ui->punisher->finalPunishments : nullptr;
}

bool ShieldRaised(const Hero&) {
  return false;
}

}  // namespace

bool Hero::FacesRight() const {
  return gameObject()->transform()->localScale().x >= 0.0f;
}

// Works in a fixed order: double, resist, raise to at least 1, cap, subtract. With a maximum of
// 100, a fire hit of 30 against fire resistance 5 + 4 and general resistance 2 loses ceil(11 *
// 0.5) = 6 and takes 24. Under the double damage punishment it is 60 - 6 = 54, and the cap makes
// it 25.
int Hero::DealDamage(int amount, ElementType element) {
  int result = 0;
  if (!isWaypointing) {
    const Punishments* punishments = RunPunishments(*this);
    if (punishments && punishments->EnemiesDealDoubleDamage()) amount *= 2;
    // Sacrifice damage skips both the resistances and the minimum of 1, but the cap below still
    // holds for it.
    if (element != ElementType::SacrificialKittens) {
      if (!punishments || !punishments->ResistancesAreNulled()) {
        const int r =
            ResistanceOf(passives, element) + passives.resistAll + passives.gear_resistAll;
        amount -= static_cast<int>(std::ceil(static_cast<float>(r) * kResistanceFactor));
      }
      amount = std::max(amount, 1);
    }
    const int cap = engine::Mathf::RoundToInt(static_cast<float>(maxHealth) * kDamageCapFraction);
    // This capped amount is what gets counted and returned, even if less health was left: a hit of
    // 24 at 10 health returns 24 and leaves 0.
    result = std::min(amount, cap);
    health -= result;
    if (stats) stats->damageTaken += result;
    timeLastHit = engine::Time::time();
    // Death is not handled here; LateUpdate sees the zero and does it.
    if (health < 0) health = 0;
    if (isAlive) ShakeScreen();
    if (result > 0 && hitAudioSource && VolumeManager::Global) {
      hitAudioSource->SetEnabled(true);
      VolumeManager::Global->PlaySoundEffect(hitAudioSource.get());
    }
  }
  // These flags describe a single hit, so they are cleared even when travel by waypoint made the
  // hero ignore it. Otherwise the next hit would inherit them.
  hitByGrenade = false;
  hitByRocketLauncher = false;
  return result;
}

// DealDamage tests for waypoint travel but not for the rest of this, so a caller that wants a dead
// hero or a covered screen respected has to ask here first.
bool Hero::CanTakeDamage() const {
  if (isWaypointing || !isAlive || health <= 0) return false;
  const MyUI* theUi = ui ? ui.get() : MyUI::GetUI();
  if (theUi && theUi->bigBlackScreenOverlay &&
      theUi->bigBlackScreenOverlay->state == BigBlackScreenOverlayState::ShowingOverlay &&
      theUi->bigBlackScreenOverlay->gameObject()->activeInHierarchy()) {
    return false;
  }
  return true;
}

bool Hero::CanDoStuff() const {
  if (GameInfo::global) {
    // One hero in a conversation holds up the whole party, not just the one who is talking.
    for (const engine::Ref<Hero>& other : GameInfo::global->heroes) {
      if (other && other->currentConversation) return false;
    }
  }
  if (!isAlive || engine::Time::timeScale() <= 0.0f) return false;
  if (isFlinching || isStunned || isWaypointing || drinkingVial || cutsceneController) {
    return false;
  }
  return !feelerPullingHero;
}

bool Hero::HealthIsLow() const {
  // The threshold is a share of the maximum, and the limit itself counts as low: at 0.25 and a
  // maximum of 100, 25 is low and 26 is not.
  return static_cast<float>(health) <= healthWarningThreshold * static_cast<float>(maxHealth);
}

int Hero::GetAdjustedDamage(int d) const {
  const int roll = engine::Random::Range(kCritRollMin, kCritRollMaxExclusive);
  // With a chance of 5 and 3 more from gear, rolls 1 to 8 double the damage, which is 8 in 100. A
  // sum of 0 never doubles and a sum of 100 always does.
  return roll <= passives.critChance + passives.gear_critChance ? 2 * d : d;
}

bool Hero::CanBlockExplosion(engine::Vector3 p) const {
  if (!CanDoStuff() || !ShieldRaised(*this)) return false;
  const float x = gameObject()->transform()->position().x;
  const float scale = gameObject()->transform()->localScale().x;
  return (scale < 0.0f && p.x < x) || (scale > 0.0f && p.x > x);
}

bool Hero::IsInViewFromPosition(engine::Vector3 p) {
  if (isStealthed) return false;
  const engine::Vector3 at = gameObject()->transform()->position();
  const engine::Vector2 from{p.x, p.y};
  const engine::Vector2 to{at.x, at.y};
  viewFromPositionHits.resize(kViewFromPositionHitSlots);
  // Looks at no more hits than the buffer has slots. Sharing one buffer between calls avoids an
  // allocation for each sight test.
  const int count =
      engine::Physics2D::LinecastNonAlloc(from, to, viewFromPositionHits, kDefaultLayerMask);
  for (int i = 0; i < count; ++i) {
    const engine::Collider2D* hit = viewFromPositionHits[static_cast<size_t>(i)].collider;
    // Colliders on this layer without the tag do not hide the hero.
    if (hit && hit->gameObject()->CompareTag("Block")) return false;
  }
  return true;
}

void Hero::ShakeScreen() {}

void Hero::DoJumpEffects(bool playSound) {
  if (playSound && VolumeManager::Global) {
    if (auto* source = GetComponent<engine::AudioSource>()) {
      source->SetPitch(1.0f);
      VolumeManager::Global->PlaySoundEffect(source);
    }
  }
}

void Hero::Update() {
  if (engine::Time::timeScale() <= 0.0f || !isAlive) return;
  engine::Transform* t = gameObject()->transform();
  const engine::Vector3 position = t->position();
  const float dt = engine::Time::deltaTime();
  // A frame of no time leaves the last known velocity.
  if (dt > 0.0f) fakeVelocity = (position - previousPosition) * (1.0f / dt);
  // Must be stored before the move: the wall check below puts the hero back here, and the next
  // frame measures its velocity from here.
  previousPosition = position;
  // Done ahead of the early return, so a maximum that has dropped also limits a hero who cannot
  // act.
  if (health > maxHealth) health = maxHealth;
  if (!CanDoStuff()) {
    if (heroIsWalking) heroIsWalking->SetEnabled(false);
    return;
  }
  // Gear speed is a percentage on top of the base: 20 gives 1.2 times the base speed.
  const float speed =
      baseMoveSpeed * (1.0f + static_cast<float>(passives.gear_movementSpeed) / 100.0f);
  const bool left = HeroInput::GetAction(MimAction::MoveLeft, this);
  const bool right = HeroInput::GetAction(MimAction::MoveRight, this);
  bool blocked = false;
  // Holding both directions cancels out, so the hero neither moves nor turns.
  if (left != right) {
    if (thisRigidbody2D) {
      // Stops physics from adding its own sideways drift to the step below, while the vertical
      // speed is kept so that jumps and falls go on.
      thisRigidbody2D->SetVelocity({0.0f, thisRigidbody2D->velocity().y});
    }
    engine::Vector3 moved = position;
    moved.x += (right ? speed : -speed) * dt;
    t->SetPosition(moved);
    engine::Vector3 scale = t->localScale();
    if ((right && scale.x < 0.0f) || (left && scale.x > 0.0f)) {
      // Turning mirrors the x scale and keeps its size; FacesRight reads the direction back from
      // the sign.
      scale.x = -scale.x;
      t->SetLocalScale(scale);
    }
  }
  if (left || right) {
    const engine::Ref<engine::GameObject>& probe = futureWallCheck;
    if (probe) {
      const engine::Vector3 at = probe->transform()->position();
      engine::Collider2D* wall = engine::Physics2D::OverlapPoint({at.x, at.y}, kDefaultLayerMask);
      if (wall && wall->gameObject()->CompareTag("Block") &&
          wall->gameObject()->name() != "TheCage") {
        // Takes back the step but not the turn, so a hero at a wall can still face it and walk
        // away from it.
        t->SetPosition(previousPosition);
        blocked = true;
      }
    }
  }
  if (heroIsWalking) heroIsWalking->SetEnabled(left != right && !blocked);
  if (HeroInput::GetActionDown(MimAction::Jump, this) && thisRigidbody2D) {
    const float impulse = isUsingFlamethrower ? kJumpImpulseSlowed : kJumpImpulse;
    // Cancels the vertical speed first, so the jump gets the same lift whether the hero was rising
    // or falling.
    thisRigidbody2D->SetVelocity({thisRigidbody2D->velocity().x, 0.0f});
    // The jump values are tuned for Force mode; passed as an impulse, the same numbers would throw
    // the hero far higher.
    thisRigidbody2D->AddForce({0.0f, impulse}, engine::ForceMode2D::Force);
    if (stats) stats->jumps += 1;
    DoJumpEffects(true);
  }
}

void Hero::LateUpdate() {
  // Runs after Update, so health lost earlier in the frame counts at once. The first pass at zero
  // health does the work of dying; later passes find isAlive false and just hold the lying pose.
  if (health > 0) return;
  engine::Transform* t = gameObject()->transform();
  if (!isAlive) {
    t->SetLocalEulerAngles({0.0f, 0.0f, kLyingRotation});
    return;
  }
  isAlive = false;
  if (reviveTrigger) reviveTrigger->SetActive(true);
  bool anotherAlive = false;
  if (GameInfo::global) {
    for (const engine::Ref<Hero>& other : GameInfo::global->heroes) {
      if (other && other.get() != this && other->isAlive) anotherAlive = true;
    }
  }
  t->SetLocalEulerAngles({0.0f, 0.0f, kLyingRotation});
  health = 0;
  if (heroIsWalking) heroIsWalking->SetEnabled(false);
  if (heroHealthWarning) heroHealthWarning->SetEnabled(false);
  // While another hero is alive the game goes on and this one waits with its revive trigger
  // switched on.
  if (anotherAlive) return;
  Hero* first = GetHero();
  // The time goes to the hero GetHero finds, whichever hero was the last to fall.
  if (first) first->timeDied = engine::Time::time();
  YouHaveDied::Show();
  if (engine::GameObject* bubble = engine::GameObject::FindWithTag("SpeechBubble")) {
    bubble->SetActive(false);
  }
}

// A running challenge, a kitten sacrificed by this hero or a missing achievement manager is each
// enough to rule it out.
bool Hero::CanSubmitAchievements() const {
  if (engine::GameObject::FindWithTag("CHALLENGE_MODE_IS_ACTIVE")) return false;
  if (kittensSacrificed > 0) return false;
  return engine::GameObject::FindWithTag("LOCAL_ACHIEVEMENT_MANAGER") != nullptr;
}

}  // namespace game
