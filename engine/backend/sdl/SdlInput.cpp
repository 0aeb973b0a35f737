/*
 * Translates SDL events into engine input and carries the engine's cursor, screen-saver and window
 * settings back to SDL. PumpSdlEvents makes sure gamepad support was started, drains the event
 * queue into InputState, the pads and the device state, and then applies the settings that need no
 * window; ApplySdlWindowSettings does the rest and is called separately. Pads are found by the SDL
 * instance id their driver holds, and input for an id that is not attached is dropped.
 */
#include "engine/backend/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/Screen.h"
#include "engine/input/Gamepads.h"
#include "engine/input/InputControlType.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"

namespace engine {
namespace {

using T = InputControlType;

// Each rumble request lasts this long unless replaced (chosen: long enough that the game's
// own changes always come first, short enough that a forgotten rumble ends).
constexpr Uint32 kRumbleMilliseconds = 60000;
// SDL axis values run from -32768 to 32767, so the lowest one lands slightly beyond -1 and users
// of this factor clamp the result.
constexpr float kAxisScale = 1.0f / 32767.0f;

// The pad behind an SDL joystick: a game controller with a known layout, or a bare joystick.
class SdlPadDriver final : public InputDeviceDriver {
 public:
  // Takes ownership of the opened handle. For a controller, joystick is the one SDL keeps inside
  // it, needed here only to read the instance id.
  SdlPadDriver(SDL_GameController* controller, SDL_Joystick* joystick)
      : controller_(controller), joystick_(joystick), id_(SDL_JoystickInstanceID(joystick)) {}
  // Closes a single handle: a controller closes its own joystick, so closing both would release
  // the joystick twice.
  ~SdlPadDriver() override {
    if (controller_) {
      SDL_GameControllerClose(controller_);
    } else {
      SDL_JoystickClose(joystick_);
    }
  }
  // A copy would close the same SDL handle a second time.
  SdlPadDriver(const SdlPadDriver&) = delete;
  SdlPadDriver& operator=(const SdlPadDriver&) = delete;

  void Rumble(float intensity) override {
    // Both motors get the same level. An intensity of 0.5 scales to 32767.5, which lround takes to
    // 32768.
    auto level = static_cast<Uint16>(std::lround(std::clamp(intensity, 0.0f, 1.0f) * 65535.0f));
    // Pads without motors answer an error; they simply stay still.
    if (controller_) {
      SDL_GameControllerRumble(controller_, level, level, kRumbleMilliseconds);
    } else {
      SDL_JoystickRumble(joystick_, level, level, kRumbleMilliseconds);
    }
  }

  bool isController() const { return controller_ != nullptr; }
  SDL_JoystickID id() const { return id_; }

 private:
  // Null for a bare joystick, which is how the other methods tell the two kinds apart.
  SDL_GameController* controller_;
  SDL_Joystick* joystick_;
  SDL_JoystickID id_;
};

// The controls one SDL controller button drives.
std::vector<T> ControlsOfButton(SDL_GameControllerButton b) {
  // AttachPad declares a pad's controls from this mapping and ControllerButton submits through it,
  // so a case changed here changes both together.
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A:
      return {T::Action1};
    case SDL_CONTROLLER_BUTTON_B:
      return {T::Action2};
    case SDL_CONTROLLER_BUTTON_X:
      return {T::Action3};
    case SDL_CONTROLLER_BUTTON_Y:
      return {T::Action4};
    case SDL_CONTROLLER_BUTTON_BACK:
      // One physical button answers to several names, and each of them receives the same value on
      // every press and release.
      return {T::Back, T::Select, T::View};
    case SDL_CONTROLLER_BUTTON_START:
      return {T::Start, T::Menu, T::Options};
    case SDL_CONTROLLER_BUTTON_GUIDE:
      return {T::Pause};
    case SDL_CONTROLLER_BUTTON_MISC1:
      return {T::Share};
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return {T::LeftStickButton};
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return {T::RightStickButton};
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return {T::LeftBumper};
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return {T::RightBumper};
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return {T::DPadUp};
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return {T::DPadDown};
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return {T::DPadLeft};
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return {T::DPadRight};
    default:
      // Buttons without a case have no named control, but can still be read as generic ones if
      // their number is below kGenericControlCount.
      return {};
  }
}

T ControlOfAxis(SDL_GameControllerAxis a) {
  switch (a) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return T::LeftStickX;
    case SDL_CONTROLLER_AXIS_LEFTY:
      return T::LeftStickY;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return T::RightStickX;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return T::RightStickY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return T::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return T::RightTrigger;
    default:
      // ControllerAxis checks for None and then submits the generic axis alone.
      return T::None;
  }
}

