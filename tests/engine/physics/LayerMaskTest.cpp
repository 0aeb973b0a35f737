/*
 * Checks the translation between layer names, numbers and bit masks, and the warnings for names
 * and numbers that don't fit.
 */
#include "engine/physics/LayerMask.h"

#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTest.h"

using engine::LayerMask;

namespace {

using LayerMaskTest = physicstest::PhysicsTest;

TEST_F(LayerMaskTest, BuiltInNamesAndTheGamesOwn) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::LayerToName(4), "Water");
  EXPECT_EQ(LayerMask::NameToLayer("Monsters"), -1);
  // The lookup above must come first, as it needs the name still untaken.
  LayerMask::SetLayerName(8, "Monsters");
  EXPECT_EQ(LayerMask::NameToLayer("Monsters"), 8);
  // Bits 0 and 8 together: 1 + 256 = 257.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Monsters"}), (1 << 0) | (1 << 8));
  EXPECT_EQ(LayerMask::LayerToName(9), "");
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
}

TEST_F(LayerMaskTest, UnknownNamesAreLeftOutWithAWarning) {
  // The unknown name adds no bit; Water's 16 survives.
  EXPECT_EQ(LayerMask::GetMask({"Water", "Nowhere"}), 1 << 4);
  EXPECT_TRUE(h.LogContains("no layer is named 'Nowhere'"));
  LayerMask::SetLayerName(40, "Beyond");
  EXPECT_TRUE(h.LogContains("Layer numbers must be between 0 and 31"));
}

}  // namespace
