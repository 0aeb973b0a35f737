#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class Leaper;

// The blade on one of a leaper's arms: while on, it cuts along the line between its two
// points; the first hero or shield on the line is struck once, both fighters are thrown apart
// and the blade switches off until the next leap.
class LeaperBlade : public engine::Behaviour {
  ENGINE_COMPONENT(LeaperBlade)

 public:
  // Layers 13 and 20.
  static constexpr int kCutMask = 1056768;

  engine::Ref<Leaper> leaper;
  engine::Ref<engine::GameObject> pointA;
  engine::Ref<engine::GameObject> pointB;

  static std::string GetShieldBlockString();

  void Update() override;
};

}  // namespace game
