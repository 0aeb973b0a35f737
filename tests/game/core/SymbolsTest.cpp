/*
 * Starts a scene that holds one Symbols component and checks that the static Checkmark then equals
 * the single character U+2713.
 */
#include "game/core/text/Symbols.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

namespace {

TEST(SymbolsTest, TheScenesSymbolsFillInTheCheckmark) {
  engine::testing::Harness harness;
  harness.engine().scenes().Register(
      "Menu", [] { engine::GameObject::Create("Symbols")->AddComponent<game::Symbols>(); });
  harness.StartScene("Menu");
  EXPECT_EQ(game::Symbols::Checkmark, "\u2713");
}

}  // namespace
