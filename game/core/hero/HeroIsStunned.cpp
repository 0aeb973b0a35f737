/*
 * Holds the hero in a stun for a reduced duration. Stun does its checks, drops a carried flag,
 * then starts the rumble, the timer, the particles and the tint. LateUpdate keeps the slumped pose
 * and fades the tint by the shared progress helper until the timed TurnOffStun undoes the state
 * and equips the held item again. The component's enabled state doubles as the sign that a stun is
 * running.
 */
#include "game/core/hero/HeroIsStunned.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenTexture.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/hud/BigBlackScreenOverlay.h"
#include "game/hud/CombatLog.h"
#include "game/hud/MyUI.h"
#include "game/input/Vibrator.h"
#include "game/items/FlagBanner.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"

namespace game {
namespace {

constexpr float kStunRumble = 0.05f;
// The slumped pose while stunned, in degrees.
constexpr float kNeckSlump = -22.29f;
constexpr float kRightArmSlump = 355.67f;
constexpr float kLeftArmSlump = -355.67f;

void AddLogLine(Hero& hero, const char* id) {
  if (hero.ui && hero.ui->combatLog) hero.ui->combatLog->AddEntry(LanguageManager::GetString(id));
}

// Judged by the equipped item alone; a hero without an inventory or with nothing equipped counts
// as not carrying.
bool CarriesTheFlag(const Hero& hero) {
  const InventoryItem* item = hero.inventory ? hero.inventory->equippedItem.get() : nullptr;
  return item && item->gameObject()->GetComponent<FlagBanner>();
}

// Putting the flag down: back to what was held before it, else the first and then the last
// item of the inventory.
void DropTheFlag(Hero& hero) {
  Inventory* inventory = hero.inventory.get();
  if (!inventory) return;
  if (InventoryItem* before = hero.inventoryItemHeldBeforePickingUpFlag.get()) {
    inventory->Equip(before->gameObject(), true);
    return;
  }
  if (inventory->items.empty()) return;
  if (InventoryItem* first = inventory->items.front().get()) {
    inventory->Equip(first->gameObject(), false);
  }
  // Runs even when the first item was equipped just above, so the last item is the one equipped in
  // the end; with a single item both calls name the same one.
  if (InventoryItem* last = inventory->items.back().get()) {
    inventory->Equip(last->gameObject(), true);
  }
}

}  // namespace

const engine::MethodTable& HeroIsStunned::Methods() const {
  static const engine::MethodTable table{
      engine::Method("TurnOffStun", &HeroIsStunned::TurnOffStun)};
  return table;
}

void HeroIsStunned::Stun(float seconds) {
  Hero* hero = gameObject()->GetComponent<Hero>();
  if (!hero) return;
  if (!overlay && hero->ui) overlay = hero->ui->stunOverlay;
  // The reduced value replaces the argument, so rumble, timer and tint fade all last equally long.
  seconds = hero->passives.GetReducedStunDuration(seconds);
  // Has to come before any effect: a refused stun must neither drop the flag nor schedule a second
  // TurnOffStun, which could cut the running stun short.
  if (enabled() || !hero->CanTakeDamage()) return;

  MyUI* ui = hero->ui.get();
  const bool screenIsBlack =
      ui && ui->bigBlackScreenOverlay && ui->bigBlackScreenOverlay->gameObject()->activeSelf();
  // While the black screen overlay is active the hero keeps the flag through the stun.
  if (!screenIsBlack && CarriesTheFlag(*hero)) DropTheFlag(*hero);

  if (hero->vibrator) hero->vibrator->AddVibration(kStunRumble, seconds);
  Invoke("TurnOffStun", seconds);

  SetEnabled(true);
  hero->isStunned = true;
  if (engine::ParticleSystem* stars = hero->ogreStunParticles.get()) {
    stars->gameObject()->SetActive(true);
    stars->Play();
  }

  ssh = SmoothStepHelper::CreateWithDuration(seconds);
  if (overlay) {
    overlay->SetColor(overlay->color().WithAlpha(kOverlayAlpha));
    overlay->gameObject()->SetActive(true);
  }
  AddLogLine(*hero, "Combat_YouBecameStunned");
}

// The pose is written again each frame after the Update calls, so that other code moving the neck
// and arms there doesn't show through.
void HeroIsStunned::LateUpdate() {
  Hero* hero = gameObject()->GetComponent<Hero>();
  if (!hero) return;
  if (hero->neck) hero->neck->transform()->SetLocalEulerZ(kNeckSlump);
  if (hero->rightArm) hero->rightArm->transform()->SetLocalEulerZ(kRightArmSlump);
  if (engine::GameObject* left = hero->leftArm.get()) {
    left->transform()->SetLocalEulerZ(kLeftArmSlump);
    engine::Vector3 scale = left->transform()->localScale();
    scale.y = 1.0f;
    left->transform()->SetLocalScale(scale);
  }
  if (overlay) {
    // Only the alpha changes and the tint keeps its colour; halfway through the stun it is half of
    // 0.1608, about 0.08.
    overlay->SetColor(overlay->color().WithAlpha(
        engine::Mathf::SmoothStep(kOverlayAlpha, 0.0f, ssh.GetPercentage())));
  }
}

void HeroIsStunned::TurnOffStun() {
  Hero* hero = gameObject()->GetComponent<Hero>();
  if (!hero) return;
  hero->isStunned = false;
  SetEnabled(false);
  // Nothing else here resets the neck, while the arms are left to the equip call below.
  if (hero->neck) hero->neck->transform()->SetLocalEulerZ(0.0f);
  if (hero->ogreStunParticles) hero->ogreStunParticles->Stop();
  if (overlay) overlay->gameObject()->SetActive(false);
  AddLogLine(*hero, "Combat_YourStunWoreOff");
  // Equipping the held item again puts the arms back in its pose.
  if (hero->inventory && hero->inventory->equippedItem) {
    hero->inventory->Equip(hero->inventory->equippedItem->gameObject(), false);
  }
}

}  // namespace game
