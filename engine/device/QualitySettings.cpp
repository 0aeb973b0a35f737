#include "engine/device/QualitySettings.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/device/DeviceServices.h"

namespace engine {
namespace {

// Four frames per blank at most, the range of engines of this kind.
constexpr int kMaxVSyncCount = 4;

DeviceServices::QualityState* State() {
  Engine* e = Engine::Current();
  return e ? &e->device().quality : nullptr;
}

}  // namespace

int QualitySettings::antiAliasing() {
  return State() ? State()->antiAliasing : 0;
}

void QualitySettings::SetAntiAliasing(int samples) {
  if (!State()) return;
  // Anything else becomes the largest supported count not above it.
  int value = 0;
  for (int allowed : {2, 4, 8}) {
    if (samples >= allowed) value = allowed;
  }
  State()->antiAliasing = value;
}

int QualitySettings::vSyncCount() {
  return State() ? State()->vSyncCount : 0;
}

void QualitySettings::SetVSyncCount(int count) {
  if (State()) State()->vSyncCount = std::clamp(count, 0, kMaxVSyncCount);
}

}  // namespace engine
