#include "platform/companion/CompanionWindowSocket.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <array>
#include <map>
#include <memory>

#include "platform/companion/CompanionLinkSocket.h"

namespace platform {

namespace {

// More connections than this at once are refused: a record is sent at once, so only a
// misbehaving program keeps connections open.
constexpr size_t kMaxConnections = 16;

// A socket file left behind by an instance of ours that ended without removing it.
bool staleSocketOfOurs(const std::string& path) {
  struct stat st{};
  return lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == getuid();
}

// One accepted connection: reads its record, hands it on, and is done.
class Connection {
public:
  Connection(int fd, std::function<void(Connection*, bool)> done)
      : fd_(fd), done_(std::move(done)), notifier_(new QSocketNotifier(fd, QSocketNotifier::Read)) {
    QObject::connect(notifier_, &QSocketNotifier::activated, notifier_, [this] { readSome(); });
  }
  // The connection ends from inside its notifier's signal: the notifier goes later.
  ~Connection() {
    QObject::disconnect(notifier_, nullptr, nullptr, nullptr);
    notifier_->setEnabled(false);
    notifier_->deleteLater();
    ::close(fd_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  const std::array<uint8_t, kCompanionRecordSize>& record() const { return record_; }

private:
  void readSome() {
    const ssize_t n = ::recv(fd_, record_.data() + got_, record_.size() - got_, MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (n > 0) got_ += size_t(n);
    if (n > 0 && got_ < record_.size()) return;
    // A copy: the call destroys this connection, and with it done_.
    const auto done = done_;
    done(this, got_ == record_.size());
  }

  int fd_;
  std::function<void(Connection*, bool)> done_;
  QSocketNotifier* notifier_;
  std::array<uint8_t, kCompanionRecordSize> record_{};
  size_t got_ = 0;
};

class SocketWindow : public CompanionWindow {
public:
  SocketWindow(int fd, std::string path, CompanionHandler handler)
      : fd_(fd), path_(std::move(path)), handler_(std::move(handler)),
        notifier_(fd, QSocketNotifier::Read) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { accept(); });
  }
  ~SocketWindow() override {
    connections_.clear();
    ::close(fd_);
    ::unlink(path_.c_str());
  }

private:
  void accept() {
    const int client = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (client < 0) return;
    if (connections_.size() >= kMaxConnections) {
      ::close(client);
      return;
    }
    auto connection = std::make_unique<Connection>(client, [this](Connection* c, bool whole) {
      const auto record = c->record();
      connections_.erase(c);
      if (whole) handler_(DecodeCompanionMessage(record));
    });
    Connection* key = connection.get();
    connections_.emplace(key, std::move(connection));
  }

  int fd_;
  std::string path_;
  CompanionHandler handler_;
  QSocketNotifier notifier_;
  std::map<Connection*, std::unique_ptr<Connection>> connections_;
};

class SocketWindows : public CompanionWindowBackend {
public:
  std::unique_ptr<CompanionWindow> open(const std::string& name,
                                        CompanionHandler handler) override {
    if (name.empty()) return nullptr;
    const std::string path = CompanionSocketPath(name);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return nullptr;
    path.copy(address.sun_path, path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return nullptr;
    auto* where = reinterpret_cast<const sockaddr*>(&address);
    bool bound = ::bind(fd, where, sizeof address) == 0;
    // Our own socket file from an ended instance is taken over; anything else is left alone.
    if (!bound && errno == EADDRINUSE && staleSocketOfOurs(path) && !listening(address)) {
      ::unlink(path.c_str());
      bound = ::bind(fd, where, sizeof address) == 0;
    }
    if (!bound || ::listen(fd, int(kMaxConnections)) != 0) {
      ::close(fd);
      return nullptr;
    }
    return std::make_unique<SocketWindow>(fd, path, std::move(handler));
  }

private:
  // Whether a live program listens on the socket.
  static bool listening(const sockaddr_un& address) {
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return true;
    const bool live =
        ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(probe);
    return live;
  }
};

}  // namespace

CompanionWindowBackend& SocketCompanionWindows() {
  static SocketWindows windows;
  return windows;
}

}  // namespace platform
