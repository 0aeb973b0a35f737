#include "game/input/ControllerSetup.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/ObjectIsFlipping.h"
#include "game/core/camera/CameraContainer.h"
#include "game/core/hero/Hero.h"
#include "game/hud/MyUI.h"
#include "game/story/Conversation.h"
#include "game/story/LilWizard.h"

namespace game {

void ControllerSetup::OnEnable() {
  if (buttonsGathered_) return;
  buttonsGathered_ = true;
  buttons = {up,    down,   left, right, select, start, triangle, circle,
             cross, square, l1,   l2,    l3,     r1,    r2,       r3};
  SetEnabled(false);
}

void ControllerSetup::Begin(Hero* newHero) {
  if (!newHero) return;
  hero = newHero;
  keyCodes.clear();
  axisNames.clear();
  // One set-up at a time: the corner cannot be started again until this one ends.
  if (boxTrigger) boxTrigger->SetEnabled(false);
  currentIndex = 0;
  Conversation* talk = nullptr;
  if (LilWizard* wizard = lilWizard.get()) {
    wizard->PrepForControllerSetup(this);
    talk = wizard->conversation.get();
    if (newHero->objectIsFlipping) {
      newHero->objectIsFlipping->FlipTowardsX(wizard->transform()->position().x);
    }
  }
  if (talk) {
    talk->hero = newHero;
    newHero->currentConversation = talk;
    talk->SetEnabled(true);
    // The interaction swallows the press that started the set-up, so the wizard's first line
    // is shown here rather than by that press.
    talk->Advance();
  }
  zoomingCamera = true;
  zoomingIn = true;
  zoomSsh = SmoothStepHelper::CreateWithDuration(kZoomSeconds);
  if (newHero->ui && newHero->ui->cameraContainer) {
    CameraContainer* camera = newHero->ui->cameraContainer.get();
    cameraContainerOrigPosition = camera->transform()->position();
    camera->SetEnabled(false);
  }
  running_ = true;
  SetEnabled(true);
}

void ControllerSetup::Finish() {
  running_ = false;
  if (boxTrigger) boxTrigger->SetEnabled(true);
  ZoomOut();
}

void ControllerSetup::ZoomOut() {
  zoomingCamera = true;
  zoomingIn = false;
  zoomSsh = SmoothStepHelper::CreateWithDuration(kZoomSeconds);
  if (hero && hero->ui && hero->ui->cameraContainer) hero->ui->cameraContainer->SetEnabled(true);
}

// The wizard's talk is the set-up: once it is over (every line heard, or the hero fell), the
// corner hands the camera back and can be started again.
void ControllerSetup::Update() {
  if (!running_) {
    SetEnabled(false);
    return;
  }
  const Conversation* talk = lilWizard ? lilWizard->conversation.get() : nullptr;
  Hero* h = hero.get();
  if (h && talk && h->currentConversation.get() == talk && talk->enabled()) return;
  Finish();
  SetEnabled(false);
}

void ControllerSetup::DumpFields(engine::Fields& fields) const {
  fields.Add("running", running_);
  fields.Add("buttons", static_cast<int>(buttons.size()));
  fields.Add("isXboxGamepad", isXboxGamepad);
}

}  // namespace game
