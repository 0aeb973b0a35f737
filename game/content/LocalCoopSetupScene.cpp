/*
 * Builds the co-op set-up dialogue as a scene in code and hands the builder to the engine under a
 * name. Small helpers each make one text, texture, choice line, sound or wall block.
 * BuildLocalCoopSetup calls them and stores the results in the fields of one LocalCoopSetup
 * component, the hub through which the dialogue reaches its parts. The keyboard is built in two
 * passes, rows of keys first and links between them second, because a key can only point at
 * neighbours that already exist. Choice lines, input box and keyboard start inactive.
 */
#include "game/content/LocalCoopSetupScene.h"

#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/TextServices.h"
#include "game/core/Tags.h"
#include "game/input/LocalCoopSetup.h"
#include "game/input/LocalCoopSetupCameraShaker.h"
#include "game/input/LocalCoopSetupChoiceGlow.h"
#include "game/input/OnscreenKeyboard.h"
#include "game/input/OnscreenKeyboardKey.h"

namespace game {
namespace {

// The scene's look (chosen): a dark hall between two stone walls, pale text, a gold highlight.
const engine::Color kPale{0.88f, 0.9f, 0.95f, 1.0f};
const engine::Color kShadow{0.0f, 0.0f, 0.0f, 0.8f};
// Half transparent, because it colours the glow bar behind the choice texts. The title uses the
// same red, green and blue at full alpha.
const engine::Color kGold{0.95f, 0.72f, 0.25f, 0.5f};
const engine::Color kStone{0.28f, 0.26f, 0.3f, 1.0f};
const engine::Color kWallTile{0.2f, 0.18f, 0.22f, 1.0f};
const engine::Color kBoxFill{0.1f, 0.1f, 0.14f, 0.95f};

// Screen fractions of the dialogue's lines (chosen).
constexpr float kTitleHeight = 0.9f;
constexpr float kFirstChoiceHeight = 0.46f;
constexpr float kChoiceSpacing = 0.07f;
// The on-screen keyboard's keys, in pixels at 720 lines, from the bottom centre.
constexpr float kKeySize = 44.0f;
constexpr float kKeyGap = 6.0f;
constexpr float kKeyboardBottom = 40.0f;

// For objects placed directly under the menu, x and y are fractions of the screen counted from its
// lower left corner. A larger z is drawn further in front, and a child's position adds to that of
// its parent.
engine::ScreenText* Text(const char* name, engine::GameObject* parent, engine::Vector3 at, int size,
                         engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  auto* text = go->AddComponent<engine::ScreenText>();
  text->SetAnchor(anchor);
  text->SetFontSize(size);
  text->SetColor(kPale);
  return text;
}

// The inset is a pixel rectangle of x, y, width and height around the object's point. A negative x
// of half the width therefore centres it: -200 with a width of 400 reaches from -200 to 200.
engine::ScreenTexture* Texture(const char* name, engine::GameObject* parent, engine::Vector3 at,
                               engine::Rect inset, engine::Color color) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  auto* texture = go->AddComponent<engine::ScreenTexture>();
  texture->SetPixelInset(inset);
  texture->SetColor(color);
  return texture;
}

// A choice line with the shadow copy the set-up writes beside it.
engine::ScreenText* ChoiceLine(const char* name, engine::GameObject* parent, int index) {
  // Choices run downwards from the first: indices 0 to 3 stand at 0.46, 0.39, 0.32 and 0.25 of the
  // screen height.
  const float y = kFirstChoiceHeight - kChoiceSpacing * static_cast<float>(index);
  engine::ScreenText* line = Text(name, parent, {0.5f, y, 3.0f}, 30);
  // As a child of its line the shadow hides and shows together with it. Its z of -0.5 puts it at
  // 2.5, behind the line at 3.0 but still in front of the glow at 2.0.
  engine::ScreenText* shadow = Text("TextShadow", line->gameObject(), {0.0f, 0.0f, -0.5f}, 30);
  shadow->SetColor(kShadow);
  shadow->SetPixelOffset({2.0f, -2.0f});
  line->gameObject()->SetActive(false);
  return line;
}

engine::AudioSource* Sound(const char* name, engine::GameObject* parent, float frequency,
                           float length) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  auto* source = go->AddComponent<engine::AudioSource>();
  // Without this the six sounds of the dialogue would all start together when the scene comes up.
  source->SetPlayOnAwake(false);
  source->SetClip(engine::AudioClip::Create(name, {.frequency = frequency, .length = length}));
  return source;
}

