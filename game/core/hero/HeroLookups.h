#pragma once

#include <cstddef>

#include "game/progression/ChallengeType.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class Hero;
class MyUI;
class Punishments;

// Small lookups that the hero's two source files share (Hero.cpp and HeroInteraction.cpp);
// not for other classes.
namespace hero_detail {

ChallengeType CurrentChallengeType();
// The run's punishments, or none before the punisher is set.
const Punishments* RunPunishments(const Hero& hero);
// One in a game without a game record.
size_t HeroCount();
engine::GameObject* EquippedObject(const Hero& hero);
bool EquippedIsTagged(const Hero& hero, const char* tag);
// Plays the clip as a sound effect at the effects volume.
void PlayEffect(engine::AudioSource* source);

}  // namespace hero_detail
}  // namespace game
