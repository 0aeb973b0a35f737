#include "game/story/CatLady.h"

namespace game {

void CatLady::PrepConvo() {}

}  // namespace game
