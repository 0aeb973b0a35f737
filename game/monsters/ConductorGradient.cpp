/*
 * Fades a glow sprite in and then out, one duration each, and switches itself off at the end.
 * BeginLightingUp starts a run and clears justShotLightning; the conductor sets that flag when it
 * fires, which is normally about when the fade-in ends.
 */
#include "game/monsters/ConductorGradient.h"

#include "engine/core/Fields.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/monsters/Conductor.h"

namespace game {

void ConductorGradient::BeginLightingUp() {
  justShotLightning = false;
  fadingIn = true;
  startTime = engine::Time::time();
  endTime = startTime + duration;
  SetEnabled(true);
  if (conductor && conductor->earSparks) conductor->earSparks->emission().enabled = true;
}

void ConductorGradient::SetAlpha(float a) {
  if (!circleGradient) return;
  engine::Color c = circleGradient->color();
  c.a = a;
  circleGradient->SetColor(c);
}

void ConductorGradient::Update() {
  // Read anew each frame, so a shot raises the fade-out's start from 0.0784 to 0.4 without
  // restarting it.
  const float peak = justShotLightning ? kFlashAlpha : alphaPercentage;
  if (!circleGradient || !circleGradient->isVisible()) {
    SetEnabled(false);
    return;
  }
  const float now = engine::Time::time();
  // A zero duration counts as finished, which avoids dividing by zero.
  const float progress = duration > 0.0f ? (now - startTime) / duration : 1.0f;
  if (fadingIn) {
    SetAlpha(engine::Mathf::SmoothStep(0.0f, peak, progress));
    // The fade-out reuses startTime and endTime, counted from now.
    if (now >= endTime) {
      fadingIn = false;
      startTime = now;
      endTime = now + duration;
    }
    return;
  }
  SetAlpha(engine::Mathf::SmoothStep(peak, 0.0f, progress));
  if (now >= endTime) {
    SetAlpha(0.0f);
    SetEnabled(false);
  }
}

void ConductorGradient::DumpFields(engine::Fields& fields) const {
  fields.Add("fadingIn", fadingIn);
  fields.Add("justShotLightning", justShotLightning);
  fields.Add("alpha", circleGradient ? circleGradient->color().a : 0.0f);
}

}  // namespace game