// Unlike the texts, a block stands in world space: it has no parent, and its position is in world
// units in front of the camera at z -10.
engine::GameObject* Block(const char* name, float x) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->transform()->SetPosition({x, 0.0f, 1.0f});
  go->AddComponent<engine::SpriteRenderer>()->SetSprite(
      engine::Sprite::Rectangle({3.0f, 20.0f}, kStone));
  return go;
}

// The caption rows of the keyboard; the last row holds the named keys.
constexpr std::array<const char*, 4> kCharacterRows{"1234567890", "qwertyuiop", "asdfghjkl",
                                                    "zxcvbnm"};
// The object's name and the label on the key are kept apart because they differ: the key named
// Backspace shows Del.
struct SpecialKey {
  const char* objectName;
  const char* caption;
};
constexpr std::array<SpecialKey, 5> kSpecialKeys{{{"KeyboardKey Capslock", "Caps"},
                                                  {"KeyboardKey Space", "Space"},
                                                  {"KeyboardKey Backspace", "Del"},
                                                  {"KeyboardKey Cancel", "Cancel"},
                                                  {"KeyboardKey Done", "Done"}}};
// Two character keys and the gap between them, 2 * 44 + 6. Five of these with their gaps take 494
// pixels, exactly the width of a row of ten character keys.
constexpr float kSpecialKeyWidth = 94.0f;

OnscreenKeyboardKey* Key(engine::GameObject* parent, const std::string& objectName,
                         const std::string& caption, float x, float y, float width) {
  engine::GameObject* go = engine::GameObject::Create(objectName, parent);
  // All key objects sit at the same point, the bottom centre of the screen. Only the image's inset
  // and the caption's offset move a key to its place, so both must come from the same x and y or
  // the caption leaves its key.
  go->transform()->SetLocalPosition({0.5f, 0.0f, 4.0f});
  auto* key = go->AddComponent<OnscreenKeyboardKey>();
  key->image = go->AddComponent<engine::ScreenTexture>();
  key->image->SetPixelInset({x, y, width, kKeySize});
  key->image->SetLook(
      engine::Sprite::RoundedRectangle({1.0f, 1.0f}, 0.15f, engine::Color::white()));
  // The caption lies 0.5 in front of the image and is centred by adding half the key's width and
  // height. Single characters get the larger font, words the smaller one so that they fit.
  key->text = Text("Caption", go, {0.0f, 0.0f, 0.5f}, caption.size() == 1 ? 24 : 18);
  key->text->SetPixelOffset({x + width * 0.5f, y + kKeySize * 0.5f});
  key->text->SetText(caption);
  return key;
}

