#include "platform/desktop/ReadOnlyPages.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "common/ScratchFolder.h"

namespace tarnwick {
namespace {

// Resident kilobytes of the process's mapping that holds `address`.
long residentKbAt(const void* address) {
  std::ifstream smaps("/proc/self/smaps");
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  bool inside = false;
  std::string line;
  while (std::getline(smaps, line)) {
    std::uintptr_t start = 0, end = 0;
    if (std::sscanf(line.c_str(), "%lx-%lx ", &start, &end) == 2 && line.find('-') < line.find(' ')) {
      inside = start <= at && at < end;
    } else if (long kb = 0; inside && std::sscanf(line.c_str(), "Rss: %ld kB", &kb) == 1) {
      return kb;
    }
  }
  return -1;
}

// A file of `pages` pages, each filled with its own letter.
std::string pagedFile(const testing::ScratchFolder& folder, int pages) {
  const std::string path = (folder.path() / "pages").string();
  std::ofstream out(path, std::ios::binary);
  for (int page = 0; page < pages; ++page) out << std::string(static_cast<std::size_t>(::getpagesize()), 'a' + page);
  return path;
}

struct MappedFile {
  MappedFile(const std::string& path, std::size_t length, int protection) : length(length) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    bytes = static_cast<char*>(::mmap(nullptr, length, protection, MAP_PRIVATE, fd, 0));
    ::close(fd);
  }
  ~MappedFile() { ::munmap(bytes, length); }
  std::size_t length;
  char* bytes;
};

// Relocated when loaded: the table's pointers are not in the file, so its
// pages are the process's own even once made read-only.
const char* const kRelocatedNames[] = {"first", "second", "third"};
int writtenValue = 0;

TEST(ReadOnlyPagesTest, CodeAndRelocatedDataStillRunAndReadTheSameAfterTheRelease) {
  writtenValue = 41;
  const long before = residentKbAt(reinterpret_cast<const void*>(&platform::releaseReadOnlyPages));
  const platform::ReleasedPages released = platform::releaseReadOnlyPages();
  const long after = residentKbAt(reinterpret_cast<const void*>(&platform::releaseReadOnlyPages));

  EXPECT_GT(released.mappings, 0u);
  EXPECT_GT(released.bytes, 0u);
  EXPECT_LT(after, before) << "the program's code pages stayed resident";
  ++writtenValue;
  EXPECT_EQ(writtenValue, 42);
  EXPECT_STREQ(kRelocatedNames[0], "first");
  EXPECT_STREQ(kRelocatedNames[2], "third");
  EXPECT_EQ(std::string("a") + "b", "ab");  // the library's code, faulted back
}

// A file the process maps itself may be unmapped by another thread at any
// moment and its range reused, so only the loader's own segments are let go.
TEST(ReadOnlyPagesTest, AFileTheProcessMapsItselfKeepsItsPagesWrittenOrNot) {
  testing::ScratchFolder folder;
  const int pages = 4;
  const std::string path = pagedFile(folder, pages);
  const std::size_t length = static_cast<std::size_t>(pages * ::getpagesize());
  MappedFile untouched(path, length, PROT_READ);
  MappedFile copied(path, length, PROT_READ | PROT_WRITE);
  for (int page = 0; page < pages; ++page) {
    volatile char read = untouched.bytes[page * ::getpagesize()];
    (void)read;
  }
  // As the loader does with a library's relocated part: written, then made
  // read-only. Releasing its pages would bring back the file's bytes.
  copied.bytes[::getpagesize()] = 'Z';
  ASSERT_EQ(::mprotect(copied.bytes, length, PROT_READ), 0);
  ASSERT_EQ(residentKbAt(untouched.bytes), pages * ::getpagesize() / 1024);

  EXPECT_GT(platform::releaseReadOnlyPages().mappings, 0u);

  EXPECT_EQ(residentKbAt(untouched.bytes), pages * ::getpagesize() / 1024);
  EXPECT_EQ(copied.bytes[::getpagesize()], 'Z');
  EXPECT_EQ(copied.bytes[0], 'a');
}

}  // namespace
}  // namespace tarnwick
