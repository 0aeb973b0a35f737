#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/engine/storage/TempFolder.h"
#include "tests/interop/Command.h"

namespace interop {

// A suite that compiles its C# peer program with Mono once, into a temporary folder of its own,
// and reports its tests as skipped when Mono is not installed. Suite gives kFolderPrefix (how
// the folder's name starts) and McsArguments() (the sources and options after "-out:PEER").
template <class Suite>
class MonoPeerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (RunCommand("command -v mcs && command -v mono") != 0) {
      skipReason_ = "Mono (mcs and mono) is not installed";
      return;
    }
    folder_.emplace(Suite::kFolderPrefix);
    ASSERT_FALSE(folder_->path().empty());
    // The output's name makes the assembly's name: Ashcrondel, as our library records say.
    compiled_ = Run("mcs -nologo -out:" + Peer() + " " + Suite::McsArguments()) == 0;
  }

  static void TearDownTestSuite() { folder_.reset(); }

  void SetUp() override {
    if (!skipReason_.empty()) GTEST_SKIP() << skipReason_;
    ASSERT_TRUE(compiled_) << "the peer program did not compile:\n" << output_;
  }

  static std::string Peer() { return File("Ashcrondel.exe"); }
  static std::string File(const std::string& name) { return folder_->File(name); }
  // Runs a shell command; what it prints lands in output_ for the failure message.
  static int Run(const std::string& command) { return RunCommand(command, &output_); }

  static inline std::string skipReason_;
  static inline std::optional<engine::testing_storage::TempFolder> folder_;
  static inline std::string output_;
  static inline bool compiled_ = false;
};

}  // namespace interop
