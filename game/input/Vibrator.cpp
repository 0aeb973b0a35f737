/*
 * Turns rumble requests into one motor strength for the hero's pad. AddVibration stores a request
 * with its end time; Update adds up those still running, removes finished ones and drives the pad.
 * Both look the pad up anew on each call, so it may change between frames.
 */
#include "game/input/Vibrator.h"
#include "game/core/saves/PrefKeys.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/input/InputDevice.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/hero/Hero.h"

namespace game {

void Vibrator::AddVibration(float intensity, float seconds) {
  if (!hero || !hero->inputDevice) return;
  const std::string key = PrefKeys::HeroAllowVibration(hero->PlayerIndex());
  if (engine::PlayerPrefs::GetInt(key) != PrefKeys::On) return;
  // Intensity is only ever raised to the floor: with minIntensity 0.2, a request of 0.1 is queued
  // as 0.2.
  vibrations.push_back({std::max(minIntensity, intensity), engine::Time::time() + seconds});
}

void Vibrator::Update() {
  engine::InputDevice* held = hero ? hero->inputDevice.get() : nullptr;
  // A pad the hero has let go of stops at once instead of humming on.
  if (drivenDevice_ && drivenDevice_.get() != held) drivenDevice_->Vibrate(0.0f);
  drivenDevice_ = held;
  if (!held) return;
  engine::InputDevice& device = *held;
  // A pause silences the motor but keeps the queue, so unfinished requests carry on when time runs
  // again.
  if (engine::Time::timeScale() <= 0.0f) {
    device.Vibrate(0.0f);
    return;
  }
  const float now = engine::Time::time();
  float sum = 0.0f;
  int expired = -1;
  for (size_t i = 0; i < vibrations.size(); ++i) {
    if (vibrations[i].y > now) {
      sum += vibrations[i].x;
    } else {
      // Ends up as the last finished index; the others add nothing to the sum while they wait for
      // a later frame.
      expired = static_cast<int>(i);
    }
  }
  // One finished request leaves the queue per frame.
  if (expired >= 0) vibrations.erase(vibrations.begin() + expired);
  device.Vibrate(sum);
}

void Vibrator::DumpFields(engine::Fields& fields) const {
  fields.Add("queued", static_cast<int>(vibrations.size()));
  fields.Add("motor", hero && hero->inputDevice ? hero->inputDevice->vibration() : 0.0f);
  fields.Add("minIntensity", minIntensity);
}

void Vibrator::OnApplicationQuit() {
  if (hero && hero->inputDevice) hero->inputDevice->Vibrate(0.0f);
}

}  // namespace game
