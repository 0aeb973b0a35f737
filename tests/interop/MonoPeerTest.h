#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "tests/interop/Command.h"

namespace interop {

// A suite that compiles its C# peer program with Mono once, into a temporary folder of its own,
// and reports its tests as skipped when Mono is not installed. Suite gives kFolderPrefix (a
// path prefix for mkdtemp) and McsArguments() (the sources and options after "-out:PEER").
template <class Suite>
class MonoPeerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (RunCommand("command -v mcs && command -v mono") != 0) {
      skipReason_ = "Mono (mcs and mono) is not installed";
      return;
    }
    std::string folder = std::string(Suite::kFolderPrefix) + "-XXXXXX";
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    folder_ = folder;
    // The output's name makes the assembly's name: Ashcrondel, as our library records say.
    compiled_ = Run("mcs -nologo -out:" + Peer() + " " + Suite::McsArguments()) == 0;
  }

  static void TearDownTestSuite() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
    folder_.clear();
  }

  void SetUp() override {
    if (!skipReason_.empty()) GTEST_SKIP() << skipReason_;
    ASSERT_TRUE(compiled_) << "the peer program did not compile:\n" << output_;
  }

  static std::string Peer() { return folder_ + "/Ashcrondel.exe"; }
  static std::string File(const std::string& name) { return folder_ + "/" + name; }
  // Runs a shell command; what it prints lands in output_ for the failure message.
  static int Run(const std::string& command) { return RunCommand(command, &output_); }

  static inline std::string skipReason_;
  static inline std::string folder_;
  static inline std::string output_;
  static inline bool compiled_ = false;
};

}  // namespace interop
