/*
 * Drives one client socket through a repeating cycle: wait for bytes, read the header, read the
 * body, run the handler, write the reply, wait again. Each asynchronous step holds a shared_ptr to
 * the connection, so the object lives while a step is pending and is destroyed once a chain ends
 * without starting another. Socket steps run on the stream's executor; only the handler call runs
 * on the shared pool, and its result is posted back before the stream is read or written again.
 */
#include "server/HttpConnection.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

#include "server/FormBody.h"

namespace cash {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

namespace {
constexpr const char* kJson = "application/json; charset=utf-8";
constexpr std::size_t kHeaderLimit = 8192;
const std::string kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
}  // namespace

HttpConnection::HttpConnection(asio::ip::tcp::socket socket, HttpShared& shared)
    : stream_(std::move(socket)), shared_(shared) {
  // Counts objects, not open sockets: the destructor takes it back, so a connection still waiting
  // for its handler stays in the total.
  ++shared_.connections;
  beast::error_code ec;
  stream_.socket().set_option(asio::ip::tcp::no_delay(true), ec);
}

HttpConnection::~HttpConnection() { --shared_.connections; }

void HttpConnection::waitForRequest() {
  if (buffer_.size() > 0) return readHeader();  // the next request is already here
  stream_.expires_after(shared_.settings.idleTimeout);
  auto space = buffer_.prepare(kHeaderLimit);
  stream_.async_read_some(space, [self = shared_from_this()](beast::error_code ec, std::size_t n) {
    if (ec) return self->close();
    self->buffer_.commit(n);
    self->readHeader();
  });
}

void HttpConnection::readHeader() {
  // A parser serves one message only, so each request gets a new one.
  parser_.emplace();
  parser_->header_limit(kHeaderLimit);
  parser_->body_limit(shared_.settings.maxBodyBytes);
  stream_.expires_after(shared_.settings.headerTimeout);
  http::async_read_header(stream_, buffer_, *parser_,
                          [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onHeader(ec); });
}

void HttpConnection::onHeader(beast::error_code ec) {
  // A Content-Length above the cap is reported already with the header; a chunked body can show it
  // only later, in onBody.
  if (ec == http::error::body_limit) return refuse();
  if (ec) return close();
  if (parser_->is_done()) return dispatch();
  auto expect = parser_->get()[http::field::expect];
  // The client may hold its body back until this interim reply arrives, so reading the body starts
  // after the write.
  if (beast::iequals(expect, "100-continue")) {
    stream_.expires_after(shared_.settings.bodyTimeout);
    asio::async_write(stream_, asio::buffer(kContinue), [self = shared_from_this()](beast::error_code e, std::size_t) {
      if (e) return self->close();
      self->readBody();
    });
    return;
  }
  readBody();
}

void HttpConnection::readBody() {
  stream_.expires_after(shared_.settings.bodyTimeout);
  http::async_read(stream_, buffer_, *parser_,
                   [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onBody(ec); });
}

void HttpConnection::onBody(beast::error_code ec) {
  if (ec == http::error::body_limit) return refuse();
  if (ec) return close();
  dispatch();
}

void HttpConnection::dispatch() {
  // The handler's time has no deadline here; respond sets a new one for the write.
  stream_.expires_never();
  auto& request = parser_->get();
  const bool keepAlive = request.keep_alive() && !shared_.stopping;
  if (request.method() != http::verb::post || shared_.stopping) return respond(shared_.errorReply, keepAlive);
  std::string path(request.target());
  std::optional<std::string> data;
  auto type = request[http::field::content_type];
  if (FormBody::isForm(std::string_view(type.data(), type.size()))) data = FormBody::field(request.body(), "data");
  // The handler may wait on the database; it runs off the socket threads so nobody else waits with it.
  asio::post(shared_.handlers, [self = shared_from_this(), path = std::move(path), data = std::move(data), keepAlive] {
    std::string body;
    // An exception that left a thread pool task would terminate the process, so it is turned into
    // the error reply.
    try {
      body = self->shared_.handler(path, data);
    } catch (...) {
      body = self->shared_.errorReply;
    }
    asio::post(self->stream_.get_executor(),
               [self, body = std::move(body), keepAlive]() mutable { self->respond(std::move(body), keepAlive); });
  });
}

void HttpConnection::respond(std::string body, bool keepAlive) {
  // The response is a member because async_write reads it until the write completes; resetting it
  // drops the previous reply's headers.
  response_ = {};
  response_.version(11);
  response_.result(http::status::ok);
  response_.set(http::field::content_type, kJson);
  response_.keep_alive(keepAlive);
  response_.body() = std::move(body);
  response_.prepare_payload();
  stream_.expires_after(shared_.settings.bodyTimeout);
  http::async_write(stream_, response_, [self = shared_from_this(), keepAlive](beast::error_code ec, std::size_t) {
    if (ec || !keepAlive) return self->close();
    self->waitForRequest();
  });
}

// A body over the cap is not read: the answer says so and the connection ends.
void HttpConnection::refuse() { respond(shared_.errorReply, false); }

void HttpConnection::close() {
  beast::error_code ec;
  stream_.socket().shutdown(asio::ip::tcp::socket::shutdown_both, ec);
  stream_.socket().close(ec);
}

}  // namespace cash
