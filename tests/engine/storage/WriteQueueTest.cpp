#include "engine/storage/WriteQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

// A write function that keeps what it was asked, in order, and can be held back until the
// test lets it go, so that writes pile up behind it.
class Recorder {
 public:
  WriteQueue::WriteFn Fn() {
    return [this](const std::string& path, std::span<const uint8_t> bytes) {
      std::unique_lock<std::mutex> lock(mutex_);
      released_.wait(lock, [&] { return open_; });
      written_.push_back(path + "=" + std::string(bytes.begin(), bytes.end()));
      return StorageResult<void>();
    };
  }
  void Hold() {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = false;
  }
  void Release() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      open_ = true;
    }
    released_.notify_all();
  }
  std::vector<std::string> written() {
    std::lock_guard<std::mutex> lock(mutex_);
    return written_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  bool open_ = true;
  std::vector<std::string> written_;
};

TEST(WriteQueueTest, WritesLandAndAreToldInTheOrderAskedEvenWhenTheyPileUp) {
  Recorder recorder;
  WriteQueue queue(recorder.Fn());
  std::vector<std::string> told;
  recorder.Hold();
  const std::vector<std::string> asked = {"a=1", "b=1", "a=2", "a=3", "b=2"};
  for (const std::string& write : asked) {
    const std::string path = write.substr(0, 1);
    queue.Write(path, Bytes(write.substr(2)), [&told, write](const StorageResult<void>& outcome) {
      EXPECT_TRUE(outcome.ok());
      told.push_back(write);
    });
  }
  EXPECT_EQ(queue.pending(), asked.size());
  recorder.Release();
  queue.WaitForAll();
  // Nothing is told behind the asking thread's back: only when it asks.
  EXPECT_TRUE(told.empty());
  queue.ReportFinished();
  EXPECT_EQ(recorder.written(), asked) << "no write overtakes another, none is merged away";
  EXPECT_EQ(told, asked);
  queue.ReportFinished();
  EXPECT_EQ(told.size(), asked.size()) << "each outcome is told once";
  EXPECT_EQ(queue.pending(), 0u);
}

TEST(WriteQueueTest, WaitingForAPathWaitsForItsWritesOnly) {
  Recorder recorder;
  WriteQueue queue(recorder.Fn());
  queue.Write("a", Bytes("1"), nullptr);
  queue.WaitFor("a");
  EXPECT_EQ(recorder.written(), std::vector<std::string>{"a=1"});
  recorder.Hold();
  queue.Write("b", Bytes("1"), nullptr);
  // A path with nothing pending does not wait for another path's write.
  queue.WaitFor("a");
  queue.WaitFor("c");
  EXPECT_EQ(queue.pending(), 1u);
  recorder.Release();
  queue.WaitFor("b");
  EXPECT_EQ(recorder.written(), (std::vector<std::string>{"a=1", "b=1"}));
}

TEST(WriteQueueTest, ItsEndFinishesEveryWriteAsked) {
  Recorder recorder;
  constexpr int kWrites = 20;
  {
    WriteQueue queue(
        [write = recorder.Fn()](const std::string& path, std::span<const uint8_t> bytes) {
          std::this_thread::sleep_for(std::chrono::microseconds(200));
          return write(path, bytes);
        });
    for (int i = 0; i < kWrites; ++i) queue.Write("a", Bytes(std::to_string(i)), nullptr);
  }
  ASSERT_EQ(recorder.written().size(), static_cast<size_t>(kWrites));
  EXPECT_EQ(recorder.written().back(), "a=" + std::to_string(kWrites - 1));
}

// A listener that asks for another write and waits for it (as a save told to have landed
// may start the next) still hears the outcomes in the order the writes were asked.
TEST(WriteQueueTest, AListenerMayAskForAWriteAndWaitForIt) {
  Recorder recorder;
  WriteQueue queue(recorder.Fn());
  std::vector<std::string> told;
  auto tell = [&told](std::string name) {
    return [&told, name](const StorageResult<void>&) { told.push_back(name); };
  };
  queue.Write("a", Bytes("1"), [&](const StorageResult<void>&) {
    told.push_back("a");
    queue.Write("c", Bytes("1"), tell("c"));
    queue.WaitForAll();
    queue.ReportFinished();
  });
  queue.Write("b", Bytes("1"), tell("b"));
  queue.WaitForAll();
  queue.ReportFinished();
  EXPECT_EQ(told, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(recorder.written(), (std::vector<std::string>{"a=1", "b=1", "c=1"}));
}

}  // namespace
}  // namespace engine
