#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

using engine::GameObject;

namespace {

// Writes "U:<label>" and "L:<label>" for each Update and LateUpdate it runs, and on the frames
// its test asks runs the test's action from its Update, in the middle of the pass.
class PassActor : public engine::Behaviour {
  ENGINE_COMPONENT(PassActor)

 public:
  // Read when the next actor is added: the world asks a behaviour's order as it registers it.
  static int& nextOrder() {
    static int order = 0;
    return order;
  }
  static std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
  }

  std::string label;
  int order = nextOrder();
  std::function<void()> act;

  int ExecutionOrder() const override { return order; }
  void Update() override {
    journal().push_back("U:" + label);
    if (act) act();
  }
  void LateUpdate() override { journal().push_back("L:" + label); }
};

using Actors = std::vector<PassActor*>;

PassActor* AddActor(std::string label, int order = 0) {
  PassActor::nextOrder() = order;
  auto* actor = GameObject::Create(label)->AddComponent<PassActor>();
  actor->label = std::move(label);
  PassActor::nextOrder() = 0;
  return actor;
}

// "U:a b L:a b": the frame's Updates, then its LateUpdates.
std::string FrameLine(const std::vector<std::string>& journal) {
  std::string updates = "U:";
  std::string lates = "L:";
  for (const std::string& line : journal) {
    std::string& to = line[0] == 'U' ? updates : lates;
    if (to.size() > 2) to += ' ';
    to += line.substr(2);
  }
  return updates + ' ' + lates;
}

// "a<from> ... a<to - 1>", for the long cases.
std::string Labels(int from, int to) {
  std::string labels;
  for (int i = from; i < to; ++i) labels += (labels.empty() ? "a" : " a") + std::to_string(i);
  return labels;
}

// What one actor does in the middle of the Update pass, and what each pass runs in that frame
// and the next. The actors have started, and the passes have seen the set-up, by then.
struct PassCase {
  const char* name;
  int actors;
  std::function<void(Actors&)> setUp;
  int actor;
  // Given the frame: 1 (the first frame looked at) or 2.
  std::function<void(Actors&, int)> act;
  std::string frame1;
  std::string frame2;
};

void DestroyActors(Actors& all, int from, int to) {
  for (int i = from; i < to; ++i) GameObject::Destroy(all[static_cast<size_t>(i)]->gameObject());
}

TEST(FramePassTest, PassesRunWhatMayRunInBucketThenCreationOrderWhateverHappensMidPass) {
  const std::string a100to130 = Labels(100, 130);
  const std::vector<PassCase> cases = {
      {"made mid-pass waits for its Start", 3, nullptr, 0,
       [](Actors&, int frame) {
         if (frame == 1) AddActor("d");
       },
       "U:a0 a1 a2 L:a0 a1 a2", "U:a0 a1 a2 d L:a0 a1 a2 d"},
      {"enabled further on runs in this pass", 3, [](Actors& all) { all[2]->SetEnabled(false); }, 0,
       [](Actors& all, int frame) {
         if (frame == 1) all[2]->SetEnabled(true);
       },
       "U:a0 a1 a2 L:a0 a1 a2", "U:a0 a1 a2 L:a0 a1 a2"},
      {"enabled further back runs from the next pass", 3,
       [](Actors& all) { all[0]->SetEnabled(false); }, 2,
       [](Actors& all, int frame) {
         if (frame == 1) all[0]->SetEnabled(true);
       },
       "U:a1 a2 L:a0 a1 a2", "U:a0 a1 a2 L:a0 a1 a2"},
      {"disabled further on is skipped", 3, nullptr, 0,
       [](Actors& all, int frame) {
         if (frame == 1) all[2]->SetEnabled(false);
       },
       "U:a0 a1 L:a0 a1", "U:a0 a1 L:a0 a1"},
      {"switched off further on is skipped", 3, nullptr, 0,
       [](Actors& all, int frame) {
         if (frame == 1) all[1]->gameObject()->SetActive(false);
       },
       "U:a0 a2 L:a0 a2", "U:a0 a2 L:a0 a2"},
      {"switched off and on again runs", 3,
       [](Actors& all) { all[1]->gameObject()->SetActive(false); }, 0,
       [](Actors& all, int frame) {
         if (frame == 1) all[1]->gameObject()->SetActive(true);
       },
       "U:a0 a1 a2 L:a0 a1 a2", "U:a0 a1 a2 L:a0 a1 a2"},
      {"destroyed further on is skipped", 3, nullptr, 0,
       [](Actors& all, int frame) {
         if (frame == 1) GameObject::Destroy(all[2]->gameObject());
       },
       "U:a0 a1 L:a0 a1", "U:a0 a1 L:a0 a1"},
      {"an earlier order made mid-frame runs first from the next frame", 3, nullptr, 1,
       [](Actors&, int frame) {
         if (frame == 1) AddActor("d", -1);
       },
       "U:a0 a1 a2 L:a0 a1 a2", "U:d a0 a1 a2 L:d a0 a1 a2"},
      {"a later order made mid-frame runs last from the next frame", 3, nullptr, 1,
       [](Actors&, int frame) {
         if (frame == 1) AddActor("d", 1);
       },
       "U:a0 a1 a2 L:a0 a1 a2", "U:a0 a1 a2 d L:a0 a1 a2 d"},
      {"holes closed within one word leave nothing behind the end", 10, nullptr, 0,
       [](Actors& all, int frame) {
         if (frame == 1) DestroyActors(all, 1, 7);
       },
       "U:a0 a7 a8 a9 L:a0 a7 a8 a9", "U:a0 a7 a8 a9 L:a0 a7 a8 a9"},
      // The last one moves from the third word to the first as the holes close, then is let
      // run again where it now stands.
      {"holes closed across words keep each one's place", 130,
       [](Actors& all) { all[129]->SetEnabled(false); }, 0,
       [](Actors& all, int frame) {
         if (frame == 1) DestroyActors(all, 1, 100);
         if (frame == 2) all[129]->SetEnabled(true);
       },
       "U:a0 " + Labels(100, 129) + " L:a0 " + Labels(100, 129),
       "U:a0 " + a100to130 + " L:a0 " + a100to130},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::Harness h;
    h.engine().scenes().Register("Empty", [] {});
    h.StartScene("Empty");
    Actors all;
    for (int i = 0; i < c.actors; ++i) all.push_back(AddActor("a" + std::to_string(i)));
    int frame = 0;
    all[static_cast<size_t>(c.actor)]->act = [&all, &frame, act = c.act] { act(all, frame); };
    h.Step();
    if (c.setUp) c.setUp(all);
    h.Step();
    for (const std::string* expected : {&c.frame1, &c.frame2}) {
      ++frame;
      PassActor::journal().clear();
      h.Step();
      EXPECT_EQ(FrameLine(PassActor::journal()), *expected) << "frame " << frame;
    }
  }
}

}  // namespace
