#include "game/savedrun/GameSaver.h"

#include "engine/core/Engine.h"
#include "engine/storage/PersistentFiles.h"

namespace game {

std::string GameSaver::GetSavePath() {
  const engine::Engine* engine = engine::Engine::Current();
  return engine::ResolvePersistentDataPath(engine ? engine->config().dataDir : std::string());
}

}  // namespace game
