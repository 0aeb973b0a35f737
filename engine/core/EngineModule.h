#pragma once

namespace engine {

// A part of the engine that takes part in the frame loop (physics, rendering, audio ...).
// The engine calls the hooks of every module in the order the modules were added.
class EngineModule {
 public:
  virtual ~EngineModule() = default;
  // After this frame's input state is built.
  virtual void BeginFrame() {}
  // After every behaviour's FixedUpdate of one fixed step.
  virtual void FixedStep(float /*dt*/) {}
  // After LateUpdate: visibility, then drawing.
  virtual void AfterLateUpdate() {}
  // After end-of-frame destruction and any scene change.
  virtual void EndFrame() {}
};

}  // namespace engine