// Null when the device has no driver or one of another kind; FindPad relies on this to pass over
// such devices.
SdlPadDriver* DriverOf(InputDevice* d) {
  return dynamic_cast<SdlPadDriver*>(d->driver());
}

InputDevice* FindPad(Engine& engine, SDL_JoystickID id) {
  for (InputDevice* d : engine.input().gamepads().devices()) {
    if (SdlPadDriver* driver = DriverOf(d); driver && driver->id() == id) return d;
  }
  return nullptr;
}

// Opens the device and lists its controls before looking for a duplicate, because the instance id
// that identifies a pad is read from the opened handle.
void AttachPad(Engine& engine, int deviceIndex) {
  Gamepads& pads = engine.input().gamepads();
  std::vector<T> controls;
  std::unique_ptr<SdlPadDriver> driver;
  std::string name;
  if (SDL_IsGameController(deviceIndex)) {
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
      LogWarning(std::string("Cannot open game controller: ") + SDL_GetError());
      return;
    }
    // The driver owns the handle from here on, so returning at the duplicate check below also
    // closes it.
    driver = std::make_unique<SdlPadDriver>(c, SDL_GameControllerGetJoystick(c));
    const char* n = SDL_GameControllerName(c);
    // SDL may return null for the name, and a std::string must not be built from null.
    name = n ? n : "Gamepad";
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
      auto button = static_cast<SDL_GameControllerButton>(b);
      if (!SDL_GameControllerHasButton(c, button)) continue;
      for (T t : ControlsOfButton(button)) controls.push_back(t);
      // The button is listed a second time under SDL's own number, matching the second Submit in
      // ControllerButton.
      if (b < kGenericControlCount) controls.push_back(GenericButton(b));
    }
    for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a) {
      auto axis = static_cast<SDL_GameControllerAxis>(a);
      if (!SDL_GameControllerHasAxis(c, axis)) continue;
      // Each of SDL's six controller axes has a case in ControlOfAxis, so None does not get into
      // the list.
      controls.push_back(ControlOfAxis(axis));
      if (a < kGenericControlCount) controls.push_back(GenericAnalog(a));
    }
  } else {
    SDL_Joystick* j = SDL_JoystickOpen(deviceIndex);
    if (!j) {
      LogWarning(std::string("Cannot open joystick: ") + SDL_GetError());
      return;
    }
    driver = std::make_unique<SdlPadDriver>(nullptr, j);
    const char* n = SDL_JoystickName(j);
    name = n ? n : "Joystick";
    LogWarning("Controller \"" + name +
               "\" has no known button layout; its buttons and axes read as generic ones.");
    // Buttons and axes beyond the generic range are left out, and the event cases in PumpSdlEvents
    // apply the same limit before they submit.
    int buttons = std::min(SDL_JoystickNumButtons(j), kGenericControlCount);
    for (int b = 0; b < buttons; ++b) controls.push_back(GenericButton(b));
    int axes = std::min(SDL_JoystickNumAxes(j), kGenericControlCount);
    for (int a = 0; a < axes; ++a) controls.push_back(GenericAnalog(a));
    // However many hats there are, one set of D-pad controls is declared, fed by hat 0.
    if (SDL_JoystickNumHats(j) > 0) {
      controls.insert(controls.end(), {T::DPadUp, T::DPadDown, T::DPadLeft, T::DPadRight});
    }
  }
  // SDL counts how often a device is opened, so closing this second handle leaves the attached
  // pad's handle open.
  if (FindPad(engine, driver->id())) return;  // already attached; the driver closes its copy
  Log("Gamepad attached: " + name);
  pads.Attach(name, controls, std::move(driver));
}

