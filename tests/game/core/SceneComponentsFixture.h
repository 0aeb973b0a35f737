#pragma once

#include "tests/engine/render/RenderTestScene.h"

namespace gametest {

// An empty scene with one camera looking at the origin: its view is 17.8 x 10 units.
class SceneComponentsTest : public rendertest::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    rendertest::MakeCamera();
  }
  // Well outside the camera's view.
  static constexpr engine::Vector3 kOffScreen{40.0f, 0.0f, 0.0f};
};

}  // namespace gametest
