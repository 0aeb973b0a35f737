#pragma once

namespace game {

// Gives the preference store the range of every stored number, so that a value a person or a
// damaged file wrote outside it is put back in range, with a warning naming the key, before
// the game reads it (a decal limit of 2147483647 notches would overflow the decal count).
void ConstrainStoredPreferences();

}  // namespace game
