#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace cash {

struct HttpSettings {
  std::size_t maxBodyBytes = 16384;  // a body of exactly this size is read; one byte more is refused
  int handlerThreads = 64;           // requests being answered at once; idle connections hold none
  int ioThreads = 2;                 // threads reading and writing sockets
  int maxConnections = 10000;        // connections beyond it are closed at once
  std::chrono::milliseconds idleTimeout{60000};    // a kept-alive connection waiting for its next request
  std::chrono::milliseconds headerTimeout{10000};  // from the first byte to the end of the header
  std::chrono::milliseconds bodyTimeout{10000};    // from the end of the header to the end of the body
};

// An event-driven HTTP/1.1 server: sockets are read and written by a few threads without blocking, so idle,
// kept-alive and slow connections cost a little memory each and no thread. A complete POST is handed to
// a handler thread; every answer is HTTP 200 with the JSON text the handler returns.
class HttpServer {
 public:
  // The request's path and its form field "data" when the body is a form that has one.
  using Handler = std::function<std::string(std::string_view path, const std::optional<std::string>& data)>;

  HttpServer(HttpSettings settings, Handler handler, std::string errorReply);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds and listens (port 0 picks a free one); the port, or -1 when it cannot.
  int listen(const std::string& address, int port);
  // Serves on background threads; returns at once.
  void start();
  // Serves on the calling thread (and the other io threads) until stop().
  void run();
  void stop();
  std::size_t connections() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace cash
