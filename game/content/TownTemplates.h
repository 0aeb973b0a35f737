#pragma once

namespace engine {
class Engine;
}

namespace game {

class LockedBlockTrigger;

// The home town's pieces: the small key and its glint, the level-up statue with its reward
// souls, and the challenge keeper.
void RegisterTownTemplates(engine::Engine& engine);

// The key sprite, sparks, timings and sounds of a locked block's trigger; the trigger's
// object is a child of the block.
void DressLockedBlockTrigger(LockedBlockTrigger& trigger);

}  // namespace game
