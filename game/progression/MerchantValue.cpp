/*
 * Adds the stored coin price to the component's field dump.
 */
#include "game/progression/MerchantValue.h"

#include "engine/core/Fields.h"

namespace game {

void MerchantValue::DumpFields(engine::Fields& fields) const {
  fields.Add("coins", coins);
}

}  // namespace game
