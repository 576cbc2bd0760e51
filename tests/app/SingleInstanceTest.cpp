// The single-instance channel between connections of a private bus: launch
// notices reach every instance (the sender too), and links reach the newest
// instance.
#include <gtest/gtest.h>

#include <QDBusMessage>
#include <QTimer>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "app/AppTestSupport.h"
#include "platform/dbus/SingleInstance.h"

namespace tarnwick::platform {
namespace {

using testing_app::PrivateBus;
using testing_app::spinFor;
using testing_app::spinUntil;

struct Instance {
  std::unique_ptr<SingleInstanceChannel> channel;
  std::vector<std::optional<QString>> notices;
  std::vector<QStringList> links;
};

class SingleInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_app::qtApp();
    if (!bus_.start()) GTEST_SKIP() << "dbus-daemon is not available";
  }

  std::unique_ptr<Instance> launch(const QString& name) {
    auto instance = std::make_unique<Instance>();
    instance->channel = std::make_unique<SingleInstanceChannel>(bus_.connect(name));
    Instance* raw = instance.get();
    EXPECT_TRUE(raw->channel->listen([raw](const std::optional<QString>& pid) { raw->notices.push_back(pid); },
                                     [raw](const QStringList& urls) { raw->links.push_back(urls); }));
    return instance;
  }

  PrivateBus bus_;
};

TEST_F(SingleInstanceTest, ANoticeReachesEveryInstanceWithTheSendersProcessId) {
  auto older = launch(QStringLiteral("older"));
  auto newer = launch(QStringLiteral("newer"));
  ASSERT_TRUE(newer->channel->announce(QStringLiteral("31337")));
  ASSERT_TRUE(spinUntil([&] { return !older->notices.empty() && !newer->notices.empty(); }));
  spinFor(100);
  EXPECT_EQ(older->notices, (std::vector<std::optional<QString>>{QStringLiteral("31337")}));
  // The sender hears itself too; telling itself apart is the caller's part.
  EXPECT_EQ(newer->notices, (std::vector<std::optional<QString>>{QStringLiteral("31337")}));
}

TEST_F(SingleInstanceTest, ANoticeWithoutTextArrivesAsNone) {
  auto instance = launch(QStringLiteral("instance"));
  QDBusConnection other = bus_.connect(QStringLiteral("other"));
  for (const QVariantList& arguments : {QVariantList{42}, QVariantList{}}) {
    QDBusMessage notice = QDBusMessage::createSignal(kInstanceObjectPath, kInstanceInterface, kNewInstanceSignal);
    notice.setArguments(arguments);
    ASSERT_TRUE(other.send(notice));
  }
  ASSERT_TRUE(spinUntil([&] { return instance->notices.size() == 2; }));
  EXPECT_EQ(instance->notices, (std::vector<std::optional<QString>>{std::nullopt, std::nullopt}));
}

TEST_F(SingleInstanceTest, LinksGoToTheNewestInstanceInOrder) {
  QDBusConnection linkProcess = bus_.connect(QStringLiteral("link"));
  EXPECT_EQ(SingleInstanceChannel::handOverLinks(linkProcess, {QStringLiteral("tarnwick://join/A")}),
            SingleInstanceChannel::HandOver::noInstance);

  auto older = launch(QStringLiteral("older"));
  auto newer = launch(QStringLiteral("newer"));
  const QStringList urls = {QStringLiteral("tarnwick://join/FIRST234"), QStringLiteral("tarnwick://join/SECOND23")};
  // The link process waits for the answer; the instances here answer on this
  // thread's loop, so the hand-over runs on a thread of its own.
  auto handOver = std::async(std::launch::async, [&] { return SingleInstanceChannel::handOverLinks(linkProcess, urls); });
  ASSERT_TRUE(spinUntil([&] { return handOver.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
  EXPECT_EQ(handOver.get(), SingleInstanceChannel::HandOver::taken);
  ASSERT_TRUE(spinUntil([&] { return !newer->links.empty(); }));
  spinFor(100);
  EXPECT_EQ(newer->links, std::vector<QStringList>{urls});
  EXPECT_TRUE(older->links.empty());

  // When the newest has gone, nobody holds the links.
  newer.reset();
  older.reset();
  EXPECT_EQ(SingleInstanceChannel::handOverLinks(linkProcess, urls), SingleInstanceChannel::HandOver::noInstance);
}

TEST_F(SingleInstanceTest, ANewerInstanceWaitsForTheOlderOnesSaveOrItsEnd) {
  using Older = SingleInstanceChannel::OlderInstance;
  // Nobody running: nothing to wait for.
  SingleInstanceChannel alone(bus_.connect(QStringLiteral("alone")));
  EXPECT_EQ(alone.waitForOlderInstance(QStringLiteral("100"), 5000), Older::none);

  // The older one answers once it has saved.
  auto older = std::make_unique<Instance>();
  older->channel = std::make_unique<SingleInstanceChannel>(bus_.connect(QStringLiteral("older")));
  SingleInstanceChannel* olderChannel = older->channel.get();
  std::function<void(const QString&)> react = [&](const QString& pid) { olderChannel->answerNewerInstance(pid); };
  ASSERT_TRUE(olderChannel->listen(
      [&](const std::optional<QString>& pid) {
        if (pid && *pid != QStringLiteral("1")) react(*pid);
      },
      [](const QStringList&) {}));
  SingleInstanceChannel newer(bus_.connect(QStringLiteral("newer")));
  EXPECT_EQ(newer.waitForOlderInstance(QStringLiteral("200"), 5000), Older::saved);

  // An answer for another instance, or from anyone but the older one, is not its answer.
  QDBusConnection impostor = bus_.connect(QStringLiteral("impostor"));
  react = [&](const QString&) {
    olderChannel->answerNewerInstance(QStringLiteral("999"));
    QDBusMessage fake = QDBusMessage::createSignal(kInstanceObjectPath, kInstanceInterface, kInstanceSavedSignal);
    fake << QStringLiteral("300");
    impostor.send(fake);
  };
  SingleInstanceChannel waiting(bus_.connect(QStringLiteral("waiting")));
  EXPECT_EQ(waiting.waitForOlderInstance(QStringLiteral("300"), 400), Older::noAnswer);

  // An older one that ends without a word has gone.
  react = [&](const QString&) {
    QTimer::singleShot(0, [&] {
      older.reset();
      bus_.disconnect(QStringLiteral("older"));
    });
  };
  SingleInstanceChannel last(bus_.connect(QStringLiteral("last")));
  EXPECT_EQ(last.waitForOlderInstance(QStringLiteral("400"), 5000), Older::gone);
}

TEST_F(SingleInstanceTest, WithoutABusNothingIsHeardOrHandedOver) {
  QDBusConnection nowhere = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                          QStringLiteral("nowhere"));
  ASSERT_FALSE(nowhere.isConnected());
  SingleInstanceChannel channel(nowhere);
  EXPECT_FALSE(channel.listen([](const std::optional<QString>&) {}, [](const QStringList&) {}));
  EXPECT_FALSE(channel.announce(QStringLiteral("1")));
  EXPECT_EQ(SingleInstanceChannel::handOverLinks(nowhere, {QStringLiteral("tarnwick://join/A")}),
            SingleInstanceChannel::HandOver::failed);
  QDBusConnection::disconnectFromBus(QStringLiteral("nowhere"));
}

}  // namespace
}  // namespace tarnwick::platform
