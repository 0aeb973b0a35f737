/*
 * Gives the sources that include it the JSON object behind Fields.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"

namespace engine {

struct Fields::Impl {
  // Starts as an empty object, because a default json value is null.
  nlohmann::json json = nlohmann::json::object();
};

}  // namespace engine
