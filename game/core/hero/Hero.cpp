/*
 * Runs a player hero: joins it to the game, arms it, moves it, and takes it through hits to death
 * and revival. Awake builds the state the rest relies on, and Start fills in what needs other
 * heroes to exist. Each frame Update reads input, gated by CanDoStuff, and moves or jumps the
 * hero; DealDamage lowers health but leaves isAlive set, and LateUpdate turns zero health into
 * death. The heroes list in GameInfo is shared state: a hero's position in it picks its HUD and
 * name, and its size decides between single-player and co-op effects.
 */
#include "game/core/hero/Hero.h"

#include <algorithm>
#include <cmath>

#include <span>
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenText.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UIText.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/GameInfo.h"
#include "game/core/Layers.h"
#include "game/core/ObjectIsFlipping.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/audio/Audiophile.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/camera/CameraContainer.h"
#include "game/core/gore/SpriteHitFlasher.h"
#include "game/core/hero/HeroHealthWarning.h"
#include "game/core/hero/HeroIsFlinching.h"
#include "game/core/hero/HeroIsSpinning.h"
#include "game/core/hero/HeroIsWalking.h"
#include "game/core/hero/HeroIsWaypointing.h"
#include "game/core/hero/HeroLookups.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/hero/ReviveBar.h"
#include "game/core/hero/RevivingAHero.h"
#include "game/core/saves/PrefKeys.h"
#include "game/core/text/Language.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/core/title/LoadingBar.h"
#include "game/devtools/DevConsole.h"
#include "game/devtools/ThisPlatform.h"
#include "game/devtools/VersionChecker.h"
#include "game/devtools/VsyncTerminal.h"
#include "game/dungeon/ElevatorButtonPanel.h"
#include "game/dungeon/HomeTownManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/dungeon/LockedBlockTrigger.h"
#include "game/dungeon/RoomCreator.h"
#include "game/dungeon/Waypoint.h"
#include "game/dungeon/WaypointManager.h"
#include "game/hud/BigBlackScreenOverlay.h"
#include "game/hud/BloodOverlay.h"
#include "game/hud/CombatLog.h"
#include "game/hud/DamageIndicator.h"
#include "game/hud/FloatingText.h"
#include "game/hud/HeroCollectablesText.h"
#include "game/hud/HeroUI.h"
#include "game/hud/InteractionText.h"
#include "game/hud/MyUI.h"
#include "game/hud/PlayerHud.h"
#include "game/hud/PlayerHudIsShaking.h"
#include "game/hud/PlayerHudManager.h"
#include "game/input/ControllerSetup.h"
#include "game/input/CursorManager.h"
#include "game/input/MobileButtonArea.h"
#include "game/input/MobileMovementArea.h"
#include "game/input/Vibrator.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/Hair.h"
#include "game/items/Hat.h"
#include "game/items/HeroIsStealthed.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/items/Outfit.h"
#include "game/items/Shield.h"
#include "game/items/SpikedClub.h"
#include "game/items/StealthKillZoom.h"
#include "game/items/Weapon2.h"
#include "game/items/WeaponWheel.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/menu/MassiveGuiPanelLeft.h"
#include "game/monsters/CreatureShoulders.h"
#include "game/monsters/Feeler.h"
#include "game/monsters/Monster.h"
#include "game/progression/ChallengeKeeper.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/LevelUpStatue.h"
#include "game/progression/LevelUpVial.h"
#include "game/progression/Merchant.h"
#include "game/progression/PixelKittenBasket.h"
#include "game/progression/Punisher.h"
#include "game/progression/TreasureChest.h"
#include "game/progression/YouHaveDied.h"
#include "game/story/CatLady.h"
#include "game/story/Conversation.h"
#include "game/story/CutsceneController.h"
#include "game/story/GoGetLaxativeFromTownCCTrigger.h"
#include "game/story/LilWizard.h"
#include "game/story/NPC.h"
#include "game/story/OldMan1.h"

namespace game {

namespace hero_detail {

// Without a ChallengeManager this yields None, so callers need no null check and get the rules of
// an ordinary run.
ChallengeType CurrentChallengeType() {
  const ChallengeManager* challenges = ChallengeManager::Get();
  return challenges ? challenges->currentChallenge.type : ChallengeType::None;
}

// The result points into the punisher and is not owned by the caller. It is null when there is no
// UI or no punisher, so test it before asking for a punishment.
const Punishments* RunPunishments(const Hero& hero) {
  const MyUI* ui = UIOf(hero);
  return ui && ui->punisher ? &ui->punisher->finalPunishments : nullptr;
}

// Counts as one hero when no GameInfo exists, which selects the single-player effects. It reads
// only the global record, while PlayerIndex prefers the one held by the UI.
size_t HeroCount() {
  return GameInfo::global ? GameInfo::global->heroes.size() : 1;
}

engine::GameObject* EquippedObject(const Hero& hero) {
  if (!hero.inventory || !hero.inventory->equippedItem) return nullptr;
  return hero.inventory->equippedItem->gameObject();
}

// False for empty hands as well as for a different item, so a negated test also passes when
// nothing is equipped.
bool EquippedIsTagged(const Hero& hero, const char* tag) {
  const engine::GameObject* item = EquippedObject(hero);
  return item && item->CompareTag(tag);
}

// Accepts null, so call sites pass optional sounds straight from their references. Without a
// VolumeManager nothing plays.
void PlayEffect(engine::AudioSource* source) {
  if (source && VolumeManager::Global) VolumeManager::Global->PlaySoundEffect(source);
}

}  // namespace hero_detail

using namespace hero_detail;

namespace {

constexpr const char* kKeyboardCoopRowColor = "#ffffff";

// The starting weapon of each weapon challenge; the axe for every other run.
engine::GameObject* StartingWeaponTemplate(const PrefabMaster& prefabs, ChallengeType challenge) {
  // What comes back is a template owned by PrefabMaster. It has to be instantiated before it is
  // changed or handed to a hero.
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
    // OneHundredHealthChallenge lands here too: it changes health and the potion, not the weapon.
    default:
      return prefabs.axe();
  }
}

// Reuses a component that the template already carries, so the item does not end up with two sets
// of attributes.
EquipmentAttributes& AttributesOf(engine::GameObject& item) {
  if (auto* existing = item.GetComponent<EquipmentAttributes>()) return *existing;
  return *item.AddComponent<EquipmentAttributes>();
}

// The filter IsInViewFromPosition hands to its linecast, deciding which colliders block sight.
bool IsBlock(const engine::Collider2D& c) {
  return c.gameObject()->CompareTag(tags::kBlock);
}

}  // namespace

