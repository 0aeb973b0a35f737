/*
 * Builds the key-binding screen once as a tree of scene objects and leaves it inactive, with its
 * parts wired into an EditControls component. A constant table drives the rows: one pass turns
 * each entry into a label text, a binding text with a KeybindOption and, except on the last row,
 * an icon text. The rows take their heights from constants in EditControls, the same ones that
 * place the arrow, so both share one layout. The finished panel is handed over through MyUI's
 * fields, which is how other code reaches it.
 */
#include "game/content/EditControlsPanel.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/Sprite.h"
#include "game/hud/MyUI.h"
#include "game/input/EditControls.h"
#include "game/input/EditControls_Label.h"
#include "game/input/KeybindOption.h"

namespace game {
namespace {

// The panel's look (chosen): a dark frame hanging from the top centre of the screen, labels on
// the left, bindings on the right, a gold arrow before the row being edited.
constexpr float kWidth = 600.0f;
constexpr float kHeight = 470.0f;
constexpr float kLabelX = -250.0f;
constexpr float kBindingX = 40.0f;
// The icon column starts 20 pixels left of the binding column.
constexpr float kIconX = 20.0f;
constexpr int kFontSize = 18;
const engine::Color kFrame{0.06f, 0.06f, 0.09f, 0.94f};
const engine::Color kBorder{0.75f, 0.6f, 0.3f, 1.0f};
const engine::Color kText{0.92f, 0.92f, 0.95f, 1.0f};

// One row of the table. The name ends up in object names, while labelID is the string ID given to
// the label component; a null labelID means the row gets no such component. The keyBind, action
// and padKind values are copied unchanged into the row's KeybindOption.
struct RowSpec {
  const char* name;
  const char* labelID;
  KeyBind keyBind;
  MimAction action;
  KeyBind padKind;
};

// Table order is both the order on screen from top to bottom and the order of
// panel->keybindOptions. The reset entry has to stay at the end, because the build loop recognises
// it by position and not by its key bind; new actions go before it.
constexpr RowSpec kRows[] = {
    {"MoveLeft", "EditControls_MoveLeft", KeyBind::MoveLeft, MimAction::MoveLeft,
     KeyBind::Player1_Controller_MoveLeft},
    {"MoveRight", "EditControls_MoveRight", KeyBind::MoveRight, MimAction::MoveRight,
     KeyBind::Player1_Controller_MoveRight},
    {"Jump", "EditControls_Jump", KeyBind::Jump, MimAction::Jump, KeyBind::Player1_Controller_Jump},
    {"Interact", "EditControls_Interact", KeyBind::Interact, MimAction::Interact,
     KeyBind::Player1_Controller_Interact},
    {"Attack", "EditControls_AttackConsume", KeyBind::Attack, MimAction::Attack,
     KeyBind::Player1_Controller_Attack},
    {"Block", "EditControls_ShieldBlock", KeyBind::Block, MimAction::ShieldBlock,
     KeyBind::Player1_Controller_Block},
    {"SwitchWeaponUp", "EditControls_PreviousWeaponItem", KeyBind::SwitchWeaponUp,
     MimAction::PrevItem, KeyBind::Player1_Controller_SwitchWeaponUp},
    {"SwitchWeaponDown", "EditControls_NextWeaponItem", KeyBind::SwitchWeaponDown,
     MimAction::NextItem, KeyBind::Player1_Controller_SwitchWeaponDown},
    {"ShowInventory", "EditControls_ShowInventory", KeyBind::ShowInventory,
     MimAction::ShowInventory, KeyBind::Player1_Controller_ShowInventory},
    {"ShowCombatLog", "EditControls_CombatEventLog", KeyBind::ShowCombatLog, MimAction::CombatLog,
     KeyBind::Player1_Controller_ShowCombatLog},
    {"ShowWeaponWheel", "EditControls_WeaponWheel", KeyBind::ShowWeaponWheel,
     MimAction::ShowWeaponWheel, KeyBind::Player1_Controller_ShowWeaponWheel},
    {"DevConsole", "EditControls_DevConsole", KeyBind::DevConsole, MimAction::DevConsole,
     KeyBind::Player1_Controller_DevConsole},
    {"ResetToDefaults", nullptr, KeyBind::ResetToDefaults, static_cast<MimAction>(0),
     KeyBind::None},
};

// Offsets are pixels from the parent's screen position. The default anchor makes the offset the
// middle of the text's left edge, so texts given the same x line up on the left whatever their
// length.
engine::ScreenText* Text(const std::string& name, engine::GameObject* parent, engine::Vector2 at,
                         engine::TextAnchor anchor = engine::TextAnchor::MiddleLeft) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition({0.0f, 0.0f, 1.0f});
  auto* text = go->AddComponent<engine::ScreenText>();
  text->SetAnchor(anchor);
  text->SetFontSize(kFontSize);
  text->SetColor(kText);
  text->SetPixelOffset(at);
  text->SetRichText(true);
  return text;
}

// The inset is a rectangle in pixels, given as left, bottom, width and height around the parent's
// screen position. The look is taken by value so it can be moved into the texture.
engine::ScreenTexture* Picture(const char* name, engine::GameObject* parent, engine::Rect inset,
                               engine::Color color, engine::Sprite look) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition({0.0f, 0.0f, 0.5f});
  auto* texture = go->AddComponent<engine::ScreenTexture>();
  texture->SetPixelInset(inset);
  texture->SetColor(color);
  texture->SetLook(std::move(look));
  return texture;
}

