#include "platform/posix/Relaunch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "common/ScratchFolder.h"

namespace tarnwick {
namespace {

TEST(RelaunchTest, AStartedProgramRunsDetachedWithItsArguments) {
  testing::ScratchFolder folder;
  const std::string file = (folder.path() / "ran").string();
  // Writes its arguments and its parent, which must not be this process.
  ASSERT_TRUE(platform::startDetached("/bin/sh", {"-c", "echo \"$1 $PPID\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0\"",
                                                  file, "hello"}));
  std::string line;
  for (int i = 0; i < 500 && line.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(file);
    std::getline(in, line);
  }
  ASSERT_FALSE(line.empty()) << "the program never ran";
  EXPECT_TRUE(line.starts_with("hello ")) << line;
  EXPECT_NE(line, "hello " + std::to_string(::getpid()));

  EXPECT_FALSE(platform::startDetached("/nonexistent/program", {}));
}

}  // namespace
}  // namespace tarnwick
