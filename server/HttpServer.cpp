/*
 * Accepts sockets, caps how many connections exist and owns the threads that serve them. listen
 * queues the first accept, start or run then puts threads on the io context, and stop joins the
 * handler pool before it stops the io context. The pending accept is also the work that keeps
 * io.run() from returning at once, so listen has to succeed first. The handler pool and the
 * connection count live in the shared part that every connection refers to.
 */
#include "server/HttpServer.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <thread>
#include <vector>

#include "server/HttpConnection.h"

namespace cash {

namespace asio = boost::asio;
using asio::ip::tcp;

struct HttpServer::State {
  // Declared before io so that it is destroyed after it: connections still held by pending
  // operations die with io and lower the count in shared.
  HttpShared shared;
  asio::io_context io;
  tcp::acceptor acceptor{io};
  asio::steady_timer retry{io};
  std::vector<std::thread> threads;
  bool stopped = false;

  State(HttpSettings s, Handler h, std::string error) : shared(s, std::move(h), std::move(error)) {}

  void accept() {
    // Each socket gets its own strand, so one connection's socket callbacks never overlap even
    // with several io threads.
    acceptor.async_accept(asio::make_strand(io), [this](boost::system::error_code ec, tcp::socket socket) {
      if (ec == asio::error::operation_aborted || !acceptor.is_open()) return;
      if (ec) {
        // Out of descriptors and the like: try again shortly rather than spin.
        retry.expires_after(std::chrono::milliseconds(50));
        retry.async_wait([this](boost::system::error_code e) {
          if (!e) accept();
        });
        return;
      }
      if (shared.connections >= static_cast<std::size_t>(shared.settings.maxConnections)) {
        boost::system::error_code ignored;
        socket.close(ignored);
      } else {
        // The read started here holds the lasting reference; the one made on this line is
        // temporary.
        std::make_shared<HttpConnection>(std::move(socket), shared)->start();
      }
      accept();
    });
  }
};

HttpServer::HttpServer(HttpSettings settings, Handler handler, std::string errorReply)
    : state_(std::make_unique<State>(settings, std::move(handler), std::move(errorReply))) {}

HttpServer::~HttpServer() { stop(); }

int HttpServer::listen(const std::string& address, int port) {
  boost::system::error_code ec;
  auto ip = asio::ip::make_address(address, ec);
  if (ec) return -1;
  tcp::endpoint endpoint(ip, static_cast<unsigned short>(port));
  auto& a = state_->acceptor;
  a.open(endpoint.protocol(), ec);
  // Address reuse lets a restart bind at once; the port is never shared with a second server.
  if (!ec) a.set_option(asio::socket_base::reuse_address(true), ec);
  if (!ec) a.bind(endpoint, ec);
  if (!ec) a.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    a.close(ec);
    return -1;
  }
  state_->accept();
  return a.local_endpoint().port();
}

void HttpServer::start() {
  for (int i = 0; i < state_->shared.settings.ioThreads; ++i) state_->threads.emplace_back([this] { state_->io.run(); });
}

void HttpServer::run() {
  // Starts at 1 because the calling thread is one of them: ioThreads 2 adds one thread here but
  // two in start().
  for (int i = 1; i < state_->shared.settings.ioThreads; ++i) {
    state_->threads.emplace_back([this] { state_->io.run(); });
  }
  state_->io.run();
}

void HttpServer::stop() {
  // Makes a second call do nothing, as when the destructor follows an explicit stop.
  if (!state_ || state_->stopped) return;
  state_->stopped = true;
  auto& s = *state_;
  s.shared.stopping = true;
  asio::post(s.io, [&s] {
    boost::system::error_code ec;
    s.acceptor.close(ec);
    s.retry.cancel();
  });
  // Requests already handed to a handler finish; new ones are turned away.
  s.shared.handlers.join();
  s.io.stop();
  for (auto& t : s.threads) {
    if (t.joinable() && t.get_id() != std::this_thread::get_id()) t.join();
  }
}

std::size_t HttpServer::connections() const { return state_->shared.connections; }

}  // namespace cash
