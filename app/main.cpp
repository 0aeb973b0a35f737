// The ashcrondel binary: reads the switches, makes the engine with a backend, registers the
// game's content, runs the loop and writes what was asked for at exit.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/StateDump.h"
#include "engine/storage/PersistentFiles.h"
#include "game/content/Content.h"

// Start-up settles the cheap things first: a bad switch, path, input script or log file ends the
// program with status 2 before an engine exists. The engine then takes over the backend, is given
// the script and the content before scene 0 starts, and runs either a fixed number of frames or
// until a quit is requested. The dump and the screenshot read the live engine, so both come before
// it is destroyed, and a failure in one of them turns the status into 1.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  std::optional<engine::CommandLine> cl = engine::CommandLine::Parse(args, error);
  if (!cl) {
    std::fprintf(stderr, "ashcrondel: %s\n", error.c_str());
    return 2;
  }
  if (cl->help) {
    std::fputs(engine::CommandLine::Usage(), stdout);
    return 0;
  }
  if (!cl->CheckPaths(error)) {
    std::fprintf(stderr, "ashcrondel: %s\n", error.c_str());
    return 2;
  }
  std::optional<engine::ScriptedInput> script;
  if (!cl->inputFile.empty()) {
    script = engine::ScriptedInput::LoadFile(cl->inputFile, error);
    if (!script) {
      std::fprintf(stderr, "ashcrondel: %s\n", error.c_str());
      return 2;
    }
  }
  engine::LogSink::Get().SetKeepLines(false);
  if (!cl->logFile.empty() && !engine::LogSink::Get().OpenFile(cl->logFile)) {
    std::fprintf(stderr, "ashcrondel: cannot write log file %s\n", cl->logFile.c_str());
    return 2;
  }

  engine::EngineConfig config;
  config.seed = cl->seed;
  config.dataDir = cl->dataDir;
  config.screenWidth = cl->screenWidth;
  config.screenHeight = cl->screenHeight;
  config.consoleLines = cl->console;
  config.platformMarkers = cl->platformMarkers;
  std::unique_ptr<engine::Backend> backend;
  if (!cl->headless) {
    engine::SdlBackendOptions window;
    window.width = cl->screenWidth;
    window.height = cl->screenHeight;
    backend = engine::SdlBackend::Create(window);
    if (!backend) engine::Log("No display available: running headless.");
  }
  // Headless follows from the missing backend, so it covers both the switch and a display that
  // could not be opened. It has to be worked out before the pointer is moved into the engine.
  config.headless = backend == nullptr;

  auto engine = std::make_unique<engine::Engine>(config, std::move(backend));
  engine->audio().SetKeepRecords(false);
  if (script) engine->SetScript(std::move(*script));
  game::RegisterContent(*engine);
  engine->StartScene(0);
  // The test is whether a count was given, so a count of 0 also takes this branch instead of
  // looping until quit.
  if (cl->frames) {
    engine->RunFrames(*cl->frames);
  } else {
    while (!engine->quitRequested()) engine->Frame();
  }
  // The saves still being written land before the dump shows what they did.
  engine::Files::FinishPendingWrites();

  int status = 0;
  if (!cl->dumpFile.empty() && !engine::WriteDump(*engine, cl->dumpFile)) {
    std::fprintf(stderr, "ashcrondel: cannot write dump file %s\n", cl->dumpFile.c_str());
    status = 1;
  }
  // This is tried even when the dump failed, so one bad path does not cost the other output.
  if (!cl->screenshotFile.empty() && !engine->render().WriteScreenshot(cl->screenshotFile)) {
    std::fprintf(stderr, "ashcrondel: cannot write screenshot %s\n", cl->screenshotFile.c_str());
    status = 1;
  }
  // The engine goes first, so that lines logged while it is torn down can still reach the open log
  // file.
  engine.reset();
  engine::LogSink::Get().CloseFile();
  return status;
}