// The collider buffer gets its full size here, with every slot null.
Hero::Hero() : interactiveColliders(kInteractiveColliderSlots, nullptr) {}

const engine::MethodTable& Hero::Methods() const {
  // Built on the first call and then shared by all heroes, on top of Creature's table. The names
  // are plain strings, so renaming a method means changing its string and whatever looks it up by
  // that string.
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

// Tries the root object by path first, then falls back to the hero tag. With several heroes this
// returns one of them, not the one a caller may have in mind.
Hero* Hero::GetHero() {
  if (engine::GameObject* go = engine::GameObject::Find("/Hero")) {
    if (auto* hero = go->GetComponent<Hero>()) return hero;
  }
  engine::GameObject* tagged = engine::GameObject::FindWithTag(tags::kHero);
  return tagged ? tagged->GetComponent<Hero>() : nullptr;
}

bool Hero::AutoEquipBetterLoot() {
  return engine::PlayerPrefs::GetInt(PrefKeys::AutoEquipBetterLoot.key) == PrefKeys::On;
}

// Zero-based position in the heroes list, found by scanning for this pointer; -1 when there is no
// record or the hero has not joined it. Awake must have added the hero before the result means
// anything.
int Hero::PlayerIndex() const {
  const GameInfo* record = ui && ui->gameInfo ? ui->gameInfo.get() : GameInfo::global.get();
  if (!record) return -1;
  for (size_t i = 0; i < record->heroes.size(); ++i) {
    if (record->heroes[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

// HUDs are matched to heroes by list position, so both lists have to keep the same order. Null
// when the hero has no index or no HUD exists for it.
game::PlayerHud* Hero::PlayerHud() const {
  const int index = PlayerIndex();
  if (index < 0 || !ui || !ui->playerHudManager) return nullptr;
  const auto& huds = ui->playerHudManager->huds;
  return static_cast<size_t>(index) < huds.size() ? huds[static_cast<size_t>(index)].get()
                                                  : nullptr;
}

// Empty when the hero is not in the list or the list of names is shorter than the list of heroes.
std::string Hero::PlayerName() const {
  const int index = PlayerIndex();
  if (index < 0 || !ui || !ui->gameInfo) return {};
  const auto& names = ui->gameInfo->playerNames;
  return static_cast<size_t>(index) < names.size() ? names[static_cast<size_t>(index)]
                                                   : std::string();
}

LocalCoopSetupInputType Hero::GetPlayerInputType() const {
  const GameInfo* record = ui && ui->gameInfo ? ui->gameInfo.get() : GameInfo::global.get();
  // A player number of 0 wraps to a huge index here. The test below rejects it before the index is
  // used.
  const size_t index = static_cast<size_t>(player.number - 1);
  // A player the record does not list plays on the keyboard.
  if (!record || player.number < 1 || index >= record->playerInputTypes.size()) {
    return LocalCoopSetupInputType::Keyboard;
  }
  return record->playerInputTypes[index];
}

// A lone hero may use the keyboard whatever its input type says. From two heroes on, only those
// set to Keyboard may.
bool Hero::CanUseKeyboard() const {
  const GameInfo* record = ui && ui->gameInfo ? ui->gameInfo.get() : GameInfo::global.get();
  const size_t heroCount = record ? record->heroes.size() : 0;
  return heroCount < 2 || GetPlayerInputType() == LocalCoopSetupInputType::Keyboard;
}

// The stats keep a lifetime total apart from the balance, so earning 10 and spending 4 leaves 6
// coins with 10 earned and 4 spent.
void Hero::GiveCoins(int amount) {
  coins += amount;
  if (stats) stats->coinsEarned += amount;
}

// The balance is not checked here, so callers make sure the hero can afford the amount first.
void Hero::SpendCoins(int amount) {
  coins -= amount;
  if (stats) stats->coinsSpent += amount;
}

void Hero::UpdateCollectablesText() {
  if (!ui || !ui->collectablesText) return;
  HeroCollectablesText& row = *ui->collectablesText;
  if (row.smallKeyText) row.smallKeyText->SetText(std::to_string(smallKeys));
  // Sizes are recomputed after the text is set, since they depend on how long the new number is.
  row.UpdateSizes();
}

void Hero::PlaySoulsAreMaxedOutAudio() {
  if (!soulsAreMaxedOutAudio) return;
  if (ui && ui->gameInfo) {
    // The loop includes this hero, so the line is dropped while any hero's own source for it is
    // sounding.
    for (const engine::Ref<Hero>& other : ui->gameInfo->heroes) {
      if (other && other->soulsAreMaxedOutAudio && other->soulsAreMaxedOutAudio->isPlaying()) {
        return;
      }
    }
  }
  // The clip goes through the voice queue and is not played from the source directly.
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
  // Switching off first makes the switch on a real change even when a spin is already running, so
  // the spin starts over.
  if (auto* spin = GetComponent<HeroIsSpinning>()) {
    spin->SetEnabled(false);
    spin->SetEnabled(true);
  }
}

// The flags tell DealDamage what caused the hit in progress, so they are set just before it is
// called. DealDamage clears them itself at its end.
void Hero::ResetLastHitByDamageSources() {
  hitByGrenade = false;
  hitByRocketLauncher = false;
}

// The order matters. The UI and level creator are looked up first, the hero then joins the heroes
// list, and only after that can the steps that need its index or equip it run.
void Hero::Awake() {
  heroHealthWarning = GetComponent<HeroHealthWarning>();
  objectIsFlipping = GetComponent<ObjectIsFlipping>();
  heroIsWalking = GetComponent<HeroIsWalking>();
  thisRigidbody2D = GetComponent<engine::Rigidbody2D>();

  // Touch controls whose panel is switched off are not in use.
  if (mobileButtonArea && !mobileButtonArea->gameObject()->activeInHierarchy()) {
    if (mobileMovementArea) mobileMovementArea->gameObject()->SetActive(false);
    mobileButtonArea->gameObject()->SetActive(false);
    // Nulling the references lets later code treat the touch controls as absent instead of
    // checking their panels again.
    mobileMovementArea = nullptr;
    mobileButtonArea = nullptr;
  }

  thisHero = this;
  CursorManager::LockCursorToWindow(true);
  timeSpawned = engine::Time::time();

  level = 1;
  baseDamage = 0;
  maxSouls = maxSoulsIncrement;
  // The upper bound is exclusive, so the highest starting chance is one below that constant.
  passives.critChance = engine::Random::Range(kCritChanceMin, kCritChanceMaxExclusive);
  passives.rarityChance = kStartingRarityChance;

  ui = MyUI::GetUI();
  levelCreator = LevelCreator::GetLevelCreator();
  input.Init(this, false);
  if (ui && ui->massiveGui) ui->massiveGui->Init(this);
  if (ui && ui->gameInfo) {
    // From here on PlayerIndex, PlayerHud and PlayerName work for this hero, and its number in the
    // list is fixed by the order in which heroes wake.
    ui->gameInfo->heroes.emplace_back(this);
  } else {
    engine::LogWarning("WARNING: " + name() + " found no UI root with a GameInfo to join");
  }

  AddKeyboardCoopControlsItem();
  WriteWelcomeLine();

  // The overlay is lifted here only in scenes with neither a level creator nor a quick restart
  // object. In the others it is left as it is.
  if (!levelCreator && !engine::GameObject::FindWithTag(tags::kQuickRestart) && ui &&
      ui->bigBlackScreenOverlay) {
    ui->bigBlackScreenOverlay->HideOverlay(this);
  }

  isAlive = true;
  smallKeys = 0;
  souls = 0;
  coins = 0;
  // The emitter's direction is stored before the hero ever flips, because DoJumpEffects restores
  // it on each jump.
  if (jumpSparks) jumpSparksOrigForward = jumpSparks->transform()->forward();

  GiveStartingKit();

  isFlinching = false;
  baseMoveSpeed = kBaseMoveSpeed;
  // Set after the kit and before health is filled, so the hero starts this challenge at exactly
  // the challenge's maximum, whatever the kit did to maxHealth.
  if (CurrentChallengeType() == ChallengeType::OneHundredHealthChallenge) {
    maxHealth = kOneHundredHealthChallengeMaxHealth;
  }
  health = maxHealth;

  // A prompt that is already assigned is kept; the UI's shared one is only the fallback.
  if (!interactionText && ui) interactionText = ui->interactionText;
  UpdateCollectablesText();
  isStunned = false;
  if (ui) bloodOverlay = ui->bloodOverlay;
}

// Adds a menu row for remapping this player's keys in keyboard co-op. The hero must already be in
// the heroes list, because the number shown is PlayerIndex() + 1: the second hero to join gets a
// row for player 2.
void Hero::AddKeyboardCoopControlsItem() {
  if (!engine::GameObject::FindWithTag(tags::kKeyboardCoop) || !ui || !ui->gameInfo) return;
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
  // Ties the row to this hero, so the action knows whose mapping to edit.
  item->keyboardCoopHero = this;
}

void Hero::WriteWelcomeLine() {
  if (!ui || !ui->combatLog) return;
  // Stays empty without a version checker, and the placeholder in the greeting is then simply
  // removed.
  std::string version;
  if (levelCreator && levelCreator->versionChecker) {
    version = levelCreator->versionChecker->FullVersionString();
  }
  const std::string line =
      ReplaceAll(LanguageManager::GetString("Hero_WelcomeToAshcrondelVersionX"), "%NUMBER%",
                 version) +
      " " + LanguageManager::GetString("Hero_PleaseEnjoyYourStay");
  CombatLog& log = *ui->combatLog;
  log.AddEntryWithTextures(line, log.wallTexture, log.wallTexture, log.wallTexture);
}

// Creates and equips hair, outfit and shield, then adds the weapon and potion to the inventory.
// Each piece is optional: a template that yields no object is skipped and the rest still follows.
void Hero::GiveStartingKit() {
  // Falls back to a lookup of its own, so a hero without a UI can still be equipped.
  PrefabMaster* prefabs =
      ui && ui->prefabMaster ? ui->prefabMaster.get() : PrefabMaster::GetPrefabMaster();
  if (!prefabs || !inventory) {
    engine::LogWarning("WARNING: " + name() +
                       " gets no starting kit: no PrefabMaster or Inventory");
    return;
  }
  MassiveGui* menu = ui ? ui->massiveGui.get() : nullptr;

  if (engine::GameObject* made = engine::Instantiate(prefabs->defaultHair())) {
    if (auto* newHair = made->GetComponent<Hair>()) newHair->Equip(this);
  }
  if (engine::GameObject* made = engine::Instantiate(prefabs->treasureHunterOutfit())) {
    // Attributes are assigned before Equip, so the outfit already has its bonuses when the hero
    // puts it on.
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

  // Mutes the pickup lines while the kit is handed out. There must be no early return before the
  // flag is set back below, or the hero would stay silent for later pickups.
  inventory->playAcquiredSpeech = false;
  engine::GameObject* weapon =
      engine::Instantiate(StartingWeaponTemplate(*prefabs, CurrentChallengeType()));
  if (weapon) {
    AttributesOf(*weapon).AssignRandomAttributes(kStartingKitRarity, this);
    inventory->AddItemToInventory(weapon->GetComponent<InventoryItem>());
  }
  // The hundred-health challenge starts without a potion.
  if (CurrentChallengeType() != ChallengeType::OneHundredHealthChallenge) {
    if (engine::GameObject* potion = engine::Instantiate(prefabs->healthPotion())) {
      inventory->AddItemToInventory(potion->GetComponent<InventoryItem>());
    }
  }
  // Equipping comes after both items are added, so the weapon ends up in hand whatever adding the
  // potion did.
  if (weapon) inventory->Equip(weapon, false);
  inventory->playAcquiredSpeech = true;
  inventory->UpdateEquipmentText(false);
}

// Kept apart from Awake because it reads the first hero's prompt, which that hero's own Awake may
// have to assign.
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

// Lists state by name for inspection. Soul groups appear as a count and the conversation as its
// object's name, or as empty text when there is none. Of the gear bonuses only gear_maxHealth is
// listed.
void Hero::DumpFields(engine::Fields& fields) const {
  fields.Add("level", level);
  fields.Add("health", health);
  fields.Add("maxHealth", maxHealth);
  fields.Add("souls", souls);
  fields.Add("maxSouls", maxSouls);
  fields.Add("coins", coins);
  fields.Add("smallKeys", smallKeys);
  fields.Add("baseDamage", baseDamage);
  fields.Add("kittensSacrificed", kittensSacrificed);
  fields.Add("eventsCompleted", eventsCompleted);
  fields.Add("soulGroupsTurnedIn", soulGroupsTurnedIn);
  fields.Add("soulGroups", static_cast<int>(soulGroups.size()));
  fields.Add("wasLoadedFromSave", wasLoadedFromSave);
  fields.Add("passives.critChance", passives.critChance);
  fields.Add("passives.extraCoins", passives.extraCoins);
  fields.Add("passives.extraHealthDropChance", passives.extraHealthDropChance);
  fields.Add("passives.extraSouls", passives.extraSouls);
  fields.Add("passives.reducedStunDuration", passives.reducedStunDuration);
  fields.Add("passives.acidResistance", passives.acidResistance);
  fields.Add("passives.fireResistance", passives.fireResistance);
  fields.Add("passives.lightningResistance", passives.lightningResistance);
  fields.Add("passives.physicalResistance", passives.physicalResistance);
  fields.Add("passives.resistAll", passives.resistAll);
  fields.Add("passives.healthRegen", passives.healthRegen);
  fields.Add("passives.healthOnKill", passives.healthOnKill);
  fields.Add("passives.gear_maxHealth", passives.gear_maxHealth);
  fields.Add("player.number", player.number);
  fields.Add("currentConversation",
             currentConversation ? currentConversation->gameObject()->name() : std::string());
}

namespace {

// One hit never takes more than this share of the maximum health.
constexpr float kDamageCapFraction = 0.25f;
// Damage removed per point of resistance. DealDamage rounds the total up, so 5 points remove 3
// damage.
constexpr float kResistanceFactor = 0.5f;
constexpr float kJumpImpulse = 775.0f;
// Half of the normal jump, used with a raised shield or a firing flamethrower.
constexpr float kJumpImpulseSlowed = 387.5f;
// Three quarters of the normal jump.
constexpr float kJumpImpulseStealthZoom = 581.25f;
// The default physics layer, where walls and floors are.
constexpr int kDefaultLayerMask = layers::Mask(layers::kDefault);
constexpr float kLyingRotation = 270.0f;
constexpr int kCritRollMin = 1;
// The integer range excludes its upper bound, so 101 gives rolls from 1 to 100 and one point of
// crit chance is worth one percent.
constexpr int kCritRollMaxExclusive = 101;

// The speed factors multiply one another in Update. This one and the stealth zoom factor exclude
// each other, while the shield, feeler and haste factors can stack on top.
constexpr float kFlamethrowerSpeedFactor = 0.5f;
constexpr float kStealthZoomSpeedFactor = 0.75f;
constexpr float kShieldSpeedFactor = 0.5f;
// Applied together with the shield factor: 0.5 times 0.675 leaves about 34 percent of walking
// speed.
constexpr float kShieldFeelerDragFactor = 0.675f;
constexpr float kHasteSpeedFactor = 1.25f;
constexpr float kCornerFixRaise = 0.075f;
constexpr float kFeelerStruggleDamageFactor = 0.25f;
constexpr float kSpinChance = 0.333f;
constexpr float kSpinChanceWithCat = 0.45f;
constexpr float kJumpPitchSpinning = 1.02f;
constexpr float kJumpPitchShield = 0.95f;
constexpr int kJumpSparksWithShield = 15;
constexpr int kJumpSparks = 30;

// Rumble grows as health falls, with this as the floor: at 90 percent health it is 0.35 instead of
// 0.1, at 20 percent it is 0.8.
constexpr float kHitRumbleMinIntensity = 0.35f;
constexpr float kHitRumbleSeconds = 0.15f;
// A stealthed hero that is hit keeps its stealth unless this roll comes up.
constexpr float kStealthBreakChance = 0.15f;

// Adds the hero's own resistance to that from gear for one element. Elements without a case give
// 0, though DealDamage still adds the resist-all points on top.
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

bool ShieldRaised(const Hero& hero) {
  return hero.shield && hero.shield->IsRaised();
}

bool StealthZoomIsZoomingIn(const Hero& hero) {
  const MyUI* ui = UIOf(hero);
  return ui && ui->cameraContainer && ui->cameraContainer->stealthKillZoom &&
         ui->cameraContainer->stealthKillZoom->zoomingIn;
}

// Asks whether the object is active including its parents, so a child of a hidden panel counts as
// not shown.
bool ObjectShown(const engine::Ref<engine::GameObject>& go) {
  return go && go->activeInHierarchy();
}

bool ConsoleCheatLinesShown(const MyUI* ui) {
  return DevConsole::CheatsUsed(ui);
}

bool ConsoleIsOpen(const MyUI* ui) {
  return ui && ui->devConsole && ui->devConsole->IsOpen();
}

// True only when the UI and its menu both exist, which is why callers may use theUi->massiveGui
// right after this test.
bool MenuIsVisible(const MyUI* ui) {
  return ui && ui->massiveGui && ui->massiveGui->IsVisible();
}

// Game-centre sign-in and the console platforms' services do not exist in this build.
bool AnyAchievementServicePresent(const MyUI* ui) {
  return (ui && ui->steamManager) ||
         engine::GameObject::FindWithTag(tags::kLocalAchievementManager) ||
         ThisPlatform::IsXboxOne();
}

}  // namespace

bool Hero::FacesRight() const {
  // The facing is stored in the sign of the x scale; a scale of exactly zero counts as right.
  return gameObject()->transform()->localScale().x >= 0.0f;
}

// Returns the damage after punishments, resistances and the cap, and 0 while waypointing. It can
// exceed the health that was left: a 10-point hit at 3 health returns 10 and adds 10 to the stats.
// Apart from waypointing it does not check whether the hero may be hurt; that is what
// CanTakeDamage is for.
int Hero::DealDamage(int amount, ElementType element) {
  int result = 0;
  if (!isWaypointing) {
    MyUI* theUi = UIOf(*this);
    const Punishments* punishments = RunPunishments(*this);
    // Doubling comes before resistances and the cap, so resistance is subtracted once from the
    // doubled amount and the cap still holds.
    if (punishments && punishments->EnemiesDealDoubleDamage()) amount *= 2;
    // Kitten sacrifices skip resistances and the minimum of 1, but not the doubling or the cap.
    if (element != ElementType::SacrificialKittens) {
      if (!punishments || !punishments->ResistancesAreNulled()) {
        const int r =
            ResistanceOf(passives, element) + passives.resistAll + passives.gear_resistAll;
        // Example: 20 fire damage against 5 points of resistance in total loses ceil(2.5) = 3,
        // leaving 17.
        amount -= static_cast<int>(std::ceil(static_cast<float>(r) * kResistanceFactor));
      }
      // Resistance can never cancel a hit or turn it into healing; at least 1 point is left before
      // the cap.
      amount = std::max(amount, 1);
    }
    // With a maximum health of 40 the cap is 10, so the 17 points left after resistance in the
    // example above would become 10.
    const int cap = engine::Mathf::RoundToInt(static_cast<float>(maxHealth) * kDamageCapFraction);
    result = std::min(amount, cap);
    health -= result;
    if (stats) stats->damageTaken += result;
    timeLastHit = engine::Time::time();
    if (health < 0) health = 0;
    // Only what must happen at the moment of the fatal hit is done here. isAlive stays true until
    // LateUpdate runs the death steps.
    if (health == 0) {
      if (MenuIsVisible(theUi)) theUi->massiveGui->gameObject()->SetActive(false);
      // Must run before the source flags are cleared at the end. Runs in which console cheats were
      // used earn nothing.
      if (AnyAchievementServicePresent(theUi) && !ConsoleCheatLinesShown(theUi) && theUi &&
          theUi->achievementHelper) {
        if (hitByGrenade) {
          theUi->achievementHelper->SendMessage("KilledByGrenade");
        } else if (hitByRocketLauncher) {
          theUi->achievementHelper->SendMessage("KilledByRocketLauncher");
        }
      }
    }
    // Still true on the fatal hit, so that one shakes the screen as well. Later hits on a fallen
    // hero do not.
    if (isAlive) ShakeScreen();
    if (result > 0) {
      if (isAlive) {
        // Alone, the hero gets full-screen effects. In co-op only the HUD of the hero that was hit
        // glows.
        if (HeroCount() <= 1) {
          if (bloodOverlay) bloodOverlay->Enable();
          if (theUi && theUi->damageIndicator) theUi->damageIndicator->Indicate();
        } else if (game::PlayerHud* hud = PlayerHud()) {
          hud->ShowDamageGlow();
        }
      }
      if (hitAudioSource) {
        hitAudioSource->SetEnabled(true);
        PlayEffect(hitAudioSource.get());
      }
    }
    if (vibrator) {
      vibrator->AddVibration(std::max(kHitRumbleMinIntensity, 1.0f - HealthFraction()),
                             kHitRumbleSeconds);
    }
    // When stealth survives, the flinch and the sprite flashes are skipped too, so nothing on the
    // hero's body shows the hit.
    if (!isStealthed || engine::Random::value() <= kStealthBreakChance) {
      if (stealthComponent) stealthComponent->Unstealth();
      if (auto* flinch = GetComponent<HeroIsFlinching>()) flinch->Flinch();
      if (result > 0) {
        if (outfit && outfit->spriteHitFlasher) outfit->spriteHitFlasher->FlashSprites();
        if (hair && hair->spriteHitFlasher) hair->spriteHitFlasher->FlashSprites();
        if (hat && hat->spriteHitFlasher) hat->spriteHitFlasher->FlashSprites();
        if (skinSpriteFlasher) skinSpriteFlasher->FlashSprites();
      }
    }
    // LateUpdate switches the warning on later, so the text appears on the hit that brings health
    // down to the threshold and not again while the warning runs.
    if (health > 0 && HealthIsLow() && heroHealthWarning && !heroHealthWarning->enabled()) {
      const engine::Vector3 at = floatingTextSpawnPoint
                                     ? floatingTextSpawnPoint->transform()->position()
                                     : gameObject()->transform()->position();
      FloatingText::CreateFloatingText(at, LanguageManager::GetString("Hero_LowHealth"),
                                       engine::Color::white(), FloatingText::WarningFontSize, this);
    }
  }
  // Cleared even when the hit was ignored, so a grenade flag cannot be credited to a later hit.
  hitByGrenade = false;
  hitByRocketLauncher = false;
  return result;
}

bool Hero::CanTakeDamage() const {
  // The health test covers the time between a fatal DealDamage and LateUpdate, when isAlive is
  // still true.
  if (isWaypointing || !isAlive || health <= 0) return false;
  const MyUI* theUi = UIOf(*this);
  // No damage is allowed behind the black overlay or, below, during a cutscene with black bars,
  // when the player cannot react.
  if (theUi && theUi->bigBlackScreenOverlay &&
      theUi->bigBlackScreenOverlay->state == BigBlackScreenOverlayState::ShowingOverlay &&
      theUi->bigBlackScreenOverlay->gameObject()->activeInHierarchy()) {
    return false;
  }
  return !(theUi && ObjectShown(theUi->cutsceneBlackBars));
}

// The gate for walking, jumping, interacting and blocking. Update still handles some things before
// it, such as struggling against a feeler.
bool Hero::CanDoStuff() const {
  if (GameInfo::global) {
    for (const engine::Ref<Hero>& other : GameInfo::global->heroes) {
      // A conversation of any hero stops all heroes, not just the one talking.
      if (other && other->currentConversation) return false;
    }
  }
  if (!isAlive || engine::Time::timeScale() <= 0.0f) return false;
  if (isFlinching || isStunned || isWaypointing || drinkingVial || cutsceneController) {
    return false;
  }
  const MyUI* theUi = UIOf(*this);
  if (ConsoleIsOpen(theUi)) return false;
  // A menu that is already sliding down no longer counts as open, so control returns before it is
  // fully gone.
  if (MenuIsVisible(theUi) && !theUi->massiveGui->slidingDown) return false;
  if ((revivingAHero && revivingAHero->enabled()) || feelerPullingHero) return false;
  return !(theUi && theUi->loadingBar && theUi->loadingBar->roomCreator);
}

bool Hero::HealthIsLow() const {
  // The threshold is a fraction and inclusive: with 0.25 and a maximum of 40, health is low from
  // 10 downwards. Comparing products avoids dividing by maxHealth.
  return static_cast<float>(health) <= healthWarningThreshold * static_cast<float>(maxHealth);
}

// Rolls again on each call, so call it once per hit. With 7 points of own crit chance and 3 from
// gear, rolls 1 to 10 double the damage.
int Hero::GetAdjustedDamage(int d) const {
  const int roll = engine::Random::Range(kCritRollMin, kCritRollMaxExclusive);
  return roll <= passives.critChance + passives.gear_critChance ? 2 * d : d;
}

// Sums the hero's, the weapon's and the gear's damage without a crit, which is the job of
// GetAdjustedDamage. Example: hero 2, axe 5, gear base 1, gear axe 3 and gear melee 2 give 13.
int Hero::GetCurrentBaseDamageWithWeapon() const {
  const engine::GameObject* item = EquippedObject(*this);
  const Weapon2* weapon = item ? item->GetComponent<Weapon2>() : nullptr;
  // Without a weapon the gear bonuses are left out as well, gear_baseDamage included.
  if (!weapon) return baseDamage;
  const Passives& p = passives;
  int bonus = 0;
  // Melee weapons also gain the melee bonus, and grenades and rockets the explosion bonus. The
  // others use only their own.
  switch (weapon->weaponType) {
    case WeaponType::Axe:
      bonus = p.gear_axeDamage + p.gear_meleeDamage;
      break;
    case WeaponType::BaseballGrenade:
      bonus = p.gear_grenadeDamage + p.gear_explosionDamage;
      break;
    case WeaponType::EmeraldDagger:
      bonus = p.gear_emeraldDaggerDamage + p.gear_meleeDamage;
      break;
    case WeaponType::Flamethrower:
      bonus = p.gear_flamethrowerDamage;
      break;
    case WeaponType::IceWand:
      bonus = p.gear_iceWandDamage;
      break;
    case WeaponType::Katana:
      bonus = p.gear_katanaDamage + p.gear_meleeDamage;
      break;
    case WeaponType::RocketLauncher:
      bonus = p.gear_rocketLauncherDamage + p.gear_explosionDamage;
      break;
    case WeaponType::SpikedClub:
      bonus = p.gear_spikedClubDamage + p.gear_meleeDamage;
      break;
    case WeaponType::Bow:
      bonus = p.gear_bowDamage;
      break;
    default:
      break;
  }
  return baseDamage + weapon->baseDamage + p.gear_baseDamage + bonus;
}

bool Hero::CanBlockExplosion(engine::Vector3 p) const {
  if (!CanDoStuff() || !ShieldRaised(*this)) return false;
  const float x = gameObject()->transform()->position().x;
  const float scale = gameObject()->transform()->localScale().x;
  // The explosion must be strictly on the side the hero faces; one at exactly the same x is not
  // blocked.
  return (scale < 0.0f && p.x < x) || (scale > 0.0f && p.x > x);
}

// Traces from the point to the hero on the default layer, where only colliders tagged as blocks
// hide it. Depth is ignored, and a stealthed hero is never in view.
bool Hero::IsInViewFromPosition(engine::Vector3 p) {
  if (isStealthed) return false;
  const engine::Vector3 at = gameObject()->transform()->position();
  const engine::Vector2 from{p.x, p.y};
  const engine::Vector2 to{at.x, at.y};
  return !engine::Physics2D::LinecastUntil(from, to, IsBlock, kViewFromPositionHitSlots,
                                           kDefaultLayerMask);
}

// Alone, the hero shakes the camera. With two or more heroes the camera is left still and only
// this hero's HUD shakes.
void Hero::ShakeScreen() {
  MyUI* theUi = UIOf(*this);
  if (HeroCount() <= 1) {
    if (theUi && theUi->cameraContainer) theUi->cameraContainer->ShakeScreen();
    return;
  }
  if (game::PlayerHud* hud = PlayerHud()) {
    auto* shaking = hud->GetComponent<PlayerHudIsShaking>();
    // Added the first time it is needed and found again on later shakes, so it does not pile up on
    // the HUD.
    if (!shaking) shaking = hud->gameObject()->AddComponent<PlayerHudIsShaking>();
    shaking->Shake();
  }
}

void Hero::DoJumpEffects(bool playSound) {
  if (playSound) {
    if (auto* source = GetComponent<engine::AudioSource>()) {
      const HeroIsSpinning* spin = GetComponent<HeroIsSpinning>();
      float pitch = 1.0f;
      // Spinning takes precedence over a raised shield. The pitch is set for every jump, so an
      // earlier change does not linger.
      if (spin && spin->enabled()) {
        pitch = kJumpPitchSpinning;
      } else if (ShieldRaised(*this)) {
        pitch = kJumpPitchShield;
      }
      source->SetPitch(pitch);
      PlayEffect(source);
    }
  }
  // Stealthed jumps still make their sound but throw no sparks.
  if (isStealthed || !jumpSparks) return;
  engine::Transform* sparks = jumpSparks->transform();
  engine::Vector3 scale = sparks->localScale();
  scale.x = FacesRight() ? 1.0f : -1.0f;
  sparks->SetLocalScale(scale);
  // Zero means no direction was stored, and a rotation cannot be built from a vector without
  // length.
  if (jumpSparksOrigForward != engine::Vector3{}) {
    sparks->SetRotation(engine::Quaternion::LookRotation(jumpSparksOrigForward));
  }
  const engine::Vector3 at = gameObject()->transform()->position();
  const auto* look = GetComponent<engine::SpriteRenderer>();
  const float feet = look ? look->bounds().min().y : 0.0f;
  sparks->SetPosition({at.x, at.y + feet, 0.0f});
  jumpSparks->Emit(ShieldRaised(*this) ? kJumpSparksWithShield : kJumpSparks);
}

void Hero::HideInteractionPrompt() {
  if (interactionText && interactionText->gameObject()->activeSelf()) {
    interactionText->gameObject()->SetActive(false);
  }
  HideSinglePlayerInteractionBox();
}

// Works on the canvas box that a lone hero uses. With more heroes it is left alone, since one hero
// stepping away must not hide it for the rest.
void Hero::HideSinglePlayerInteractionBox() {
  if (HeroCount() > 1) return;
  const MyUI* theUi = UIOf(*this);
  if (theUi && ObjectShown(theUi->canvasInteractionText)) {
    theUi->canvasInteractionText->SetActive(false);
  }
}

// Any attached feeler holds a hero without a raised shield. With the shield up, facing decides: a
// hero at x 5 facing right is held by a feeler at 3 but not by one at 8. Empty entries are
// skipped.
bool Hero::HeldByFeeler() const {
  const float x = gameObject()->transform()->position().x;
  for (const engine::Ref<Feeler>& feeler : feelers) {
    if (!feeler) continue;
    if (!ShieldRaised(*this)) return true;
    const float fx = feeler->transform()->position().x;
    // Only a feeler behind the shield gets a hold.
    if ((!FacesRight() && fx >= x) || (FacesRight() && fx < x)) return true;
  }
  return false;
}

// Feeler damage caused by the hero's own struggling. feelerPullingHero must be set; Update tests
// it before calling.
void Hero::StruggleAgainstFeeler() {
  Feeler& feeler = *feelerPullingHero;
  const int feelerDamage = feeler.monster ? feeler.monster->baseDamage : 0;
  const int n =
      engine::Mathf::RoundToInt(static_cast<float>(feelerDamage) * kFeelerStruggleDamageFactor);
  // Small feelers still hurt: a base damage of 12 asks for 3, and one of 1 rounds to 0 and is
  // raised to 1. The text and log show what DealDamage returned, not this request.
  const int dealt = DealDamage(std::max(1, n), ElementType::Physical);
  const engine::Vector3 position = gameObject()->transform()->position();
  const engine::Vector3 textAt =
      floatingTextSpawnPoint ? floatingTextSpawnPoint->transform()->position() : position;
  FloatingText::CreateFloatingText(textAt, FloatingText::FormatDamageForText(dealt),
                                   engine::Color::white(), FloatingText::HeroTookDamageFontSize,
                                   this);
  MyUI* theUi = UIOf(*this);
  if (theUi && theUi->prefabMaster) theUi->prefabMaster->CreateBloodSplat(position);
  if (theUi && theUi->combatLog) {
    std::string line = LanguageManager::GetString("Hero_FeelerTongueConstrictedYouForXDamage");
    line = ReplaceAll(line, "%COLOR_START%", std::string("<color=") + Feeler::fontColor + ">");
    line = ReplaceAll(line, "%COLOR_END%", "</color>");
    line = ReplaceAll(line, "%NUMBER%", std::to_string(dealt));
    CombatLog& log = *theUi->combatLog;
    log.AddEntryWithTextures(CombatLog::WrapTextWithDamageReceivedColor(line), log.feelerTexture,
                             {}, {});
  }
  PlayEffect(feeler.constrictSound.get());
}

// Per-frame control. The early part runs even while the hero cannot act; walking, wall checks,
// jumping and interacting come after the CanDoStuff gate, in that order.
void Hero::Update() {
  engine::GameObject* equipped = EquippedObject(*this);
  const SpikedClub* club = equipped && equipped->CompareTag(tags::kSpikedClub)
                               ? equipped->GetComponent<SpikedClub>()
                               : nullptr;
  // A spiked club that is up pins the hero: it can neither walk nor jump.
  const bool clubIsUp = club && club->clubIsUp;

  if (engine::Time::timeScale() <= 0.0f || !isAlive) {
    HideInteractionPrompt();
    return;
  }
  const bool held = HeldByFeeler();
  engine::Transform* t = gameObject()->transform();
  const engine::Vector3 position = t->position();
  const float dt = engine::Time::deltaTime();
  // A frame of no time leaves the last known velocity.
  if (dt > 0.0f) fakeVelocity = (position - previousPosition) * (1.0f / dt);
  // Saved before any movement below, so the wall check can put the hero back where this frame
  // began.
  previousPosition = position;
  // Healing elsewhere may overshoot, and a lower maximum may leave health above it; both are
  // corrected here once per frame.
  if (health > maxHealth) health = maxHealth;

  const bool shieldRaised = ShieldRaised(*this);
  // Worked out before the gate so that it does not keep an old value while the hero cannot act.
  // Jump reads it too.
  isUsingFlamethrower = EquippedIsTagged(*this, tags::kFlamethrower) && !shieldRaised &&
                        HeroInput::GetAction(MimAction::Attack, this);
  // The gear bonus is a percentage: 20 points give 1.2 times the base speed.
  float speed = baseMoveSpeed * (1.0f + static_cast<float>(passives.gear_movementSpeed) / 100.0f);
  if (isUsingFlamethrower) {
    speed *= kFlamethrowerSpeedFactor;
  } else if (StealthZoomIsZoomingIn(*this)) {
    speed *= kStealthZoomSpeedFactor;
  }

  // Has to come before the CanDoStuff gate, which is closed while a feeler pulls the hero. Each
  // press counts once, and a jump press used here does not also jump.
  if (feelerPullingHero && CanTakeDamage() && !isStunned &&
      (HeroInput::GetActionDown(MimAction::Attack, this) ||
       HeroInput::GetActionDown(MimAction::Jump, this))) {
    StruggleAgainstFeeler();
  }

  if (!CanDoStuff()) {
    if (heroIsWalking) heroIsWalking->SetEnabled(false);
    HideInteractionPrompt();
    return;
  }

  const MyUI* theUi = UIOf(*this);
  const bool wheelOpen = theUi && theUi->weaponWheel && theUi->weaponWheel->IsActive();
  const bool left = HeroInput::GetAction(MimAction::MoveLeft, this);
  const bool right = HeroInput::GetAction(MimAction::MoveRight, this);
  // The open weapon wheel stops walking only; jumping stays possible.
  const bool mayWalk = !held && !wheelOpen && !clubIsUp;
  // Left and right together cancel out and the hero stands still.
  const bool moving = mayWalk && left != right;
  bool walking = false;
  bool skipToJump = false;
  if (moving) {
    // Walking moves the position directly, so leftover sideways velocity would add to it. Vertical
    // velocity is kept, so falling goes on as before.
    if (thisRigidbody2D) thisRigidbody2D->SetVelocity({0.0f, thisRigidbody2D->velocity().y});
    if (shieldRaised) {
      speed *= kShieldSpeedFactor;
      // A tongue on the shield drags at the hero even when it cannot hold it.
      if (!feelers.empty()) speed *= kShieldFeelerDragFactor;
    }
    if (ObjectShown(hasteEffect)) speed *= kHasteSpeedFactor;
    engine::Vector3 moved = t->position();
    moved.x += (right ? speed : -speed) * dt;
    t->SetPosition(moved);
    // A raised shield locks the facing so the hero can back away behind it. A flip that is still
    // running is not interrupted.
    if (!shieldRaised && objectIsFlipping && !objectIsFlipping->enabled()) {
      if (left && FacesRight()) objectIsFlipping->FlipToNegative();
      if (right && !FacesRight()) objectIsFlipping->FlipToPositive();
    }
    walking = true;
  }
  // Tests the keys rather than actual movement, so it also runs when both are held or walking is
  // blocked.
  if (left || right) {
    // The probe is chosen by direction of travel relative to the facing, because a hero behind its
    // shield can walk backwards into a wall.
    const bool backwards = (FacesRight() && left) || (!FacesRight() && right);
    const engine::Ref<engine::GameObject>& probe =
        backwards ? futureWallBackCheck : futureWallCheck;
    engine::Collider2D* wall = nullptr;
    if (probe) {
      const engine::Vector3 at = probe->transform()->position();
      wall = engine::Physics2D::OverlapPoint({at.x, at.y}, kDefaultLayerMask);
    }
    if (wall && wall->gameObject()->CompareTag(tags::kBlock) &&
        wall->gameObject()->name() != "TheCage") {
      // Takes back this frame's step, so the hero stops at the wall instead of sinking into it.
      t->SetPosition(previousPosition);
      if (heroIsWalking) heroIsWalking->SetEnabled(false);
      skipToJump = true;
    } else if (cornerBlockStuckFixerAirPoint && cornerBlockStuckFixerBlockPoint) {
      const engine::Vector3 air = cornerBlockStuckFixerAirPoint->position();
      const engine::Vector3 block = cornerBlockStuckFixerBlockPoint->position();
      // Open space at the upper point and something solid at the lower one mean the hero is caught
      // on an edge; a small lift frees it.
      if (!engine::Physics2D::OverlapPoint({air.x, air.y}, kDefaultLayerMask) &&
          engine::Physics2D::OverlapPoint({block.x, block.y}, kDefaultLayerMask)) {
        engine::Vector3 raised = t->position();
        raised.y += kCornerFixRaise;
        t->SetPosition(raised);
      }
    }
  }
  // Skipped after a wall hit, which has already switched the walking state off and would be
  // overruled here.
  if (!skipToJump && heroIsWalking) heroIsWalking->SetEnabled(walking);

  const bool jumpPressed = HeroInput::GetActionDown(MimAction::Jump, this);
  // A held hero that tries to jump gets a sound and a shake instead, so the press is not silently
  // ignored.
  if (held && jumpPressed) {
    PlayEffect(keyRequiredSound.get());
    ShakeScreen();
  } else if (jumpPressed && !clubIsUp) {
    Jump(shieldRaised);
  }

  // When an interaction was handled, its prompt stays up; otherwise the single-player box is
  // hidden.
  if (Interact()) return;
  HideSinglePlayerInteractionBox();
}

void Hero::Jump(bool shieldRaised) {
  if (!isStealthed && stealthComponent) stealthComponent->Unstealth();
  if (feetDust) feetDust->emission().enabled = false;
  float impulse = kJumpImpulse;
  // The shield and the flamethrower win over the stealth zoom, so the slowest jump applies when
  // both are true.
  if (shieldRaised || isUsingFlamethrower) {
    impulse = kJumpImpulseSlowed;
  } else if (StealthZoomIsZoomingIn(*this)) {
    impulse = kJumpImpulseStealthZoom;
  }
  if (thisRigidbody2D) {
    engine::Vector2 v = thisRigidbody2D->velocity();
    // Falling or rising speed is dropped first, so the jump is equally strong whatever the hero
    // was doing.
    v.y = 0.0f;
    if (EquippedIsTagged(*this, tags::kFlamethrower) && !isUsingFlamethrower) v.x = 0.0f;
    thisRigidbody2D->SetVelocity(v);
    thisRigidbody2D->AddForce({0.0f, impulse}, engine::ForceMode2D::Force);
  }
  if (stats) stats->jumps += 1;

  const HeroIsSpinning* spin = GetComponent<HeroIsSpinning>();
  const InventoryItem* item = inventory ? inventory->equippedItem.get() : nullptr;
  const bool catEquipped = item && item->inventoryItemType == InventoryItemType::MrBigguns;
  const float chance = catEquipped ? kSpinChanceWithCat : kSpinChance;
  // A stealthed hero spins on every jump. Otherwise it is a roll, which a raised shield, a running
  // spin, a flamethrower or a flag banner rules out.
  if (isStealthed) {
    Spin();
  } else if (!(spin && spin->enabled()) && !shieldRaised && engine::Random::value() <= chance &&
             !EquippedIsTagged(*this, tags::kFlamethrower) &&
             !EquippedIsTagged(*this, tags::kFlagBanner)) {
    Spin();
  }
  DoJumpEffects(true);
}

// Notices death after the frame's updates, so several hits in one frame cause one death. The death
// steps run once, and later frames only hold the lying pose.
void Hero::LateUpdate() {
  if (health > 0) {
    if (HealthIsLow() && heroHealthWarning && !heroHealthWarning->enabled()) {
      heroHealthWarning->Warn();
    }
    return;
  }
  engine::Transform* t = gameObject()->transform();
  if (!isAlive) {
    t->SetLocalEulerAngles({0.0f, 0.0f, kLyingRotation});
    return;
  }
  // Cleared before the rest, so the next frame takes the short branch above and does not repeat
  // the sounds and the death screen.
  isAlive = false;
  // Switched on for every death, before it is known whether anyone is left to use it.
  if (reviveTrigger) reviveTrigger->SetActive(true);
  bool anotherAlive = false;
  if (GameInfo::global) {
    for (const engine::Ref<Hero>& other : GameInfo::global->heroes) {
      if (other && other.get() != this && other->isAlive) anotherAlive = true;
    }
  }
  t->SetLocalEulerAngles({0.0f, 0.0f, kLyingRotation});
  health = 0;
  MyUI* theUi = UIOf(*this);
  if (theUi) PlayEffect(theUi->youHaveDiedSound.get());
  if (heroIsWalking) heroIsWalking->SetEnabled(false);
  if (heroHealthWarning) heroHealthWarning->SetEnabled(false);
  if (theUi && theUi->heroEquipmentText) theUi->heroEquipmentText->SetActive(false);
  if (shield) shield->LowerShield(false);
  if (auto* shoulders = GetComponentInChildren<CreatureShoulders>()) shoulders->SetEnabled(false);
  // While another hero lives the run goes on: only the revive sound plays, and the death screen
  // and its clean-up are left out.
  if (anotherAlive) {
    if (reviveTrigger) PlayEffect(reviveTrigger->GetComponent<engine::AudioSource>());
    return;
  }
  if (ConsoleIsOpen(theUi)) theUi->devConsole->HideConsole();
  // The time of death is kept on the hero GetHero finds, which need not be the one that died last.
  Hero* first = GetHero();
  if (first) first->timeDied = engine::Time::time();
  YouHaveDied::Show();
  if (engine::GameObject* bubble = engine::GameObject::FindWithTag(tags::kSpeechBubble)) {
    bubble->SetActive(false);
  }
  const size_t arrow = static_cast<size_t>(player.number - 1);
  // Player numbers start at 1 and the arrows at 0, so player 2 owns arrow 1. The number is tested
  // first because 0 would wrap to a huge index.
  if (theUi && player.number >= 1 && arrow < theUi->redArrows.size() && theUi->redArrows[arrow]) {
    theUi->redArrows[arrow]->gameObject()->SetActive(false);
  }
}

// newHealth has to be above zero, or the next LateUpdate runs the death steps again. With health
// restored, LateUpdate no longer forces the lying rotation.
void Hero::Revive(int newHealth) {
  isAlive = true;
  health = newHealth;
  // The argument includes inactive children, so the shoulders are found even if their object is
  // switched off.
  if (auto* shoulders = GetComponentInChildren<CreatureShoulders>(true)) {
    shoulders->SetEnabled(true);
  }
}

// Challenge mode, console cheats and a single sacrificed kitten each rule achievements out. Only
// then does it matter whether a service is there to receive them.
bool Hero::CanSubmitAchievements() const {
  if (engine::GameObject::FindWithTag(tags::kChallengeModeIsActive)) return false;
  if (ConsoleCheatLinesShown(UIOf(*this))) return false;
  if (kittensSacrificed > 0) return false;
  const MyUI* theUi = UIOf(*this);
  return (theUi && theUi->steamManager) ||
         engine::GameObject::FindWithTag(tags::kLocalAchievementManager) != nullptr;
}

}  // namespace game
