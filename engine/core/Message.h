#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

// The argument of a named call or message: none, bool, int, float, string, or a list.
using MessageArg = std::variant<std::monostate, bool, int, float, std::string, std::vector<int>,
                                std::vector<float>, std::vector<std::string>>;

enum class SendMessageOptions { DontRequireReceiver, RequireReceiver };

}  // namespace engine
