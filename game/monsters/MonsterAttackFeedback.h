#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/math/Vector3.h"
#include "game/core/ElementType.h"

namespace engine {
class AudioClip;
class AudioSource;
class Transform;
struct Sprite;
}  // namespace engine

namespace game {

class CombatLog;
class Hero;
class MyUI;

// What every monster attack on a hero shows and plays, in one place, so that every kind's
// hit and block read the same to the player.

CombatLog* CombatLogOf(const Hero* hero);
// Through the hero's sound service, so that the effects level applies.
void PlayForHero(const Hero* hero, engine::AudioSource* source);

// A clip with no source of its own, played once through the shared one-shot player.
void PlayClipOnce(std::shared_ptr<const engine::AudioClip> clip, float volumeScale = 1.0f);

// Turns a pivot about the view axis so that its local +x points at a world point. Worked out in
// the parent's frame, so it holds whichever way the body faces.
void AimLocalXAt(engine::Transform& pivot, engine::Vector3 worldPoint);

// A localised text with its "%...%" placeholders set; colour placeholders take
// "<color=" + colour + ">", every other one the text as given.
std::string LocalisedWith(const char* stringID,
                          std::initializer_list<std::pair<const char*, std::string>> values);
std::string ColorTag(const char* color);

// A hurt hero: a blood decal and a splash at bloodAt, the damage number at textAt.
void ShowHeroHurt(Hero& hero, engine::Vector3 bloodAt, engine::Vector3 textAt, int dealt);
// Where a hero's floating numbers go, or the fallback when he has no such point.
engine::Vector3 FloatingTextPointOf(const Hero& hero, engine::Vector3 fallback);
// A blocked attack: "Blocked" at the point, one more block in the hero's stats, the rumble.
void ShowBlocked(Hero& hero, engine::Vector3 at);
// A line of the log that names a monster's attack on the hero, in the damage-received colour.
void LogHeroHurt(const Hero& hero, const std::string& text, const engine::Sprite& icon);

// One monster attack that lands on a hero who can take damage.
struct HeroHit {
  int amount = 0;
  ElementType element = ElementType::Physical;
  // The blood decal and splash go here, the damage number at textAt.
  engine::Vector3 bloodAt;
  engine::Vector3 textAt;
  // The log line: its text ID, with the kind's colour set in colorPlaceholder and the damage in
  // "%NUMBER%", and the kind's icon in the log.
  const char* stringID = nullptr;
  const char* color = nullptr;
  engine::Sprite CombatLog::*icon = nullptr;
  const char* colorPlaceholder = "%COLOR_ON%";
};
// The damage, the blood, the number and the log line of a hit. Answers the damage dealt.
int HitHero(Hero& hero, const HeroHit& hit);

}  // namespace game
