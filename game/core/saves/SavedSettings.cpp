/*
 * Turns the settings into a record of named fields and fills them again from such a record. Both
 * directions use the same field names in the same order, so a field added, renamed or moved in one
 * must change in the other too. Reading also repairs the two enum values in place, so an unknown
 * number costs only that setting and not the rest.
 */
#include "game/core/saves/SavedSettings.h"

#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/ObjectBuilder.h"
#include "engine/storage/nrbf/SystemTypes.h"

namespace game {

engine::nrbf::Value ToValue(const SavedSettings& settings) {
  namespace nrbf = engine::nrbf;
  // The enums go in as 32-bit numbers under their type names, so renumbering an enumerator changes
  // what existing files mean.
  return nrbf::ObjectBuilder("SavedSettings")
      .Add("lockCursorToWindow", settings.lockCursorToWindow)
      .Add("allowBlood", settings.allowBlood)
      .Add("mobileMovementTouchType",
           nrbf::MakeEnum("MobileMovementTouchType",
                          static_cast<int32_t>(settings.mobileMovementTouchType)))
      .Add("mobileStaticMovementPositionX", settings.mobileStaticMovementPositionX)
      .Add("mobileStaticMovementPositionY", settings.mobileStaticMovementPositionY)
      .Add("language", nrbf::MakeEnum("Language", static_cast<int32_t>(settings.language)))
      .Add("languageHasBeenSet", settings.languageHasBeenSet)
      .Build();
}

void ReadFields(engine::nrbf::FieldReader& in, SavedSettings& settings) {
  in.Read("lockCursorToWindow", settings.lockCursorToWindow)
      .Read("allowBlood", settings.allowBlood)
      .Read("mobileMovementTouchType", settings.mobileMovementTouchType)
      .Read("mobileStaticMovementPositionX", settings.mobileStaticMovementPositionX)
      .Read("mobileStaticMovementPositionY", settings.mobileStaticMovementPositionY)
      .Read("language", settings.language)
      .Read("languageHasBeenSet", settings.languageHasBeenSet);
  // A value no build of ours writes would send the touch controls and the language files
  // looking for things that do not exist.
  if (settings.mobileMovementTouchType != MobileMovementTouchType::Slider &&
      settings.mobileMovementTouchType != MobileMovementTouchType::Static) {
    // Logged before the assignment below, while the field still holds the number that was read.
    engine::LogWarning("SavedSettings: unknown touch movement type " +
                       std::to_string(static_cast<int32_t>(settings.mobileMovementTouchType)) +
                       "; using the slider.");
    settings.mobileMovementTouchType = MobileMovementTouchType::Slider;
  }
  // Both ends pass, so Null is kept without a warning. A language numbered after Latin would be
  // reset here until this bound moves with it.
  if (settings.language < Language::Null || settings.language > Language::Latin) {
    engine::LogWarning("SavedSettings: unknown language " +
                       std::to_string(static_cast<int32_t>(settings.language)) +
                       "; the language will be chosen again.");
    settings.language = Language::Null;
    // Cleared together with the language: a file with the number after Latin and a true flag would
    // otherwise leave Null marked as set.
    settings.languageHasBeenSet = false;
  }
}

}  // namespace game
