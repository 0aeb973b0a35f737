/*
 * Draws the hero's health and attack, then lays out the rest from the measured width of the health
 * line: the sword, the attack number after it, and a background wide enough for both. LateUpdate
 * compares the current numbers with the last ones drawn and returns early when all three match.
 * Awake resets those stored numbers and lowers both texts by a fixed offset.
 */
#include "game/hud/HeroHealthText.h"

#include <string>

#include "engine/math/Mathf.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/NumberHelper.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"

namespace game {
namespace {

// Room at the start of the health line for the heart drawn over it.
constexpr const char* kHeartIndent = "      ";
constexpr float kSwordGap = 14.0f;
constexpr float kAttackTextGap = 22.0f;
constexpr float kBackgroundPadding = 20.0f + 37.0f;
constexpr float kCreationDrop = 2.0f;

void Drop(engine::ScreenText* text) {
  if (!text) return;
  engine::Vector2 offset = text->pixelOffset();
  offset.y -= kCreationDrop;
  text->SetPixelOffset(offset);
}

}  // namespace

int HeroHealthText::ShownAttack(const Hero& hero) {
  if (hero.inventory) {
    if (const InventoryItem* item = hero.inventory->equippedItem.get()) {
      if (item->inventoryItemType == InventoryItemType::Consumable ||
          item->inventoryItemType == InventoryItemType::MrBigguns) {
        return 0;
      }
    }
  }
  return hero.GetCurrentBaseDamageWithWeapon();
}

void HeroHealthText::Awake() {
  lastHeroHealth = -1;
  lastHeroMaxHealth = -1;
  lastAttackPower = -1;
  Drop(attackPowerText.get());
  Drop(thisGuiText.get());
}

void HeroHealthText::LateUpdate() {
  if (!hero) hero = Hero::GetHero();
  const Hero* h = hero.get();
  if (!h || !thisGuiText || !attackPowerText) return;
  const int attack = ShownAttack(*h);
  // Colours and fonts are not compared, so changing one alone does not redraw the box.
  if (h->health == lastHeroHealth && h->maxHealth == lastHeroMaxHealth &&
      attack == lastAttackPower) {
    return;
  }

  thisGuiText->SetText(std::string(kHeartIndent) + NumberHelper::NumberFormat(h->health) + " / " +
                       NumberHelper::NumberFormat(h->maxHealth));
  attackPowerText->SetText(NumberHelper::NumberFormat(attack));

  // Measured after the new text is set, since its width drives the layout. A line at x 10, 100
  // wide, puts the sword at 124 and the attack number at 146.
  const engine::Rect healthRect = thisGuiText->GetScreenRect();
  float swordX = healthRect.x + healthRect.width + kSwordGap;
  if (attackPowerIcon) {
    engine::Rect inset = attackPowerIcon->pixelInset();
    inset.x = swordX;
    attackPowerIcon->SetPixelInset(inset);
  }
  attackPowerText->SetPixelOffset({swordX + kAttackTextGap, attackPowerText->pixelOffset().y});

  if (background) {
    engine::Rect inset = background->pixelInset();
    inset.width = healthRect.width + attackPowerText->GetScreenRect().width + kBackgroundPadding;
    background->SetPixelInset(inset);
    // Health 30 of 120 gives 0.25, a quarter of the way from red to normal; a maximum of 0 counts
    // as empty instead of dividing by zero.
    const float fraction =
        h->maxHealth > 0 ? static_cast<float>(h->health) / static_cast<float>(h->maxHealth) : 0.0f;
    background->SetColor(engine::Color::Lerp(redBackgroundColor, normalBackgroundColor,
                                             engine::Mathf::Clamp01(fraction)));
  }

  lastHeroHealth = h->health;
  lastHeroMaxHealth = h->maxHealth;
  lastAttackPower = attack;
}

}  // namespace game
