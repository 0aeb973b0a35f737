#pragma once

#include <string>
#include <string_view>

namespace game {

// Every occurrence of from in text replaced by to: how the game fills the "%NUMBER%"-style
// placeholders of its texts.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace game
