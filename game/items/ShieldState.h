#pragma once

namespace game {

enum class ShieldState {
  Lowered = 0,
  Raised = 1,
};

}  // namespace game
