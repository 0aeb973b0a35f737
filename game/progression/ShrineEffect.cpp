/*
 * Starts and ends one timed shrine boon. Init finds the kind's table row and the manager's flag,
 * sets the flag, shows the visual and a floating text on each hero and starts the timer.
 * FixedUpdate waits for that timer, then takes back the flag and the visuals, leaves the manager's
 * list and destroys its own object. The heroes are gathered afresh at both ends, so the two groups
 * can differ.
 */
#include "game/progression/ShrineEffect.h"

#include <algorithm>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GameInfo.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/hud/FloatingText.h"
#include "game/hud/MyUI.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/items/Weapon2.h"
#include "game/progression/ShrineEffectsManager.h"

namespace game {
namespace {

// Where a kind's boon shows on a hero: an object of the hero's own, or one of the weapon in
// hand (only while the hand holds a weapon that has it).
struct BoonLook {
  ShrineStoneType type;
  const char* exclaimID;
  // A row sets at most one of these two member pointers. ShowBoon uses weaponVisual whenever
  // heroVisual is null, so only Regen, which returns before that, may leave both null.
  engine::Ref<engine::GameObject> Hero::*heroVisual;
  engine::Ref<engine::GameObject> Weapon2::*weaponVisual;
};

// clang-format off
constexpr BoonLook kBoonLooks[] = {
    {ShrineStoneType::DoubleDamage, "ShrineExclaim_DoubleDamage",  nullptr,              &Weapon2::doubleDamageEffect},
    {ShrineStoneType::Haste,        "ShrineExclaim_Swiftness",     &Hero::hasteEffect,   nullptr},
    {ShrineStoneType::Wealth,       "ShrineExclaim_Wealth",        &Hero::wealthEffect,  nullptr},
    // The regeneration particles are the hero's own particle system, handled apart.
    {ShrineStoneType::Regen,        "ShrineExclaim_HealthRegen",   nullptr,              nullptr},
    {ShrineStoneType::Cold,         "ShrineExclaim_Chilling",      nullptr,              &Weapon2::coldEffect},
    {ShrineStoneType::Fire,         "ShrineExclaim_Fire",          nullptr,              &Weapon2::fireEffect},
};
// clang-format on

const BoonLook* LookOf(ShrineStoneType type) {
  for (const BoonLook& look : kBoonLooks) {
    if (look.type == type) return &look;
  }
  // Init and FixedUpdate both take a null row as an unknown kind.
  return nullptr;
}

// Prefers the game info reached through the manager's hero and falls back to the global one; with
// neither, the list is empty and the callers' loops do nothing. Empty slots are left out, so
// callers may dereference each pointer.
std::vector<Hero*> GameHeroes(const ShrineEffectsManager* manager) {
  const GameInfo* info = nullptr;
  if (manager && manager->hero && manager->hero->ui) info = manager->hero->ui->gameInfo.get();
  if (!info) info = GameInfo::global.get();
  std::vector<Hero*> heroes;
  if (!info) return heroes;
  for (const engine::Ref<Hero>& h : info->heroes) {
    if (h) heroes.push_back(h.get());
  }
  return heroes;
}

Weapon2* WeaponInHand(const Hero& hero) {
  InventoryItem* item = hero.inventory ? hero.inventory->equippedItem.get() : nullptr;
  // A missing inventory, an empty hand and an item that is no weapon all give null here.
  return dynamic_cast<Weapon2*>(item);
}

// Switches one kind's visual on one hero. A weapon is looked up at each call, so switching on and
// off reach different weapons if the hero changed them in between.
void ShowBoon(Hero& hero, const BoonLook& look, bool on) {
  if (look.type == ShrineStoneType::Regen) {
    engine::ParticleSystem* particles = hero.shrineHealthRegenParticles.get();
    if (!particles) return;
    // Switched off, the particles already out fade on their own.
    if (on && !particles->gameObject()->activeSelf()) particles->gameObject()->SetActive(true);
    particles->emission().enabled = on;
    if (on) particles->Play();
    return;
  }
  engine::GameObject* visual = nullptr;
  if (look.heroVisual) {
    visual = (hero.*look.heroVisual).get();
  } else if (Weapon2* weapon = WeaponInHand(hero)) {
    visual = (weapon->*look.weaponVisual).get();
  }
  if (visual) visual->SetActive(on);
}

}  // namespace

void ShrineEffect::Init(ShrineStoneType newStoneType) {
  stoneType = newStoneType;
  ShrineEffectsManager* manager = ShrineEffectsManager::Global.get();
  const BoonLook* look = LookOf(newStoneType);
  bool* flag = manager ? manager->FlagOf(newStoneType) : nullptr;
  // A missing manager counts as an unknown kind too. The short timer is still needed, because its
  // end is what makes FixedUpdate remove the effect and its object.
  if (!look || !flag) {
    engine::LogError("ShrineEffect does not have case to init for ShrineStoneType " +
                     ShrineStoneTypeName(newStoneType));
    ssh = SmoothStepHelper::CreateWithDuration(kUnknownKindDuration);
    return;
  }
  *flag = true;
  const std::string exclaim = LanguageManager::GetString(look->exclaimID);
  for (Hero* h : GameHeroes(manager)) {
    ShowBoon(*h, *look, true);
    const engine::GameObject* at = h->floatingTextSpawnPoint.get();
    FloatingText::CreateFloatingText(at ? at->transform()->position() : h->transform()->position(),
                                     exclaim, FloatingText::ShrineColor, FloatingText::ShrineSize,
                                     h);
  }
  ssh = SmoothStepHelper::CreateWithDuration(kDuration);
}

void ShrineEffect::FixedUpdate() {
  // The manager renews a boon by extending this same timer, so the end has to be tested at each
  // step.
  if (!ssh.IsDone()) return;
  ShrineEffectsManager* manager = ShrineEffectsManager::Global.get();
  const BoonLook* look = LookOf(stoneType);
  bool* flag = manager ? manager->FlagOf(stoneType) : nullptr;
  // The flag is cleared without looking for another effect of the kind, which relies on the
  // manager keeping one effect per kind.
  if (look && flag) {
    *flag = false;
    for (Hero* h : GameHeroes(manager)) ShowBoon(*h, *look, false);
  } else {
    engine::LogError("ShrineEffect does not have case for ShrineStoneType " +
                     ShrineStoneTypeName(stoneType));
  }
  if (manager) {
    auto& list = manager->effects;
    // If the entry stayed, EffectOfType could still find this ended effect, and the next shrine
    // would extend it instead of starting a new boon.
    list.erase(
        std::remove_if(list.begin(), list.end(),
                       [this](const engine::Ref<ShrineEffect>& e) { return e.get() == this; }),
        list.end());
  }
  // Disabling keeps a further physics step from running this ending again before the object is
  // gone.
  SetEnabled(false);
  engine::Object::Destroy(gameObject());
}

void ShrineEffect::DumpFields(engine::Fields& fields) const {
  fields.Add("stoneType", ShrineStoneTypeName(stoneType));
  fields.Add("endTime", ssh.endTime);
}

}  // namespace game