// An id without a pad is ignored, as happens when the device could not be opened in AttachPad.
void DetachPad(Engine& engine, SDL_JoystickID id) {
  if (InputDevice* d = FindPad(engine, id)) {
    // Logged before Detach, while d is still sure to be attached.
    Log("Gamepad detached: " + d->name());
    engine.input().gamepads().Detach(d);
  }
}

// Sends the same value to the named controls and to the generic button, so a binding to either
// kind sees the press.
void ControllerButton(Engine& engine, const SDL_ControllerButtonEvent& e, bool down) {
  InputDevice* d = FindPad(engine, e.which);
  if (!d) return;
  float v = down ? 1.0f : 0.0f;
  for (T t : ControlsOfButton(static_cast<SDL_GameControllerButton>(e.button))) d->Submit(t, v);
  if (e.button < kGenericControlCount) d->Submit(GenericButton(e.button), v);
}

void ControllerAxis(Engine& engine, const SDL_ControllerAxisEvent& e) {
  InputDevice* d = FindPad(engine, e.which);
  if (!d) return;
  // -32768 would come out near -1.00003 and is clamped to -1. SDL reports triggers from 0 to
  // 32767, so they stay within 0..1.
  float v = std::clamp(e.value * kAxisScale, -1.0f, 1.0f);
  T t = ControlOfAxis(static_cast<SDL_GameControllerAxis>(e.axis));
  // SDL's sticks point down for positive Y; the game's point up.
  float game = (t == T::LeftStickY || t == T::RightStickY) ? -v : v;
  if (t != T::None) d->Submit(t, game);
  // The generic axis keeps SDL's sign: a left stick pushed fully up submits 1 as LeftStickY but -1
  // here.
  if (e.axis < kGenericControlCount) d->Submit(GenericAnalog(e.axis), v);
}

// Bare joysticks only: controllers send the same input again as controller events.
InputDevice* BareJoystick(Engine& engine, SDL_JoystickID id) {
  InputDevice* d = FindPad(engine, id);
  // FindPad matches only devices that have an SdlPadDriver, so DriverOf cannot return null once d
  // is set.
  return d && !DriverOf(d)->isController() ? d : nullptr;
}

// The hat value is a bit mask, so a diagonal sets two directions at once. All four are submitted
// each time, which returns the released ones to 0.
void JoystickHat(InputDevice* d, Uint8 hat) {
  d->Submit(T::DPadUp, (hat & SDL_HAT_UP) ? 1.0f : 0.0f);
  d->Submit(T::DPadDown, (hat & SDL_HAT_DOWN) ? 1.0f : 0.0f);
  d->Submit(T::DPadLeft, (hat & SDL_HAT_LEFT) ? 1.0f : 0.0f);
  d->Submit(T::DPadRight, (hat & SDL_HAT_RIGHT) ? 1.0f : 0.0f);
}

// The size mouse and touch positions are measured in: the renderer's logical size when the
// backend set one (SDL then scales mouse events to it), else the window's.
bool ScreenSizeOf(SDL_Window* window, int& w, int& h) {
  // This is the one case that leaves w and h untouched; the mouse-motion case fills them
  // beforehand and relies on that as its fallback.
  if (!window) return false;
  w = h = 0;
  // SDL reports 0 by 0 when no logical size is set, which leads to the window size below.
  if (SDL_Renderer* r = SDL_GetRenderer(window)) SDL_RenderGetLogicalSize(r, &w, &h);
  if (w <= 0 || h <= 0) SDL_GetWindowSize(window, &w, &h);
  return w > 0 && h > 0;
}

