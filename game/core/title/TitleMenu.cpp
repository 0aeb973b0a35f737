/*
 * Drives a title menu by keyboard and mouse wheel. Update turns input into a step of one through
 * menuOptions and, on Return, acts on the highlighted option. Move finds the neighbour by its
 * number, and Highlight restores the old option's look before marking the new one.
 */
#include "game/core/title/TitleMenu.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/render/ScreenText.h"
#include "engine/scene/SceneManager.h"
#include "game/core/title/MenuOption.h"

namespace game {
namespace {

// Relies on letter codes running consecutively from A: 's' - 'a' is 18, so S is A + 18.
constexpr int kKeyS = engine::KeyCode::A + ('s' - 'a');
constexpr int kKeyW = engine::KeyCode::A + ('w' - 'a');
constexpr int kGameSceneIndex = 1;

void Show(MenuOption* option, const std::string& text, engine::Color color) {
  if (!option) return;
  if (auto* label = option->gameObject()->GetComponent<engine::ScreenText>()) {
    label->SetText(text);
    label->SetColor(color);
  }
}

}  // namespace

void TitleMenu::OnEnable() {
  if (highlightedOnce_) return;
  highlightedOnce_ = true;
  Highlight(highlightedMenuOption.get(), false);
}

void TitleMenu::Update() {
  const float wheel = engine::Input::mouseScrollDelta().y;
  if (engine::Input::GetKeyDown(kKeyS) || engine::Input::GetKeyDown(engine::KeyCode::DownArrow) ||
      wheel < 0.0f) {
    Move(1);
  } else if (engine::Input::GetKeyDown(kKeyW) ||
             engine::Input::GetKeyDown(engine::KeyCode::UpArrow) || wheel > 0.0f) {
    Move(-1);
  }
  // Checked after the movement, so a Return in the same frame acts on the newly highlighted
  // option.
  if (!engine::Input::GetKeyDown(engine::KeyCode::Return) || !highlightedMenuOption) return;
  if (confirmSound) confirmSound->Play();
  // Compares normalText because the label itself reads "<> START <>" while highlighted.
  if (highlightedMenuOption->normalText == "START") {
    engine::SceneManager::LoadScene(kGameSceneIndex);
  } else if (highlightedMenuOption->normalText == "EXIT") {
    engine::Application::Quit();
  }
}

void TitleMenu::Move(int step) {
  if (!highlightedMenuOption) return;
  // numberInArray must match the option's index in menuOptions. With three options, a step down
  // from 2 gives 3 and is ignored, so the menu does not wrap.
  const int next = highlightedMenuOption->numberInArray + step;
  if (next < 0 || next >= static_cast<int>(menuOptions.size())) return;
  Highlight(menuOptions[static_cast<size_t>(next)].get(), true);
}

void TitleMenu::Highlight(MenuOption* option, bool withSound) {
  if (!option) return;
  if (MenuOption* old = highlightedMenuOption.get(); old && old != option) {
    Show(old, old->normalText, engine::Color::white());
  }
  highlightedMenuOption = option;
  Show(option, "<> " + option->normalText + " <>", highlightColor);
  if (withSound && highlightSound) highlightSound->Play();
}

}  // namespace game
