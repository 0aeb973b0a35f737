#pragma once

#include <cstddef>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class Conversation;
class MyUI;
class TalkingPoint;

// The speech bubble and the exclamation mark.
void RegisterStoryTemplates(engine::Engine& engine);

// The screen side of the story scenes under the UI root: the black bars with the subtitle,
// hidden until a scene starts, and the cutscene component that drives them.
void BuildCutsceneScreen(MyUI& ui, engine::GameObject* uiRoot);

// A speaker's mouth at a local position of the character, with a voice blip of its own pitch
// (in Hz); it nods nothing, as the town's people are drawn in one piece.
TalkingPoint* MakeTalkingPoint(engine::GameObject* character, engine::Vector3 localPosition,
                               float voiceFrequency);
// The child that a hero talks to: named "Conversation " + dispatchName, tagged, on the
// interaction layer, with a talk trigger already set by the caller's collider and `lines`
// lines spoken by `mouth` with the given voice blips each.
Conversation* MakeConversation(engine::GameObject* character, const std::string& dispatchName,
                               TalkingPoint* mouth, size_t lines, int vocalPlays);

}  // namespace game
