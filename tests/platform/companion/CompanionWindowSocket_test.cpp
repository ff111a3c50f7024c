// The receiving side of companion messages on local sockets: posts arrive at the handler,
// a live name cannot be taken twice, a stale socket of ours is taken over, and a connection that
// sends half a record delivers nothing.
#include "platform/companion/CompanionWindowSocket.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <vector>

#include "platform/companion/CompanionLinkSocket.h"
#include "support/qt/EventWait.h"

using namespace platform;

namespace {

class CompanionWindowSocket : public ::testing::Test {
protected:
  void SetUp() override {
    name_ = "vyx-window-test-" + std::to_string(getpid());
    ::unlink(CompanionSocketPath(name_).c_str());
  }
  void TearDown() override { ::unlink(CompanionSocketPath(name_).c_str()); }
  // Handles events until `count` messages arrived (or a generous bound passed).
  void waitFor(size_t count) {
    test_support::RunUntil([&] { return heard_.size() >= count; });
  }
  std::unique_ptr<CompanionWindow> open() {
    return SocketCompanionWindows().open(name_, [this](const CompanionMessage& m) {
      heard_.push_back(m);
    });
  }

  std::string name_;
  std::vector<CompanionMessage> heard_;
};

TEST_F(CompanionWindowSocket, PostsArriveInTurn) {
  auto window = open();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(SocketCompanionLink().post(name_, {0x112, 0xF120, 7}));
  ASSERT_TRUE(SocketCompanionLink().post(name_, {0x470, 1, 2}));
  waitFor(2);
  ASSERT_EQ(heard_.size(), 2u);
  EXPECT_EQ(heard_[0], (CompanionMessage{0x112, 0xF120, 7}));
  EXPECT_EQ(heard_[1], (CompanionMessage{0x470, 1, 2}));

  EXPECT_EQ(open(), nullptr) << "a live window's name is taken";
  window.reset();
  struct stat st{};
  EXPECT_NE(lstat(CompanionSocketPath(name_).c_str(), &st), 0) << "the socket file went too";
  EXPECT_FALSE(SocketCompanionLink().post(name_, {1, 2, 3})) << "nobody listens any more";
}

TEST_F(CompanionWindowSocket, TakesOverTheStaleSocketOfAnEndedInstance) {
  // A socket file with nobody listening, as a crashed instance leaves it.
  const std::string path = CompanionSocketPath(name_);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  path.copy(address.sun_path, path.size());
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
  auto window = open();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(SocketCompanionLink().post(name_, {5, 6, 7}));
  waitFor(1);
  EXPECT_EQ(heard_.size(), 1u);
}

TEST_F(CompanionWindowSocket, HalfARecordDeliversNothing) {
  auto window = open();
  ASSERT_NE(window, nullptr);
  const std::string path = CompanionSocketPath(name_);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  path.copy(address.sun_path, path.size());
  ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::send(fd, "\x12\x01\x00\x00\x20", 5, 0), 5);
  ::close(fd);
  // A whole record after it still arrives, and alone.
  ASSERT_TRUE(SocketCompanionLink().post(name_, {9, 9, 9}));
  waitFor(1);
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  ASSERT_EQ(heard_.size(), 1u);
  EXPECT_EQ(heard_[0], (CompanionMessage{9, 9, 9}));
}

}  // namespace
