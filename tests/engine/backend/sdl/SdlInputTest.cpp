/*
 * Feeds made-up SDL events and virtual joysticks through PumpSdlEvents and checks what the game
 * then sees in Input, InputManager and Application. SDL is started and shut down around each test,
 * so no queued event or device carries over. A test pushes its events and then calls Frame, which
 * pumps them into the engine and steps it; only after that are the results read. Virtual pads
 * change their buttons and axes through SDL and need a frame in the same way.
 */
#include "engine/backend/sdl/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/input/InputManager.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Input;
using engine::InputManager;
using engine::PumpSdlEvents;
using T = engine::InputControlType;
namespace KeyCode = engine::KeyCode;

// SDL's event queue and virtual joysticks need no display, so these run anywhere.
class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    h.engine().scenes().Register("Empty", [] {});
    h.StartScene("Empty");
  }
  void TearDown() override { SDL_Quit(); }

  // SDL answers 1 only when the event was queued; 0 means that a filter dropped it, which would
  // leave the test without its input.
  void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  void PushKey(SDL_Scancode sc, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = sc;
    e.key.repeat = repeat ? 1 : 0;
    Push(e);
  }
  // What the SDL backend does at the start of a frame, then the frame.
  void Frame() {
    PumpSdlEvents(h.engine());
    h.Step();
  }

  engine::testing::Harness h;
};

TEST_F(SdlInputTest, ScancodesBecomeTheGamesKeyCodes) {
  // Letters and digits map to their character codes. SDL places 0 after 9, keypad 0 after keypad 9
  // and F13 apart from F12, so both sides of these breaks are tested. A key with no counterpart
  // gives None.
  const std::pair<SDL_Scancode, int> cases[] = {
      {SDL_SCANCODE_A, 'a'},
      {SDL_SCANCODE_Z, 'z'},
      {SDL_SCANCODE_1, '1'},
      {SDL_SCANCODE_9, '9'},
      {SDL_SCANCODE_0, '0'},
      {SDL_SCANCODE_RETURN, KeyCode::Return},
      {SDL_SCANCODE_ESCAPE, 27},
      {SDL_SCANCODE_BACKSPACE, 8},
      {SDL_SCANCODE_TAB, 9},
      {SDL_SCANCODE_SPACE, 32},
      {SDL_SCANCODE_GRAVE, 96},
      {SDL_SCANCODE_DELETE, 127},
      {SDL_SCANCODE_KP_0, 256},
      {SDL_SCANCODE_KP_9, 265},
      {SDL_SCANCODE_KP_ENTER, 271},
      {SDL_SCANCODE_UP, 273},
      {SDL_SCANCODE_DOWN, 274},
      {SDL_SCANCODE_RIGHT, 275},
      {SDL_SCANCODE_LEFT, 276},
      {SDL_SCANCODE_PAGEDOWN, 281},
      {SDL_SCANCODE_F1, 282},
      {SDL_SCANCODE_F12, 293},
      {SDL_SCANCODE_F15, 296},
      {SDL_SCANCODE_LSHIFT, 304},
      {SDL_SCANCODE_RSHIFT, 303},
      {SDL_SCANCODE_LCTRL, 306},
      {SDL_SCANCODE_RALT, 307},
      {SDL_SCANCODE_CAPSLOCK, 301},
      {SDL_SCANCODE_VOLUMEUP, KeyCode::None},
  };
  for (auto [sc, code] : cases) EXPECT_EQ(engine::KeyCodeFromScancode(sc), code) << sc;
}

TEST_F(SdlInputTest, ReturnAndKeypadEnterRaiseTenAndRepeatsAreNotPresses) {
  PushKey(SDL_SCANCODE_RETURN, true);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
  // LineFeed goes down along with either enter key, and the text input gets a line break.
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::LineFeed));
  EXPECT_EQ(Input::inputString(), "\n");
  PushKey(SDL_SCANCODE_RETURN, true, true);
  PushKey(SDL_SCANCODE_KP_ENTER, true);
  PushKey(SDL_SCANCODE_RETURN, false);
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
  // Keypad Enter is still down, so LineFeed stays held although Return has gone up; it is released
  // with the last of the two.
  EXPECT_TRUE(Input::GetKey(KeyCode::LineFeed));
  PushKey(SDL_SCANCODE_KP_ENTER, false);
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::LineFeed));
}

TEST_F(SdlInputTest, MouseAndFingersAreMeasuredFromTheBottomLeft) {
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 100;
  motion.motion.y = 20;
  Push(motion);
  SDL_Event button{};
  button.type = SDL_MOUSEBUTTONDOWN;
  button.button.button = SDL_BUTTON_RIGHT;
  Push(button);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = 1.0f;
  Push(wheel);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 5;
  finger.tfinger.x = 0.25f;
  finger.tfinger.y = 0.25f;
  Push(finger);
  Frame();

  EXPECT_EQ(Input::mousePosition().x, 100.0f);
  // SDL counts y from the top, the game from the bottom of the 720-pixel window: row 20 becomes
  // 699.
  EXPECT_EQ(Input::mousePosition().y, 720.0f - 1.0f - 20.0f);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::mouseScrollDelta().y, 1.0f);
  EXPECT_TRUE(Input::touchSupported());
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 5);
  // Finger positions come as fractions of the window from its top left: 0.25 of 1280 is 320, and
  // 0.75 of 720 is 540.
  EXPECT_EQ(Input::GetTouch(0).position, engine::Vector2(320.0f, 540.0f));
}

