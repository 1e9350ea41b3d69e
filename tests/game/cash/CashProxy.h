#pragma once
// Stands between the cash client and a real cash server: forwards every request as it is and hands the
// server's reply back, after an optional rewrite or delay, so a test can show the client a reply the real
// server would not send (a missing field, a late answer). The server list is rewritten to send the client
// back through the proxy.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "protocol/Endpoints.h"
#include "support/LoopbackServer.h"

namespace cash_client_test {

class CashProxy {
 public:
  // Changes a reply of the named request (the last path segment) before the client sees it.
  using Rewrite = std::function<void(const std::string& request, nlohmann::json& reply)>;
  // Seconds to hold back a reply of the named request (0: none); called once per request.
  using Delay = std::function<double(const std::string& request)>;

  explicit CashProxy(int serverPort, Rewrite rewrite = nullptr, Delay delay = nullptr)
      : serverPort_(serverPort),
        rewrite_(std::move(rewrite)),
        delay_(std::move(delay)),
        loopback_([this](httplib::Server& s) {
          s.Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) { Forward(req, res); });
        }) {}

  int port() const { return loopback_.port(); }
  std::string serverListUrl() const { return loopback_.url(std::string(protocol::Endpoints::kServerListPath)); }
  int forwarded(const std::string& request) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = counts_.find(request);
    return it == counts_.end() ? 0 : it->second;
  }

 private:
  void Forward(const httplib::Request& req, httplib::Response& res) {
    const std::string name = protocol::Endpoints::routeName(req.path);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      counts_[name] += 1;
    }
    httplib::Client upstream("127.0.0.1", serverPort_);
    upstream.set_read_timeout(10, 0);
    auto answer = upstream.Post(req.path.c_str(), req.body, req.get_header_value("Content-Type").c_str());
    if (!answer) {
      res.status = 502;
      return;
    }
    std::string body = answer->body;
    auto reply = nlohmann::json::parse(body, nullptr, false);
    if (reply.is_object()) {
      if (name == "getserverlist.php") PointAtProxy(reply);
      if (rewrite_) rewrite_(name, reply);
      body = reply.dump();
    }
    if (delay_)
      if (double d = delay_(name); d > 0) std::this_thread::sleep_for(std::chrono::duration<double>(d));
    res.set_content(body, "application/json");
  }

  void PointAtProxy(nlohmann::json& reply) const {
    if (!reply.contains("serverList") || !reply["serverList"].is_array()) return;
    for (auto& entry : reply["serverList"]) {
      std::string prefix = entry.value("urlPrefix", "");
      const std::string from = ":" + std::to_string(serverPort_) + "/";
      if (auto at = prefix.find(from); at != std::string::npos)
        prefix.replace(at, from.size(), ":" + std::to_string(port()) + "/");
      entry["urlPrefix"] = prefix;
    }
  }

  int serverPort_;
  Rewrite rewrite_;
  Delay delay_;
  mutable std::mutex mutex_;
  std::map<std::string, int> counts_;
  testing_support::LoopbackServer loopback_;
};

}  // namespace cash_client_test
