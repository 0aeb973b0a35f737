/*
 * Rewrites a text each frame with the size of the current room's decal list.
 */
#include "game/core/gore/DecalCounter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ScreenText.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"

namespace game {

void DecalCounter::Update() {
  // An assigned level creator wins over the global lookup; each later link may be null.
  LevelCreator* lc = levelCreator ? levelCreator.get() : LevelCreator::GetLevelCreator();
  engine::GameObject* container = lc ? lc->currentLevelContainer.get() : nullptr;
  const LevelCreatorRoom* room = container ? container->GetComponent<LevelCreatorRoom>() : nullptr;
  auto* text = GetComponent<engine::ScreenText>();
  // With no room the previous text stays as it was.
  if (!room || !text) return;
  text->SetText("Decals: " + std::to_string(room->decals.size()));
}

}  // namespace game
