// The HTTP layer under idle, slow and oversized clients.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "tests/server/CashPeer.h"

using namespace cash_test;

namespace {

// A client socket that sends what it is told and nothing more.
class RawClient {
 public:
  explicit RawClient(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  }
  ~RawClient() {
    if (fd_ >= 0) ::close(fd_);
  }
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool connected() const { return connected_; }
  bool send(const std::string& text) const { return ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL) >= 0; }
  // True when the server has closed its end (read gives 0) within the wait.
  bool closedWithin(std::chrono::milliseconds wait) const {
    timeval tv{static_cast<time_t>(wait.count() / 1000), static_cast<suseconds_t>(wait.count() % 1000 * 1000)};
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    char buf[4096];
    for (;;) {
      ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
      if (n == 0) return true;
      if (n < 0) return errno == ECONNRESET;
    }
  }

 private:
  int fd_;
  bool connected_ = false;
};

std::string banQueryBody() {
  return protocol::Envelope::formBody(
      *protocol::Envelope::seal(Fields{{"appId", kAppId}, {"version", "1.0.0"}}, kPassword));
}

}  // namespace

class HttpLayerTest : public CashServerFixture {};

TEST_F(HttpLayerTest, IdleAndSlowConnectionsStallNobody) {
  config["limits"]["threads"] = 2;
  startServer();
  std::vector<std::unique_ptr<RawClient>> idle, slow;
  for (int i = 0; i < 1000; ++i) {
    idle.push_back(std::make_unique<RawClient>(port));
    slow.push_back(std::make_unique<RawClient>(port));
    ASSERT_TRUE(idle.back()->connected() && slow.back()->connected()) << i;
    slow.back()->send("POST /cash/queryredeemban.php HTTP/1.1\r\n");
  }
  Peer p = peer("device-a");
  std::chrono::milliseconds worst{0};
  for (int round = 0; round < 6; ++round) {
    // The slow ones trickle one header line each round and never finish.
    for (auto& s : slow) s->send("X-Slow: " + std::to_string(round) + "\r\n");
    for (int i = 0; i < 5; ++i) {
      auto t0 = std::chrono::steady_clock::now();
      Json r = p.call("queryredeemban.php", Fields{{"appId", kAppId}, {"version", "1.0.0"}});
      worst = std::max(worst, std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0));
      ASSERT_EQ(r.value("result", ""), "success") << "round " << round;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  EXPECT_GE(server->connections(), 2000u) << "the idle and slow clients are still held";
  // A stall would last as long as the idle clients stay (seconds); the bound leaves room for a busy machine.
  EXPECT_LT(worst.count(), 1000) << "slowest answer " << worst.count() << " ms";
  RecordProperty("slowest_answer_ms", static_cast<int>(worst.count()));
}

TEST_F(HttpLayerTest, DeadlinesCloseIdleSlowAndUnfinishedConnections) {
  config["limits"]["idleTimeoutSeconds"] = 1;
  config["limits"]["headerTimeoutSeconds"] = 1;
  config["limits"]["bodyTimeoutSeconds"] = 1;
  startServer();
  RawClient idle(port), slowHeader(port), slowBody(port);
  slowHeader.send("POST /cash/queryredeemban.php HTTP/1.1\r\nHost: x\r\n");
  slowBody.send("POST /cash/queryredeemban.php HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\ndata=");
  EXPECT_TRUE(idle.closedWithin(std::chrono::milliseconds(4000)));
  EXPECT_TRUE(slowHeader.closedWithin(std::chrono::milliseconds(4000)));
  EXPECT_TRUE(slowBody.closedWithin(std::chrono::milliseconds(4000)));

  // A kept-alive client is answered again on its connection until it idles out.
  httplib::Client kept("127.0.0.1", port);
  kept.set_keep_alive(true);
  for (int i = 0; i < 3; ++i) {
    auto r = kept.Post("/cash/queryredeemban.php", banQueryBody(), "application/x-www-form-urlencoded");
    ASSERT_TRUE(r);
    EXPECT_EQ(Json::parse(r->body)["result"], "success");
    EXPECT_NE(r->get_header_value("Connection"), "close");
  }
}

TEST_F(HttpLayerTest, ConnectionsBeyondTheCapAreClosed) {
  config["limits"]["maxConnections"] = 3;
  startServer();
  std::vector<std::unique_ptr<RawClient>> held;
  for (int i = 0; i < 3; ++i) held.push_back(std::make_unique<RawClient>(port));
  while (server->connections() < 3) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  RawClient extra(port);
  EXPECT_TRUE(extra.closedWithin(std::chrono::milliseconds(2000)));
  held.clear();
  while (server->connections() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(peer("device-a").login()["result"], "success");
}

TEST_F(HttpLayerTest, ABodyOfExactlyTheCapIsReadAndOneByteMoreIsRefused) {
  config["limits"]["maxBodyBytes"] = 4096;
  startServer();
  Peer p = peer("device-a");
  const std::string base = banQueryBody() + "&pad=";
  const std::string exact = base + std::string(4096 - base.size(), 'x');
  ASSERT_EQ(exact.size(), 4096u);
  EXPECT_EQ(p.raw("/cash/queryredeemban.php", exact).json()["result"], "success");
  HttpReply over = p.raw("/cash/queryredeemban.php", exact + "x");
  EXPECT_EQ(over.status, 200);
  EXPECT_EQ(over.json(), Json::parse(R"({"result":"error"})"));
  // The same over a chunked body, whose size the header does not tell.
  httplib::Client c("127.0.0.1", port);
  auto chunked = c.Post(
      "/cash/queryredeemban.php",
      [&](size_t offset, httplib::DataSink& sink) {
        if (offset < exact.size() + 1) {
          std::string rest = (exact + "x").substr(offset, 1000);
          sink.write(rest.data(), rest.size());
        } else {
          sink.done();
        }
        return true;
      },
      "application/x-www-form-urlencoded");
  ASSERT_TRUE(chunked);
  EXPECT_EQ(Json::parse(chunked->body), Json::parse(R"({"result":"error"})"));
}
