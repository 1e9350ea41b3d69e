/*
 * Drives the engine's HTTP client against a loopback server and checks what callbacks receive for
 * answers, HTTP errors, timeouts, refused connections, form posts and cancellations. A test issues
 * requests, then settle() runs frames until nothing is pending, because the callbacks are
 * delivered from within a frame. They write into locals captured by reference, so a test must
 * settle before it reads those locals or lets them go out of scope.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/net/HttpClient.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

using namespace engine;
using testing_support::LoopbackServer;

class HttpClientTest : public testing_support::EngineFixture {
 protected:
  // Frames until every request has answered (real time passes; the client is polled by the frame loop).
  void settle(double seconds = 10) {
    // The deadline keeps a request that never finishes from hanging the run. When it passes, the
    // loop just ends, so the assertions after settle() are what report the failure.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (engine->http().pending() > 0 && std::chrono::steady_clock::now() < end) {
      engine->frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
};

namespace {
void routes(httplib::Server& s) {
  s.Get("/ok", [](const httplib::Request&, httplib::Response& r) { r.set_content("hello", "text/plain"); });
  s.Get("/fail", [](const httplib::Request&, httplib::Response& r) {
    r.status = 500;
    r.set_content("broken", "text/plain");
  });
  s.Get("/slow", [](const httplib::Request&, httplib::Response& r) {
    // Five times the 0.3 s timeout that the case table gives this route, so the client gives up
    // long before there is an answer.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    r.set_content("late", "text/plain");
  });
  s.Post("/echo", [](const httplib::Request& q, httplib::Response& r) {
    // Nineteen characters is exactly the length of "multipart/form-data", which cuts off the
    // boundary that differs from request to request. The url-encoded type is cut to
    // "application/x-www-f" by the same rule.
    std::string out = q.get_header_value("Content-Type").substr(0, 19) + "|";
    if (q.is_multipart_form_data()) {
      for (auto& [name, f] : q.files) out += name + "=" + std::to_string(f.content.size()) + "b:" + f.filename + ";";
    } else {
      // Parameters arrive decoded and sorted by key, so "data" comes before "n" in the echoed
      // text.
      for (auto& [k, v] : q.params) out += k + "=" + v + ";";
    }
    r.set_content(out, "text/plain");
  });
}
}  // namespace

TEST_F(HttpClientTest, AnswersSuccessHttpErrorAndTimeout) {
  LoopbackServer server(routes);
  struct Case {
    std::string path;
    double timeout;
    bool ok;
    long status;
    std::string error;
    std::string body;
  };
  const Case cases[] = {
      {"/ok", 5, true, 200, "", "hello"},
      {"/fail", 5, false, 500, "HTTP 500", "broken"},
      {"/missing", 5, false, 404, "HTTP 404", ""},
      {"/slow", 0.3, false, 0, "timeout", ""},
  };
  for (const Case& c : cases) {
    HttpResponse got;
    bool called = false;
    engine->http().get(server.url(c.path), [&](const HttpResponse& r) {
      got = r;
      called = true;
    }, c.timeout);
    settle();
    ASSERT_TRUE(called) << c.path;
    EXPECT_EQ(got.ok, c.ok) << c.path;
    EXPECT_EQ(got.status, c.status) << c.path;
    EXPECT_EQ(got.error, c.error) << c.path;
    // An empty expected body means that the body is not checked, not that it must be empty.
    if (!c.body.empty()) {
      EXPECT_EQ(got.body, c.body) << c.path;
    }
  }
}

TEST_F(HttpClientTest, ConnectionRefusedIsAnErrorNotAnAnswer) {
  // Taken from a server that is gone at the end of the inner scope, which gives a port that very
  // likely has no listener when the request is made.
  int port;
  { LoopbackServer s(routes); port = s.port(); }
  HttpResponse got;
  engine->http().get("http://127.0.0.1:" + std::to_string(port) + "/ok", [&](const HttpResponse& r) { got = r; }, 2);
  settle();
  EXPECT_FALSE(got.ok);
  EXPECT_EQ(got.status, 0);
  EXPECT_FALSE(got.error.empty());
}

TEST_F(HttpClientTest, PostsTextFormsUrlEncodedAndBinaryPartsAsMultipart) {
  LoopbackServer server(routes);
  std::string text, multi;
  HttpForm form;
  form.addField("data", "A1B2&=").addField("n", "\u4e2d");
  engine->http().post(server.url("/echo"), form, [&](const HttpResponse& r) { text = r.body; });
  HttpForm binary;
  // The explicit length of 4 is needed because the data begins with a zero byte; built from the
  // bare literal, the string would be empty and the echo would not say "4b".
  binary.addField("kind", "pic").addBinary("file", std::string("\x00\x01\x02\xff", 4), "a.png", "image/png");
  engine->http().post(server.url("/echo"), binary, [&](const HttpResponse& r) { multi = r.body; });
  settle();
  // The value holds "&" and "=", so it comes back whole only if the client percent-encodes it;
  // sent raw, it would be split into several parameters.
  EXPECT_EQ(text, "application/x-www-f|data=A1B2&=;n=\u4e2d;");
  EXPECT_EQ(multi.substr(0, 20), "multipart/form-data|");
  EXPECT_NE(multi.find("file=4b:a.png;"), std::string::npos);
}

TEST_F(HttpClientTest, CallbacksRunOnlyInsideAFrameAndCancelledOnesNever) {
  LoopbackServer server(routes);
  int calls = 0;
  engine->http().get(server.url("/ok"), [&](const HttpResponse&) { ++calls; });
  // Adding 100 instead of 1 makes a cancelled callback that runs anyway easy to tell from a live
  // one that runs twice.
  int dropped = engine->http().get(server.url("/ok"), [&](const HttpResponse&) { calls += 100; });
  engine->http().cancel(dropped);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(calls, 0) << "nothing runs between frames";
  settle();
  EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, ARequestCancelledByAnotherCallbackInTheSameFrameStaysSilent) {
  // Both fail in the first frame (a scheme the client refuses), so both finish in one poll.
  std::vector<std::string> calls;
  // Declared before the first callback, which captures it by reference and reads it when it runs.
  // By then the second get() has stored its id here.
  int second = 0;
  engine->http().get("ftp://127.0.0.1/a", [&](const HttpResponse&) {
    calls.push_back("first");
    engine->http().cancel(second);
  });
  second = engine->http().get("ftp://127.0.0.1/b", [&](const HttpResponse&) { calls.push_back("second"); });
  settle();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  EXPECT_EQ(engine->http().pending(), 0u);
}