TEST_F(SdlInputTest, FocusAndQuitReachTheApplication) {
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Push(focus);
  Frame();
  EXPECT_FALSE(engine::Application::isFocused());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  Frame();
  EXPECT_TRUE(h.engine().quitRequested());
}

// A virtual pad that SDL treats like any plugged-in one.
class VirtualSdlPad {
 public:
  explicit VirtualSdlPad(Uint16 type) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = type;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // Shifting 1 by the count and taking off 1 sets one bit per button, which marks them all as
    // present; the axes work the same way.
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1u;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1u;
    desc.name = type == SDL_JOYSTICK_TYPE_GAMECONTROLLER ? "Test Pad" : "Odd Stick";
    // SDL hands this pointer back to the rumble callback, so the pad must stay at its address
    // while it is attached.
    desc.userdata = this;
    desc.Rumble = [](void* self, Uint16 low, Uint16) {
      static_cast<VirtualSdlPad*>(self)->rumble = low;
      return 0;
    };
    index_ = SDL_JoystickAttachVirtualEx(&desc);
  }
  bool ok() const { return index_ >= 0; }
  SDL_Joystick* joystick() const {
    // SDL finds a joystick by its instance id only once it has been opened, so a test must run a
    // frame after attaching before it asks.
    return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index_));
  }
  // The index is a place in SDL's device list, so it holds only while no other device comes or
  // goes.
  void Detach() { SDL_JoystickDetachVirtual(index_); }

  int rumble = -1;

 private:
  int index_ = -1;
};

TEST_F(SdlInputTest, AGameControllerIsMappedOntoThePadControls) {
  VirtualSdlPad sdlPad(SDL_JOYSTICK_TYPE_GAMECONTROLLER);
  ASSERT_TRUE(sdlPad.ok()) << SDL_GetError();
  Frame();
  ASSERT_EQ(InputManager::DeviceCount(), 1);
  engine::InputDevice* pad = InputManager::ActiveDevice();
  EXPECT_EQ(pad->name(), "Test Pad");
  EXPECT_EQ(Input::GetJoystickNames(), std::vector<std::string>{"Test Pad"});
  for (T t : {T::Action1, T::Action4, T::Back, T::Select, T::View, T::Start, T::Menu, T::Options,
              T::Pause, T::Share, T::LeftBumper, T::RightBumper, T::LeftTrigger, T::DPadLeft,
              T::LeftStickX, T::RightStickDown, T::Button0, T::Analog5}) {
    EXPECT_TRUE(pad->HasControl(t)) << engine::InputControlTypeName(t);
  }

  SDL_Joystick* j = sdlPad.joystick();
  ASSERT_NE(j, nullptr);
  SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_BACK, 1);
  SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTY, 32767);
  SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  Frame();
  // One button feeds several controls: A raises Action1 and the raw Button0, Back raises View and
  // Select.
  EXPECT_TRUE(pad->GetControl(T::Action1).WasPressed());
  EXPECT_TRUE(pad->GetControl(T::Button0).WasPressed());
  EXPECT_TRUE(pad->GetControl(T::View).WasPressed());
  EXPECT_TRUE(pad->GetControl(T::Select).IsPressed());
  // SDL's stick points down for positive values; the game's points up.
  EXPECT_TRUE(pad->GetControl(T::LeftStickDown).IsPressed());
  EXPECT_FLOAT_EQ(pad->GetControl(T::LeftStickY).Value(), -1.0f);
  EXPECT_TRUE(pad->GetControl(T::RightTrigger).IsPressed());

  pad->Vibrate(0.5f);
  // Half of SDL's full strength 65535 is 32767.5; the tolerance takes either rounding.
  EXPECT_NEAR(sdlPad.rumble, 32768, 1);

  engine::Ref<engine::InputDevice> held = pad;
  sdlPad.Detach();
  Frame();
  // The Ref turns empty once the device is gone, whereas the plain pad pointer must not be used
  // any more.
  EXPECT_FALSE(held);
  EXPECT_EQ(InputManager::DeviceCount(), 0);
}

TEST_F(SdlInputTest, AJoystickWithoutAKnownLayoutGetsGenericControlsAndAWarning) {
  VirtualSdlPad sdlPad(SDL_JOYSTICK_TYPE_UNKNOWN);
  ASSERT_TRUE(sdlPad.ok()) << SDL_GetError();
  Frame();
  ASSERT_EQ(InputManager::DeviceCount(), 1);
  engine::InputDevice* pad = InputManager::ActiveDevice();
  EXPECT_TRUE(h.LogContains("no known button layout"));
  // Without a layout there is no Action1, but raw button 3 still shows up as Button3.
  EXPECT_FALSE(pad->HasControl(T::Action1));
  EXPECT_TRUE(pad->HasControl(T::Button3));
  SDL_JoystickSetVirtualButton(sdlPad.joystick(), 3, 1);
  Frame();
  EXPECT_TRUE(pad->GetControl(T::Button3).WasPressed());
}

}  // namespace
