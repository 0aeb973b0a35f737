/*
 * Turns a hero's contact with a coin into payment, feedback and removal of the coin. Both trigger
 * callbacks lead to ProcessTrigger, which lets one contact through by setting the coin's
 * hasBeenPickedUp, pays the living heroes and then pools or deactivates the coin.
 * ShowPickupToPicker gives the touching hero the sound, flash and floating text, and passes the
 * value to MergeIntoCoinLine for the combat log. The texts come from LanguageManager as templates
 * whose markers are filled in here.
 */
#include "game/progression/CoinTriggerHandler.h"

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameInfo.h"
#include "game/core/PooledObject.h"
#include "game/core/Tags.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/Language.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/hud/CombatLog.h"
#include "game/hud/FloatingText.h"
#include "game/hud/GuiIconGlow.h"
#include "game/hud/HeroCollectablesText.h"
#include "game/hud/MyUI.h"
#include "game/progression/Coin.h"
#include "game/progression/CoinPickupSparkles.h"

namespace game {
namespace {

bool IsRussian() {
  return LanguageManager::Global && LanguageManager::Global->currentLanguage == Language::Russian;
}

// "%NUMBER%" and, in Russian, the coin noun that agrees with the number.
std::string WithCoinCount(std::string text, int n) {
  text = ReplaceAll(std::move(text), "%NUMBER%", std::to_string(n));
  if (IsRussian()) {
    text = ReplaceAll(std::move(text), "%RUSSIAN_COIN%",
                      LanguageManager::GetRussianCoinStringFromCoins(n));
  }
  return text;
}

// Gives null for a collider without the hero tag, and also for a tagged object that has no Hero
// component; ProcessTrigger ignores both.
Hero* HeroOf(engine::Collider2D& other) {
  engine::GameObject* go = other.gameObject();
  if (!go->CompareTag(tags::kHero)) return nullptr;
  return go->GetComponent<Hero>();
}

// Tries the hero's own game first, then the global one, and last the hero alone, so a hero without
// a UI can still be paid. The list is returned by value, so the payment loop is not disturbed if
// the original changes meanwhile.
std::vector<engine::Ref<Hero>> HeroesOfTheGameOf(Hero& hero) {
  if (hero.ui && hero.ui->gameInfo) return hero.ui->gameInfo->heroes;
  if (GameInfo::global) return GameInfo::global->heroes;
  return {engine::Ref<Hero>(&hero)};
}

}  // namespace

void CoinTriggerHandler::OnTriggerEnter2D(engine::Collider2D& other) {
  ProcessTrigger(other);
}

// A hero already inside the trigger when the coin lands, or when he comes back to life, still
// takes it.
void CoinTriggerHandler::OnTriggerStay2D(engine::Collider2D& other) {
  ProcessTrigger(other);
}

void CoinTriggerHandler::ProcessTrigger(engine::Collider2D& other) {
  if (!coin || coin->hasBeenPickedUp) return;
  Hero* picker = HeroOf(other);
  if (!picker) return;
  coin->hero = picker;
  // Marked before anybody is paid: a second contact in the same step, from another collider or
  // another hero, must neither pay again nor hand the coin back to its pool a second time, also
  // when no hero was alive to be paid.
  coin->hasBeenPickedUp = true;
  const int value = coin->value;

  for (const engine::Ref<Hero>& ref : HeroesOfTheGameOf(*picker)) {
    Hero* hero = ref.get();
    if (!hero || !hero->isAlive) continue;
    hero->GiveCoins(value);
    HeroCollectablesText::UpdateCoinText(hero);
    if (hero == picker) ShowPickupToPicker(*picker);
    if (hero->ui && hero->ui->coinIconGlow) hero->ui->coinIconGlow->Execute();
  }

  // Comes after the payments because ShowPickupToPicker still reads the coin's value and prefab. A
  // coin without a pool marker is only switched off.
  if (PooledObject* marker = coin->GetComponent<PooledObject>()) {
    marker->AddToPool();
  } else {
    coin->gameObject()->SetActive(false);
  }
}

void CoinTriggerHandler::ShowPickupToPicker(Hero& picker) {
  const int value = coin->value;
  if (picker.coinSound && picker.ui && picker.ui->vm) {
    picker.ui->vm->PlaySoundEffect(picker.coinSound.get());
  }
  const engine::Vector3 at = transform()->position();
  if (coin->pickupSparklesPrefab) {
    engine::GameObject* flash =
        engine::Instantiate(coin->pickupSparklesPrefab.get(), at, engine::Quaternion::identity());
    if (CoinPickupSparkles* sparkles =
            flash ? flash->GetComponent<CoinPickupSparkles>() : nullptr) {
      // Init activates the flash and schedules its removal; without this call it would not destroy
      // itself.
      sparkles->Init(&picker);
    }
  }
  // One coin has a text of its own with no number to fill in; a value of 10 takes the plural
  // template and puts 10 in place of its marker.
  const std::string amount =
      value == 1 ? LanguageManager::GetString("Combat_1Coin")
                 : WithCoinCount(LanguageManager::GetString("Combat_XCoins"), value);
  FloatingText::CreateFloatingText(at, "+" + amount, FloatingText::CoinColor,
                                   value == 1 ? FloatingText::CoinFontSize : kBigCoinFontSize,
                                   &picker);
  if (picker.ui && picker.ui->combatLog) MergeIntoCoinLine(*picker.ui->combatLog, value);
}

// Recognises the running line by rebuilding its text and comparing it with the last entry. After a
// 10-coin opens a line, a 1-coin finds the text for 10 still last, raises coinsObtained to 11 and
// rewrites that line. Once something else has been logged, or when the log is empty, the count
// restarts at the new coin's value on a new line.
void CoinTriggerHandler::MergeIntoCoinLine(CombatLog& log, int value) {
  const std::optional<std::string> last = log.GetLastEntry();
  const bool sameValueLine = last && *last == CreateCombatLogString(value);
  const bool runningLine = last && *last == CreateCombatLogString(log.coinsObtained);
  if (sameValueLine || runningLine) {
    log.coinsObtained += value;
    log.EditLastEntry(CreateCombatLogString(log.coinsObtained));
    return;
  }
  log.coinsObtained = value;
  log.AddEntryWithTextures(CreateCombatLogString(value), log.coinTexture, {}, {});
}

// MergeIntoCoinLine compares these results as whole strings, so the same number must give the same
// text each time, colour tags included.
std::string CoinTriggerHandler::CreateCombatLogString(int n) {
  std::string text = n == 1
                         ? LanguageManager::GetString("Combat_YouPickedUp1Coin")
                         : WithCoinCount(LanguageManager::GetString("Combat_YouPickedUpXCoins"), n);
  text = ReplaceAll(std::move(text), "%COLOR_ON%", std::string("<color=") + Coin::fontColor + ">");
  return ReplaceAll(std::move(text), "%COLOR_OFF%", "</color>");
}

}  // namespace game
