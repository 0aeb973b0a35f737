/*
 * Lists the version record for a field dump, where the suffix appears only inside the joined
 * string.
 */
#include "game/devtools/VersionChecker.h"

#include "engine/core/Fields.h"

namespace game {

void VersionChecker::DumpFields(engine::Fields& fields) const {
  fields.Add("thisVersion", thisVersion);
  fields.Add("latestVersion", latestVersion);
  fields.Add("fullVersionString", FullVersionString());
  fields.Add("dateText", dateText);
}

}  // namespace game
