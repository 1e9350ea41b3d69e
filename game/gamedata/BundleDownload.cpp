/*
 * Fetches one file's bytes and reports through an object the caller polls. Web addresses finish
 * later in the client's callback, while local reads and refused addresses are already done when
 * Get returns. Both ways end in Finish, and an empty error then means success.
 */
#include "game/gamedata/BundleDownload.h"

#include "engine/net/HttpClient.h"
#include "engine/store/AtomicFile.h"
#include "game/gamedata/LevelText.h"

namespace game {

namespace {
void Finish(BundleDownload& d, std::string error) {
  d.error = std::move(error);
  d.progress = 1;
  d.isDone = true;
}
}  // namespace

std::shared_ptr<BundleDownload> BundleDownload::Get(const std::string& url) {
  auto download = std::make_shared<BundleDownload>();
  if (LevelText::StartsWith(url, "http://") || LevelText::StartsWith(url, "https://")) {
    auto* http = engine::HttpClient::currentOrNull();
    if (!http) {
      Finish(*download, "no HTTP client");
      return download;
    }
    http->get(
        url,
        [download](const engine::HttpResponse& r) {
          if (r.ok) download->bytes = r.body;
          Finish(*download, r.ok ? std::string() : r.error);
        },
        TimeoutSeconds);
    return download;
  }
  const std::string path = LevelText::StartsWith(url, "file://") ? url.substr(7) : url;
  if (path.find("://") != std::string::npos) {
    Finish(*download, "unsupported address " + url);
    return download;
  }
  auto bytes = engine::AtomicFile::read(path);
  if (bytes) download->bytes = std::move(*bytes);
  // Moving the text out leaves the optional engaged, so this test still sees a successful read.
  Finish(*download, bytes ? std::string() : "cannot read " + path);
  return download;
}

}  // namespace game
