#include "server/CurlLibrary.h"
#include "server/HttpTransport.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "common/LoadedLibraries.h"
#include "common/server/TestHttpsServer.h"
#include "support/ManualScheduler.h"

namespace tarnwick {
namespace {

bool networkLibraryLoaded() { return testing::isLibraryLoaded(CurlLibrary::fileName()); }

// What a fresh process does: the code it ends with tells what went wrong.
[[noreturn]] void firstTransferOfAFreshProcess() {
  if (networkLibraryLoaded()) std::_Exit(2);
  testing::TestHttpsServer server;
  server.answerStatus("/x", 204);
  ManualScheduler clock;
  HttpTransport transport{clock, {.extraCaFile = server.caFile().string()}};
  if (networkLibraryLoaded()) std::_Exit(3);
  HttpRequest request;
  request.url = server.url("/x");
  const HttpResult result = transport.perform(request);
  if (!result.ok()) std::_Exit(4);
  if (result->status != 204) std::_Exit(5);
  if (!networkLibraryLoaded() || !CurlLibrary::shared()) std::_Exit(6);
  std::_Exit(0);
}

// The game starts without libcurl and its TLS libraries: making a transport
// loads nothing, and the first transfer of a fresh process opens the library,
// initialises it and is answered over verified https, an extra authority
// file included.
TEST(NetworkLibraryLoadingTest, TheFirstTransferOfAFreshProcessLoadsTheLibraryAndIsAnswered) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(firstTransferOfAFreshProcess(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tarnwick
