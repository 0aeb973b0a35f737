#pragma once

#include <cstddef>

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Message.h"
#include "engine/core/MethodTable.h"

namespace engine {

class Collider2D;
class Collision2D;

// Base of every game component. All hooks are optional; see the engine's lifecycle rules:
// Awake and OnEnable run inside Instantiate/AddComponent when the object is active; Start runs
// once before the first FixedUpdate or Update; per-frame hooks run only while the behaviour is
// enabled and its object active; contact, trigger and visibility hooks reach disabled ones too.
class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& other);
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool IsBehaviour() const override { return true; }

  // Lower runs first; within one order, creation order.
  virtual int ExecutionOrder() const { return 0; }
  // The methods this class lets the game call by name.
  virtual const MethodTable& Methods() const { return MethodTable::Empty(); }

  // Calls a registered method after delay seconds of game time (frozen at time scale 0),
  // also while this behaviour is disabled or its object inactive.
  void Invoke(std::string_view method, float delay);
  void InvokeRepeating(std::string_view method, float delay, float repeatRate);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view method) const;

  // Lifecycle hooks; when each one runs is told at the end of this file.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Physics hooks, delivered after each physics step.
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}

  // Visibility to any camera, computed each frame before drawing.
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

  // Application and scene notifications.
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationQuit() {}
  virtual void OnLevelWasLoaded(int) {}

 private:
  friend class World;
  friend class GameObject;

  bool enabled_ = true;
  // Lifecycle bookkeeping, owned by World.
  bool awoken_ = false;
  bool enableCalled_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  // Set while World takes it out of the queues it waits in, as it is destroyed.
  bool leavingQueues_ = false;
  int executionOrder_ = 0;
  // The class's per-frame hooks (FrameHook bits), as FrameHooks answered when registered.
  uint8_t frameHooks_ = kAllFrameHooks;
  uint64_t creationSeq_ = 0;
  // Where World keeps it in its sorted pass list (stale while not in it).
  size_t passIndex_ = 0;
};

}  // namespace engine

// When each hook runs, in the order one frame runs them (see Engine::Frame):
// - Awake: once, the first time its object is active in the hierarchy: inside Instantiate,
//   AddComponent or SetActive(true), or when the scene builder is done.
// - OnEnable: each time it turns on (enabled, object active), right after Awake the first time.
// - Start: once, after OnEnable and before its first FixedUpdate or Update: at the start of the
//   next frame, or after that frame's fixed steps when it was made during them.
// - FixedUpdate: every fixed step of 0.02 s of game time (none, one or several a frame), before
//   the physics step; none while time stands still.
// - Collision and trigger hooks: after each physics step, which follows each fixed step's
//   FixedUpdates; they reach disabled behaviours too.
// - Update: once a frame, after the fixed steps and before the due Invokes.
// - LateUpdate: once a frame, after the due Invokes, before visibility and drawing.
// - OnBecameVisible / OnBecameInvisible: after LateUpdate, when drawing works out what any
//   camera sees; they reach disabled behaviours too.
// - OnDisable: each time it turns off (disabled, object inactive), and before OnDestroy.
// - OnDestroy: once, at the end of the frame it or its object was destroyed in, or when the
//   scene goes; only after Awake ran.
// - OnLevelWasLoaded: right after a loaded scene's builder has run and its objects woke.
// - OnApplicationFocus: when the game's window gains or loses focus; OnApplicationPause when
//   the platform pauses or resumes the game; OnApplicationQuit once, when the main loop has
//   ended, before anything is torn down. These three and OnLevelWasLoaded reach only enabled
//   behaviours of active objects.
