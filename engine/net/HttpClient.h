#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct HttpResponse {
  bool ok = false;        // transport succeeded and the status is 2xx
  long status = 0;        // HTTP status, 0 when no answer came
  std::string error;      // why it failed: "timeout", "HTTP 500", curl's message
  std::string body;       // bytes of the answer
  const std::string& text() const { return body; }
};

// A POST form: text fields only go as x-www-form-urlencoded; a binary part makes it multipart.
class HttpForm {
 public:
  struct Part {
    std::string name;
    std::string value;
    bool binary = false;
    std::string fileName;
    std::string contentType;
  };
  HttpForm& addField(std::string name, std::string value);
  HttpForm& addBinary(std::string name, std::string bytes, std::string fileName = "file.dat",
                      std::string contentType = "application/octet-stream");
  const std::vector<Part>& parts() const { return parts_; }
  bool multipart() const;
  std::string urlEncoded() const;

 private:
  std::vector<Part> parts_;
};

// HTTP through libcurl's multi interface, advanced by the frame loop; callbacks run on the main thread.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;
  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  static HttpClient& current();
  static HttpClient* currentOrNull();

  // A maxBytes above 0 caps the answer: a larger one fails as "too large".
  int get(const std::string& url, Callback cb, double timeoutSeconds = 30, size_t maxBytes = 0);
  int post(const std::string& url, const HttpForm& form, Callback cb, double timeoutSeconds = 30);
  // headers: further request headers, "Name: value" each.
  int postRaw(const std::string& url, const std::string& body, const std::string& contentType, Callback cb,
              double timeoutSeconds = 30, const std::vector<std::string>& headers = {});
  // Drops a request; its callback never runs.
  void cancel(int id);
  void cancelAll();
  // Moves transfers on and runs the callbacks of finished ones.
  void poll();
  size_t pending() const { return requests_.size(); }

 private:
  struct Request;
  int submit(std::unique_ptr<Request> r);

  void* multi_ = nullptr;
  std::map<int, std::unique_ptr<Request>> requests_;
  int nextId_ = 1;
  HttpClient* previous_ = nullptr;
};

}  // namespace engine