// A white unit square: the inset gives it its size and the texture's colour tints it.
engine::Sprite Box() {
  return engine::Sprite::Rectangle({1.0f, 1.0f}, engine::Color::white());
}

// Gives the sound its own child object and a clip of 0.08 seconds; the frequency is what tells the
// panel's sounds apart.
engine::AudioSource* Sound(const char* name, engine::GameObject* parent, float frequency) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  auto* source = go->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetClip(engine::AudioClip::Create(name, {.frequency = frequency, .length = 0.08f}));
  return source;
}

}  // namespace

void BuildEditControlsPanel(MyUI& ui, engine::GameObject* root) {
  engine::GameObject* go = engine::GameObject::Create("EditControls", root);
  // The x and y are fractions of the screen, so the panel stays centred near the top at any
  // resolution, while its parts keep their pixel sizes.
  go->transform()->SetPosition({0.5f, 0.97f, 9.0f});
  auto* panel = go->AddComponent<EditControls>();
  // With the bottom at -470 and a height of 470 the frame ends at the panel's own position, so
  // everything inside it has a negative y.
  panel->backgroundTexture =
      Picture("Background", go, {-kWidth / 2, -kHeight, kWidth, kHeight}, kFrame, Box());
  panel->topBorder = Picture("TopBorder", go, {-kWidth / 2, 0.0f, kWidth, 2.0f}, kBorder, Box());
  panel->bottomBorder =
      Picture("BottomBorder", go, {-kWidth / 2, -kHeight - 2.0f, kWidth, 2.0f}, kBorder, Box());
  panel->rightBorder =
      Picture("RightBorder", go, {kWidth / 2, -kHeight, 2.0f, kHeight}, kBorder, Box());
  panel->title = Text("Title", go, {0.0f, -30.0f}, engine::TextAnchor::MiddleCenter);
  panel->title->SetText("Edit Controls");
  panel->toChangeMessage =
      Text("ToChangeMessage", go, {0.0f, -kHeight + 28.0f}, engine::TextAnchor::MiddleCenter);
  // The arrow spans x from -276 to -262, which leaves 12 pixels before the labels at -250.
  panel->arrow = Picture("Arrow", go, {kLabelX - 26.0f, EditControls::kArrowFirstY, 14.0f, 14.0f},
                         kBorder, engine::Sprite::Triangle({1.0f, 1.0f}, engine::Color::white()));

  const int count = static_cast<int>(std::size(kRows));
  for (int i = 0; i < count; ++i) {
    const RowSpec& spec = kRows[i];
    const bool last = i == count - 1;
    // The arrow's inset starts at kArrowFirstY and is 14 pixels high, so adding 7 puts a row's
    // text level with the arrow's middle. The last row drops a further kLastRowDrop to stand apart
    // from the list.
    const float y = EditControls::kArrowFirstY - EditControls::kRowStep * static_cast<float>(i) -
                    (last ? EditControls::kLastRowDrop : 0.0f) + 7.0f;
    engine::ScreenText* labelText = Text(std::string("Label ") + spec.name, go, {kLabelX, y});
    // Without a string ID the label object is still made, but its text is left unset.
    if (spec.labelID) {
      auto* label = labelText->gameObject()->AddComponent<EditControls_Label>();
      label->thisGuiText = labelText;
      label->stringID = spec.labelID;
    }
    // The last row has no visible label beside it, so its binding text moves into the label
    // column.
    engine::ScreenText* bindingText = Text(spec.name, go, {last ? kLabelX : kBindingX, y});
    auto* row = bindingText->gameObject()->AddComponent<KeybindOption>();
    row->keyBind = spec.keyBind;
    row->mimAction = spec.action;
    row->player1ControllerKeyBind = spec.padKind;
    row->editControls = panel;
    if (!last) row->buttonIcon = Text(std::string("Icon ") + spec.name, go, {kIconX, y});
    panel->keybindOptions.emplace_back(row);
    // Keeps both halves of the console row reachable, so the row can be shown or hidden as a pair.
    if (spec.keyBind == KeyBind::DevConsole) {
      panel->devConsole1 = labelText->gameObject();
      panel->devConsole2 = bindingText->gameObject();
    }
  }
  panel->moveArrowSound = Sound("MoveArrow", go, 700.0f);
  panel->preChangeSound = Sound("PreChange", go, 900.0f);
  panel->cancelSound = Sound("Cancel", go, 300.0f);
  panel->applySound = Sound("Apply", go, 1200.0f);
  panel->resetSound = Sound("Reset", go, 500.0f);
  panel->switchInputTypeSound = Sound("SwitchInputType", go, 800.0f);
  panel->errorSound = Sound("Error", go, 120.0f);
  ui.editControls = panel;
  // Parented to root and not to the panel, so deactivating the panel's object leaves this sound's
  // object active.
  ui.editControlsCloseSound = Sound("EditControlsClose", root, 400.0f);
  go->SetActive(false);
}

}  // namespace game