// SDL numbers the middle button 2 and the right one 3, while the game has right as 1 and middle as
// 2, so subtracting one would not do. The caller drops -1.
int MouseButtonOf(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    case SDL_BUTTON_X1:
      return 3;
    case SDL_BUTTON_X2:
      return 4;
    default:
      return -1;
  }
}

void Key(Engine& engine, const SDL_KeyboardEvent& e, bool down) {
  InputState& input = engine.input();
  // A scancode names the key's position, so key codes do not follow the keyboard layout; typed
  // characters do, arriving through SDL_TEXTINPUT.
  SDL_Scancode sc = e.keysym.scancode;
  // Typed text carries backspace and line ends too, repeats included.
  if (down && sc == SDL_SCANCODE_BACKSPACE) input.AddText("\b");
  if (down && (sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER)) input.AddText("\n");
  // Repeats stop here, after the text above: a held backspace keeps adding "\b", but KeyDown is
  // called once per press.
  if (e.repeat) return;
  int code = KeyCodeFromScancode(sc);
  if (code == KeyCode::None) return;
  if (down) {
    input.KeyDown(code);
  } else {
    input.KeyUp(code);
  }
}

void Window(Engine& engine, const SDL_WindowEvent& e) {
  DeviceServices& device = engine.device();
  switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      device.NotifyFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      device.NotifyFocus(false);
      break;
    // SDL sends this for resizes by the user and by the program alike, so the stored size also
    // follows ApplySdlWindowSettings.
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      int w = 0;
      int h = 0;
      // If no usable size can be read, the last known one stays.
      if (ScreenSizeOf(SDL_GetWindowFromID(e.windowID), w, h)) {
        device.screen.width = w;
        device.screen.height = h;
      }
      break;
    }
    case SDL_WINDOWEVENT_CLOSE:
      // SDL also posts SDL_QUIT when the last window closes, so one click can request the quit
      // twice.
      engine.RequestQuit();
      break;
    default:
      break;
  }
}

// Starting SDL's game controller support starts its joystick support too, which the bare joysticks
// depend on.
void StartPads(Engine& engine) {
  Gamepads& pads = engine.input().gamepads();
  if (pads.platformStarted()) return;
  // Marked before the attempt, so a failure is logged once instead of being retried on every pump.
  pads.MarkPlatformStarted();
  // Pads present at start-up arrive as attach events.
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    LogWarning(std::string("No gamepad support: ") + SDL_GetError());
  }
}

// Cursor visibility and the screen saver need no window.
void ApplyDeviceToSdl(Engine& engine) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  const DeviceServices& device = engine.device();
  int shown = device.cursor.visible ? SDL_ENABLE : SDL_DISABLE;
  // SDL_QUERY returns the current state without changing it, so SDL is told only about a
  // difference; this runs on every pump.
  if (SDL_ShowCursor(SDL_QUERY) != shown) SDL_ShowCursor(shown);
  bool neverSleep = device.screen.sleepTimeout == SleepTimeout::NeverSleep;
  if (neverSleep && SDL_IsScreenSaverEnabled()) SDL_DisableScreenSaver();
  if (!neverSleep && !SDL_IsScreenSaverEnabled()) SDL_EnableScreenSaver();
}

