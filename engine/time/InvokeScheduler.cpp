/*
 * Calls named behaviour methods once game time reaches their due time. Waiting entries sit in a
 * binary heap with the earliest in front; Dispatch pops the due ones, calls them and queues their
 * repeats. Whatever is scheduled during those calls gathers in added_ and joins the heap only
 * after the loop, so a call that reschedules itself with no delay cannot keep the loop running
 * forever.
 */
#include "engine/time/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// The standard heap functions keep the greatest element in front, so ordering by "later" puts the
// earliest there.
bool InvokeScheduler::Later(const Entry& a, const Entry& b) {
  return a.due != b.due ? a.due > b.due : a.seq > b.seq;
}

void InvokeScheduler::Schedule(Behaviour* target, std::string_view method, float delay,
                               float repeatRate) {
  const MethodEntry* m = target->Methods().Find(method);
  if (!m) {
    LogError("Trying to Invoke method: " + std::string(target->TypeName()) + "." +
             std::string(method) + " couldn't be called.");
    return;
  }
  Entry e{now_ + std::max(delay, 0.0f), nextSeq_++, repeatRate, false, Ref<Behaviour>(target), m};
  if (dispatching_) {
    added_.push_back(std::move(e));
  } else {
    heap_.push_back(std::move(e));
    std::push_heap(heap_.begin(), heap_.end(), Later);
  }
}

void InvokeScheduler::Cancel(const Behaviour* target, const std::string_view* method) {
  auto matches = [&](const Entry& e) {
    return e.target.get() == target && (!method || e.method->name == *method);
  };
  // Entries are only flagged, as taking one out of the middle would break the heap order. Dispatch
  // discards them when they come due; until then pendingCount still includes them.
  for (Entry& e : heap_) {
    if (matches(e)) e.cancelled = true;
  }
  for (Entry& e : added_) {
    if (matches(e)) e.cancelled = true;
  }
  // The entry being called has left the heap, so its repeat can only be stopped through current_.
  if (current_ && matches(*current_)) current_->cancelled = true;
}

bool InvokeScheduler::IsInvoking(const Behaviour* target, const std::string_view* method) const {
  auto live = [&](const Entry& e) {
    return !e.cancelled && e.target.get() == target && (!method || e.method->name == *method);
  };
  // A repeating invoke whose call is running is still invoking; a one-shot is done.
  bool running = current_ && current_->repeatRate > 0.0f && live(*current_);
  return running || std::any_of(heap_.begin(), heap_.end(), live) ||
         std::any_of(added_.begin(), added_.end(), live);
}

void InvokeScheduler::Dispatch(double now) {
  now_ = now;
  dispatching_ = true;
  while (!heap_.empty() && heap_.front().due <= now) {
    std::pop_heap(heap_.begin(), heap_.end(), Later);
    Entry e = std::move(heap_.back());
    heap_.pop_back();
    Behaviour* b = e.target.get();
    if (e.cancelled || !b) continue;
    current_ = &e;
    e.method->call(*b, {});
    current_ = nullptr;
    // The call may have cancelled its own repeat, or destroyed its behaviour.
    if (e.repeatRate > 0.0f && !e.cancelled && e.target) {
      e.due += e.repeatRate;
      // Missed repeats are not made up. Due at 1.0 with a rate of 0.5 and now at 3.0, the next due
      // time of 1.5 is raised to 3.0, giving one call at the next dispatch.
      if (e.due < now) e.due = now;
      added_.push_back(std::move(e));
    }
  }
  dispatching_ = false;
  for (Entry& e : added_) {
    heap_.push_back(std::move(e));
    std::push_heap(heap_.begin(), heap_.end(), Later);
  }
  added_.clear();
}

}  // namespace engine
