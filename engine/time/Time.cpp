/*
 * Answers clock queries from the current engine's TimeState. Each getter looks the engine up anew
 * and narrows the stored value, falling back to a fixed default when no engine is current. The
 * setters write into the same state, and do nothing without an engine.
 */
#include "engine/time/Time.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

const TimeState* State() {
  Engine* e = Engine::Current();
  return e ? &e->time() : nullptr;
}

}  // namespace

float Time::time() {
  const TimeState* t = State();
  if (!t) return 0.0f;
  return static_cast<float>(t->inFixedStep ? t->fixedTime : t->time);
}
float Time::deltaTime() {
  const TimeState* t = State();
  if (!t) return 0.0f;
  // Switches together with time(), so code shared by frame and fixed updates integrates with the
  // step it is running in.
  return static_cast<float>(t->inFixedStep ? t->fixedDeltaTime : t->deltaTime);
}
float Time::fixedDeltaTime() {
  const TimeState* t = State();
  // The fallback equals TimeState's initial step, so dividing by it stays valid without an engine.
  return t ? static_cast<float>(t->fixedDeltaTime) : 0.02f;
}
float Time::fixedTime() {
  const TimeState* t = State();
  return t ? static_cast<float>(t->fixedTime) : 0.0f;
}
float Time::unscaledTime() {
  const TimeState* t = State();
  return t ? static_cast<float>(t->unscaledTime) : 0.0f;
}
float Time::unscaledDeltaTime() {
  const TimeState* t = State();
  return t ? static_cast<float>(t->unscaledDeltaTime) : 0.0f;
}
float Time::realtimeSinceStartup() {
  const TimeState* t = State();
  return t ? static_cast<float>(t->realtimeSinceStartup) : 0.0f;
}
float Time::timeSinceLevelLoad() {
  const TimeState* t = State();
  // Measured on the frame clock even inside a fixed step, unlike time().
  return t ? static_cast<float>(t->time - t->levelLoadTime) : 0.0f;
}
float Time::timeScale() {
  const TimeState* t = State();
  return t ? static_cast<float>(t->timeScale) : 1.0f;
}
int Time::frameCount() {
  const TimeState* t = State();
  return t ? static_cast<int>(t->frameCount) : 0;
}

void Time::SetTimeScale(float scale) {
  Engine* e = Engine::Current();
  if (!e) return;
  // The negated test also rejects NaN, which a plain scale < 0 would let through. Zero is
  // accepted.
  if (!(scale >= 0.0f)) {
    LogWarning("Time scale must be zero or more; ignored.");
    return;
  }
  e->time().timeScale = scale;
}

void Time::SetFixedDeltaTime(float step) {
  Engine* e = Engine::Current();
  if (!e || !(step > 0.0f)) return;
  e->time().fixedDeltaTime = step;
}

}  // namespace engine
