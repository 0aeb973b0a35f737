#pragma once

namespace engine {

class QualitySettings {
 public:
  // Multisample count: 0, 2, 4 or 8.
  static int antiAliasing();
  static void SetAntiAliasing(int samples);
  // 0 draws as fast as allowed, 1 waits for every vertical blank, 2..4 for every n-th.
  static int vSyncCount();
  static void SetVSyncCount(int count);
};

}  // namespace engine
