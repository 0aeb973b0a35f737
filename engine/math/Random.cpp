/*
 * Forwards the static draws to the current engine's stream, looked up anew on each call, or to a
 * fallback with a fixed seed. Callers share that stream, so one more draw shifts what the later
 * ones get.
 */
#include "engine/math/Random.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/math/RandomStream.h"

namespace engine {
namespace {

RandomStream& Stream() {
  if (Engine* e = Engine::Current()) return e->random();
  // Without an engine (plain unit tests) a fixed stream keeps results repeatable.
  static RandomStream fallback(1);
  return fallback;
}

}  // namespace

void Random::InitState(uint32_t seed) {
  Stream().Seed(seed);
}
float Random::value() {
  return Stream().value();
}
int Random::Range(int minInclusive, int maxExclusive) {
  return Stream().Range(minInclusive, maxExclusive);
}
float Random::Range(float minInclusive, float maxInclusive) {
  return Stream().Range(minInclusive, maxInclusive);
}
Vector2 Random::insideUnitCircle() {
  return Stream().insideUnitCircle();
}
Vector2 Random::onUnitCircle() {
  return Stream().onUnitCircle();
}
uint32_t Random::NextSeed() {
  return Stream().NextU32();
}

RandomStreamSwap::RandomStreamSwap(RandomStream& stream) : stream_(stream), running_(Stream()) {
  // This exchanges the states, not the references, so Stream() still finds the same object.
  std::swap(stream_, running_);
}

// Nested swaps must end in reverse order, or the states land in the wrong streams.
RandomStreamSwap::~RandomStreamSwap() {
  std::swap(stream_, running_);
}

}  // namespace engine