// The keys outside the letter, digit and function-key runs, by the game's key names.
struct ScancodeName {
  SDL_Scancode scancode;
  const char* name;
};
// The two zero keys are listed here because SDL places them after 9, outside the runs that
// KeyCodeFromScancode counts through. Several scancodes may share a name, as both Return keys do.
constexpr ScancodeName kScancodeNames[] = {
    {SDL_SCANCODE_0, "Alpha0"},
    {SDL_SCANCODE_RETURN, "Return"},
    {SDL_SCANCODE_RETURN2, "Return"},
    {SDL_SCANCODE_ESCAPE, "Escape"},
    {SDL_SCANCODE_BACKSPACE, "Backspace"},
    {SDL_SCANCODE_TAB, "Tab"},
    {SDL_SCANCODE_SPACE, "Space"},
    {SDL_SCANCODE_MINUS, "Minus"},
    {SDL_SCANCODE_EQUALS, "Equals"},
    {SDL_SCANCODE_LEFTBRACKET, "LeftBracket"},
    {SDL_SCANCODE_RIGHTBRACKET, "RightBracket"},
    {SDL_SCANCODE_BACKSLASH, "Backslash"},
    {SDL_SCANCODE_NONUSBACKSLASH, "Backslash"},
    {SDL_SCANCODE_NONUSHASH, "Hash"},
    {SDL_SCANCODE_SEMICOLON, "Semicolon"},
    {SDL_SCANCODE_APOSTROPHE, "Quote"},
    {SDL_SCANCODE_GRAVE, "BackQuote"},
    {SDL_SCANCODE_COMMA, "Comma"},
    {SDL_SCANCODE_PERIOD, "Period"},
    {SDL_SCANCODE_SLASH, "Slash"},
    {SDL_SCANCODE_CAPSLOCK, "CapsLock"},
    {SDL_SCANCODE_PRINTSCREEN, "Print"},
    {SDL_SCANCODE_SCROLLLOCK, "ScrollLock"},
    {SDL_SCANCODE_PAUSE, "Pause"},
    {SDL_SCANCODE_INSERT, "Insert"},
    {SDL_SCANCODE_HOME, "Home"},
    {SDL_SCANCODE_PAGEUP, "PageUp"},
    {SDL_SCANCODE_DELETE, "Delete"},
    {SDL_SCANCODE_END, "End"},
    {SDL_SCANCODE_PAGEDOWN, "PageDown"},
    {SDL_SCANCODE_RIGHT, "RightArrow"},
    {SDL_SCANCODE_LEFT, "LeftArrow"},
    {SDL_SCANCODE_DOWN, "DownArrow"},
    {SDL_SCANCODE_UP, "UpArrow"},
    {SDL_SCANCODE_NUMLOCKCLEAR, "Numlock"},
    {SDL_SCANCODE_KP_0, "Keypad0"},
    {SDL_SCANCODE_KP_PERIOD, "KeypadPeriod"},
    {SDL_SCANCODE_KP_DIVIDE, "KeypadDivide"},
    {SDL_SCANCODE_KP_MULTIPLY, "KeypadMultiply"},
    {SDL_SCANCODE_KP_MINUS, "KeypadMinus"},
    {SDL_SCANCODE_KP_PLUS, "KeypadPlus"},
    {SDL_SCANCODE_KP_ENTER, "KeypadEnter"},
    {SDL_SCANCODE_KP_EQUALS, "KeypadEquals"},
    {SDL_SCANCODE_CLEAR, "Clear"},
    {SDL_SCANCODE_KP_CLEAR, "Clear"},
    {SDL_SCANCODE_HELP, "Help"},
    {SDL_SCANCODE_SYSREQ, "SysReq"},
    {SDL_SCANCODE_APPLICATION, "Menu"},
    {SDL_SCANCODE_MENU, "Menu"},
    {SDL_SCANCODE_LCTRL, "LeftControl"},
    {SDL_SCANCODE_LSHIFT, "LeftShift"},
    {SDL_SCANCODE_LALT, "LeftAlt"},
    {SDL_SCANCODE_LGUI, "LeftWindows"},
    {SDL_SCANCODE_RCTRL, "RightControl"},
    {SDL_SCANCODE_RSHIFT, "RightShift"},
    {SDL_SCANCODE_RALT, "RightAlt"},
    {SDL_SCANCODE_RGUI, "RightWindows"},
    {SDL_SCANCODE_MODE, "AltGr"},
};

}  // namespace

