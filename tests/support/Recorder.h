#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace testsupport {

// A behaviour that writes every lifecycle call it gets into a shared journal, as
// "<label>.<Hook>", so tests can assert on the exact order.
class Recorder : public engine::Behaviour {
  ENGINE_COMPONENT(Recorder)

 public:
  static std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
  }
  static void Clear() { Journal().clear(); }

  std::string label = "R";
  int order = 0;
  // Set by the creator after Instantiate/AddComponent; Start must see it.
  int configured = 0;
  int seenAtStart = -1;
  int updates = 0;
  int fixedUpdates = 0;
  int lateUpdates = 0;
  engine::Ref<engine::GameObject> other;

  int ExecutionOrder() const override { return order; }
  const engine::MethodTable& Methods() const override {
    static const engine::MethodTable table{
        engine::Method("Ping", &Recorder::Ping),
        engine::Method("TakeInt", &Recorder::TakeInt),
        engine::Method("TakeString", &Recorder::TakeString),
    };
    return table;
  }

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override {
    seenAtStart = configured;
    Note("Start");
  }
  void FixedUpdate() override {
    ++fixedUpdates;
    if (fixedUpdates == 1) Note("FirstFixedUpdate");
  }
  void Update() override {
    ++updates;
    if (updates == 1) Note("FirstUpdate");
  }
  void LateUpdate() override { ++lateUpdates; }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  void Ping() { Note("Ping"); }
  void TakeInt(int v) { Note("TakeInt " + std::to_string(v)); }
  void TakeString(std::string s) { Note("TakeString " + s); }

  void Note(const std::string& what) { Journal().push_back(label + "." + what); }
};

}  // namespace testsupport
