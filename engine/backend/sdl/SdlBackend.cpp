#include "engine/backend/sdl/SdlBackend.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/render/RenderWorld.h"

namespace engine {
namespace {

// The first frame, before there is a previous one to measure against.
constexpr double kFirstFrameSeconds = 1.0 / 60.0;
// Where vsync is asked for but the renderer cannot wait for the display, frames are paced at
// this rate instead (chosen: the common refresh rate).
constexpr int kVSyncFallbackRate = 60;

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlBackendOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log(std::string("No display for a window: ") + SDL_GetError());
    return nullptr;
  }
  // Without a display SDL settles for a video driver that shows nothing; unless someone asked
  // for it by name, that is no display at all.
  const char* driver = SDL_GetCurrentVideoDriver();
  std::string name = driver ? driver : "";
  if ((name == "offscreen" || name == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    Log("No display for a window (only SDL's " + name + " video driver).");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // Rotated and stretched shapes look smoother filtered.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // The software renderer must not lean on OpenGL to show its picture: it is the fallback
  // for machines where OpenGL is missing or broken.
  if (options.softwareRenderer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (!window) {
    Log(std::string("No window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_Renderer* renderer = nullptr;
  bool software = options.softwareRenderer;
  if (!software) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
      Log(std::string("No accelerated renderer (") + SDL_GetError() +
          "): drawing with the software renderer.");
      software = true;
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
  }
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    Log(std::string("No renderer for the window: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0) {
    Log("Window " + std::to_string(options.width) + "x" + std::to_string(options.height) + " on " +
        name + ", drawn by the " + info.name + " renderer.");
  }
  return std::unique_ptr<SdlBackend>(new SdlBackend(window, renderer, software));
}

SdlBackend::SdlBackend(SDL_Window* window, SDL_Renderer* renderer, bool software)
    : window_(window),
      renderer_(renderer),
      software_(software),
      frame_(std::make_unique<FrameRenderer>(renderer)) {}

SdlBackend::~SdlBackend() {
  frame_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  // The backend goes last of all the engine's parts: whatever else of SDL the modules
  // started (audio, game controllers) is finished with by now.
  SDL_Quit();
}

void SdlBackend::PumpEvents(Engine& engine) {
  PumpSdlEvents(engine);
  ApplySdlWindowSettings(engine, window_);
  ApplyVSync(engine.device().quality.vSyncCount);
}

double SdlBackend::FrameSeconds() {
  uint64_t now = SDL_GetPerformanceCounter();
  double seconds = kFirstFrameSeconds;
  if (lastFrameCounter_ != 0) {
    seconds = static_cast<double>(now - lastFrameCounter_) /
              static_cast<double>(SDL_GetPerformanceFrequency());
  }
  lastFrameCounter_ = now;
  return seconds;
}

std::unique_ptr<AudioOutput> SdlBackend::OpenAudioOutput() {
  return SdlAudio::Open();
}

void SdlBackend::Present(Engine& engine) {
  RenderWorld& render = engine.render();
  frame_->Draw(render.drawList(), render.fonts());
  if (captureWanted_) {
    captureWanted_ = false;
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    PixelImage image;
    image.width = w;
    image.height = h;
    image.argb.resize(static_cast<size_t>(w) * h);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, image.argb.data(),
                             w * 4) == 0) {
      capture_ = std::move(image);
    } else {
      LogWarning(std::string("Window capture failed: ") + SDL_GetError());
    }
  }
  SDL_RenderPresent(renderer_);

  const DeviceServices& device = engine.device();
  int target = device.application.targetFrameRate;
  if (device.quality.vSyncCount > 0) target = vSyncWorks_ ? 0 : kVSyncFallbackRate;
  WaitForFrameSlot(target);
}

std::optional<PixelImage> SdlBackend::TakeCapture() {
  std::optional<PixelImage> out = std::move(capture_);
  capture_.reset();
  return out;
}

void SdlBackend::ApplyVSync(int vSyncCount) {
  int wanted = vSyncCount > 0 ? 1 : 0;
  if (wanted == vSyncApplied_) return;
  vSyncApplied_ = wanted;
  vSyncWorks_ = SDL_RenderSetVSync(renderer_, wanted) == 0;
  if (!vSyncWorks_ && wanted) {
    Log("The renderer cannot wait for the display: pacing frames at " +
        std::to_string(kVSyncFallbackRate) + " per second instead.");
  }
}

void SdlBackend::WaitForFrameSlot(int targetFrameRate) {
  uint64_t frequency = SDL_GetPerformanceFrequency();
  uint64_t now = SDL_GetPerformanceCounter();
  if (targetFrameRate > 0 && presentedAt_ != 0) {
    uint64_t slot = frequency / static_cast<uint64_t>(targetFrameRate);
    uint64_t due = presentedAt_ + slot;
    if (now < due) {
      uint64_t waitMs = (due - now) * 1000 / frequency;
      if (waitMs > 0) SDL_Delay(static_cast<uint32_t>(waitMs));
      now = SDL_GetPerformanceCounter();
    }
    // A late frame starts the next slot from now rather than rushing to catch up.
    presentedAt_ = std::max(due, now);
    return;
  }
  presentedAt_ = now;
}

}  // namespace engine
