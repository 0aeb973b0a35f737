/*
 * Returns a pooled instance to the idle list that matches its type, then deactivates it. The lists
 * belong to the pool manager that made the instance, which later hands entries out again from the
 * front.
 */
#include "game/core/PooledObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/PoolManager.h"
#include "game/hud/FloatingText.h"
#include "game/monsters/ZaerieExplosion.h"
#include "game/progression/Coin.h"
#include "game/progression/HealthGlobe.h"
#include "game/progression/Heart.h"
#include "game/progression/Soul.h"

namespace game {
namespace {

// An instance returned twice would be handed out twice at once; listing it once is enough.
template <class T>
void ListOnce(std::vector<engine::Ref<T>>& idle, T* instance) {
  if (!instance) return;
  for (const engine::Ref<T>& entry : idle) {
    if (entry.get() == instance) return;
  }
  // Appending keeps the list ordered by idle time, since the pool manager takes from the front.
  idle.emplace_back(instance);
}

}  // namespace

void PooledObject::AddToPool() {
  engine::GameObject* go = gameObject();
  PoolManager* owner = poolManager.get();
  bool known = owner != nullptr;
  if (owner) {
    switch (type) {
      case PooledObjectType::Coin:
        ListOnce(owner->coins, go->GetComponent<Coin>());
        break;
      case PooledObjectType::HealthGlobe:
        ListOnce(owner->healthGlobes, go->GetComponent<HealthGlobe>());
        break;
      case PooledObjectType::Soul:
        ListOnce(owner->souls, go->GetComponent<Soul>());
        break;
      case PooledObjectType::ZaerieExplosion:
        ListOnce(owner->zaerieExplosions, go->GetComponent<ZaerieExplosion>());
        break;
      case PooledObjectType::Heart:
        ListOnce(owner->hearts, go->GetComponent<Heart>());
        break;
      case PooledObjectType::FloatingText:
        if (FloatingText* text = go->GetComponent<FloatingText>()) {
          // A hand-out by the pool manager activates the text's own object, not this anchor.
          if (text->anchor) text->anchor->SetActive(false);
          ListOnce(owner->floatingTexts, text);
        }
        break;
      // Reached by Null, the type a marker has until the pool manager sets it.
      default:
        known = false;
        break;
    }
  }
  if (!known) engine::LogWarning("Unable to add " + go->name() + " to pool");
  // Runs in every case, so an instance that no list took still disappears from play.
  go->SetActive(false);
}

}  // namespace game
