#pragma once

namespace game {

// Which piece of a hydra a body part is: a hit on the head may make it recoil, a hit on the neck
// never does.
enum class HydraBodyPart {
  Head = 1,
  Body = 2,
};

}  // namespace game
