#include "game/hud/FloatingText.h"

namespace game {

void FloatingText::CreateFloatingText(engine::Vector3, const std::string&, engine::Color, int,
                                      Hero*) {}

}  // namespace game
