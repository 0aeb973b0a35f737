#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// Characters the menus draw that are not letters. The scene carries one Symbols component,
// which fills them in when it is created.
class Symbols : public engine::Behaviour {
  ENGINE_COMPONENT(Symbols)

 public:
  // The mark in front of a completed row; empty until a Symbols component has been created.
  static std::string Checkmark;

  void Awake() override;
};

}  // namespace game
