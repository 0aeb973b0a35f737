#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/StorageResult.h"

namespace engine {

// The folder every durable file of the game lives in: overrideDir when given (the --data
// switch, tests), else $ASHCRONDEL_DATA, else $XDG_DATA_HOME/ashcrondel, else
// ~/.local/share/ashcrondel. The folder is created (with its parents) when missing; a folder
// that cannot be created is logged and its path answered all the same, so the first write
// reports the reason.
std::string ResolvePersistentDataPath(const std::string& overrideDir);

// Whole-file reads and writes. A write goes to a temporary file in the target's folder, is
// flushed and synced, then renamed over the target, so a crash or a full disk leaves either
// the old file or the new one, never half of either. Errors come back with the system's
// description.
//
// A write may also be left to the writer thread (WriteAllBytesLater), so that the sync does
// not hold up a frame. Every other call here that names a path (a read, a check, a delete, a
// write) first waits for that path's writes still pending, so nothing ever sees an older file
// than the last one asked for. Paths are compared as given: the game names each file one way.
class Files {
 public:
  static StorageResult<void> WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes);
  // Takes the bytes now and writes them as WriteAllBytes does, on the writer thread, after
  // every write asked before. `done` hears the outcome on the main thread, from a later
  // ReportFinishedWrites or FinishPendingWrites; it is never called from inside this call.
  static void WriteAllBytesLater(std::string path, std::vector<uint8_t> bytes,
                                 std::function<void(const StorageResult<void>&)> done);
  // The same, with the bytes made by `make` on the writer thread, in the write's turn (after
  // every write asked before, before any asked after): for a file whose bytes cost more than
  // a frame should spend. `make` must read nothing the main thread may change meanwhile, and
  // log nothing; its failure is the write's outcome. It is let go before `done` is called.
  static void WriteMadeBytesLater(std::string path,
                                  std::function<StorageResult<std::vector<uint8_t>>()> make,
                                  std::function<void(const StorageResult<void>&)> done);
  // Tells every write finished so far its outcome, in the order asked, without waiting. The
  // engine does it at the end of every frame.
  static void ReportFinishedWrites();
  // Waits until the path's writes (or every write) have landed, then reports as above. The
  // engine waits for every write before a scene is loaded and when it shuts down.
  static void FinishPendingWrites(const std::string& path);
  static void FinishPendingWrites();
  static StorageResult<std::vector<uint8_t>> ReadAllBytes(const std::string& path);
  static StorageResult<void> WriteAllText(const std::string& path, std::string_view text);
  static StorageResult<std::string> ReadAllText(const std::string& path);

  // True when a regular file (or a link to one) is at the path.
  static bool Exists(const std::string& path);
  // True when anything at all is at the path: a file, a folder, a dangling link.
  static bool AnythingAt(const std::string& path);
  // Answers true when a file was deleted, false when there was none.
  static StorageResult<bool> Delete(const std::string& path);
  // Damaged files are kept beside the original, the newest as <path>.damaged, older ones as
  // .damaged.1 and .damaged.2; a fourth pushes the oldest out. Both answer the copy's path.
  // Bytes equal to the newest copy's are not kept again: that copy is answered.
  static constexpr int kDamagedCopiesKept = 3;
  static std::string DamagedCopyPath(const std::string& path, int age);
  static StorageResult<std::string> KeepDamagedCopy(const std::string& path,
                                                    std::span<const uint8_t> bytes);
  static StorageResult<std::string> MoveAsideAsDamaged(const std::string& path);

  // Removes the temporary files that a crash in the middle of a write left in the folder
  // (".<name>.tmp-XXXXXX"), each logged. Run at start-up, before anything is read or written.
  static void RemoveLeftoverTemporaryFiles(const std::string& folder);
};

}  // namespace engine
