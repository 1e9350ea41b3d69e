/*
 * Runs HTTP requests without blocking: get, post and postRaw each build a Request around a curl
 * easy handle, and submit gives it an id and attaches it to the shared multi handle. Nothing is
 * transferred until poll is called, which drives the transfers, turns finished ones into
 * HttpResponse values and then runs their callbacks. requests_ owns a Request until it is
 * cancelled or its callback is due. Clients also form a stack through gHttp, the newest being the
 * current one.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <mutex>

#include "engine/core/Log.h"

namespace engine {

namespace {
HttpClient* gHttp = nullptr;

// Where a transfer's bytes go, and how many it may bring (0: no cap).
struct Sink {
  std::string bytes;
  size_t maxBytes = 0;
};

// A chunk that would pass the cap is refused whole: with maxBytes 10 and 8 bytes held, 3 more make
// 11 and return 0, while 2 more still fit.
size_t collect(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  // Returning less than was handed aborts the transfer.
  if (sink->maxBytes > 0 && sink->bytes.size() + size * count > sink->maxBytes) return 0;
  sink->bytes.append(data, size * count);
  return size * count;
}

// curl_global_init must run once before other curl calls; both urlEncoded and the constructor come
// through here because a form can be encoded with no client alive.
void globalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

// libcurl keeps raw pointers to received, errorText and body, so a Request lives on the heap and
// must not move while its handle exists.
struct HttpClient::Request {
  int id = 0;
  CURL* easy = nullptr;
  curl_mime* mime = nullptr;
  curl_slist* headers = nullptr;
  std::string body;     // kept alive for the transfer
  Sink received;
  char errorText[CURL_ERROR_SIZE] = {};
  Callback cb;
  // The easy handle goes first because it still refers to the mime and header list. It must
  // already be detached from the multi handle.
  ~Request() {
    if (easy) curl_easy_cleanup(easy);
    if (mime) curl_mime_free(mime);
    if (headers) curl_slist_free_all(headers);
  }
};

HttpForm& HttpForm::addField(std::string name, std::string value) {
  parts_.push_back({std::move(name), std::move(value), false, {}, {}});
  return *this;
}

HttpForm& HttpForm::addBinary(std::string name, std::string bytes, std::string fileName, std::string contentType) {
  parts_.push_back({std::move(name), std::move(bytes), true, std::move(fileName), std::move(contentType)});
  return *this;
}

bool HttpForm::multipart() const {
  for (auto& p : parts_)
    if (p.binary) return true;
  return false;
}

// Percent-encodes names and values, so a field "a b" with value "1&2" becomes a%20b=1%262 and its
// & cannot be mistaken for a separator.
std::string HttpForm::urlEncoded() const {
  globalInit();
  std::string out;
  CURL* c = curl_easy_init();
  for (auto& p : parts_) {
    if (!out.empty()) out += '&';
    char* n = curl_easy_escape(c, p.name.data(), static_cast<int>(p.name.size()));
    char* v = curl_easy_escape(c, p.value.data(), static_cast<int>(p.value.size()));
    out += n;
    out += '=';
    out += v;
    curl_free(n);
    curl_free(v);
  }
  curl_easy_cleanup(c);
  return out;
}

// Remembers the client that was current and takes its place; the destructor restores it, so nested
// clients must be destroyed in reverse order.
HttpClient::HttpClient() : previous_(gHttp) {
  globalInit();
  multi_ = curl_multi_init();
  gHttp = this;
}

HttpClient::~HttpClient() {
  // Easy handles have to leave the multi handle before it is cleaned up. Callbacks of requests
  // still pending are dropped.
  cancelAll();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
  gHttp = previous_;
}

HttpClient& HttpClient::current() { return *gHttp; }
HttpClient* HttpClient::currentOrNull() { return gHttp; }

namespace {
CURL* newEasy(const std::string& url, double timeoutSeconds, Sink* sink, char* errorText) {
  CURL* e = curl_easy_init();
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, sink);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  // Only web schemes, also after a redirect.
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  return e;
}
}  // namespace

int HttpClient::submit(std::unique_ptr<Request> r) {
  int id = nextId_++;
  r->id = id;
  // The id travels inside the handle's private pointer, so poll can find the Request from a curl
  // message.
  curl_easy_setopt(r->easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<intptr_t>(id)));
  curl_multi_add_handle(static_cast<CURLM*>(multi_), r->easy);
  requests_[id] = std::move(r);
  return id;
}

int HttpClient::get(const std::string& url, Callback cb, double timeoutSeconds, size_t maxBytes) {
  auto r = std::make_unique<Request>();
  r->cb = std::move(cb);
  r->received.maxBytes = maxBytes;
  r->easy = newEasy(url, timeoutSeconds, &r->received, r->errorText);
  return submit(std::move(r));
}

int HttpClient::post(const std::string& url, const HttpForm& form, Callback cb, double timeoutSeconds) {
  auto r = std::make_unique<Request>();
  r->cb = std::move(cb);
  r->easy = newEasy(url, timeoutSeconds, &r->received, r->errorText);
  if (form.multipart()) {
    r->mime = curl_mime_init(r->easy);
    for (auto& p : form.parts()) {
      curl_mimepart* part = curl_mime_addpart(r->mime);
      curl_mime_name(part, p.name.c_str());
      // The explicit size keeps zero bytes in binary data.
      curl_mime_data(part, p.value.data(), p.value.size());
      if (p.binary) {
        curl_mime_filename(part, p.fileName.c_str());
        curl_mime_type(part, p.contentType.c_str());
      }
    }
    curl_easy_setopt(r->easy, CURLOPT_MIMEPOST, r->mime);
  } else {
    r->body = form.urlEncoded();
    curl_easy_setopt(r->easy, CURLOPT_POST, 1L);
    // CURLOPT_POSTFIELDS does not copy, so the encoded text has to stay in the Request.
    curl_easy_setopt(r->easy, CURLOPT_POSTFIELDS, r->body.c_str());
    curl_easy_setopt(r->easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(r->body.size()));
  }
  return submit(std::move(r));
}

int HttpClient::postRaw(const std::string& url, const std::string& body, const std::string& contentType, Callback cb,
                        double timeoutSeconds, const std::vector<std::string>& headers) {
  auto r = std::make_unique<Request>();
  r->cb = std::move(cb);
  r->easy = newEasy(url, timeoutSeconds, &r->received, r->errorText);
  r->body = body;
  r->headers = curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str());
  for (const auto& h : headers) r->headers = curl_slist_append(r->headers, h.c_str());
  curl_easy_setopt(r->easy, CURLOPT_HTTPHEADER, r->headers);
  curl_easy_setopt(r->easy, CURLOPT_POST, 1L);
  curl_easy_setopt(r->easy, CURLOPT_POSTFIELDS, r->body.c_str());
  curl_easy_setopt(r->easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(r->body.size()));
  return submit(std::move(r));
}

void HttpClient::cancel(int id) {
  auto it = requests_.find(id);
  if (it == requests_.end()) return;
  // Detach before erase, whose destructor cleans up the easy handle.
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
  requests_.erase(it);
}

void HttpClient::cancelAll() {
  for (auto& [id, r] : requests_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), r->easy);
  requests_.clear();
}

void HttpClient::poll() {
  if (requests_.empty()) return;
  auto* m = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(m, &running);
  // Results are gathered first and callbacks run afterwards, so a callback cannot change the multi
  // handle or requests_ while messages are being read.
  std::vector<std::pair<int, HttpResponse>> finished;
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(m, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    void* priv = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
    int id = static_cast<int>(reinterpret_cast<intptr_t>(priv));
    auto it = requests_.find(id);
    if (it == requests_.end()) continue;
    Request& r = *it->second;
    curl_multi_remove_handle(m, r.easy);
    HttpResponse res;
    CURLcode code = msg->data.result;
    curl_easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &res.status);
    res.body = std::move(r.received.bytes);
    // Only the size-cap case clears the body; after a timeout it holds whatever arrived.
    if (code == CURLE_OPERATION_TIMEDOUT) {
      res.error = "timeout";
    } else if (code == CURLE_WRITE_ERROR && r.received.maxBytes > 0) {
      res.error = "too large";
      res.body.clear();
    } else if (code != CURLE_OK) {
      res.error = r.errorText[0] ? r.errorText : curl_easy_strerror(code);
    } else if (res.status < 200 || res.status >= 300) {
      res.error = "HTTP " + std::to_string(res.status);
    } else {
      res.ok = true;
    }
    finished.emplace_back(id, std::move(res));
  }
  // Callbacks may start or cancel requests; one cancelled by an earlier callback of this batch stays silent.
  for (auto& [id, res] : finished) {
    auto it = requests_.find(id);
    if (it == requests_.end()) continue;
    // Taken out of the map before the callback runs, so a callback that cancels its own id or
    // calls cancelAll does not destroy the Request it is running from.
    std::unique_ptr<Request> r = std::move(it->second);
    requests_.erase(it);
    if (r->cb) r->cb(res);
  }
}

}  // namespace engine
