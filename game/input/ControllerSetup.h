#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/SmoothStepHelper.h"
#include "game/input/ControllerSetupButton.h"

namespace engine {
class BoxCollider2D;
}

namespace game {

class Hero;
class LilWizard;

// The in-world corner where the wizard talks a player through their gamepad's buttons. The
// corner stages the talk only: no button is captured or stored.
class ControllerSetup : public engine::Behaviour {
  ENGINE_COMPONENT(ControllerSetup)

 public:
  static constexpr float kZoomSeconds = 1.15f;

  ControllerSetupButton up;
  ControllerSetupButton down;
  ControllerSetupButton left;
  ControllerSetupButton right;
  ControllerSetupButton select;
  ControllerSetupButton start;
  ControllerSetupButton triangle;
  ControllerSetupButton circle;
  ControllerSetupButton cross;
  ControllerSetupButton square;
  ControllerSetupButton l1;
  ControllerSetupButton l2;
  ControllerSetupButton l3;
  ControllerSetupButton r1;
  ControllerSetupButton r2;
  ControllerSetupButton r3;
  // The sixteen in the order the wizard asks for them.
  std::vector<ControllerSetupButton> buttons;
  std::vector<int> keyCodes;
  std::vector<std::string> axisNames;
  int currentIndex = 0;
  engine::Ref<LilWizard> lilWizard;
  bool zoomingCamera = false;
  bool zoomingIn = false;
  SmoothStepHelper zoomSsh;
  engine::Vector3 cameraContainerOrigPosition;
  engine::Ref<Hero> hero;
  engine::Ref<engine::GameObject> roomCenterPoint;
  bool isXboxGamepad = false;
  // The trigger a hero interacts with to start the set-up.
  engine::Ref<engine::BoxCollider2D> boxTrigger;

  void Begin(Hero* newHero);
  void Finish();
  void ZoomOut();
  bool IsRunning() const { return running_; }

  void OnEnable() override;
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  bool buttonsGathered_ = false;
  bool running_ = false;
};

}  // namespace game
