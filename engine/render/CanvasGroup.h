#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Fades a UI object and everything below it: alphas of nested groups multiply.
class CanvasGroup : public Behaviour {
  ENGINE_COMPONENT(CanvasGroup)

 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool i) { interactable_ = i; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool b) { blocksRaycasts_ = b; }

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace engine
