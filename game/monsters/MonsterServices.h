#pragma once

#include <vector>

namespace engine {
class AudioSource;
}

namespace game {

class GameInfo;
class Hero;
class LevelCreator;
class PoolManager;
class PrefabMaster;

// Where monster code finds the run's shared services: through the hero's own links first,
// then the globals, so that a scene with one hero and a test fixture both work. Any hero may
// be null.
LevelCreator* LevelCreatorOfHero(const Hero* hero);
GameInfo* GameInfoOfHero(const Hero* hero);
// Every hero of the run, in join order.
std::vector<Hero*> HeroesOfRun(const Hero* hero);
PoolManager* PoolOfHero(const Hero* hero);
PrefabMaster* PrefabMasterOfHero(const Hero* hero);
// Through the volume manager only, so that the effects level applies; silent without one.
void PlayEffectThroughVolume(const Hero* hero, engine::AudioSource* source);

}  // namespace game
