/*
 * Draws the one piece of loot a chest holds, shows it while the lid is up and passes it on to a
 * hero. Init picks a template that passes LootFits, and ParkLoot keeps the copy inactive in the
 * chest with its rarity already settled; Open then poses and activates it. Open and Close only set
 * the state, restart the shared timer ssh and enable the behaviour; Update moves lid, glow and
 * loot, and disables the behaviour when the time is up. LootFits and ChooseRarity both read the
 * locks during Init, so a lock set later changes neither. InitLootForHero reverses the display
 * setup, so the two must be changed together.
 */
#include "game/progression/TreasureChest.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Tags.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/text/LanguageManager.h"
#include "game/devtools/DevConsole.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/hud/FloatingText.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/input/MobileButtonArea.h"
#include "game/items/Consumable.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/Garment.h"
#include "game/items/Hat.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/items/Outfit.h"
#include "game/items/RocketLauncher.h"
#include "game/items/Shield.h"
#include "game/items/Weapon2.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/Punisher.h"
#include "game/progression/Punishments.h"
#include "game/progression/TreasureChestContents.h"

namespace game {
namespace {

// A hat floats lower than the rest: it sits on the lid, not above it.
constexpr float kHeadgearYOffset = -2.7f;
// An elite chest rolls against the depth reached on one draw in two; the depth counts for
// one rarity step per 10 to 20 rooms, and on one draw in three it adds to a fresh roll.
constexpr float kEliteDepthChance = 0.5f;
constexpr float kEliteDepthStepMin = 10.0f;
constexpr float kEliteDepthStepMax = 20.0f;
constexpr float kEliteAddedChance = 0.333f;

// Decides two things: what a guarded chest may hold in LootFits, and which loot gets attributes
// and a rarity in ParkLoot. Potions fall outside both.
bool IsEquipment(const engine::GameObject& item) {
  return item.GetComponent<Weapon2>() || item.GetComponent<Shield>() ||
         item.GetComponent<Garment>();
}

// What a console chest must hold, in the order the console's one-shot flags are tested.
struct ConsoleChestRule {
  bool DevConsole::*flag;
  bool (*fits)(const engine::GameObject& item);
};

template <class T>
bool Carries(const engine::GameObject& item) {
  return item.GetComponent<T>() != nullptr;
}

// The tag is a template argument so that each instance is a plain function matching the `fits`
// pointer. That needs a named array with static storage, since a string literal cannot be a
// template argument.
template <const char* Tag>
bool Tagged(const engine::GameObject& item) {
  return item.CompareTag(Tag);
}

constexpr char kKatanaTag[] = "Katana";
constexpr char kIceWandTag[] = "IceWand";
constexpr char kAxeTag[] = "Axe";
constexpr char kEmeraldDaggerTag[] = "EmeraldDagger";
constexpr char kFlamethrowerTag[] = "Flamethrower";
constexpr char kGrenadeTag[] = "BaseballGrenade";
constexpr char kRocketLauncherTag[] = "RocketLauncher";
constexpr char kSpikedClubTag[] = "SpikedClub";

// The first flag that is set decides alone: with both the shield and the axe flag on, only a
// shield fits.
constexpr ConsoleChestRule kConsoleChestRules[] = {
    {&DevConsole::spawnChestWithShield, &Carries<Shield>},
    {&DevConsole::spawnChestWithKatana, &Tagged<kKatanaTag>},
    {&DevConsole::spawnChestWithIceWand, &Tagged<kIceWandTag>},
    {&DevConsole::spawnChestWithAxe, &Tagged<kAxeTag>},
    {&DevConsole::spawnChestWithEmeraldDagger, &Tagged<kEmeraldDaggerTag>},
    {&DevConsole::spawnChestWithFlamethrower, &Tagged<kFlamethrowerTag>},
    {&DevConsole::spawnChestWithGrenades, &Tagged<kGrenadeTag>},
    {&DevConsole::spawnChestWithRocketLauncher, &Tagged<kRocketLauncherTag>},
    {&DevConsole::spawnChestWithClub, &Tagged<kSpikedClubTag>},
    {&DevConsole::spawnChestWithConsumable, &Carries<Consumable>},
    {&DevConsole::spawnChestWithHeadgear, &Carries<Hat>},
    {&DevConsole::spawnChestWithOutfit, &Carries<Outfit>},
};

// The one weapon a weapon challenge allows, by its tag.
struct ChallengeWeapon {
  ChallengeType challenge;
  const char* tag;
};

constexpr ChallengeWeapon kChallengeWeapons[] = {
    {ChallengeType::IceWandChallenge, kIceWandTag},
    {ChallengeType::AxeChallenge, kAxeTag},
    {ChallengeType::SpikedClubChallenge, kSpikedClubTag},
    {ChallengeType::FlamethrowerChallenge, kFlamethrowerTag},
    {ChallengeType::RocketLauncherChallenge, kRocketLauncherTag},
    {ChallengeType::EmeraldDaggerChallenge, kEmeraldDaggerTag},
    {ChallengeType::KatanaChallenge, kKatanaTag},
    {ChallengeType::GrenadeChallenge, kGrenadeTag},
};

// Null means that the challenge names no single weapon. ShieldChallenge also gives null, so
// LootFits has to test for it separately.
const char* ChallengeWeaponTag(ChallengeType challenge) {
  for (const ChallengeWeapon& entry : kChallengeWeapons) {
    if (entry.challenge == challenge) return entry.tag;
  }
  return nullptr;
}

ChallengeType CurrentChallenge() {
  const ChallengeManager* challenges = ChallengeManager::Get();
  return challenges ? challenges->currentChallenge.type : ChallengeType::None;
}

// The result points into the hero's punisher and is not owned by the caller. Null, for a hero
// without a UI or punisher, counts as no punishments.
const Punishments* PunishmentsFor(const Hero* hero) {
  const MyUI* ui = UIOf(hero);
  return ui && ui->punisher ? &ui->punisher->finalPunishments : nullptr;
}

int RarityRoll(const Hero* hero) {
  return hero ? hero->passives.GetRandomRarityNumber() : 1;
}

// How the loot is shown inside an open chest, by its tag: where it lies and how it is turned.
struct LootPose {
  std::string_view tag;
  // An empty optional leaves that part of the parked pose as it is. A row with nothing but a tag
  // still matters, because a match in PoseLoot also switches the item's behaviour off.
  std::optional<float> x;
  std::optional<float> y;
  std::optional<float> rotationZ;
  // Potions stand in front of the chest, under their display names.
  const char* potionName;
};

// clang-format off
const LootPose kLootPoses[] = {
    {"EmeraldDagger",   {},           {},            289.0f,        nullptr},
    {"IceWand",         -0.066947937f, 0.0472958609f, 270.0f,       nullptr},
    {"RocketLauncher",  {},           {},            0.0f,          nullptr},
    {"AntiStunPotion",  {},           {},            {},            "Anti-stun Potion"},
    {"HealthPotion",    {},           {},            {},            "Health Potion"},
    {"Axe",             0.056f,       -0.032f,       295.517395f,   nullptr},
    {"Flamethrower",    {},           {},            {},            nullptr},
    {"BaseballGrenade", {},           {},            {},            nullptr},
    {"Katana",          -0.938407f,   0.0f,          270.0f,        nullptr},
    {"SpikedClub",      -0.892f,      {},            270.0f,        nullptr},
};
// clang-format on

// Display names of the loot kinds, by tag, and whether the weapon's own behaviour comes back
// on when a hero takes it (the wand and the flamethrower switch themselves on when equipped).
struct LootName {
  std::string_view tag;
  const char* name;
  bool switchedOn;
};
constexpr LootName kLootNames[] = {
    {"EmeraldDagger", "Emerald Dagger", true},
    {"IceWand", "Ice Wand", false},
    {"MrBiggunsWeapon", "Ve Zavizaz Weapon", true},
    {"RocketLauncher", "Rocket Launcher", true},
    {"AntiStunPotion", "Anti-stun Potion", false},
    {"HealthPotion", "Health Potion", false},
    {"Axe", "Axe", true},
    {"FriendlyBow", "Bow & Arrow", false},
    {"Flamethrower", "Flamethrower", false},
    {"BaseballGrenade", "Grenades", true},
    {"Katana", "Katana", true},
    {"SpikedClub", "Spiked Club", true},
};

// The weapon or potion behaviour of a piece of loot: off while it is on show.
void SwitchItemBehaviour(engine::GameObject& item, bool on) {
  // Either component may be absent. PoseLoot switches off here and InitLootForHero switches on
  // again, so both must go through this function.
  if (auto* inventoryItem = item.GetComponent<InventoryItem>()) inventoryItem->SetEnabled(on);
  if (auto* launcher = item.GetComponent<RocketLauncher>()) launcher->SetEnabled(on);
}

void PlaySound(engine::AudioSource* source) {
  if (!source) return;
  if (VolumeManager::Global) {
    VolumeManager::Global->PlaySoundEffect(source);
  } else {
    source->Play();
  }
}

void SetAlpha(engine::SpriteRenderer* sprite, float alpha) {
  if (!sprite) return;
  engine::Color c = sprite->color();
  c.a = alpha;
  sprite->SetColor(c);
}

void SetEmitting(engine::ParticleSystem* particles, bool on) {
  if (!particles) return;
  // Switching off only clears the emission flag; switching on needs Play as well.
  particles->emission().enabled = on;
  if (on) particles->Play();
}

void SetLocalY(engine::Transform& t, float y) {
  engine::Vector3 p = t.localPosition();
  p.y = y;
  t.SetLocalPosition(p);
}

void ShowLootText(Hero& hero, const std::string& text) {
  FloatingText::CreateFloatingText(hero.transform()->position(), text, engine::Color::white(),
                                   FloatingText::TreasureChestLootFontSize, &hero);
}

}  // namespace

// ---- Placing the loot -------------------------------------------------------------------------

bool TreasureChest::LootFits(const engine::GameObject& candidate, const Hero* forHero) const {
  // Console flags come before all other rules, so a forced chest ignores the challenge, the
  // punishments, the locks and an owed weapon.
  if (const DevConsole* console = DevConsole::Global.get()) {
    for (const ConsoleChestRule& rule : kConsoleChestRules) {
      if (console->*rule.flag) return rule.fits(candidate);
    }
  }
  const ChallengeType challenge = CurrentChallenge();
  const char* challengeWeapon = ChallengeWeaponTag(challenge);
  const bool isWeapon = candidate.GetComponent<Weapon2>() != nullptr;
  // A levelled-up hero is owed a weapon, unless the run allows none.
  if (challenge != ChallengeType::ShieldChallenge && forHero &&
      forHero->needToSpawnChestWithWeapon) {
    // This answer is final for an owed weapon: potions and gear are refused, and a weapon
    // challenge still narrows the choice to its own tag. The lock rule below is skipped without
    // effect, since IsEquipment accepts a Weapon2.
    return isWeapon && (!challengeWeapon || candidate.CompareTag(challengeWeapon));
  }
  if ((lockedByBoss || lockedByElite) && !IsEquipment(candidate)) return false;
  const Punishments* punishments = PunishmentsFor(forHero);
  if (candidate.CompareTag(tags::kAntiStunPotion) &&
      ((punishments && punishments->NoAntiStunPotions()) ||
       challenge == ChallengeType::StunnableChallenge)) {
    return false;
  }
  if (candidate.CompareTag(tags::kHealthPotion) &&
      ((punishments && punishments->NoHealingPotions()) ||
       challenge == ChallengeType::OneHundredHealthChallenge)) {
    return false;
  }
  // The shield challenge refuses all weapons, a weapon challenge all but its own. Under
  // AxeChallenge a katana is refused and an axe passes, while gear without a Weapon2 is not
  // touched by this rule.
  if (isWeapon && (challenge == ChallengeType::ShieldChallenge ||
                   (challengeWeapon && !candidate.CompareTag(challengeWeapon)))) {
    return false;
  }
  return true;
}

// The first rule that applies wins, in the order console, punishment, boss, elite. A punishment to
// basic gear therefore holds for boss chests too.
TreasureChest::LootRarity TreasureChest::ChooseRarity(Hero* forHero) const {
  const DevConsole* console = DevConsole::Global.get();
  // A console value below 1 means that nothing is forced. A forced value is passed on as it is,
  // without the cap at kHighestRarity.
  if (console && console->forceItemRarity >= 1) return {console->forceItemRarity, false};
  const Punishments* punishments = PunishmentsFor(forHero);
  if (punishments && punishments->ItemRaritiesForcedToBasic()) return {1, false};
  if (lockedByBoss) {
    // A roll of 2 gives 5, and a roll of 5 would give 8 and is cut to 7. Without a hero the roll
    // is 1, which gives 4.
    return {std::min(RarityRoll(forHero) + kBossRarityBonus, kHighestRarity), false};
  }
  // An unguarded chest stops at the first test, so it spends no random draw here. Rarity 0 leaves
  // the roll to AssignRandomAttributes.
  if (!lockedByElite || engine::Random::value() > kEliteDepthChance) return {0, true};
  const LevelCreator* lc =
      LevelCreator::Global ? LevelCreator::Global.get() : LevelCreator::GetLevelCreator();
  // With 12 rooms created and 9 cleared before, this is 20. An empty room list gives -1, which the
  // rounding up below turns into 0, so the depth does not fall under 1.
  const int rooms =
      lc ? static_cast<int>(lc->roomsCreated.size()) + lc->roomsClearedInPreviousGame - 1 : 0;
  const int roll = RarityRoll(forHero);
  const float roomsPerStep = engine::Random::Range(kEliteDepthStepMin, kEliteDepthStepMax);
  // 45 rooms at 10 per step give 5 + 1 = 6, and at 20 per step 2.25 is rounded up to 3, which
  // makes 4. With no rooms the depth is 1.
  const int depth = static_cast<int>(std::ceil(static_cast<float>(rooms) / roomsPerStep)) + 1;
  // With a roll of 2 and a depth of 4, adding gives 6 while taking the larger gives 4. The adding
  // branch drops the earlier roll and draws another.
  if (engine::Random::value() <= kEliteAddedChance) {
    return {std::min(RarityRoll(forHero) + depth, kHighestRarity), true};
  }
  return {std::min(std::max(roll, depth), kHighestRarity), true};
}

// The hero may be null: the loot is then drawn without punishments or an owed weapon, rarity rolls
// count as 1, and Open records no statistic.
void TreasureChest::Init(Hero* forHero) {
  if (lockedByBoss || lockedByElite) SetEmitting(bossParticles.get(), true);
  // Both limits are reset to the constants, so values set on the template do not survive Init.
  glowAlphaMaxPercentage = kGlowAlphaMax;
  lidMaxLocalYPosition = kLidMaxLocalY;
  SetEmitting(sparkles.get(), false);
  hero = forHero;

  // Empty entries are dropped first, because the draws below dereference what they pick.
  std::vector<engine::GameObject*> pool;
  for (const engine::Ref<engine::GameObject>& entry : possibleContents) {
    if (entry) pool.push_back(entry.get());
  }
  // Draws repeat until one fits; a pool with nothing that fits would never end.
  const bool anyFits = std::any_of(pool.begin(), pool.end(), [&](engine::GameObject* entry) {
    return LootFits(*entry, forHero);
  });
  engine::GameObject* chosen = nullptr;
  if (anyFits) {
    while (!chosen) {
      // Redrawing keeps the odds equal among fitting entries: if two of four fit, each has one
      // chance in two, and a template listed twice counts twice. The index relies on Range leaving
      // out its upper bound.
      engine::GameObject* draw =
          pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
      if (LootFits(*draw, forHero)) chosen = draw;
    }
  } else {
    engine::LogWarning("WARNING: a treasure chest holds nothing that fits the run's rules");
  }
  // Cleared only after the draws, because LootFits reads the flag on each call.
  if (forHero) forHero->needToSpawnChestWithWeapon = false;
  if (chosen) {
    ParkLoot(engine::Instantiate(chosen, transform()->position(), engine::Quaternion::identity()),
             forHero);
  }

  // The next room forces a chest only when this one had none.
  LevelCreator* levelCreator = LevelCreator::Global.get();
  if (!levelCreator) levelCreator = LevelCreator::GetLevelCreator();
  if (!levelCreator) return;
  if (LevelCreatorRoom* room = levelCreator->CurrentRoom()) room->containsATreasureChest = true;
}

void TreasureChest::ParkLoot(engine::GameObject* made, Hero* forHero) {
  if (!made) return;
  loot = made;
  engine::Transform* t = made->transform();
  // Read before the loot is parented, and the only record of its size: Open sets the scale to zero
  // and Update grows it back to these values.
  lootOrigScaleX = t->localScale().x;
  lootOrigScaleY = t->localScale().y;
  if (contents) t->SetParent(contents->transform(), false);
  t->SetLocalPosition(engine::Vector3::zero());
  made->SetActive(false);

  if (IsEquipment(*made)) {
    auto* attributes = made->GetComponent<EquipmentAttributes>();
    // A template without attributes gets them here, so equipment leaves this block with a rarity
    // in either case.
    if (!attributes) attributes = made->AddComponent<EquipmentAttributes>();
    const LootRarity rarity = ChooseRarity(forHero);
    if (rarity.restrictedByRooms) attributes->restrictRarityByRoomsCreated = true;
    attributes->AssignRandomAttributes(rarity.rarity, forHero);
  }

  if (!contents) return;
  auto* shield = made->GetComponent<Shield>();
  auto* outfit = made->GetComponent<Outfit>();
  auto* hat = made->GetComponent<Hat>();
  // Weapons and potions are finished here and float above the chest. Only gear goes on to be
  // mounted on the lid.
  if (!shield && !outfit && !hat) return;
  if (shield) InitShieldVars(shield);
  if (outfit) InitOutfitVars(made);
  if (hat) InitHeadgearVars(made);
  engine::Transform* holder = contents->transform();
  const engine::Vector3 scale = holder->localScale();
  // Mirrors the holder and the gear in it. InitLootForHero makes the loot's own x scale positive
  // again when it is handed over.
  holder->SetLocalScale({-scale.x, scale.y, scale.z});
  // As a child of the lid, the gear rides up and down with it in Update.
  if (lid) holder->SetParent(lid->transform());
  contents->containsShield = shield != nullptr;
  contents->containsOutfit = outfit != nullptr;
  contents->containsHeadgear = hat != nullptr;
  // The holder swings between 1.7 and 1.8, so a hat moves between -1.0 and -0.9 local to the lid.
  // Shields and outfits get their drop from the flags above instead.
  if (hat) contents->yOffset = kHeadgearYOffset;
}

void TreasureChest::InitShieldVars(Shield* shield) {
  if (!shield) return;
  // The shield stays switched off while on show. InitLootForHero enables it again and moves it off
  // the Ground layer.
  shield->SetEnabled(false);
  if (shield->spriteRenderer) {
    shield->spriteRenderer->SetColor(shield->color);
    shield->spriteRenderer->SetSortingLayerName("Ground");
  }
  if (shield->shadow) shield->shadow->SetSortingLayerName("Ground");
  engine::Transform* t = shield->transform();
  engine::Vector3 p = t->localPosition();
  // The offset is added to the current position, so this must run once, after ParkLoot has set the
  // position to zero; a second call would shift the shield twice.
  p.x += shield->chestXOffset;
  t->SetLocalPosition(p);
}

namespace {
void SetGroundSorting(engine::GameObject* item) {
  if (!item) return;
  if (auto* sprite = item->GetComponent<engine::SpriteRenderer>()) {
    sprite->SetSortingLayerName("Ground");
    sprite->SetSortingOrder(-1);
  }
}
}  // namespace

void TreasureChest::InitOutfitVars(engine::GameObject* outfit) {
  SetGroundSorting(outfit);
}

void TreasureChest::InitHeadgearVars(engine::GameObject* hat) {
  SetGroundSorting(hat);
}

// ---- The lid ----------------------------------------------------------------------------------

void TreasureChest::Open() {
  // A chest counts once in the statistics, however often it is closed and opened again.
  if (!hasBeenOpened) {
    hasBeenOpened = true;
    if (hero && hero->stats) hero->stats->treasureChestsOpened += 1;
  }
  state = TreasureChestState::Opening;
  if (glow) {
    // The glow is made transparent before it is activated, so it cannot flash at its old
    // brightness.
    SetAlpha(glow.get(), 0.0f);
    glow->gameObject()->SetActive(true);
  }
  ssh = SmoothStepHelper::CreateWithDuration(kLidSeconds);
  SetEnabled(true);
  PlaySound(openingSound.get());
  // An empty chest still lifts its lid; the rest only concerns loot.
  if (!loot) return;
  // Shrunk before it is activated, so the loot does not show at full size before Update starts
  // growing it.
  loot->transform()->SetLocalScale({0.0f, 0.0f, 1.0f});
  // Lets Close fade the glow even when the hero has taken the loot in the meantime.
  justHadLoot = true;
  PoseLoot();
  loot->SetActive(true);
  if (contents) contents->SetMovement();
}

// The loot must not be null; Open checks that first. The first row with a matching tag is used,
// and loot without a row keeps its parked pose and its behaviour.
void TreasureChest::PoseLoot() {
  engine::GameObject& item = *loot;
  for (const LootPose& pose : kLootPoses) {
    if (!item.CompareTag(pose.tag)) continue;
    SwitchItemBehaviour(item, false);
    engine::Transform* t = item.transform();
    engine::Vector3 p = t->localPosition();
    // These are absolute positions, not offsets, so opening the chest again does not move the loot
    // further.
    if (pose.x) p.x = *pose.x;
    if (pose.y) p.y = *pose.y;
    t->SetLocalPosition(p);
    if (pose.rotationZ) t->SetLocalEulerAngles({0.0f, 0.0f, *pose.rotationZ});
    if (pose.potionName) {
      if (auto* sprite = item.GetComponent<engine::SpriteRenderer>()) {
        sprite->SetSortingLayerName("PathDwellers0");
      }
      item.SetName(pose.potionName);
    }
    return;
  }
}

void TreasureChest::Close() {
  state = TreasureChestState::Closing;
  SetEmitting(sparkles.get(), false);
  ssh = SmoothStepHelper::CreateWithDuration(kLidSeconds);
  SetEnabled(true);
  PlaySound(closingSound.get());
  // The shine stops only once the chest is empty; loot left behind keeps it going.
  if (!loot && shine2) shine2->emission().enabled = false;
}

void TreasureChest::Update() {
  if (state != TreasureChestState::Opening && state != TreasureChestState::Closing) return;
  const float p = ssh.GetPercentage();
  // When the time is up, the exact end values are used below rather than whatever the last
  // percentage gives.
  const bool done = ssh.IsDone();
  engine::Transform* lidTransform = lid ? lid->transform() : nullptr;
  using engine::Mathf;
  if (state == TreasureChestState::Opening) {
    if (lidTransform) {
      // At p = 0.5 the lid stands at half of 1.1, which is 0.55.
      SetLocalY(*lidTransform,
                done ? lidMaxLocalYPosition : Mathf::SmoothStep(0.0f, lidMaxLocalYPosition, p));
    }
    if (loot) {
      SetAlpha(glow.get(),
               done ? glowAlphaMaxPercentage : Mathf::SmoothStep(0.0f, glowAlphaMaxPercentage, p));
      // A shield is shown at its full size at once.
      const float grow = loot->GetComponent<Shield>() || done ? 1.0f : p;
      loot->transform()->SetLocalScale({Mathf::SmoothStep(0.0f, lootOrigScaleX, grow),
                                        Mathf::SmoothStep(0.0f, lootOrigScaleY, grow), 1.0f});
    }
    if (!done) return;
    state = TreasureChestState::Open;
    // Nothing moves while the chest stands open, so Update rests until Close enables it again.
    SetEnabled(false);
    return;
  }
  if (lidTransform) {
    SetLocalY(*lidTransform, done ? 0.0f : Mathf::SmoothStep(lidMaxLocalYPosition, 0.0f, p));
  }
  // The glow brightened only if there was loot at opening, so a chest that was already empty has
  // nothing to fade.
  if (loot || justHadLoot) {
    SetAlpha(glow.get(), done ? 0.0f : Mathf::SmoothStep(glowAlphaMaxPercentage, 0.0f, p));
  }
  if (!done) return;
  SetAlpha(glow.get(), 0.0f);
  state = TreasureChestState::Closed;
  // Forgotten only when the loot is gone, so the next opening of the empty chest and its closing
  // pass without a glow.
  if (!loot) justHadLoot = false;
  SetEnabled(false);
}

// ---- Handing the loot over --------------------------------------------------------------------

void TreasureChest::InitLootForHero(TreasureChest* chest, engine::GameObject* loot, Hero* hero,
                                    bool equip) {
  if (!loot || !hero) return;
  auto* item = loot->GetComponent<InventoryItem>();
  auto* garment = loot->GetComponent<Garment>();
  auto* shield = loot->GetComponent<Shield>();
  MobileButtonArea* touch = hero->mobileButtonArea.get();
  if (item && hero->inventory) {
    // The inventory may keep another object than the one passed in. From here on `loot` is the
    // kept one, and its components have to be looked up again.
    if (engine::GameObject* kept = hero->inventory->AddItemToInventory(item)) loot = kept;
    item = loot->GetComponent<InventoryItem>();
    // The player has now seen an item switch into the hand.
    if (touch) touch->needToShowHowToSwitchItems = false;
  } else if (touch) {
    touch->needToShowHowToOpenInventory = false;
  }
  // The chest must follow to the kept object, or it would go on referring to the one that was
  // replaced.
  if (chest && chest->loot.get() != loot) chest->loot = loot;
  engine::Transform* t = loot->transform();
  const engine::Vector3 scale = t->localScale();
  // Undoes a mirrored x scale from the chest, so the piece does not face the wrong way on the
  // hero.
  t->SetLocalScale({std::abs(scale.x), scale.y, scale.z});
  // Loot with a tag outside the table keeps its name and its switch state.
  for (const LootName& entry : kLootNames) {
    if (!loot->CompareTag(entry.tag)) continue;
    loot->SetName(entry.name);
    if (entry.switchedOn) SwitchItemBehaviour(*loot, true);
  }
  auto* attributes = loot->GetComponent<EquipmentAttributes>();
  // The floating text uses this localised name, not the object name set above.
  const std::string shortName = LanguageManager::GetLocalisedSimpleLootNameFromLootTag(loot->tag());

  if (item && hero->inventory) {
    const bool potion = loot->GetComponent<Consumable>() != nullptr;
    ShowLootText(*hero, potion ? "+1 " + shortName : shortName + "!");
    if (equip) {
      hero->inventory->Equip(loot, true);
      return;
    }
    // Tried in hand, which readies it, then what was held before goes back.
    InventoryItem* before = hero->inventory->equippedItem.get();
    if (!potion && attributes) attributes->isNew = true;
    hero->inventory->Equip(loot, false);
    // If the hands were empty, or already held this item, the new piece simply stays in hand.
    if (before && before != item) {
      hero->inventory->Equip(before->gameObject(), false);
      MyUI* ui = UIOf(hero);
      if (potion && ui && ui->heroEquipmentText && !before->GetComponent<Consumable>()) {
        ui->heroEquipmentText->SetActive(false);
      }
    }
    return;
  }

  if (garment) {
    if (equip) {
      garment->Equip(hero);
      return;
    }
    if (auto* outfit = dynamic_cast<Outfit*>(garment)) {
      // Read before Equip, which changes what the hero wears. If nothing was worn, the new outfit
      // stays on.
      Outfit* before = hero->outfit.get();
      outfit->Equip(hero);
      if (before && before != outfit) {
        before->Equip(hero);
        if (attributes) attributes->isNew = true;
      }
    } else if (auto* hat = dynamic_cast<Hat*>(garment)) {
      Hat* before = hero->hat.get();
      hat->Equip(hero);
      if (before && before != hat) {
        before->Equip(hero);
        if (attributes) attributes->isNew = true;
      } else if (!before) {
        // No hat was worn: the new one goes into the pack.
        hat->gameObject()->SetActive(false);
        // The slot has to be cleared as well as the hat hidden, or the hero would still count as
        // wearing it.
        hero->hat = nullptr;
      }
    }
    return;
  }

  if (shield) {
    // Reverses InitShieldVars, which put the shield on the Ground layer and switched it off.
    if (shield->spriteRenderer) shield->spriteRenderer->SetSortingLayerName("PathDwellers1");
    if (shield->shadow) shield->shadow->SetSortingLayerName("PathDwellers1");
    Shield* before = hero->shield.get();
    shield->Equip(hero);
    shield->SetEnabled(true);
    // The new shield is put on in both cases; the old one returns only when the caller did not ask
    // to equip. With no old shield the new one stays on.
    if (!equip && before && before != shield) {
      before->Equip(hero);
      if (attributes) attributes->isNew = true;
    }
  }
}

void TreasureChest::DumpFields(engine::Fields& fields) const {
  fields.Add("state", static_cast<int>(state));
  fields.Add("loot", loot ? loot->name() : std::string());
  fields.Add("lockedByBoss", lockedByBoss);
  fields.Add("lockedByElite", lockedByElite);
  fields.Add("hasBeenOpened", hasBeenOpened);
  fields.Add("justHadLoot", justHadLoot);
  // A missing lid is written as 0, the same as a closed one.
  fields.Add("lidLocalY", lid ? lid->transform()->localPosition().y : 0.0f);
  fields.Add("glowAlpha", glow ? glow->color().a : 0.0f);
}

}  // namespace game
