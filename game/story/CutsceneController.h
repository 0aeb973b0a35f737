#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class Cutscene;
class Hero;
class MyUI;

// The step machine of one scripted story scene. While it runs every hero is held; the
// commanding hero's presses move it from step to step once the line is typed, or a timed
// event of the step does. Each scene overrides the three virtual steps.
class CutsceneController : public engine::Behaviour {
  ENGINE_COMPONENT(CutsceneController)

 public:
  // From this many typed characters on, a press hurries the line.
  static constexpr int kCharactersBeforeHurry = 4;

  engine::Ref<MyUI> ui;
  engine::Ref<Cutscene> cutscene;
  // The text of the current step, set before UpdateCutscene.
  std::string subtitle;
  // What the camera pans to.
  engine::Ref<engine::GameObject> anchor;
  bool isRunning = false;
  // The current step; -1 before the first.
  int sequence = -1;
  int totalSequences = 0;
  // Only this hero's presses drive the scene.
  engine::Ref<Hero> hero;

  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

  void StartScene(Hero* commandingHero);
  // The scene's set-up; answers its number of steps.
  virtual int GetTotalSequences();
  // Moves to the next step and runs it, or ends the scene after the last.
  virtual void BeginNextSequence();
  // The scene's ending work, run under the black fade.
  virtual void Finish();

  // Starts typing `subtitle`.
  void UpdateCutscene();
  void EndScene();

 protected:
  // The step machine's common part: true while `sequence` names a step to run.
  bool AdvanceSequence();
};

}  // namespace game
