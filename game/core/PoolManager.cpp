#include "game/core/PoolManager.h"

#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Resources.h"
#include "game/core/PooledObject.h"
#include "game/core/PooledObjectType.h"
#include "game/core/PrefabMaster.h"
#include "game/core/TemplatePaths.h"
#include "game/core/hero/Hero.h"
#include "game/hud/FloatingText.h"
#include "game/monsters/OgreBottle.h"
#include "game/monsters/ZaerieExplosion.h"
#include "game/progression/Coin.h"
#include "game/progression/HealthGlobe.h"
#include "game/progression/Heart.h"
#include "game/progression/Soul.h"

namespace game {
namespace {

// The longest-idle instance, removed from the list. Entries destroyed while idle (with an
// old room, or by anything else) are dropped on the way.
template <class T>
T* TakeIdle(std::vector<engine::Ref<T>>& idle) {
  while (!idle.empty()) {
    T* entry = idle.front().get();
    idle.erase(idle.begin());
    if (entry && !entry->gameObject()->IsDestroying()) return entry;
  }
  return nullptr;
}

// A new pooled instance of the template; children of the pool unless `underPool` is off.
template <class T>
T* Create(PoolManager& pool, engine::GameObject* prefab, PooledObjectType type,
          engine::Vector3 position, bool underPool) {
  if (!prefab) return nullptr;
  engine::GameObject* go = engine::Instantiate(prefab, position, engine::Quaternion::identity());
  if (!go) return nullptr;
  auto* marker = go->AddComponent<PooledObject>();
  marker->type = type;
  marker->poolManager = &pool;
  if (underPool) go->transform()->SetParent(pool.transform());
  go->transform()->SetPosition(position);
  T* component = go->GetComponent<T>();
  if (!component) component = go->AddComponent<T>();
  return component;
}

// The registry's template; a scene without a registry still finds it by its path.
engine::GameObject* Template(engine::GameObject* (PrefabMaster::*property)() const,
                             const char* path) {
  if (PrefabMaster* prefabs = PrefabMaster::GetPrefabMaster()) return (prefabs->*property)();
  return engine::Resources::Load(path);
}

// An idle instance moved to the position, else a new one; neither initialised nor activated.
template <class T>
T* TakeOrCreate(PoolManager& pool, std::vector<engine::Ref<T>>& idle, engine::GameObject* prefab,
                PooledObjectType type, engine::Vector3 position, bool underPool) {
  if (T* entry = TakeIdle(idle)) {
    entry->transform()->SetPosition(position);
    return entry;
  }
  return Create<T>(pool, prefab, type, position, underPool);
}

template <class T>
T* Activate(T* entry) {
  if (entry) entry->gameObject()->SetActive(true);
  return entry;
}

}  // namespace

engine::Ref<PoolManager> PoolManager::Global;

void PoolManager::Awake() {
  Global = this;
  // The floating text's template draws in the default face, in no style but the markup's.
  engine::TextSettings settings;
  for (int size = 1; size <= FloatingText::LargestFontSize; ++size) {
    settings.fontSize = size;
    floatingTextFonts_.push_back(engine::FontWarmup::Request(settings));
  }
}

Coin* PoolManager::PutCoinAtPosition(engine::Vector3 position, int value) {
  // Coins live at the top level: their Init moves them into the current room.
  Coin* coin = TakeOrCreate(*this, coins, Template(&PrefabMaster::coin, templates::kCoin),
                            PooledObjectType::Coin, position, false);
  if (!coin) return nullptr;
  coin->Init(hero.get(), value);
  return Activate(coin);
}

Heart* PoolManager::PutHeartAtPosition(engine::Vector3 position) {
  // Hearts live at the top level: their Init moves them into the current room.
  Heart* heart = TakeOrCreate(*this, hearts, Template(&PrefabMaster::heart, templates::kHeart),
                              PooledObjectType::Heart, position, false);
  if (!heart) return nullptr;
  heart->Init(hero.get());
  return Activate(heart);
}

HealthGlobe* PoolManager::PutHealthGlobeAtPosition(engine::Vector3 position) {
  HealthGlobe* globe = TakeOrCreate(*this, healthGlobes,
                                    Template(&PrefabMaster::healthGlobe, templates::kHealthGlobe),
                                    PooledObjectType::HealthGlobe, position, true);
  if (!globe) return nullptr;
  globe->Init(hero.get());
  return Activate(globe);
}

Soul* PoolManager::PutSoulAtPosition(engine::Vector3 position, Hero* owner) {
  Soul* soul = TakeOrCreate(*this, souls, Template(&PrefabMaster::soul, templates::kSoul),
                            PooledObjectType::Soul, position, true);
  if (!soul) return nullptr;
  soul->Init(owner);
  return Activate(soul);
}

ZaerieExplosion* PoolManager::PutZaerieExplosionAtPosition(engine::Vector3 position) {
  ZaerieExplosion* explosion =
      Activate(TakeOrCreate(*this, zaerieExplosions,
                            Template(&PrefabMaster::zaerieExplosion, templates::kZaerieExplosion),
                            PooledObjectType::ZaerieExplosion, position, true));
  // The explosion starts its burst when it wakes, so it is active before Init.
  if (explosion) explosion->Init(hero.get());
  return explosion;
}

FloatingText* PoolManager::PutFloatingTextAtPosition(engine::Vector3 position) {
  return Activate(TakeOrCreate(*this, floatingTexts,
                               Template(&PrefabMaster::floatingText, templates::kFloatingText),
                               PooledObjectType::FloatingText, position, true));
}

OgreBottle* PoolManager::GetOgreBottle() {
  if (OgreBottle* bottle = TakeIdle(ogreBottles)) return bottle;
  engine::GameObject* go = engine::Instantiate(engine::Resources::Load(templates::kOgreBottle));
  if (!go) return nullptr;
  OgreBottle* bottle = go->GetComponent<OgreBottle>();
  return bottle ? bottle : go->AddComponent<OgreBottle>();
}

}  // namespace game
