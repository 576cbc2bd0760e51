#include "services/LaunchAtLogin.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common/TempDir.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

std::string readText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

ino_t inodeOf(const fs::path& file) {
  struct stat info {};
  EXPECT_EQ(::stat(file.c_str(), &info), 0);
  return info.st_ino;
}

struct LoginFixture : ::testing::Test {
  TempDir config;
  fs::path program = "/opt/Tarnwick Game/bin/tarnwick";
  fs::path entry() const { return config.path() / "autostart" / "tarnwick.desktop"; }
  LaunchAtLogin make(std::optional<fs::path> executable) {
    return LaunchAtLogin(std::make_unique<XdgAutostartLoginItem>(config.path(), std::move(executable)));
  }
};

TEST_F(LoginFixture, SwitchingOnWritesOneEntryThatStartsTheProgram) {
  LaunchAtLogin login = make(program);
  EXPECT_EQ(login.status.peek(), LoginItemStatus::notRegistered);
  EXPECT_FALSE(login.isEnabled());

  login.setEnabled(true);

  EXPECT_EQ(login.status.peek(), LoginItemStatus::enabled);
  EXPECT_TRUE(login.isEnabled());
  EXPECT_EQ(login.errorMessage.peek(), std::nullopt);
  EXPECT_NE(readText(entry()).find("\nExec=\"/opt/Tarnwick Game/bin/tarnwick\"\n"), std::string::npos);
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& item : fs::directory_iterator(entry().parent_path())) ++files;
  EXPECT_EQ(files, 1u) << "no temporary file is left beside the entry";
}

TEST_F(LoginFixture, SwitchingOnWhileEnabledWritesNothingAndClearsTheMessage) {
  LaunchAtLogin login = make(program);
  login.setEnabled(true);
  const ino_t before = inodeOf(entry());
  login.errorMessage.set("an earlier failure");

  login.setEnabled(true);

  EXPECT_EQ(inodeOf(entry()), before);
  EXPECT_EQ(login.errorMessage.peek(), std::nullopt);
  EXPECT_EQ(login.status.peek(), LoginItemStatus::enabled);
}

TEST_F(LoginFixture, SwitchingOffRemovesTheEntryAndAHiddenEntryIsNotRegistered) {
  LaunchAtLogin login = make(program);
  login.setEnabled(true);
  login.setEnabled(false);
  EXPECT_FALSE(fs::exists(entry()));
  EXPECT_EQ(login.status.peek(), LoginItemStatus::notRegistered);

  // The desktop's own switch hides an entry rather than deleting it.
  writeText(entry(), "[Desktop Entry]\nType=Application\nName=Tarnwick\nExec=tarnwick\nHidden=true\n");
  login.refresh();
  EXPECT_EQ(login.status.peek(), LoginItemStatus::notRegistered);
  login.setEnabled(true);
  EXPECT_EQ(login.status.peek(), LoginItemStatus::enabled);
  EXPECT_EQ(readText(entry()).find("Hidden"), std::string::npos);
}

TEST_F(LoginFixture, AnUnwritableFolderKeepsTheStatusAndSaysWhy) {
  const fs::path folder = entry().parent_path();
  if (::geteuid() == 0) {
    // File permissions do not bind root; a file where the folder belongs
    // refuses the write just as surely.
    writeText(config.path() / "autostart", "not a folder");
  } else {
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  }
  LaunchAtLogin login = make(program);

  login.setEnabled(true);

  EXPECT_EQ(login.status.peek(), LoginItemStatus::notRegistered);
  ASSERT_TRUE(login.errorMessage.peek().has_value());
  EXPECT_NE(login.errorMessage.peek()->find(config.path().string()), std::string::npos) << *login.errorMessage.peek();

  // Switching off from not registered makes no call and clears the message.
  login.setEnabled(false);
  EXPECT_EQ(login.errorMessage.peek(), std::nullopt);
}

TEST_F(LoginFixture, AProgramThatCannotBeResolvedIsNotFoundAndCannotRegister) {
  LaunchAtLogin login = make(std::nullopt);
  EXPECT_EQ(login.status.peek(), LoginItemStatus::notFound);

  login.setEnabled(true);

  EXPECT_EQ(login.status.peek(), LoginItemStatus::notFound);
  EXPECT_TRUE(login.errorMessage.peek().has_value());
  EXPECT_FALSE(fs::exists(entry()));
}

TEST_F(LoginFixture, ThisProcessIsFoundThroughTheKernelsLink) {
  ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
  auto item = XdgAutostartLoginItem::forThisProcess();
  ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(item->entryPath(), entry());
  EXPECT_EQ(item->status(), LoginItemStatus::notRegistered);
  ASSERT_TRUE(item->registerItem());
  const std::string text = readText(entry());
  EXPECT_NE(text.find("Exec=" + execArgument(fs::read_symlink("/proc/self/exe").string()) + "\n"), std::string::npos)
      << text;
}

TEST(ExecArgument, QuotesAndEscapesAsTheDesktopEntryFormatRequires) {
  struct Case {
    std::string path;
    std::string written;
  };
  const Case cases[] = {
      {"/usr/bin/tarnwick", "/usr/bin/tarnwick"},
      {"/home/a b/tarnwick", "\"/home/a b/tarnwick\""},
      {"/opt/100%/tarnwick", "/opt/100%%/tarnwick"},
      {"/opt/$HOME/t", "\"/opt/\\\\$HOME/t\""},
      {"/opt/say \"hi\"/t", "\"/opt/say \\\\\"hi\\\\\"/t\""},
      {"/opt/back\\slash", "\"/opt/back\\\\\\\\slash\""},
      {"/opt/it's/t", "\"/opt/it's/t\""},
  };
  for (const Case& c : cases) EXPECT_EQ(execArgument(c.path), c.written) << c.path;
}

TEST(AutostartEntry, RefusesAPathThatCannotBeWrittenIntoAnEntry) {
  EXPECT_EQ(autostartEntryText("/opt/two\nlines"), std::nullopt);
  EXPECT_EQ(autostartEntryText("/opt/\xff/tarnwick"), std::nullopt);
}

TEST_F(LoginFixture, TheEntryPassesTheDesktopFileValidator) {
  if (std::system("command -v desktop-file-validate >/dev/null 2>&1") != 0) {
    GTEST_FAIL() << "desktop-file-validate is missing (desktop-file-utils, scripts/bootstrap installs it)";
  }
  for (const std::string path : {"/usr/bin/tarnwick", "/opt/My Games/100% \"fun\" $x `y` \\z/tarnwick"}) {
    const auto text = autostartEntryText(path);
    ASSERT_TRUE(text);
    const fs::path file = config.path() / "tarnwick.desktop";
    writeText(file, *text);
    const std::string command = "desktop-file-validate '" + file.string() + "' > '" + file.string() + ".out' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << path << "\n" << *text << readText(file.string() + ".out");
  }
}

}  // namespace
}  // namespace tarnwick