// The grid, its neighbour links row by row, and the first key highlighted.
OnscreenKeyboard* BuildKeyboard(engine::GameObject* parent, LocalCoopSetup* setup) {
  engine::GameObject* root = engine::GameObject::Create("OnscreenKeyboard", parent);
  auto* keyboard = root->AddComponent<OnscreenKeyboard>();
  keyboard->localCoopSetup = setup;
  std::vector<std::vector<OnscreenKeyboardKey*>> rows;
  const float pitch = kKeySize + kKeyGap;
  const size_t rowCount = kCharacterRows.size() + 1;
  for (size_t r = 0; r < kCharacterRows.size(); ++r) {
    const std::string captions = kCharacterRows[r];
    const float width = pitch * static_cast<float>(captions.size()) - kKeyGap;
    // Row 0 is the highest. With five rows and a pitch of 50 the digits stand at 40 + 50 * 4 = 240
    // pixels, the lowest letters at 90 and the named keys at 40.
    const float y = kKeyboardBottom + pitch * static_cast<float>(rowCount - 1 - r);
    std::vector<OnscreenKeyboardKey*> row;
    for (size_t c = 0; c < captions.size(); ++c) {
      const std::string caption(1, captions[c]);
      // Centres the row. Ten keys are 50 * 10 - 6 = 494 pixels wide, so the first starts at -247
      // and the last at 203, ending at 247.
      row.push_back(Key(root, "KeyboardKey " + caption, caption,
                        -width * 0.5f + pitch * static_cast<float>(c), y, kKeySize));
    }
    rows.push_back(row);
  }
  {
    const float step = kSpecialKeyWidth + kKeyGap;
    const float width = step * static_cast<float>(kSpecialKeys.size()) - kKeyGap;
    std::vector<OnscreenKeyboardKey*> row;
    for (size_t c = 0; c < kSpecialKeys.size(); ++c) {
      row.push_back(Key(root, kSpecialKeys[c].objectName, kSpecialKeys[c].caption,
                        -width * 0.5f + step * static_cast<float>(c), kKeyboardBottom,
                        kSpecialKeyWidth));
    }
    rows.push_back(row);
  }
  // Linking waits until all rows exist, since keyBelow needs the row after. Nothing wraps around:
  // a key at an edge gets no link on that side, so code that follows the links has to expect a
  // missing neighbour.
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      OnscreenKeyboardKey* key = rows[r][c];
      if (c > 0) key->keyLeft = rows[r][c - 1];
      if (c + 1 < rows[r].size()) key->keyRight = rows[r][c + 1];
      // Up and down go to the key of the same place along the neighbouring row.
      const auto column = [&](size_t other) {
        // Rows differ in length, so the place is carried over as a share of the row. From p, place
        // 9 of 10, 0.9 * 9 = 8.1 leads down to l at place 8; from there 8 / 9 * 10 = 8.9 leads up
        // to o, so up does not always undo down. The share stays below one, and the min only
        // guards against rounding.
        const float along = static_cast<float>(c) / static_cast<float>(rows[r].size());
        size_t at = static_cast<size_t>(along * static_cast<float>(rows[other].size()));
        return rows[other][std::min(at, rows[other].size() - 1)];
      };
      if (r > 0) key->keyAbove = column(r - 1);
      if (r + 1 < rows.size()) key->keyBelow = column(r + 1);
      keyboard->keys.emplace_back(key);
    }
  }
  // Row 1 is the first row of letters, so the highlight starts on q and not on 1. This index
  // depends on the order of kCharacterRows.
  keyboard->currentKey = rows[1][0];
  root->SetActive(false);
  return keyboard;
}

std::vector<int> TypingKeys() {
  std::vector<int> codes;
  // Both ends are included. Each loop relies on its codes following one another without gaps,
  // which gives 26 letters and 10 digits.
  for (int c = engine::KeyCode::A; c <= engine::KeyCode::Z; ++c) codes.push_back(c);
  for (int c = engine::KeyCode::Alpha0; c <= engine::KeyCode::Alpha9; ++c) codes.push_back(c);
  return codes;
}

