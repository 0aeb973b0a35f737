/*
 * Blends the size of every camera on a rig between two values over a fixed time. Zoom picks the
 * direction, the starting size and the timer and enables the component; Update then applies the
 * eased size each frame and disables the component when the timer is done.
 */
#include "game/items/StealthKillZoom.h"

#include "engine/core/Fields.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/core/camera/CameraContainer.h"
#include "game/core/hero/Hero.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/items/EmeraldDagger.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"

namespace game {
namespace {

// Any missing link in the chain from the UI to the equipped dagger counts as no backstab.
bool FirstHeroJustBackstabbed(const MyUI* ui) {
  const Hero* hero = ui ? ui->hero.get() : nullptr;
  const InventoryItem* item =
      hero && hero->inventory ? hero->inventory->equippedItem.get() : nullptr;
  const auto* dagger = item ? item->GetComponent<EmeraldDagger>() : nullptr;
  return dagger && dagger->justBackstabbed;
}

}  // namespace

StealthKillZoom* StealthKillZoom::Of(const Hero& hero) {
  MyUI* theUI = UIOf(hero);
  return theUI && theUI->cameraContainer ? theUI->cameraContainer->stealthKillZoom.get() : nullptr;
}

void StealthKillZoom::Zoom(bool zoomIn) {
  zoomingIn = zoomIn;
  ssh = SmoothStepHelper::CreateWithDuration(zoomIn ? kZoomInDuration : kZoomOutDuration);
  const MyUI* theUI = ui ? ui.get() : MyUI::GetUI();
  if (!zoomIn && FirstHeroJustBackstabbed(theUI)) {
    // Starting from a fixed size makes the view jump there at once before it eases out.
    startingSize = justBackstabbedCameraSize;
  } else if (cameraContainer && !cameraContainer->cameras.empty() &&
             cameraContainer->cameras.front()) {
    // Starting from the current size lets a zoom turn round midway without a jump. With no first
    // camera the previous starting size stays.
    startingSize = cameraContainer->cameras.front()->orthographicSize();
  }
  SetEnabled(true);
}

void StealthKillZoom::Update() {
  if (!cameraContainer) return;
  // The outward target is read anew each frame, so a change of targetSize during the zoom is
  // followed.
  const float target = zoomingIn ? zoomedInCameraSize : cameraContainer->targetSize;
  const float size = engine::Mathf::SmoothStep(startingSize, target, ssh.GetPercentage());
  for (const engine::Ref<engine::Camera>& camera : cameraContainer->cameras) {
    if (camera) camera->SetOrthographicSize(size);
  }
  // Checked after the size is applied, so the last step still reaches the cameras.
  if (ssh.IsDone()) SetEnabled(false);
}

void StealthKillZoom::DumpFields(engine::Fields& fields) const {
  fields.Add("zoomingIn", zoomingIn);
  fields.Add("zooming", enabled());
  fields.Add("startingSize", startingSize);
}

}  // namespace game
