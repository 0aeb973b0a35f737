#pragma once

struct SDL_Window;

namespace engine {

class Engine;

// Turns every pending SDL event into the engine's input: keyboard, text, mouse, touch, game
// controllers (with hot-plugging), window focus and quit. The SDL backend calls it at the
// start of each frame.
void PumpSdlEvents(Engine& engine);

// Brings the window in line with what the game asked of the device: resolution and full
// screen, cursor confinement; reads the display's modes and density once.
void ApplySdlWindowSettings(Engine& engine, SDL_Window* window);

// The engine key code of an SDL scancode; KeyCode::None for keys the game has no code for.
int KeyCodeFromScancode(int scancode);

}  // namespace engine
