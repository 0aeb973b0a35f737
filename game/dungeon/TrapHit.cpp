/*
 * Finds where a trap hit's log lines, blood and sounds should go for a given hero. LogOf, BleedAt
 * and PlaySound each start from UIOf(hero) and check the result for null, so a trap can call them
 * without testing the interface first. TextPoint needs only the creature.
 */
#include "game/dungeon/TrapHit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Creature.h"
#include "game/core/PrefabMaster.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/hud/CombatLog.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"

namespace game::TrapHit {
CombatLog* LogOf(const Hero* hero) {
  MyUI* ui = UIOf(hero);
  return ui ? ui->combatLog.get() : nullptr;
}

void BleedAt(const Hero* hero, engine::Vector3 at) {
  MyUI* ui = UIOf(hero);
  if (!ui) return;
  ui->EmitBloodSplashAtPosition(at);
  // The interface's own prefab source comes first; without it the splat falls back to
  // GetPrefabMaster(), whose result is checked too.
  PrefabMaster* prefabs =
      ui->prefabMaster ? ui->prefabMaster.get() : PrefabMaster::GetPrefabMaster();
  if (prefabs) prefabs->CreateBloodSplat(at);
}

engine::Vector3 TextPoint(const Creature& creature, engine::Vector3 fallback) {
  return creature.floatingTextSpawnPoint ? creature.floatingTextSpawnPoint->transform()->position()
                                         : fallback;
}

void PlaySound(const Hero* hero, engine::AudioSource* source) {
  if (!source) return;
  MyUI* ui = UIOf(hero);
  VolumeManager* vm = ui && ui->vm ? ui->vm.get() : VolumeManager::Global.get();
  if (vm) vm->PlaySoundEffect(source);
}

}  // namespace game::TrapHit
