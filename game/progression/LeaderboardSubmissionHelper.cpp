/*
 * Queues scores for the store leaderboards and reports them in order. AddScoreToSubmit finds or
 * makes the shared helper and appends to its list, and Update then tries the front entry once per
 * frame while the user is signed in. An entry that is not accepted is tried again on a later
 * frame, and those behind it wait.
 */
#include "game/progression/LeaderboardSubmissionHelper.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/PlatformServices.h"

namespace game {

// The tag is what later calls search by, so it is set at creation instead of waiting for Start.
LeaderboardSubmissionHelper* LeaderboardSubmissionHelper::Get() {
  if (engine::GameObject* go = engine::GameObject::FindWithTag(kTag)) {
    if (auto* helper = go->GetComponent<LeaderboardSubmissionHelper>()) return helper;
  }
  engine::GameObject* go = engine::GameObject::Create("LeaderboardSubmissionHelper");
  go->SetTag(kTag);
  engine::Object::DontDestroyOnLoad(go);
  return go->AddComponent<LeaderboardSubmissionHelper>();
}

// A helper that finds another tagged object destroys itself, so a copy arriving with a scene gives
// way to the one already holding the queue.
void LeaderboardSubmissionHelper::Start() {
  for (engine::GameObject* other : engine::GameObject::FindGameObjectsWithTag(kTag)) {
    if (other != gameObject()) {
      engine::Object::Destroy(gameObject());
      return;
    }
  }
  gameObject()->SetTag(kTag);
  engine::Object::DontDestroyOnLoad(gameObject());
}

void LeaderboardSubmissionHelper::AddScoreToSubmit(int leaderboardIndex, int score) {
  LeaderboardSubmissionHelper* helper = Get();
  helper->scoresToSubmit.push_back({leaderboardIndex, score});
  engine::Log("Queued score " + std::to_string(score) + " for leaderboard " +
              std::to_string(leaderboardIndex) + " (" +
              std::to_string(helper->scoresToSubmit.size()) + " waiting)");
}

void LeaderboardSubmissionHelper::SetSubmittingToFalse() {
  submitting = false;
}

// One score at a time, and only to a signed-in service: a refused report stays first in line.
void LeaderboardSubmissionHelper::Update() {
  if (submitting || scoresToSubmit.empty() || !engine::PlatformServices::localUserAuthenticated()) {
    return;
  }
  submitting = true;
  const LeaderboardScoreToSubmit& next = scoresToSubmit.front();
  if (engine::PlatformServices::ReportScore(next.score, std::to_string(next.leaderboardIndex))) {
    // Erasing ends the life of the reference above, so the entry must not be read after this.
    scoresToSubmit.erase(scoresToSubmit.begin());
  }
  SetSubmittingToFalse();
}

void LeaderboardSubmissionHelper::DumpFields(engine::Fields& fields) const {
  fields.Add("waiting", static_cast<int>(scoresToSubmit.size()));
  fields.Add("submitting", submitting);
}

}  // namespace game
