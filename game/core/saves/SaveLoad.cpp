#include "game/core/saves/SaveLoad.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PersistentFiles.h"
#include "engine/storage/nrbf/Reader.h"
#include "engine/storage/nrbf/Writer.h"

namespace game {
namespace {

// What the layer knows across calls: the files it must not write over, and what it has not
// yet shown on screen. Both last for the process, as the files on disk do.
std::set<std::string>& HeldFiles() {
  static std::set<std::string> held;
  return held;
}

std::string& UntoldProblems() {
  static std::string untold;
  return untold;
}

// Logged as a warning and queued for the screen.
void Tell(const std::string& line) {
  engine::LogWarning(line);
  std::string& untold = UntoldProblems();
  if (!untold.empty()) untold += '\n';
  untold += line;
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void LogWriteFailure(const std::string& path, std::string_view reason) {
  engine::LogWarning("SaveLoad.SaveFile(): Failed to serialize object to a file " + path +
                     " (Reason: " + std::string(reason) + ")");
}

void LogReadFailure(const std::string& path, std::string_view reason) {
  engine::LogError("SaveLoad.LoadFile(): Failed to deserialize a file " + path +
                   " (Reason: " + std::string(reason) + ")");
}

// The listener of a later save, told on the main thread: a failure logged as SaveFile logs it.
std::function<void(const engine::StorageResult<void>&)> TellWhenWritten(
    const std::string& path, std::function<void(bool written)> done) {
  return [path, done = std::move(done)](const engine::StorageResult<void>& written) {
    if (!written) LogWriteFailure(path, written.error());
    done(written.ok());
  };
}

void Hold(const std::string& path, const std::string& why) {
  if (!HeldFiles().insert(path).second) return;
  Tell("SaveLoad: " + why + "; the game goes on without saving to " + NameOf(path) +
       ", which stays as it is.");
}

// The copy is written like a save, so a crash while keeping it cannot spoil an older copy.
// A file far larger than any record is no record at all: its head is kept, enough to see
// what it was, and not three copies of the whole.
bool KeepCopy(const std::string& path, std::span<const uint8_t> bytes) {
  const bool cut = bytes.size() > SaveLoad::LargestKeptCopy;
  const engine::StorageResult<std::string> kept = engine::Files::KeepDamagedCopy(
      path, bytes.first(std::min(bytes.size(), SaveLoad::LargestKeptCopy)));
  if (!kept) {
    Hold(path, "the damaged file " + path + " could not be kept (" + kept.error() + ")");
    return false;
  }
  if (cut) {
    Tell("SaveLoad: kept the first " + std::to_string(SaveLoad::LargestKeptCopy) + " of " +
         std::to_string(bytes.size()) + " bytes of the damaged file " + path + " as " + *kept);
  } else {
    Tell("SaveLoad: kept the damaged file " + path + " as " + *kept);
  }
  return true;
}

// Something at the path that is no regular file (a folder): moved aside whole, so that the
// next save can write a good file there.
void MoveAside(const std::string& path, std::string_view reason) {
  LogReadFailure(path, reason);
  const engine::StorageResult<std::string> moved = engine::Files::MoveAsideAsDamaged(path);
  if (!moved) {
    Hold(path, path + " is no file and could not be moved aside (" + moved.error() + ")");
    return;
  }
  Tell("SaveLoad: kept the damaged file " + path + " as " + *moved);
}

bool IsSomethingElse(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode);
}

}  // namespace

bool SaveLoad::SaveFile(const std::string& path, const engine::nrbf::Value& record) {
  if (IsHeld(path)) return false;
  FinishSaves(path);
  const engine::StorageResult<std::vector<uint8_t>> bytes = engine::nrbf::Writer::Write(record);
  const engine::StorageResult<void> written =
      bytes ? engine::Files::WriteAllBytes(path, *bytes)
            : engine::StorageResult<void>::Failure(bytes.error());
  if (!written) {
    LogWriteFailure(path, written.error());
    return false;
  }
  return true;
}

void SaveLoad::SaveFileLater(const std::string& path, const engine::nrbf::Value& record,
                             std::function<void(bool written)> done) {
  if (IsHeld(path)) {
    done(false);
    return;
  }
  engine::StorageResult<std::vector<uint8_t>> bytes = engine::nrbf::Writer::Write(record);
  if (!bytes) {
    LogWriteFailure(path, bytes.error());
    done(false);
    return;
  }
  engine::Files::WriteAllBytesLater(path, std::move(bytes).value(),
                                    TellWhenWritten(path, std::move(done)));
}

void SaveLoad::SaveFileBuiltLater(const std::string& path,
                                  std::function<engine::nrbf::Value()> makeRecord,
                                  std::function<void(bool written)> done) {
  if (IsHeld(path)) {
    done(false);
    return;
  }
  engine::Files::WriteMadeBytesLater(
      path,
      [makeRecord = std::move(makeRecord)] { return engine::nrbf::Writer::Write(makeRecord()); },
      TellWhenWritten(path, std::move(done)));
}

std::optional<engine::nrbf::Value> SaveLoad::LoadFile(const std::string& path) {
  FinishSaves(path);
  engine::Log("SaveLoad is attempting to load file " + path);
  if (IsSomethingElse(path)) {
    MoveAside(path, "not a file");
    return std::nullopt;
  }
  if (!engine::Files::Exists(path)) return std::nullopt;
  const engine::StorageResult<std::vector<uint8_t>> bytes = engine::Files::ReadAllBytes(path);
  if (!bytes) {
    // Nothing was read, so there is nothing to keep: the file itself must stay.
    LogReadFailure(path, bytes.error());
    Hold(path, path + " cannot be read (" + bytes.error() + ")");
    return std::nullopt;
  }
  engine::StorageResult<engine::nrbf::Value> root = engine::nrbf::Reader::Read(*bytes);
  if (!root) {
    LogReadFailure(path, root.error());
    KeepCopy(path, *bytes);
    return std::nullopt;
  }
  return std::move(root).value();
}

bool SaveLoad::DeleteFile(const std::string& path) {
  FinishSaves(path);
  if (!engine::Files::Exists(path)) return false;
  // A held file is the one copy of something the game could not read or must not replace;
  // a new game or a death is no reason to lose it.
  if (IsHeld(path)) {
    engine::LogWarning("SaveLoad: " + NameOf(path) +
                       " is held, so it is not deleted; it stays as it is.");
    return false;
  }
  const engine::StorageResult<bool> deleted = engine::Files::Delete(path);
  if (!deleted) {
    engine::LogWarning("Save.DeleteFile(): Failed to delete file " + path +
                       " (Reason: " + deleted.error() + ")");
    return false;
  }
  return *deleted;
}

void SaveLoad::FinishSaves(const std::string& path) {
  engine::Files::FinishPendingWrites(path);
}

void SaveLoad::ReportDamagedFile(const std::string& path, std::string_view reason) {
  FinishSaves(path);
  LogReadFailure(path, reason);
  const engine::StorageResult<std::vector<uint8_t>> bytes = engine::Files::ReadAllBytes(path);
  if (!bytes) {
    Hold(path, "the damaged file " + path + " could not be kept (" + bytes.error() + ")");
    return;
  }
  KeepCopy(path, *bytes);
}

void SaveLoad::HoldFile(const std::string& path, std::string_view reason) {
  FinishSaves(path);
  // The file was read well; it is refused, not damaged.
  engine::LogWarning("SaveLoad.LoadFile(): Refused the file " + path +
                     " (Reason: " + std::string(reason) + ")");
  const engine::StorageResult<std::vector<uint8_t>> bytes = engine::Files::ReadAllBytes(path);
  if (bytes) KeepCopy(path, *bytes);
  Hold(path, path + ": " + std::string(reason));
}

bool SaveLoad::IsHeld(const std::string& path) {
  // A folder another running game holds is that game's to write; the engine said so at start.
  const engine::Engine* engine = engine::Engine::Current();
  return HeldFiles().count(path) > 0 || (engine && engine->dataFolderInUse());
}

void SaveLoad::TellNotWritten(const std::string& path, std::string_view failure) {
  if (IsHeld(path)) {
    engine::Log("SaveLoad: " + NameOf(path) + " is held, so it was left as it is.");
  } else {
    engine::LogWarning(std::string(failure));
  }
}

std::string SaveLoad::TakeUntoldProblems() {
  std::string news;
  news.swap(UntoldProblems());
  return news;
}

}  // namespace game
