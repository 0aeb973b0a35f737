/*
 * Turns the length of one frame, the one on which the update interval runs out, into a whole
 * number and a colour between red and green.
 */
#include "game/devtools/FpsCounter.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/math/Mathf.h"
#include "engine/render/ScreenText.h"
#include "engine/time/Time.h"

namespace game {
namespace {

constexpr float kRoundingSlack = 0.001f;

}  // namespace

void FpsCounter::LateUpdate() {
  const float now = engine::Time::unscaledTime();
  if (now < timeLastUpdated + kUpdateInterval) return;
  const float frame = engine::Time::unscaledDeltaTime();
  // A frame of zero length reads as 0 instead of dividing by zero.
  const float fps = frame > 0.0f ? 1.0f / frame : 0.0f;
  if (text) {
    // The whole part, past the last-bit error of 1 / duration: a steady 60 reads 60, not 59.
    text->SetText(std::to_string(static_cast<int>(fps + kRoundingSlack)) + " FPS");
    // At 30 frames per second the blend is 30 / 60 = 0.5, halfway between the colours; the clamp
    // holds 144 at plain green.
    text->SetColor(
        engine::Color::Lerp(redColor, greenColor, engine::Mathf::Clamp01(fps / kGreenFps)));
  }
  timeLastUpdated = now;
}

void FpsCounter::DumpFields(engine::Fields& fields) const {
  fields.Add("timeLastUpdated", timeLastUpdated);
}

}  // namespace game
