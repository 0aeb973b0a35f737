/*
 * Checks how a camera maps points between world, viewport and screen space, how its viewport rect
 * turns into pixels, which camera counts as the main one, and how a size of zero is refused. The
 * conversions run as a table of cases through one parameterised test, the rest as single tests on
 * a shared fixture. The expected pixel values hold for a 1280x720 screen.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/engine/render/RenderTestScene.h"

using engine::Camera;
using engine::GameObject;
using engine::Rect;
using engine::Vector3;

namespace {

// Checks each axis with a non-fatal expectation, so one bad conversion reports all its wrong axes.
// The same 1e-3 tolerance serves pixels and world units.
void ExpectNear(Vector3 got, Vector3 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

struct ConversionCase {
  const char* name;
  Vector3 cameraPosition;
  // Half the visible height in world units: 2.5 shows 5 units from bottom to top.
  float size;
  Rect viewport;
  Vector3 world;
  Vector3 screen;  // pixels from the bottom-left, z the distance in front of the camera
};

// Names the case in test listings.
void PrintTo(const ConversionCase& c, std::ostream* os) {
  *os << c.name;
}

class CameraConversion : public rendertest::RenderTest,
                         public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(CameraConversion, WorldToScreenAndBack) {
  const ConversionCase& c = GetParam();
  Camera* cam = rendertest::MakeCamera(c.cameraPosition, c.size);
  cam->SetRect(c.viewport);
  ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, "world to screen");
  // The way back needs the depth in screen.z: a camera at z -4 and a depth of 7 give world z 3.
  ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world, "screen to world");
  // The table holds no viewport point, so this one is checked through the two conversions that
  // start from it.
  Vector3 viewport = cam->WorldToViewportPoint(c.world);
  ExpectNear(cam->ViewportToWorldPoint(viewport), c.world, "through the viewport");
  ExpectNear(cam->ViewportToScreenPoint(viewport), c.screen, "viewport to screen");
}

// 1280x720, so a camera of size 5 sees 10 units high and 17.78 wide.
constexpr float kHalfWidth = 5.0f * 1280.0f / 720.0f;

// In the right half, the view is 640x720 pixels: its centre is at 640 + 320 = 960, and its half
// width is 5 * 640 / 720 = 4.44 units. The case names become test names, so they must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraConversion,
    ::testing::Values(
        ConversionCase{"Centre", {0, 0, -10}, 5, {0, 0, 1, 1}, {0, 0, 0}, {640, 360, 10}},
        ConversionCase{
            "TopRightCorner", {0, 0, -10}, 5, {0, 0, 1, 1}, {kHalfWidth, 5, 0}, {1280, 720, 10}},
        ConversionCase{"QuarterDownLeft",
                       {0, 0, -10},
                       5,
                       {0, 0, 1, 1},
                       {-kHalfWidth / 2, -2.5f, 0},
                       {320, 180, 10}},
        ConversionCase{"MovedAndZoomed",
                       {2, 1, -4},
                       2.5f,
                       {0, 0, 1, 1},
                       {2 + kHalfWidth / 2, 1 + 2.5f, 3},
                       {1280, 720, 7}},
        ConversionCase{
            "RightHalfViewport", {0, 0, -10}, 5, {0.5f, 0, 0.5f, 1}, {0, 0, 0}, {960, 360, 10}},
        ConversionCase{"RightHalfViewportEdge",
                       {0, 0, -10},
                       5,
                       {0.5f, 0, 0.5f, 1},
                       {5.0f * 640.0f / 720.0f, 0, 0},
                       {1280, 360, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

class CameraTest : public rendertest::RenderTest {};

TEST_F(CameraTest, ViewportAndPixelRectFollowTheScreen) {
  Camera* cam = rendertest::MakeCamera();
  cam->SetRect({0.5f, 0.25f, 0.5f, 0.5f});
  Rect px = cam->pixelRect();
  EXPECT_FLOAT_EQ(px.x, 640.0f);
  EXPECT_FLOAT_EQ(px.y, 180.0f);
  EXPECT_FLOAT_EQ(px.width, 640.0f);
  EXPECT_FLOAT_EQ(px.height, 360.0f);
  EXPECT_FLOAT_EQ(cam->aspect(), 640.0f / 360.0f);
  // The rect's centre is 640 + 320 across and 180 + 180 up; the depth of 1 passes through
  // unchanged.
  ExpectNear(cam->ScreenToViewportPoint({960, 360, 1}), {0.5f, 0.5f, 1}, "centre of the rect");
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  Camera* minimap = rendertest::MakeCamera({0, 0, -10}, 5, "Untagged");
  Camera* first = rendertest::MakeCamera();
  Camera* second = rendertest::MakeCamera();
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  second->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // A camera needs no tag to be listed here, but disabled ones and those on inactive objects drop
  // out.
  EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{minimap});
  first->SetEnabled(true);
  EXPECT_EQ(Camera::main(), first);
}

TEST_F(CameraTest, OrthographicSizeMustBePositive) {
  Camera* cam = rendertest::MakeCamera();
  // The refused value leaves the earlier size in place.
  cam->SetOrthographicSize(0.0f);
  EXPECT_FLOAT_EQ(cam->orthographicSize(), 5.0f);
  EXPECT_TRUE(h.LogContains("orthographic size must be above 0"));
}

}  // namespace
