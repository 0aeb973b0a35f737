#pragma once

#include "game/items/Weapon2.h"

namespace game {

// The emerald dagger: the weapon that cloaks its hero in stealth.
class EmeraldDagger : public Weapon2 {
  ENGINE_COMPONENT(EmeraldDagger)

 public:
  static constexpr const char* fontColor = "#97d586";

  // Its last stab was a backstab: the stealth-kill zoom eases out from closer in.
  bool justBackstabbed = false;
};

}  // namespace game
