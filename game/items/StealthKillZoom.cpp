#include "game/items/StealthKillZoom.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/core/CameraContainer.h"
#include "game/core/Hero.h"
#include "game/hud/MyUI.h"
#include "game/items/EmeraldDagger.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"

namespace game {

namespace {

bool FirstHeroJustBackstabbed(const MyUI* ui) {
  const Hero* h = ui && ui->hero ? ui->hero.get() : Hero::GetHero();
  const InventoryItem* item =
      h && h->inventory && h->inventory->equippedItem ? h->inventory->equippedItem.get() : nullptr;
  const auto* dagger = item ? item->GetComponent<EmeraldDagger>() : nullptr;
  return dagger && dagger->justBackstabbed;
}

}  // namespace

void StealthKillZoom::Zoom(bool zoomIn) {
  zoomingIn = zoomIn;
  ssh = SmoothStepHelper::CreateWithDuration(zoomIn ? kZoomInSeconds : kZoomOutSeconds);
  CameraContainer* rig = cameraContainer ? cameraContainer.get() : GetComponent<CameraContainer>();
  if (!zoomIn && FirstHeroJustBackstabbed(ui.get())) {
    startingSize = justBackstabbedCameraSize;
  } else if (rig && !rig->cameras.empty() && rig->cameras.front()) {
    startingSize = rig->cameras.front()->orthographicSize();
  }
  SetEnabled(true);
}

void StealthKillZoom::Update() {
  CameraContainer* rig = cameraContainer ? cameraContainer.get() : GetComponent<CameraContainer>();
  if (rig) {
    const float target = zoomingIn ? zoomedInCameraSize : rig->targetSize;
    const float size = engine::Mathf::SmoothStep(startingSize, target, ssh.GetPercentage());
    for (const engine::Ref<engine::Camera>& cam : rig->cameras) {
      if (cam) cam->SetOrthographicSize(size);
    }
  }
  if (ssh.IsDone()) SetEnabled(false);
}

void StealthKillZoom::DumpFields(engine::Fields& fields) const {
  fields.Add("zoomingIn", zoomingIn);
  fields.Add("zooming", enabled());
}

}  // namespace game