void BuildLocalCoopSetup() {
  AddTextServices();

  engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->SetTag(tags::kMainCamera);
  cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetBackgroundColor(engine::Color{0.05f, 0.04f, 0.07f, 1.0f});
  auto* shaker = cameraObject->AddComponent<LocalCoopSetupCameraShaker>();
  shaker->SetEnabled(false);

  engine::GameObject* controller = engine::GameObject::Create("LocalCoopSetup");
  auto* setup = controller->AddComponent<LocalCoopSetup>();
  setup->cameraShaker = shaker;
  setup->inputKeyCodes = TypingKeys();

  engine::GameObject* menu = engine::GameObject::Create("MainMenu", controller);
  setup->mainMenu = menu;
  setup->columnsContainer = engine::GameObject::Create("ColumnsContainer", controller);
  setup->title = Text("Title", menu, {0.5f, kTitleHeight, 3.0f}, 40);
  setup->title->SetColor(engine::Color{0.95f, 0.72f, 0.25f, 1.0f});
  setup->directive = Text("Directive", menu, {0.5f, 0.62f, 3.0f}, 30);
  setup->choice0 = ChoiceLine("Choice0", menu, 0);
  setup->choice1 = ChoiceLine("Choice1", menu, 1);
  setup->choice2 = ChoiceLine("Choice2", menu, 2);
  setup->choice3 = ChoiceLine("Choice3", menu, 3);
  engine::ScreenTexture* glow =
      Texture("ChoiceGlow", menu, {0.5f, 0.0f, 2.0f}, {-220.0f, 0.0f, 440.0f, 36.0f}, kGold);
  glow->gameObject()->AddComponent<LocalCoopSetupChoiceGlow>();
  setup->choiceGlow = glow;
  setup->buttonToPress = Text("ButtonToPress", menu, {0.5f, 0.3f, 3.0f}, 26);
  // Anchored by its upper left corner near that corner of the screen, so longer text grows to the
  // right and downwards, into the screen.
  setup->connectedGamepads =
      Text("ConnectedGamepads", menu, {0.02f, 0.98f, 3.0f}, 20, engine::TextAnchor::UpperLeft);

  engine::GameObject* box = engine::GameObject::Create("InputBox", menu);
  box->transform()->SetLocalPosition({0.5f, 0.5f, 3.0f});
  auto* boxFill = Texture("InputBoxBackground", box, {0.0f, 0.0f, 0.0f},
                          {-200.0f, -24.0f, 400.0f, 48.0f}, kBoxFill);
  (void)boxFill;
  setup->inputBoxInput = Text("InputBoxInput", box, {0.0f, 0.0f, 0.5f}, 30);
  box->SetActive(false);
  setup->inputBox = box;

  setup->onscreenKeyboard = BuildKeyboard(menu, setup);
  setup->consoleInstructionText = Text("ConsoleInstructionText", menu, {0.98f, 0.02f, 3.0f}, 18,
                                       engine::TextAnchor::LowerRight);
  setup->consoleInstructionText->SetText("Escape: back   Return: confirm");

  setup->leftBlockContainer = Block("LeftBlockContainer", -10.0f);
  setup->rightBlockContainer = Block("RightBlockContainer", 10.0f);
  engine::GameObject* walls = engine::GameObject::Create("WallTiles");
  engine::GameObject* strip = engine::GameObject::Create("LeftWallTileContainer", walls);
  strip->transform()->SetPosition({-12.0f, -4.5f, 2.0f});
  strip->AddComponent<engine::SpriteRenderer>()->SetSprite(
      engine::Sprite::Rectangle({2.9f, 1.0f}, kWallTile));
  setup->leftWallTileContainer = strip;

  engine::GameObject* sounds = engine::GameObject::Create("Sounds", controller);
  setup->errorSound = Sound("Error", sounds, 110.0f, 0.3f);
  setup->confirmSound = Sound("Confirm", sounds, 880.0f, 0.15f);
  setup->escapeSound = Sound("Escape", sounds, 330.0f, 0.15f);
  setup->keyDownSound = Sound("KeyDown", sounds, 660.0f, 0.05f);
  setup->letsPlay = Sound("LetsPlay", sounds, 523.25f, 1.2f);
  setup->music = Sound("Music", sounds, 261.63f, 4.0f);
}

}  // namespace

// Passes the function itself, not its result. The builder takes no arguments and keeps no state
// between runs, so running it again makes a fresh set of objects.
void RegisterLocalCoopSetupScene(engine::Engine& engine) {
  engine.scenes().Register("LocalCoopSetup", BuildLocalCoopSetup);
}

}  // namespace game