// The table is built on the first call and only read afterwards; C++ runs the initialiser of a
// local static once, even if threads race to it. Scancodes that no rule below fills keep the
// array's initial zero.
int KeyCodeFromScancode(int scancode) {
  static const std::array<int, SDL_NUM_SCANCODES> table = [] {
    std::array<int, SDL_NUM_SCANCODES> t{};
    // Needs the letters to be consecutive on both sides: i = 2 pairs SDL_SCANCODE_C with
    // KeyCode::A + 2.
    for (int i = 0; i < 26; ++i) t[SDL_SCANCODE_A + i] = KeyCode::A + i;
    // SDL's digit row and keypad run 1..9 then 0.
    for (int i = 0; i < 9; ++i) {
      // i = 0 gives the 1 key Alpha0 + 1 and i = 8 gives the 9 key Alpha0 + 9.
      t[SDL_SCANCODE_1 + i] = KeyCode::Alpha0 + 1 + i;
      t[SDL_SCANCODE_KP_1 + i] = KeyCode::Keypad0 + 1 + i;
    }
    for (int i = 0; i < 12; ++i) t[SDL_SCANCODE_F1 + i] = KeyCode::F1 + i;
    // SDL numbers F13 apart from F1 to F12, so it needs its own run: i = 0 gives F1 + 12.
    for (int i = 0; i < 3; ++i) t[SDL_SCANCODE_F13 + i] = KeyCode::F1 + 12 + i;
    for (const ScancodeName& n : kScancodeNames) {
      // A name that FromName does not know leaves the entry as it was.
      if (std::optional<int> code = KeyCode::FromName(n.name)) t[n.scancode] = *code;
    }
    return t;
  }();
  // The range check keeps an unexpected scancode from reading outside the table.
  return scancode >= 0 && scancode < SDL_NUM_SCANCODES ? table[static_cast<size_t>(scancode)]
                                                       : KeyCode::None;
}

void PumpSdlEvents(Engine& engine) {
  // Must come before the loop, so that attach events for pads already plugged in can be picked up
  // by this same pump.
  StartPads(engine);
  InputState& input = engine.input();
  DeviceServices& device = engine.device();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        // Does not leave the loop: events queued behind the quit are still handled.
        engine.RequestQuit();
        break;
      case SDL_WINDOWEVENT:
        Window(engine, e.window);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        Key(engine, e.key, e.type == SDL_KEYDOWN);
        break;
      case SDL_TEXTINPUT:
        input.AddText(e.text.text);
        break;
      case SDL_MOUSEMOTION: {
        int w = device.screen.width;
        int h = device.screen.height;
        // The result is not checked: for an event without a window, h keeps the stored screen
        // height set above.
        ScreenSizeOf(SDL_GetWindowFromID(e.motion.windowID), w, h);
        // SDL counts y down from the top and the game up from the bottom: at height 720, y = 0
        // becomes 719 and y = 719 becomes 0.
        input.SetMousePosition(
            Vector2(static_cast<float>(e.motion.x), static_cast<float>(h - 1 - e.motion.y)));
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // SDL copies every finger into a mouse press; the finger itself arrives as a touch,
        // and its copy would press the attack's mouse button as well.
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        int button = MouseButtonOf(e.button.button);
        if (button < 0) break;
        if (e.type == SDL_MOUSEBUTTONDOWN) {
          input.MouseButtonDown(button);
        } else {
          input.MouseButtonUp(button);
        }
        break;
      }
      case SDL_MOUSEWHEEL: {
        // A flipped wheel reports its amounts with the opposite sign; multiplying by -1 brings
        // both kinds to one direction. The precise values keep fractions of a notch.
        float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        input.AddMouseScroll(Vector2(e.wheel.preciseX * flip, e.wheel.preciseY * flip));
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                    : TouchPhase::Moved;
        // SDL measures fingers from the top left, 0..1 across the window.
        Vector2 pixels(e.tfinger.x * static_cast<float>(device.screen.width),
                       (1.0f - e.tfinger.y) * static_cast<float>(device.screen.height));
        // Any finger event shows that touch exists, so the flag is set before the touch is
        // submitted. By now a finger at y = 0.25 on a 720-high screen is at 540.
        input.SetTouchSupported(true);
        input.SubmitTouch(static_cast<int>(e.tfinger.fingerId), phase, pixels);
        break;
      }
      case SDL_JOYDEVICEADDED:
        // For this event, which is a position in SDL's device list, good only for opening; in the
        // removal and input events it is the instance id.
        AttachPad(engine, e.jdevice.which);
        break;
      case SDL_JOYDEVICEREMOVED:
        DetachPad(engine, e.jdevice.which);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        ControllerButton(engine, e.cbutton, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
      case SDL_CONTROLLERAXISMOTION:
        ControllerAxis(engine, e.caxis);
        break;
      case SDL_JOYBUTTONDOWN:
      case SDL_JOYBUTTONUP:
        if (InputDevice* d = BareJoystick(engine, e.jbutton.which);
            d && e.jbutton.button < kGenericControlCount) {
          d->Submit(GenericButton(e.jbutton.button), e.type == SDL_JOYBUTTONDOWN ? 1.0f : 0.0f);
        }
        break;
      case SDL_JOYAXISMOTION:
        if (InputDevice* d = BareJoystick(engine, e.jaxis.which);
            d && e.jaxis.axis < kGenericControlCount) {
          // No axis is negated here: without a known layout there is no telling which one is
          // vertical.
          d->Submit(GenericAnalog(e.jaxis.axis),
                    std::clamp(e.jaxis.value * kAxisScale, -1.0f, 1.0f));
        }
        break;
      case SDL_JOYHATMOTION:
        if (InputDevice* d = BareJoystick(engine, e.jhat.which); d && e.jhat.hat == 0) {
          JoystickHat(d, e.jhat.value);
        }
        break;
      default:
        break;
    }
  }
  // Outside the loop, so the settings are applied on each pump even when no event came.
  ApplyDeviceToSdl(engine);
}

