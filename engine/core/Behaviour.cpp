/*
 * Forwards a behaviour's enabled state and its delayed calls to the current Engine. The behaviour
 * keeps just the flag: its World reacts to a change of it, and the invoke scheduler holds the
 * pending calls, keyed by this object. Without a current Engine, requests are dropped and
 * IsInvoking answers false.
 */
#include "engine/core/Behaviour.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/InvokeScheduler.h"

namespace engine {

// A copy starts its own life: only the enabled flag carries over.
Behaviour::Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

Behaviour::~Behaviour() = default;

// The new flag is stored before World hears of it, so isActiveAndEnabled already answers for the
// new state during that call. Templates change silently.
void Behaviour::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (gameObject() && !gameObject()->isTemplate()) {
    if (Engine* e = Engine::Current()) e->world().OnEnabledChanged(this);
  }
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject() && gameObject()->activeInHierarchy() &&
         !gameObject()->isTemplate();
}

// Passes -1 where InvokeRepeating passes its rate, marking a single call.
void Behaviour::Invoke(std::string_view method, float delay) {
  if (Engine* e = Engine::Current()) e->invokes().Schedule(this, method, delay, -1.0f);
}

void Behaviour::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
  if (Engine* e = Engine::Current()) e->invokes().Schedule(this, method, delay, repeatRate);
}

// A null name stands for every method of this behaviour.
void Behaviour::CancelInvoke() {
  if (Engine* e = Engine::Current()) e->invokes().Cancel(this, nullptr);
}

void Behaviour::CancelInvoke(std::string_view method) {
  if (Engine* e = Engine::Current()) e->invokes().Cancel(this, &method);
}

bool Behaviour::IsInvoking() const {
  Engine* e = Engine::Current();
  return e && e->invokes().IsInvoking(this, nullptr);
}

bool Behaviour::IsInvoking(std::string_view method) const {
  Engine* e = Engine::Current();
  return e && e->invokes().IsInvoking(this, &method);
}

}  // namespace engine
