#pragma once

#include "engine/math/Vector2.h"
#include "engine/storage/nrbf/Value.h"
#include "game/core/hero/MobileMovementTouchType.h"
#include "game/core/text/Language.h"

namespace engine::nrbf {
class FieldReader;
}

namespace game {

// The settings kept in the settings file, changed in place by their users and written by
// SettingsManager::SaveSettings. The fields, their order and their types are the file's
// layout.
class SavedSettings {
 public:
  // Where the static touch control sits when nothing better is known.
  static constexpr float kDefaultMobileStaticMovementPositionX = 0.18f;
  static constexpr float kDefaultMobileStaticMovementPositionY = 0.25f;

  bool lockCursorToWindow = true;
  // Blood, gore and blood splashes; false again after every load.
  bool allowBlood = false;
  MobileMovementTouchType mobileMovementTouchType = MobileMovementTouchType::Slider;
  // Screen fractions of the static touch movement control.
  float mobileStaticMovementPositionX = kDefaultMobileStaticMovementPositionX;
  float mobileStaticMovementPositionY = kDefaultMobileStaticMovementPositionY;
  // The chosen language; Null until the first language has been settled.
  Language language = Language::Null;
  bool languageHasBeenSet = false;

  engine::Vector2 MobileStaticMovementPosition() const {
    return {mobileStaticMovementPositionX, mobileStaticMovementPositionY};
  }
};

// The record as the settings file holds it, and back.
engine::nrbf::Value ToValue(const SavedSettings& settings);
void ReadFields(engine::nrbf::FieldReader& in, SavedSettings& settings);

}  // namespace game
