/*
 * Carries out the drinking of a potion. Init ties the stack to a hero and puts it into the holding
 * pose. Update starts the drink, which spends one potion and applies the whole effect at once;
 * beingDrunk then marks the wait until Attack is released. Only the immunity's flag and end time
 * are written to the hero's buffs, and nothing here ends it.
 */
#include "game/items/AntiStunPotion.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroBuffs.h"
#include "game/core/text/LanguageManager.h"
#include "game/hud/FloatingText.h"
#include "game/input/HeroInput.h"
#include "game/items/Inventory.h"

namespace game {
namespace {

// Emission is switched on before Play, since the system may have been left with it disabled.
void StartEmitting(engine::ParticleSystem* particles) {
  if (!particles) return;
  particles->emission().enabled = true;
  particles->Play();
}

}  // namespace

void AntiStunPotion::Awake() {
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  gameObject()->SetName(LanguageManager::GetString("Potion_AntiStunPotion"));
  description = LanguageManager::GetString("Potion_GivesImmunityAgainstParalysingStuns");
}

void AntiStunPotion::Init(Hero* newHero) {
  // Only the first hero is taken; a later Init with another hero leaves the owner unchanged.
  if (!hero) {
    hero = newHero;
    gameObject()->SetName(LanguageManager::GetString("Potion_AntiStunPotion"));
  }
  // A stack in the pack has not woken yet when it first comes to hand.
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
  if (description.empty()) {
    description = LanguageManager::GetString("Potion_GivesImmunityAgainstParalysingStuns");
  }
  if (spriteRenderer) spriteRenderer->SetSortingLayerName("PathDwellers1");
  ResetPositions();
  SetEnabled(true);
}

void AntiStunPotion::ResetPositions() {
  TakeHoldingPose();
}

void AntiStunPotion::Update() {
  if (engine::Time::timeScale() <= 0.0f || !hero) return;
  Hero& h = *hero;
  if (DrinkMayStart()) {
    beingDrunk = true;
    RandomisePitch(consumeSound.get());
    if (consumeSound && VolumeManager::Global)
      VolumeManager::Global->PlaySoundEffect(consumeSound.get());
    // Stops at 0, so the count can't become negative.
    quantity = std::max(0, quantity - 1);
    if (h.inventory) h.inventory->UpdateEquipmentText(false);
    if (spriteRenderer) spriteRenderer->SetSprite(emptySprite);
    TakeDrinkingPose();
    StartEmitting(h.antiStunRings.get());
    StartEmitting(h.antiStunRingFlakes.get());
    if (h.buffs) {
      h.buffs->antiStunPotionEnabled = true;
      // The end time is replaced, not extended: drinks at 100 and 250 seconds end the immunity at
      // 550, not 700.
      h.buffs->antiStunPotionEndTime = engine::Time::time() + kImmunitySeconds;
    }
    FloatingText::CreateFloatingText(
        transform()->position(), LanguageManager::GetString("Potion_Unstunnable"),
        engine::Color::white(), FloatingText::PotionConsumptionFontSize, &h);
    return;
  }
  // Not reached while the game is paused, so a release during a pause is noticed on the first
  // frame after it.
  if (beingDrunk && !HeroInput::GetAction(MimAction::Attack, &h)) {
    beingDrunk = false;
    FinishDrink(spriteRenderer.get(), defaultSprite);
  }
}

void AntiStunPotion::DumpFields(engine::Fields& fields) const {
  Consumable::DumpFields(fields);
  fields.Add("beingDrunk", beingDrunk);
}

}  // namespace game
