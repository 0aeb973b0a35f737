/*
 * Turns the back saw by speed times frame time, 14.4 degrees for 0.02 s at 720, skipping frames
 * where its sprite is unseen.
 */
#include "game/monsters/ZaerieBackSaw.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace game {

void ZaerieBackSaw::Update() {
  if (!sr || !sr->isVisible()) return;
  transform()->SetLocalEulerZ(transform()->localEulerAngles().z +
                              spinSpeed * engine::Time::deltaTime());
}

}  // namespace game
