#include "engine/storage/PersistentFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/WriteQueue.h"

namespace engine {
namespace {

constexpr const char* kDataFolderVariable = "ASHCRONDEL_DATA";
constexpr const char* kAppFolderName = "ashcrondel";
// A temporary file's name: "." + the target's name + this + six random characters.
constexpr std::string_view kTemporaryMarker = ".tmp-";
constexpr size_t kTemporaryRandomLength = 6;

// strerror_r comes in two forms: the GNU one answers the text, which may or may not be in the
// buffer, and the POSIX one fills the buffer.
[[maybe_unused]] const char* ErrorText(const char* text, const char*) {
  return text;
}
[[maybe_unused]] const char* ErrorText(int, const char* buffer) {
  return buffer;
}

// strerror_r, not strerror: writes fail on the writer thread too.
std::string SystemError(std::string_view what, const std::string& path, int error) {
  char buffer[256] = {};  // chosen: longer than any system's error text
  std::string text(what);
  text += " ";
  text += path;
  text += ": ";
  text += ErrorText(::strerror_r(error, buffer, sizeof buffer), buffer);
  return text;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// mkdir -p: answers 0 or the errno of the first step that failed.
int MakeFolders(const std::string& path) {
  if (path.empty()) return ENOENT;
  for (size_t pos = 1; pos <= path.size(); ++pos) {
    if (pos != path.size() && path[pos] != '/') continue;
    const std::string prefix = path.substr(0, pos);
    if (::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) return errno;
  }
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return errno;
  return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

bool WriteFully(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// Makes the rename itself durable; a folder that refuses to be synced (some file systems do)
// is not worth failing a save over.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string ResolvePersistentDataPath(const std::string& overrideDir) {
  std::string path = overrideDir;
  if (path.empty()) {
    const char* data = std::getenv(kDataFolderVariable);
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (data && *data) {
      path = data;
    } else if (xdg && *xdg) {
      path = std::string(xdg) + "/" + kAppFolderName;
    } else {
      path = std::string(home && *home ? home : ".") + "/.local/share/" + kAppFolderName;
    }
  }
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  if (const int error = MakeFolders(path); error != 0) {
    LogWarning(SystemError("Could not create the data folder", path, error));
  }
  return path;
}

namespace {

// The write itself; it runs on the main thread or the writer's, so it touches nothing but its
// arguments and the file system, and logs nothing.
StorageResult<void> WriteNow(const std::string& path, std::span<const uint8_t> bytes) {
  // A write past the file-size limit would end the process with SIGXFSZ; ignored, it fails
  // with EFBIG and is told like a full disk. Set at every write, since nothing else in the
  // process needs the signal and a save is rare.
  ::signal(SIGXFSZ, SIG_IGN);
  // The temporary name starts with a dot and carries a random suffix, so it never collides
  // with a real file and readers, which only open exact names, never see it.
  std::string temp = FolderOf(path) + "/." + NameOf(path) + std::string(kTemporaryMarker) +
                     std::string(kTemporaryRandomLength, 'X');
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return StorageResult<void>::Failure(SystemError("Could not write", path, errno));

  auto fail = [&](int error, bool open) {
    if (open) ::close(fd);
    ::unlink(temp.c_str());
    return StorageResult<void>::Failure(SystemError("Could not write", path, error));
  };
  if (!WriteFully(fd, bytes.data(), bytes.size())) return fail(errno, true);
  if (::fsync(fd) != 0) return fail(errno, true);
  // mkstemp makes the file private; saves are ordinary user files.
  if (::fchmod(fd, 0644) != 0) return fail(errno, true);
  if (::close(fd) != 0) return fail(errno, false);
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail(errno, false);
  SyncFolder(FolderOf(path));
  return {};
}

// The one writer thread of the process: every file the game writes later goes through it, so
// one path's writes land in the order asked.
WriteQueue& Writer() {
  static WriteQueue writer(&WriteNow);
  return writer;
}

// Whatever touches a path waits first for the writes of it still pending.
void Settle(const std::string& path) {
  Writer().WaitFor(path);
}

}  // namespace

StorageResult<void> Files::WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes) {
  Settle(path);
  return WriteNow(path, bytes);
}

void Files::WriteAllBytesLater(std::string path, std::vector<uint8_t> bytes,
                               std::function<void(const StorageResult<void>&)> done) {
  Writer().Write(std::move(path), std::move(bytes), std::move(done));
}

void Files::WriteMadeBytesLater(std::string path,
                                std::function<StorageResult<std::vector<uint8_t>>()> make,
                                std::function<void(const StorageResult<void>&)> done) {
  Writer().Write(std::move(path), WriteQueue::MakeFn(std::move(make)), std::move(done));
}

void Files::ReportFinishedWrites() {
  Writer().ReportFinished();
}

void Files::FinishPendingWrites(const std::string& path) {
  Writer().WaitFor(path);
  Writer().ReportFinished();
}

void Files::FinishPendingWrites() {
  Writer().WaitForAll();
  Writer().ReportFinished();
}

StorageResult<std::vector<uint8_t>> Files::ReadAllBytes(const std::string& path) {
  using Result = StorageResult<std::vector<uint8_t>>;
  Settle(path);
  // Non-blocking so that a pipe or device at the path is refused instead of waited on.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return Result::Failure(SystemError("Could not read", path, errno));
  struct stat info {};
  const int statError = ::fstat(fd, &info) == 0 ? 0 : errno;
  if (statError != 0 || !S_ISREG(info.st_mode)) {
    const int error = statError ? statError : S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    return Result::Failure(SystemError("Could not read", path, error));
  }
  std::vector<uint8_t> bytes;
  bytes.reserve(static_cast<size_t>(info.st_size));
  uint8_t chunk[1 << 16];  // chosen: a save file fits in a few reads
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      return Result::Failure(SystemError("Could not read", path, error));
    }
    if (got == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  ::close(fd);
  return bytes;
}

StorageResult<void> Files::WriteAllText(const std::string& path, std::string_view text) {
  return WriteAllBytes(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

StorageResult<std::string> Files::ReadAllText(const std::string& path) {
  StorageResult<std::vector<uint8_t>> bytes = ReadAllBytes(path);
  if (!bytes) return StorageResult<std::string>::Failure(bytes.error());
  return std::string(bytes->begin(), bytes->end());
}

bool Files::Exists(const std::string& path) {
  Settle(path);
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool Files::AnythingAt(const std::string& path) {
  Settle(path);
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

StorageResult<bool> Files::Delete(const std::string& path) {
  Settle(path);
  if (::unlink(path.c_str()) == 0) return true;
  if (errno == ENOENT) return false;
  return StorageResult<bool>::Failure(SystemError("Could not delete", path, errno));
}

std::string Files::DamagedCopyPath(const std::string& path, int age) {
  std::string copy = path + ".damaged";
  if (age > 0) copy += "." + std::to_string(age);
  return copy;
}

namespace {

// Makes room for a new damaged copy: the oldest goes, the others move one place down.
void AgeDamagedCopies(const std::string& path) {
  for (int age = Files::kDamagedCopiesKept - 1; age > 0; --age) {
    const std::string older = Files::DamagedCopyPath(path, age);
    const std::string newer = Files::DamagedCopyPath(path, age - 1);
    struct stat info {};
    if (::lstat(newer.c_str(), &info) != 0) continue;
    if (::rename(newer.c_str(), older.c_str()) != 0) {
      LogWarning(SystemError("Could not move " + newer + " to", older, errno));
    }
  }
}

}  // namespace

StorageResult<std::string> Files::KeepDamagedCopy(const std::string& path,
                                                  std::span<const uint8_t> bytes) {
  const std::string copy = DamagedCopyPath(path, 0);
  // The same damage met again (a file the game reads at every start and never rewrites) is
  // kept once, so that it does not push an older, different copy out.
  if (const StorageResult<std::vector<uint8_t>> newest = ReadAllBytes(copy);
      newest && std::equal(newest->begin(), newest->end(), bytes.begin(), bytes.end())) {
    return copy;
  }
  AgeDamagedCopies(path);
  // Written like a save, so a crash while keeping it cannot spoil an older copy.
  const StorageResult<void> kept = WriteAllBytes(copy, bytes);
  if (!kept) return StorageResult<std::string>::Failure(kept.error());
  return copy;
}

StorageResult<std::string> Files::MoveAsideAsDamaged(const std::string& path) {
  Settle(path);
  AgeDamagedCopies(path);
  const std::string copy = DamagedCopyPath(path, 0);
  if (::rename(path.c_str(), copy.c_str()) != 0) {
    return StorageResult<std::string>::Failure(SystemError("Could not move", path, errno));
  }
  return copy;
}

void Files::RemoveLeftoverTemporaryFiles(const std::string& folder) {
  // A write under way has its temporary file in the folder: let it land first.
  Writer().WaitForAll();
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  std::vector<std::string> leftovers;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    const size_t marker = name.rfind(kTemporaryMarker);
    if (name.size() > 1 && name.front() == '.' && marker != std::string_view::npos && marker > 1 &&
        name.size() - marker == kTemporaryMarker.size() + kTemporaryRandomLength) {
      leftovers.emplace_back(name);
    }
  }
  ::closedir(dir);
  for (const std::string& name : leftovers) {
    const std::string path = folder + "/" + name;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (::unlink(path.c_str()) == 0) {
      Log("Removed " + path + ", left over from a save that did not finish.");
    }
  }
}

}  // namespace engine
