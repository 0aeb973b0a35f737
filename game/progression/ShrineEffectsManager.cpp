/*
 * Keeps the list of running shrine boons and the flags that tell which kinds are active. A request
 * for a kind already running extends its timer; otherwise a child object gets a ShrineEffect,
 * which sets its flag through FlagOf and later clears it and leaves the list itself. Shrines and
 * effects find the manager through Global, so Awake has to run before them.
 */
#include "game/progression/ShrineEffectsManager.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/progression/ShrineEffect.h"

namespace game {

engine::Ref<ShrineEffectsManager> ShrineEffectsManager::Global;

void ShrineEffectsManager::Awake() {
  Global = this;
}

// Points into this manager's own fields, so the result must not outlive it. A new kind needs a
// case here and a row in ShrineEffect's table, or its effect is treated as unknown.
bool* ShrineEffectsManager::FlagOf(ShrineStoneType type) {
  switch (type) {
    case ShrineStoneType::DoubleDamage:
      return &doubleDamageEffectIsActive;
    case ShrineStoneType::Haste:
      return &hasteEffectIsActive;
    case ShrineStoneType::Wealth:
      return &wealthEffectIsActive;
    case ShrineStoneType::Regen:
      return &healthRegenEffectIsActive;
    case ShrineStoneType::Cold:
      return &coldEffectIsActive;
    case ShrineStoneType::Fire:
      return &fireEffectIsActive;
    case ShrineStoneType::Null:
      break;
  }
  return nullptr;
}

ShrineEffect* ShrineEffectsManager::EffectOfType(ShrineStoneType type) const {
  for (const engine::Ref<ShrineEffect>& effect : effects) {
    if (effect && effect->stoneType == type) return effect.get();
  }
  return nullptr;
}

void ShrineEffectsManager::CreateEffectWithStoneType(ShrineStoneType newStoneType) {
  // A second shrine of a running kind only makes the boon last longer.
  if (ShrineEffect* running = EffectOfType(newStoneType)) {
    running->ssh.ExtendDuration(ShrineEffect::kDuration);
    return;
  }
  engine::GameObject* go =
      engine::GameObject::Create("ShrineEffect" + ShrineStoneTypeName(newStoneType), gameObject());
  auto* effect = go->AddComponent<ShrineEffect>();
  // Listed even when Init does not know the kind; the effect's FixedUpdate removes it in either
  // case.
  effects.emplace_back(effect);
  effect->Init(newStoneType);
}

void ShrineEffectsManager::DumpFields(engine::Fields& fields) const {
  fields.Add("healthRegenEffectIsActive", healthRegenEffectIsActive);
  fields.Add("doubleDamageEffectIsActive", doubleDamageEffectIsActive);
  fields.Add("hasteEffectIsActive", hasteEffectIsActive);
  fields.Add("wealthEffectIsActive", wealthEffectIsActive);
  fields.Add("coldEffectIsActive", coldEffectIsActive);
  fields.Add("fireEffectIsActive", fireEffectIsActive);
  fields.Add("effects", static_cast<int>(effects.size()));
}

}  // namespace game
