/*
 * Turns the program's arguments into a CommandLine and checks the paths it names. Parse works on
 * the text alone and stops at the first bad switch, while CheckPaths, called on the parsed result,
 * looks at the disk and may create the data folder. Both report failure through an error string
 * meant for the user.
 */
#include "engine/core/CommandLine.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

// Succeeds only when the whole string is one number that fits T: "12x", " 12", "+12" and an empty
// string all fail.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && ptr == s.data() + s.size();
}

// "out.json" gives ".", "/out.json" gives "/", and "a/b/out.json" gives "a/b".
std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A file the run will write at its end: its folder must exist and take files, and the path
// must not be a folder or a file that cannot be written.
bool CheckWritable(const char* sw, const std::string& path, std::string& error) {
  // An empty path means no such file was asked for.
  if (path.empty()) return true;
  struct stat info {};
  // An existing file needs write permission of its own; its folder is looked at only when the file
  // has yet to be created.
  if (::stat(path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode) || ::access(path.c_str(), W_OK) != 0) {
      error = std::string(sw) + " cannot write " + path;
      return false;
    }
    return true;
  }
  const std::string folder = FolderOf(path);
  if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
      ::access(folder.c_str(), W_OK) != 0) {
    error = std::string(sw) + " cannot write " + path + ": no folder " + folder + " to write it in";
    return false;
  }
  return true;
}

// The data folder is made now, so that a folder that cannot be made or written stops the run
// before its first frame instead of failing every save of it.
bool CheckDataFolder(const std::string& dataDir, std::string& error) {
  if (dataDir.empty()) return true;
  struct stat info {};
  // Tested first so that a plain file in the way gets its own message instead of the general one
  // from create_directories.
  if (::stat(dataDir.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) {
    error = "--data names the file " + dataDir + ", not a folder";
    return false;
  }
  // With an error_code the failure comes back as a value to report rather than as an exception.
  // Missing parent folders are made too, and a folder that already exists is no failure.
  std::error_code failure;
  std::filesystem::create_directories(dataDir, failure);
  if (failure) {
    error = "--data cannot make the folder " + dataDir + ": " + failure.message();
    return false;
  }
  // A folder that was already there passes the step above even when it is read-only. Creating
  // files in it takes both write and search permission.
  if (::access(dataDir.c_str(), W_OK | X_OK) != 0) {
    error = "--data cannot write in the folder " + dataDir;
    return false;
  }
  return true;
}

}  // namespace

// The data folder comes first because it may be created here: with "--data out --dump out/d.json"
// the dump's folder exists by the time it is checked. The first failure ends the chain, so error
// describes that one alone.
bool CommandLine::CheckPaths(std::string& error) const {
  return CheckDataFolder(dataDir, error) && CheckWritable("--dump", dumpFile, error) &&
         CheckWritable("--screenshot", screenshotFile, error) &&
         CheckWritable("--log", logFile, error);
}

const char* CommandLine::Usage() {
  return "usage: ashcrondel [switches]\n"
         "  --headless          no window and no audio device\n"
         "  --frames N          stop after N frames\n"
         "  --seed S            seed of the random stream (default 1)\n"
         "  --data DIR          persistent data folder\n"
         "  --screen WxH        screen size in pixels (default 1280x720)\n"
         "  --input FILE        scripted input: [{\"frame\": N, \"down\"|\"up\": KEYNAME}]\n"
         "  --dump FILE         write every object as JSON at exit\n"
         "  --log FILE          write every log line with its level\n"
         "  --screenshot FILE   write a PNG of the last frame\n"
         "  --console \"A;B\"     developer-console lines to run once the first room shows\n"
         "  --platform TAG      add a platform marker object (IS_ANDROID, ...)\n"
         "  --help              this text\n";
}

// args must not include the program name, since the loop starts at index 0 and would refuse it as
// an unknown switch. A repeated switch replaces its earlier value, except --platform, which adds a
// marker each time. On failure the half-filled result is dropped and error says why.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args,
                                              std::string& error) {
  CommandLine cl;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the current switch's value and moves i past it, so the loop
    // doesn't read it as a switch. The reference a still names the switch for error messages.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad switch later in the line still fails the whole parse.
      cl.help = true;
    } else if (a == "--frames") {
      // Signed, so that "-1" parses and is then refused by the range test; 0 is accepted.
      long long n = 0;
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, n) || n < 0) {
        error = "--frames needs a whole number of frames, not '" + v + "'";
        return std::nullopt;
      }
      cl.frames = n;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, cl.seed)) {
        error = "--seed needs a whole number from 0 to 4294967295, not '" + v + "'";
        return std::nullopt;
      }
      // Tells an explicit "--seed 1" from the default, which has the same value.
      cl.seedGiven = true;
    } else if (a == "--data") {
      if (!value(cl.dataDir)) return std::nullopt;
      // An empty folder name would quietly fall back on the user's own saves.
      if (cl.dataDir.empty()) {
        error = "--data needs a folder, not an empty name";
        return std::nullopt;
      }
    } else if (a == "--screen") {
      if (!value(v)) return std::nullopt;
      size_t x = v.find('x');
      int w = 0;
      int h = 0;
      // "1280x720" splits at index 4 into 1280 and 720. "1280x" fails on its empty height and
      // "1280x720x2" on "720x2", which isn't wholly a number. The missing 'x' must be tested
      // before x is used to split, and each side may be 16 to 16384 inclusive.
      if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) ||
          !ParseNumber(v.substr(x + 1), h) || w < 16 || h < 16 || w > 16384 || h > 16384) {
        error = "--screen needs WIDTHxHEIGHT such as 1280x720, not '" + v + "'";
        return std::nullopt;
      }
      cl.screenWidth = w;
      cl.screenHeight = h;
    } else if (a == "--input") {
      if (!value(cl.inputFile)) return std::nullopt;
    } else if (a == "--dump") {
      if (!value(cl.dumpFile)) return std::nullopt;
    } else if (a == "--log") {
      if (!value(cl.logFile)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(cl.screenshotFile)) return std::nullopt;
    } else if (a == "--console") {
      if (!value(cl.console)) return std::nullopt;
    } else if (a == "--platform") {
      if (!value(v)) return std::nullopt;
      cl.platformMarkers.push_back(v);
    } else {
      error = "unknown switch '" + a + "' (see --help)";
      return std::nullopt;
    }
  }
  return cl;
}

}  // namespace engine
