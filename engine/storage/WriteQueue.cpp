#include "engine/storage/WriteQueue.h"

#include <exception>
#include <utility>

namespace engine {

WriteQueue::WriteQueue(WriteFn write) : write_(std::move(write)) {}

WriteQueue::~WriteQueue() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  jobQueued_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void WriteQueue::Write(std::string path, std::vector<uint8_t> bytes, DoneFn done) {
  Queue({0, std::move(path), std::move(bytes), nullptr}, std::move(done));
}

void WriteQueue::Write(std::string path, MakeFn make, DoneFn done) {
  Queue({0, std::move(path), {}, std::move(make)}, std::move(done));
}

void WriteQueue::Queue(Job job, DoneFn done) {
  job.ticket = nextTicket_++;
  if (done) listeners_.emplace(job.ticket, std::move(done));
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++pendingByPath_[job.path];
    ++pending_;
    queued_.push_back(std::move(job));
  }
  if (!thread_.joinable()) thread_ = std::thread(&WriteQueue::Work, this);
  jobQueued_.notify_one();
}

void WriteQueue::WaitFor(const std::string& path) {
  std::unique_lock<std::mutex> lock(mutex_);
  jobDone_.wait(lock, [&] { return !pendingByPath_.contains(path); });
}

void WriteQueue::WaitForAll() {
  std::unique_lock<std::mutex> lock(mutex_);
  jobDone_.wait(lock, [&] { return pending_ == 0; });
}

void WriteQueue::ReportFinished() {
  // A listener may ask for more writes, or report again: then the call already reporting
  // goes on with what finished meanwhile, so outcomes are still told in the order asked.
  if (reporting_) return;
  reporting_ = true;
  for (;;) {
    std::vector<Finished> finished;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      finished.swap(finished_);
    }
    if (finished.empty()) break;
    for (const Finished& write : finished) {
      const auto found = listeners_.find(write.ticket);
      if (found == listeners_.end()) continue;
      const DoneFn done = std::move(found->second);
      listeners_.erase(found);
      done(write.outcome);
    }
  }
  reporting_ = false;
}

size_t WriteQueue::pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return pending_;
}

void WriteQueue::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    jobQueued_.wait(lock, [&] { return stopping_ || !queued_.empty(); });
    if (queued_.empty()) return;  // stopping, and nothing left to write
    Job job = std::move(queued_.front());
    queued_.pop_front();
    lock.unlock();
    StorageResult<void> outcome = Run(job);
    // Let go here, before the outcome is handed back: the listener may then take what the
    // maker shared with it.
    job.bytes = {};
    job.make = nullptr;
    lock.lock();
    finished_.push_back({job.ticket, std::move(outcome)});
    if (--pendingByPath_[job.path] == 0) pendingByPath_.erase(job.path);
    --pending_;
    jobDone_.notify_all();
  }
}

StorageResult<void> WriteQueue::Run(Job& job) const {
  try {
    if (job.make) {
      StorageResult<std::vector<uint8_t>> made = job.make();
      if (!made) return StorageResult<void>::Failure(made.error());
      job.bytes = std::move(made).value();
    }
    return write_(job.path, job.bytes);
  } catch (const std::exception& error) {
    // Storage answers failures as values; this is only out of memory.
    return StorageResult<void>::Failure("Could not write " + job.path + ": " + error.what());
  }
}

}  // namespace engine
