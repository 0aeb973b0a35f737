/*
 * Finds shared services for monster code by trying the hero's own link and then a global. Apart
 * from the level creator, which hangs on the hero itself, the links go through the hero's MyUI.
 * The pointers are borrowed, and a global that is not set comes back as null, so callers have to
 * check.
 */
#include "game/monsters/MonsterServices.h"

#include "engine/core/Ref.h"
#include "game/core/GameInfo.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabMaster.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/monsters/MonsterAttackFeedback.h"

namespace game {

LevelCreator* LevelCreatorOfHero(const Hero* hero) {
  if (hero && hero->levelCreator) return hero->levelCreator.get();
  return LevelCreator::Global.get();
}

GameInfo* GameInfoOfHero(const Hero* hero) {
  MyUI* ui = UIOf(hero);
  if (ui && ui->gameInfo) return ui->gameInfo.get();
  return GameInfo::global.get();
}

// Empty links are dropped, but nobody is tested for being alive, so callers must filter out dead
// heroes themselves. Without a GameInfo the list is empty.
std::vector<Hero*> HeroesOfRun(const Hero* hero) {
  std::vector<Hero*> heroes;
  if (GameInfo* info = GameInfoOfHero(hero)) {
    for (const engine::Ref<Hero>& h : info->heroes) {
      if (h) heroes.push_back(h.get());
    }
  }
  return heroes;
}

PoolManager* PoolOfHero(const Hero* hero) {
  MyUI* ui = UIOf(hero);
  if (ui && ui->poolManager) return ui->poolManager.get();
  return PoolManager::Global.get();
}

PrefabMaster* PrefabMasterOfHero(const Hero* hero) {
  MyUI* ui = UIOf(hero);
  if (ui && ui->prefabMaster) return ui->prefabMaster.get();
  return PrefabMaster::GetPrefabMaster();
}

void PlayEffectThroughVolume(const Hero* hero, engine::AudioSource* source) {
  if (!source) return;
  MyUI* ui = UIOf(hero);
  VolumeManager* vm = ui && ui->vm ? ui->vm.get() : VolumeManager::Global.get();
  // There is no fallback to playing the source directly, unlike in MonsterIsStunned::Stun.
  if (vm) vm->PlaySoundEffect(source);
}

}  // namespace game
