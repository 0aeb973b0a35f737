/*
 * Lets the hero drink from the held stack. Update starts a drink when DrinkMayStart allows it, and
 * on a later frame, once Attack is no longer held, puts the full bottle back through FinishDrink.
 * Drink does no healing itself: it spawns a HealthPotionEffect, hands it the hero and leaves the
 * rest to it. The beingDrunk flag joins the two halves: Drink sets it, Update clears it.
 */
#include "game/items/HealthPotion.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/Creature.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/hud/FloatingText.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/input/HeroInput.h"
#include "game/items/HealthPotionEffect.h"
#include "game/items/Inventory.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/ChallengeType.h"
#include "game/progression/Punisher.h"
#include "game/progression/Punishments.h"

namespace game {
namespace {

// A missing UI, punisher or challenge manager counts as no ban.
bool HealingPotionsForbidden(const Hero& hero) {
  const MyUI* ui = UIOf(hero);
  const bool punished = ui && ui->punisher && ui->punisher->finalPunishments.NoHealingPotions();
  const ChallengeManager* challenges = ChallengeManager::Get();
  const bool challenged =
      challenges && challenges->currentChallenge.type == ChallengeType::OneHundredHealthChallenge;
  return punished || challenged;
}

void Refuse(Hero& hero) {
  if (hero.keyRequiredSound) hero.keyRequiredSound->Play();
  hero.ShakeScreen();
}

}  // namespace

void HealthPotion::Awake() {
  gameObject()->SetName(LanguageManager::GetString("Potion_HealthPotion"));
  description = LanguageManager::GetString("Potion_RestoresAmountHealth");
}

void HealthPotion::Init(Hero* newHero) {
  hero = newHero;
  gameObject()->SetName(LanguageManager::GetString("Potion_HealthPotion"));
  // A stack in the pack has not woken yet when it first comes to hand.
  if (description.empty()) description = LanguageManager::GetString("Potion_RestoresAmountHealth");
  if (auto* bottle = GetComponent<engine::SpriteRenderer>()) {
    bottle->SetSortingLayerName("PathDwellers1");
  }
  ResetPositions();
  SetEnabled(true);
}

void HealthPotion::ResetPositions() {
  TakeHoldingPose();
}

void HealthPotion::Update() {
  // While time stands still a drink neither starts nor ends, so letting go of Attack during a
  // pause is noticed only afterwards.
  if (engine::Time::timeScale() == 0.0f || !hero) return;
  if (DrinkMayStart()) {
    Drink();
    return;
  }
  if (beingDrunk && !HeroInput::GetAction(MimAction::Attack, hero.get())) {
    beingDrunk = false;
    FinishDrink(GetComponent<engine::SpriteRenderer>(), defaultSprite);
  }
}

void HealthPotion::Drink() {
  Hero& h = *hero;
  // Refusing at full health returns before quantity is touched, so the potion is kept. The ban
  // below does not return: it only swaps the healing for a message, and the potion is still used
  // up.
  if (h.health >= h.maxHealth) {
    Refuse(h);
    return;
  }
  RandomisePitch(consumeSound.get());
  std::string text;
  if (HealingPotionsForbidden(h)) {
    Refuse(h);
    text = LanguageManager::GetString("Potion_NoHealingPotionsAllowed");
  } else {
    if (VolumeManager::Global && consumeSound) {
      VolumeManager::Global->PlaySoundEffect(consumeSound.get());
    } else if (consumeSound) {
      consumeSound->Play();
    }
    if (healthPotionEffectPrefab) {
      engine::GameObject* made = engine::Instantiate(healthPotionEffectPrefab.get(), h.transform());
      if (auto* effect = made ? made->GetComponent<HealthPotionEffect>() : nullptr) {
        // The hero must be set before Init, which does nothing without one.
        effect->hero = &h;
        effect->Init();
      }
    }
    text = LanguageManager::GetString("Potion_RestoringHealth_Dots");
  }
  FloatingText::CreateFloatingText(transform()->position(), text, engine::Color::white(),
                                   FloatingText::PotionConsumptionFontSize, &h);
  beingDrunk = true;
  // The count stops at zero. The label is refreshed after it, so that it shows the new number.
  quantity = std::max(0, quantity - 1);
  if (h.inventory) h.inventory->UpdateEquipmentText(false);
  if (auto* bottle = GetComponent<engine::SpriteRenderer>()) bottle->SetSprite(emptySprite);
  TakeDrinkingPose();
}

void HealthPotion::DumpFields(engine::Fields& fields) const {
  Consumable::DumpFields(fields);
  fields.Add("beingDrunk", beingDrunk);
}

}  // namespace game
