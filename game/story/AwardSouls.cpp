/*
 * Hands out a reward as one immediate step and a row of timed ones. ExecuteEvent marks the flag,
 * reports achievements, re-arms the hero, then queues an AwardSoul for each soul and one Finish
 * behind them, which resumes the talk. The timed calls take no arguments, so they work from the
 * hero stored by ExecuteEvent. Names passed to Invoke have to match the entries in Methods.
 */
#include "game/story/AwardSouls.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameInfo.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabMaster.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/SmallKey.h"
#include "game/hud/MyUI.h"
#include "game/items/BaseballGrenade.h"
#include "game/items/FlagBanner.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/story/Conversation.h"

namespace game {
namespace {

FlagBanner* FlagHeldBy(const Hero& hero) {
  InventoryItem* item = hero.inventory ? hero.inventory->equippedItem.get() : nullptr;
  return item ? item->GetComponent<FlagBanner>() : nullptr;
}

void SendAchievement(const Hero& hero, const char* message) {
  if (hero.ui && hero.ui->achievementHelper) hero.ui->achievementHelper->SendMessage(message);
}

// Equips the item held before the flag if that reference is still set; otherwise equips the first
// item and then the last one in the inventory. With a single item both calls go to the same
// object.
void Rearm(Hero& hero) {
  Inventory* inventory = hero.inventory.get();
  if (!inventory) return;
  if (InventoryItem* before = hero.inventoryItemHeldBeforePickingUpFlag.get()) {
    inventory->Equip(before->gameObject(), true);
    return;
  }
  if (inventory->items.empty()) return;
  InventoryItem* first = inventory->items.front().get();
  InventoryItem* last = inventory->items.back().get();
  if (first) inventory->Equip(first->gameObject(), false);
  if (last) inventory->Equip(last->gameObject(), true);
}

}  // namespace

void AwardSouls::ExecuteEvent(Hero* commandingHero) {
  hero = commandingHero;
  if (!commandingHero) return;
  // Looked up before Rearm, because Rearm changes the equipped item and the flag could then no
  // longer be found this way.
  FlagBanner* flag = FlagHeldBy(*commandingHero);
  if (flag) flag->hasBeenTurnedIn = true;
  if (commandingHero->CanSubmitAchievements()) {
    SendAchievement(*commandingHero, "FlagFetched");
    if (flag && flag->respawnsTriggered == 1) {
      engine::Log("FlagRunner Get");
      SendAchievement(*commandingHero, "FlagRunner");
    }
  }
  Rearm(*commandingHero);
  commandingHero->flagsTurnedIn += 1;
  if (flag) {
    // The counter has already gone up, so the first flag is raised by 5 and the second by 10. The
    // raise is added to each sprite's own order, which keeps the flag's layers in the same order
    // among themselves.
    const int raise = kSortingStepPerFlag * commandingHero->flagsTurnedIn;
    for (engine::SpriteRenderer* sprite :
         flag->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      sprite->SetSortingOrder(sprite->sortingOrder() + raise);
    }
  }
  // With 10 souls the calls come at 0.0 to 0.9 seconds and Finish at 10 * 0.1 + 1.0 = 2.0 seconds.
  // With none, Finish still comes after 1 second.
  for (int32_t i = 0; i < soulsToAward; ++i) {
    Invoke("AwardSoul", static_cast<float>(i) * kSoulInterval);
  }
  Invoke("Finish", static_cast<float>(soulsToAward) * kSoulInterval + kKeyPause);
}

void AwardSouls::AwardSoul() {
  PoolManager* pools = PoolManager::Global.get();
  // The pool of the hero's own UI takes precedence over the global one.
  if (hero && hero->ui && hero->ui->poolManager) pools = hero->ui->poolManager.get();
  if (!pools || !GameInfo::global) return;
  for (const engine::Ref<Hero>& each : GameInfo::global->heroes) {
    if (each) pools->PutSoulAtPosition(transform()->position(), each.get());
  }
}

void AwardSouls::Finish() {
  Hero* h = hero.get();
  if (!h) return;
  h->eventsCompleted += 1;
  PrefabMaster* prefabs = PrefabMaster::GetPrefabMaster();
  if (engine::GameObject* prefab = prefabs ? prefabs->smallKey() : nullptr) {
    const engine::Vector3 from = transform()->position();
    engine::GameObject* key = engine::Instantiate(prefab, from, engine::Quaternion::identity());
    if (auto* smallKey = key->GetComponent<SmallKey>()) smallKey->Init(h);
    if (auto* body = key->GetComponent<engine::Rigidbody2D>()) {
      // Aimed once, at where the hero stands now; the velocity is not corrected here if the hero
      // walks on.
      const engine::Vector3 v =
          BaseballGrenade::GetDesiredVelocity(from, h->transform()->position(), kKeyFlight);
      body->SetVelocity({v.x, v.y});
    }
  }
  // Outside the prefab test, so the talk goes on even when no key could be made.
  ResumeConversation(h->currentConversation.get());
}

const engine::MethodTable& AwardSouls::Methods() const {
  static const engine::MethodTable table{engine::Method("AwardSoul", &AwardSouls::AwardSoul),
                                         engine::Method("Finish", &AwardSouls::Finish)};
  return table;
}

}  // namespace game
