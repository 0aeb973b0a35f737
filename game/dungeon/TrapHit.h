#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
}

namespace game {

class CombatLog;
class Creature;
class Hero;

// What every trap does around a hit: the log it writes to, the blood it leaves and where the
// number floats.
namespace TrapHit {

// The hero's combat log, else the scene's.
CombatLog* LogOf(const Hero* hero);
// A blood splash and a blood splat at the point (sparks and nothing while blood is off).
void BleedAt(const Hero* hero, engine::Vector3 at);
// The creature's floating-text point, else the fallback.
engine::Vector3 TextPoint(const Creature& creature, engine::Vector3 fallback);
// The trap's hit sound, or any other effect, through the effects level.
void PlaySound(const Hero* hero, engine::AudioSource* source);

}  // namespace TrapHit
}  // namespace game
