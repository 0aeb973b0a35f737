#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Behaviour;
struct MethodEntry;

// Delayed and repeating named calls on game time. Entries fire in order of due time, then of
// scheduling; each fires at most once per dispatch, so a zero delay waits for the next one.
class InvokeScheduler {
 public:
  void SetNow(double now) { now_ = now; }
  void Schedule(Behaviour* target, std::string_view method, float delay, float repeatRate);
  // method == nullptr cancels (or asks about) every invoke of target.
  void Cancel(const Behaviour* target, const std::string_view* method);
  bool IsInvoking(const Behaviour* target, const std::string_view* method) const;
  void Dispatch(double now);
  size_t pendingCount() const { return heap_.size(); }

 private:
  struct Entry {
    double due;
    uint64_t seq;
    float repeatRate;
    bool cancelled;
    Ref<Behaviour> target;
    const MethodEntry* method;
  };
  static bool Later(const Entry& a, const Entry& b);

  std::vector<Entry> heap_;
  std::vector<Entry> added_;
  Entry* current_ = nullptr;
  bool dispatching_ = false;
  double now_ = 0.0;
  uint64_t nextSeq_ = 0;
};

}  // namespace engine
