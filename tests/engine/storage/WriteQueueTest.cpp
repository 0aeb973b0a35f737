#include "engine/storage/WriteQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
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
// test lets it go, so that writes pile up behind it. It fails the bytes "!" as a full disk.
class Recorder {
 public:
  WriteQueue::WriteFn Fn() {
    return [this](const std::string& path, std::span<const uint8_t> bytes) {
      std::unique_lock<std::mutex> lock(mutex_);
      released_.wait(lock, [&] { return open_; });
      const std::string text(bytes.begin(), bytes.end());
      // A disk that refuses this one write.
      if (text == "!") return StorageResult<void>::Failure("disk full");
      written_.push_back(path + "=" + text);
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

// Bytes made on the writer thread, in the write's turn: a made write lands after every write
// asked before it and before every write asked after, as a plain one does.
TEST(WriteQueueTest, MadeBytesAreMadeOnTheWriterThreadInTheirTurn) {
  Recorder recorder;
  WriteQueue queue(recorder.Fn());
  const std::thread::id asking = std::this_thread::get_id();
  std::vector<std::string> told;
  // What the writer had written when each maker ran, and whether it ran on the asking thread.
  std::vector<std::vector<std::string>> writtenBefore;
  bool madeOnTheAskingThread = false;
  auto made = [&](std::string text) -> WriteQueue::MakeFn {
    return [&, text] {
      writtenBefore.push_back(recorder.written());
      madeOnTheAskingThread = madeOnTheAskingThread || std::this_thread::get_id() == asking;
      return StorageResult<std::vector<uint8_t>>(Bytes(text));
    };
  };
  auto tell = [&told](std::string name) {
    return [&told, name](const StorageResult<void>& outcome) {
      EXPECT_TRUE(outcome.ok()) << outcome.error();
      told.push_back(name);
    };
  };
  recorder.Hold();
  queue.Write("a", Bytes("1"), tell("a=1"));
  queue.Write("a", made("2"), tell("a=2"));
  queue.Write("b", Bytes("1"), tell("b=1"));
  queue.Write("a", made("3"), tell("a=3"));
  EXPECT_EQ(queue.pending(), 4u);
  recorder.Release();
  queue.WaitFor("a");
  queue.ReportFinished();
  const std::vector<std::string> asked = {"a=1", "a=2", "b=1", "a=3"};
  EXPECT_EQ(recorder.written(), asked);
  EXPECT_EQ(told, asked);
  EXPECT_FALSE(madeOnTheAskingThread);
  ASSERT_EQ(writtenBefore.size(), 2u);
  EXPECT_EQ(writtenBefore[0], std::vector<std::string>{"a=1"});
  EXPECT_EQ(writtenBefore[1], (std::vector<std::string>{"a=1", "a=2", "b=1"}));
}

// Writes asked while the bytes of an earlier one are still being made (a slow maker) are
// neither lost nor merged, its path counts as pending until it lands, and the queue's end
// still writes them all.
TEST(WriteQueueTest, WritesAskedWhileBytesAreBeingMadeAllLandAtTheEnd) {
  Recorder recorder;
  std::mutex mutex;
  std::condition_variable changed;
  bool making = false;
  bool release = false;
  std::thread releaser;
  {
    WriteQueue queue(recorder.Fn());
    queue.Write("a", WriteQueue::MakeFn([&] {
                  std::unique_lock<std::mutex> lock(mutex);
                  making = true;
                  changed.notify_all();
                  changed.wait(lock, [&] { return release; });
                  return StorageResult<std::vector<uint8_t>>(Bytes("1"));
                }),
                nullptr);
    {
      std::unique_lock<std::mutex> lock(mutex);
      changed.wait(lock, [&] { return making; });
    }
    queue.Write("a", Bytes("2"), nullptr);
    queue.Write("b",
                WriteQueue::MakeFn([] { return StorageResult<std::vector<uint8_t>>(Bytes("1")); }),
                nullptr);
    queue.Write("a", Bytes("3"), nullptr);
    EXPECT_EQ(queue.pending(), 4u) << "the write being made counts";
    queue.WaitFor("c");
    EXPECT_TRUE(recorder.written().empty());
    // The maker is let go only after the queue has begun to end.
    releaser = std::thread([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      std::lock_guard<std::mutex> lock(mutex);
      release = true;
      changed.notify_all();
    });
  }
  releaser.join();
  EXPECT_EQ(recorder.written(), (std::vector<std::string>{"a=1", "a=2", "b=1", "a=3"}));
}

// Every way a write can go wrong is told as its own failure, with the reason, and the writes
// after it land as asked.
TEST(WriteQueueTest, AFailedWriteIsToldWithItsReasonAndTheNextOnesStillLand) {
  struct Case {
    const char* name;
    WriteQueue::MakeFn make;  // null: plain bytes "!", which the disk refuses
    const char* reason;
  };
  const Case cases[] = {
      {"the disk refuses the bytes", nullptr, "disk full"},
      {"the maker answers a failure",
       [] { return StorageResult<std::vector<uint8_t>>::Failure("no record"); }, "no record"},
      {"the maker runs out of memory",
       []() -> StorageResult<std::vector<uint8_t>> { throw std::bad_alloc(); },
       "Could not write a: std::bad_alloc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder recorder;
    WriteQueue queue(recorder.Fn());
    std::vector<std::string> told;
    auto tell = [&told](const StorageResult<void>& outcome) {
      told.push_back(outcome.ok() ? "ok" : outcome.error());
    };
    queue.Write("a", Bytes("1"), tell);
    if (c.make) {
      queue.Write("a", c.make, tell);
    } else {
      queue.Write("a", Bytes("!"), tell);
    }
    queue.Write("a",
                WriteQueue::MakeFn([] { return StorageResult<std::vector<uint8_t>>(Bytes("3")); }),
                tell);
    queue.WaitForAll();
    queue.ReportFinished();
    EXPECT_EQ(told, (std::vector<std::string>{"ok", c.reason, "ok"}));
    EXPECT_EQ(recorder.written(), (std::vector<std::string>{"a=1", "a=3"}));
  }
}

// What a maker shares with its listener is the asking thread's alone by the time the listener
// hears the outcome, whatever the outcome: the listener may then take it.
TEST(WriteQueueTest, AMakerIsLetGoBeforeItsListenerIsTold) {
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "a failed write" : "a good write");
    Recorder recorder;
    WriteQueue queue(recorder.Fn());
    auto shared = std::make_shared<std::string>(fails ? "!" : "record");
    std::optional<long> holdersWhenTold;
    queue.Write("a", WriteQueue::MakeFn([held = std::shared_ptr<const std::string>(shared)] {
                  return StorageResult<std::vector<uint8_t>>(Bytes(*held));
                }),
                [&holdersWhenTold, shared](const StorageResult<void>&) {
                  holdersWhenTold = shared.use_count();
                });
    queue.WaitForAll();
    queue.ReportFinished();
    ASSERT_TRUE(holdersWhenTold);
    // The listener's own copy, and the test's.
    EXPECT_EQ(*holdersWhenTold, 2);
  }
}

}  // namespace
}  // namespace engine
