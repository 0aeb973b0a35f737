#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Base of the builders where an importer of the older generation's files leaves the record
// it read, for the file readers to take: each kind of record has its own builder, published
// as its class's Global at creation.
template <class Builder>
class OlderFileBuilder : public engine::Behaviour {
 public:
  static inline engine::Ref<Builder> Global;

  void Awake() override { Global = static_cast<Builder*>(this); }
};

}  // namespace game
