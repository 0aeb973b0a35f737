/*
 * Fills the shared checkmark string when the component awakes.
 */
#include "game/core/text/Symbols.h"

namespace game {

std::string Symbols::Checkmark;

void Symbols::Awake() {
  Checkmark = "✓";
}

}  // namespace game
