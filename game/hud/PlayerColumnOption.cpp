/*
 * Writes a row's title and choice texts and reports them for field dumps; a text object that isn't
 * set is skipped, or reported as empty.
 */
#include "game/hud/PlayerColumnOption.h"

#include "engine/core/Fields.h"
#include "engine/render/ScreenText.h"

namespace game {

void PlayerColumnOption::SetTitle(const std::string& text) {
  if (title) title->SetText(text);
}

void PlayerColumnOption::SetChoiceText(const std::string& text) {
  if (choice) choice->SetText(text);
}

void PlayerColumnOption::DumpFields(engine::Fields& fields) const {
  fields.Add("title", title ? title->text() : std::string());
  fields.Add("choice", choice ? choice->text() : std::string());
}

}  // namespace game
