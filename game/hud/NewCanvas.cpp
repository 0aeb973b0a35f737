/*
 * Refreshes the single-player health and attack texts and tints the health box each frame, after
 * looking up the hero if none is held yet; a missing widget is skipped.
 */
#include "game/hud/NewCanvas.h"

#include "engine/math/Mathf.h"
#include "engine/render/UIImage.h"
#include "engine/render/UIText.h"
#include "game/core/GameInfo.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/NumberHelper.h"
#include "game/items/Consumable.h"
#include "game/items/Inventory.h"

namespace game {

void NewCanvas::LateUpdate() {
  // Co-op heroes have HUDs of their own; this frame still draws.
  if (GameInfo* info = GameInfo::global.get(); info && info->heroes.size() > 1) {
    SetEnabled(false);
  }
  if (!hero) hero = Hero::GetHero();
  const Hero* h = hero.get();
  if (!h) return;
  if (singleplayerHealthText) {
    singleplayerHealthText->SetText(NumberHelper::NumberFormat(h->health) + " / " +
                                    NumberHelper::NumberFormat(h->maxHealth));
  }
  if (singleplayerAttackPowerText) {
    const InventoryItem* item = h->inventory ? h->inventory->equippedItem.get() : nullptr;
    // An equipped item with a Consumable component shows 0 attack power instead of the weapon
    // damage.
    const bool potion = item && item->gameObject()->GetComponent<Consumable>();
    singleplayerAttackPowerText->SetText(
        NumberHelper::NumberFormat(potion ? 0 : h->GetCurrentBaseDamageWithWeapon()));
  }
  if (singleplayerHealthBoxImage) {
    const float fraction =
        h->maxHealth > 0 ? static_cast<float>(h->health) / static_cast<float>(h->maxHealth) : 0.0f;
    // Health 30 of 120 gives 0.25, a quarter of the way from red to normal; the clamp covers
    // health above the maximum or below zero.
    singleplayerHealthBoxImage->SetColor(engine::Color::Lerp(
        healthBoxImageRedColor, healthBoxImageNormalColor, engine::Mathf::Clamp01(fraction)));
  }
}

}  // namespace game
