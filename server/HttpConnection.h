#pragma once
#include <atomic>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <memory>
#include <optional>
#include <string>

#include "server/HttpServer.h"

namespace cash {

// What every connection of one server shares.
struct HttpShared {
  HttpSettings settings;
  HttpServer::Handler handler;
  std::string errorReply;  // the body answered to anything that cannot be handled
  boost::asio::thread_pool handlers;
  std::atomic<std::size_t> connections{0};
  std::atomic<bool> stopping{false};

  HttpShared(HttpSettings s, HttpServer::Handler h, std::string error)
      : settings(s), handler(std::move(h)), errorReply(std::move(error)),
        handlers(static_cast<std::size_t>(s.handlerThreads)) {}
};

// One client connection, kept alive between requests. Each wait has its own deadline: for the next
// request's first byte (idle), for the rest of its header, and for its body.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
 public:
  HttpConnection(boost::asio::ip::tcp::socket socket, HttpShared& shared);
  ~HttpConnection();
  void start() { waitForRequest(); }

 private:
  using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;

  void waitForRequest();
  void readHeader();
  void onHeader(boost::beast::error_code ec);
  void readBody();
  void onBody(boost::beast::error_code ec);
  void dispatch();
  void respond(std::string body, bool keepAlive);
  void refuse();
  void close();

  boost::beast::tcp_stream stream_;
  boost::beast::flat_buffer buffer_;
  std::optional<Parser> parser_;
  boost::beast::http::response<boost::beast::http::string_body> response_;
  HttpShared& shared_;
};

}  // namespace cash
