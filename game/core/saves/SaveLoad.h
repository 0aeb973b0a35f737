#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/nrbf/Value.h"

namespace game {

// The storage layer of the save files: one record per file, written whole as one MS-NRBF
// stream. Every failure is logged here, once, with the file's path and the reason, and comes
// back as a plain answer.
//
// A file is never lost to a save: one that cannot be read, or whose damaged copy cannot be
// kept, is held, and the game goes on without writing over it (told once, in the log and on
// screen). The last three damaged copies are kept: <path>.damaged, .damaged.1, .damaged.2.
class SaveLoad {
 public:
  SaveLoad() = delete;

  // The infix that marks a file of the current generation.
  static constexpr std::string_view FileExtension = "curgen";
  // What a damaged file's kept copy adds to its name; older copies add ".1" and ".2".
  static constexpr std::string_view DamagedSuffix = ".damaged";
  // The most of a damaged file that is kept. Chosen: a saved run, the largest record, is
  // about 30 KB.
  static constexpr size_t LargestKeptCopy = 1 << 20;

  // Creates the file or replaces its content with the record, all at once: a failed write
  // leaves the old file as it was. A held file is not written. True on success.
  static bool SaveFile(const std::string& path, const engine::nrbf::Value& record);
  // The same, but only the bytes are made now and the file is written on the writer thread,
  // so that its sync never holds up a frame. `done` hears once whether the file was written:
  // at once when it is held or the record cannot be turned into bytes, else on the main
  // thread once the write is done (at the end of a frame, or when something waits for the
  // file). A failure is logged first, as SaveFile logs it.
  static void SaveFileLater(const std::string& path, const engine::nrbf::Value& record,
                            std::function<void(bool written)> done);
  // The same, but the record too is made on the writer thread, by `makeRecord`, just before
  // its bytes, in the write's turn: for a record that costs more than a frame should spend to
  // build and write. `makeRecord` must own what it reads (a copy of the game's state, taken
  // now) and log nothing; the value it makes lives and dies on the writer thread. It is let
  // go before `done` hears the outcome, always on the main thread.
  static void SaveFileBuiltLater(const std::string& path,
                                 std::function<engine::nrbf::Value()> makeRecord,
                                 std::function<void(bool written)> done);
  // The record in the file; none when there is no file or it cannot be read. Something that
  // is no file (a folder) is moved aside as damaged; a file that cannot be read is held.
  static std::optional<engine::nrbf::Value> LoadFile(const std::string& path);
  // True when a file was deleted. A held file is never deleted: it stays, and the log says so.
  static bool DeleteFile(const std::string& path);
  // Waits for the saves of the path still being written and tells every save finished so
  // far how it went. Whatever reads, checks or deletes a save file does this first, so that
  // it sees the last save asked for and the log tells the saves in the order they happened.
  static void FinishSaves(const std::string& path);

  // For a file that was read but does not hold what it should: logs the failure and keeps a
  // copy beside it as <path>.damaged, so that the owner's next write does not lose it. When
  // no copy can be kept, the file is held instead.
  static void ReportDamagedFile(const std::string& path, std::string_view reason);
  // For a file the owner must not write over (a saved run of a version this game does not
  // know): kept beside as damaged like any other, and held all the same.
  static void HoldFile(const std::string& path, std::string_view reason);
  static bool IsHeld(const std::string& path);
  // For an owner whose write answered false: the failure as the owner words it, or, for a
  // held file (already told when it was read), a plain line that it was left alone.
  static void TellNotWritten(const std::string& path, std::string_view failure);

  // The problems not yet shown on screen, one a line; empty when there is no news.
  static std::string TakeUntoldProblems();
};

}  // namespace game
