#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/storage/StorageResult.h"

namespace engine {

// Writes whole files on a thread of its own, one at a time, in the order they were asked, so
// that a slow disk (a sync can take milliseconds) never holds up a frame. A write of a path
// never overtakes an earlier write of the same path, and none is ever merged away.
//
// Two sides, and nothing shared between them but the guarded queue: the thread that asks
// (the main thread) hands over a path and its bytes, or a function that makes the bytes, and
// keeps the outcome's listener to itself; the writer thread sees only the path, the bytes or
// their maker and the write function, and hands back the outcome. Listeners therefore run on
// the asking thread, in ReportFinished, and may touch game state and the log. Every member
// but the constructor and destructor is for the asking thread only.
class WriteQueue {
 public:
  using WriteFn =
      std::function<StorageResult<void>(const std::string& path, std::span<const uint8_t> bytes)>;
  using DoneFn = std::function<void(const StorageResult<void>& outcome)>;
  // Makes a file's bytes on the writer thread; a failure is the write's outcome.
  using MakeFn = std::function<StorageResult<std::vector<uint8_t>>()>;

  // `write` runs on the writer thread; it must touch nothing the asking thread does.
  explicit WriteQueue(WriteFn write);
  // Every write asked is done before the thread stops; outcomes not yet reported are dropped.
  ~WriteQueue();
  WriteQueue(const WriteQueue&) = delete;
  WriteQueue& operator=(const WriteQueue&) = delete;

  // Queues the write; `done` (may be empty) hears its outcome from a later ReportFinished.
  void Write(std::string path, std::vector<uint8_t> bytes, DoneFn done);
  // The same, with bytes that `make` makes on the writer thread just before they are written,
  // in their turn. `make` must own or share nothing that the asking thread changes meanwhile;
  // it is let go on the writer thread before `done` hears the outcome, so that whatever it
  // shared with `done` is then the asking thread's alone.
  void Write(std::string path, MakeFn make, DoneFn done);
  // Returns once no write of `path` is queued or under way. Reports nothing.
  void WaitFor(const std::string& path);
  // Returns once every write asked is done. Reports nothing.
  void WaitForAll();
  // Tells each finished write's listener its outcome, in the order the writes were asked.
  // Never waits for a write.
  void ReportFinished();
  // Writes queued or under way.
  size_t pending() const;

 private:
  struct Job {
    uint64_t ticket;
    std::string path;
    std::vector<uint8_t> bytes;
    // When set, makes the bytes instead.
    MakeFn make;
  };
  struct Finished {
    uint64_t ticket;
    StorageResult<void> outcome;
  };

  void Queue(Job job, DoneFn done);
  void Work();
  // The write of one job, on the writer thread, with nothing locked.
  StorageResult<void> Run(Job& job) const;

  const WriteFn write_;

  // Guarded by mutex_: shared by both threads.
  mutable std::mutex mutex_;
  // Signalled when a job is queued or the thread must stop.
  std::condition_variable jobQueued_;
  // Signalled when a job is done.
  std::condition_variable jobDone_;
  std::deque<Job> queued_;
  std::vector<Finished> finished_;
  // Writes queued or under way, per path.
  std::unordered_map<std::string, int> pendingByPath_;
  size_t pending_ = 0;
  bool stopping_ = false;

  // The asking thread's alone.
  uint64_t nextTicket_ = 0;
  std::map<uint64_t, DoneFn> listeners_;
  bool reporting_ = false;

  // Started with the first write.
  std::thread thread_;
};

}  // namespace engine
