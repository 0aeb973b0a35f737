/*
 * Keeps one static text scale and pushes it into the live UI. IncrementFontSize steps the scale,
 * stores it and then calls UpdateFontSizes, which multiplies fixed base sizes by it, so repeated
 * calls do not add up. Parts of the UI that are absent are skipped.
 */
#include "game/hud/FontSizeHelper.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/PlayerPrefsManager.h"
#include "game/core/saves/PrefKeys.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/RoomNumber.h"
#include "game/hud/MyUI.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiBreadcrumbTrail.h"

namespace game {
namespace {

constexpr int kRoomNameFontSize = 16;
// The plate is this much taller than the room name's font size.
constexpr int kRoomNamePlateExtra = 17;
constexpr int kMenuSmallFontSize = 14;

void SetSize(engine::ScreenText* text, int size) {
  if (text) text->SetFontSize(size);
}

}  // namespace

void FontSizeHelper::Start() {
  // The scale is static and would otherwise carry over from the scene before. Only the number is
  // reset here; no text is resized.
  fontScale = 1;
  if (!hero) hero = Hero::GetHero();
}

void FontSizeHelper::IncrementFontSize() {
  // Testing with >= also brings a value above the maximum back to 1.
  fontScale = fontScale >= PrefKeys::MaxFontScale ? 1 : fontScale + 1;
  engine::PlayerPrefs::SetInt(PrefKeys::FontScale.key, fontScale);
  PlayerPrefsManager::SavePlayerPrefs();
  UpdateFontSizes();
}

void FontSizeHelper::UpdateFontSizes() {
  MyUI* ui = MyUI::GetUI();
  if (!ui) return;
  if (engine::GameObject* label = ui->roomName.get()) {
    SetSize(label->GetComponent<engine::ScreenText>(), kRoomNameFontSize * fontScale);
    const RoomNumber* number = label->GetComponent<RoomNumber>();
    if (engine::ScreenTexture* plate = number ? number->GetBackground() : nullptr) {
      engine::Rect inset = plate->pixelInset();
      // Only the font part scales: at scale 2 the plate is 16 * 2 + 17 = 49 high.
      inset.height = static_cast<float>(kRoomNameFontSize * fontScale + kRoomNamePlateExtra);
      plate->SetPixelInset(inset);
    }
    // The hero is looked up again when the stored reference is empty, for instance if this runs
    // before Start.
    const Hero* h = hero ? hero.get() : Hero::GetHero();
    if (h && h->levelCreator) h->levelCreator->UpdateRoomNameGUI();
  }
  if (MassiveGui* menu = ui->massiveGui.get()) {
    SetSize(menu->titleText.get(), menuTitleFontSize * fontScale);
    // The shadow is a separate text, so it needs the same size as its title to keep matching it.
    SetSize(menu->titleTextShadow.get(), menuTitleFontSize * fontScale);
    if (MassiveGuiBreadcrumbTrail* crumbs = menu->breadcrumbTrail.get()) {
      SetSize(crumbs->text.get(), kMenuSmallFontSize * fontScale);
      SetSize(crumbs->textShadow.get(), kMenuSmallFontSize * fontScale);
    }
    SetSize(menu->actions.get(), kMenuSmallFontSize * fontScale);
    SetSize(menu->actionsShadow.get(), kMenuSmallFontSize * fontScale);
  }
}

void FontSizeHelper::DumpFields(engine::Fields& fields) const {
  fields.Add("fontScale", fontScale);
}

}  // namespace game
