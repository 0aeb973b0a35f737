#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Rigidbody2D;
}  // namespace engine

namespace game {

class Cutscene;
class Hero;
class HomeTownManager;
class MyUI;
class TalkingPoint;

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

  // What the story scenes' steps share.
  // The run's story flags; null without a UI.
  HomeTownManager* Story() const;
  // Types `text` as the step's subtitle (empty for a silent step).
  void Say(std::string text);
  void SetSpeaker(TalkingPoint* speaker);
  // The speaker's hop; none stops the hopping.
  void Hop(engine::Rigidbody2D* body);
  void PanToAnchor(float cameraSize, float duration);
  void TurnEveryHeroToward(float x) const;
  // Full health for every hero, counted as recovered, unless the lady may not heal (the
  // punishment, or the hundred-health challenge).
  void HealEveryHero() const;
  void AddToCurrentRoom(engine::GameObject* object) const;
  // A scene whose template brings no anchor makes its own in the current room.
  void MakeAnchorIfMissing();
  // Sets the objective line and its highlight.
  void ShowObjective(const char* stringID) const;

  // A line of the current language.
  static std::string Text(const char* stringID);
  // Two lines typed as one, two spaces apart.
  static std::string Lines(const char* firstID, const char* secondID);
  // A character's turn: through its flipping where it has one, else by its scale's sign.
  static void TurnToward(engine::GameObject* character, float x);
  // Whether the character keeps turning to face the nearest hero.
  static void FaceTheHeroes(engine::GameObject* character, bool on);
  static engine::Vector3 PositionOf(const engine::GameObject* object);
};

}  // namespace game
