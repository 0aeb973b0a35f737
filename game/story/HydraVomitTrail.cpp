/*
 * Lets a trail outlive its glob: Detatch moves it to the current level, stops new particles and
 * schedules its removal.
 */
#include "game/story/HydraVomitTrail.h"

#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"

namespace game {

void HydraVomitTrail::Detatch(Hero* newHero) {
  LevelCreator* rooms =
      newHero && newHero->levelCreator ? newHero->levelCreator.get() : LevelCreator::Global.get();
  if (rooms) rooms->AddToCurrentLevel(gameObject());
  // Emission stops but the object stays for 0.75 s, so particles already in the air get time to
  // finish.
  if (auto* ps = GetComponent<engine::ParticleSystem>()) ps->emission().enabled = false;
  Invoke("DestroyThis", kLingerSeconds);
}

void HydraVomitTrail::DestroyThis() {
  engine::Object::Destroy(gameObject());
}

const engine::MethodTable& HydraVomitTrail::Methods() const {
  static const engine::MethodTable table{
      engine::Method("DestroyThis", &HydraVomitTrail::DestroyThis)};
  return table;
}

}  // namespace game