void ApplySdlWindowSettings(Engine& engine, SDL_Window* window) {
  if (!window) return;
  DeviceServices::ScreenState& screen = engine.device().screen;
  // The modes and DPI are those of the display the window is on at the first call; later calls
  // skip the query while the flag stays set.
  if (!screen.displayQueried) {
    screen.displayQueried = true;
    int display = SDL_GetWindowDisplayIndex(window);
    std::vector<Resolution> modes;
    // On failure SDL returns a negative count, the loop does not run, and the resolutions already
    // stored are kept.
    for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i) {
      SDL_DisplayMode m;
      if (SDL_GetDisplayMode(display, i, &m) != 0) continue;
      Resolution r{m.w, m.h, m.refresh_rate};
      // SDL can list one size and rate several times with different pixel formats, which would
      // show up as duplicates.
      if (std::find(modes.begin(), modes.end(), r) == modes.end()) modes.push_back(r);
    }
    if (!modes.empty()) {
      // Sorts upward by width, then height, then rate: 1280x720 at 60 comes before 1280x720 at
      // 144, and both before 1920x1080.
      std::sort(modes.begin(), modes.end(), [](const Resolution& a, const Resolution& b) {
        if (a.width != b.width) return a.width < b.width;
        if (a.height != b.height) return a.height < b.height;
        return a.refreshRate < b.refreshRate;
      });
      screen.resolutions = modes;
    }
    float ddpi = 0.0f;
    // Asks for the diagonal DPI only; a failure or a zero keeps the earlier value.
    if (SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0.0f) {
      screen.dpi = ddpi;
    }
  }
  if (screen.windowChangePending) {
    // Cleared as the request is taken up, so one request changes the window once and a later
    // resize by the user is not undone.
    screen.windowChangePending = false;
    // Full screen takes the desktop's mode (the renderer scales), so the monitor never
    // switches modes under the player.
    SDL_SetWindowFullscreen(window, screen.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Comes after the call that leaves full screen, so the size goes to a window that is back in
    // windowed mode.
    if (!screen.fullScreen) SDL_SetWindowSize(window, screen.width, screen.height);
  }
  // Every lock state other than Confined releases the grab.
  bool confine = engine.device().cursor.lockState == CursorLockMode::Confined;
  if ((SDL_GetWindowGrab(window) == SDL_TRUE) != confine) {
    SDL_SetWindowGrab(window, confine ? SDL_TRUE : SDL_FALSE);
  }
}

}  // namespace engine
