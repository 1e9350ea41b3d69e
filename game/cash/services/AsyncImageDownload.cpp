/*
 * Puts a picture on an image from the first source that has it: the memory map, the cache folder,
 * then the network. Both caches use the hash of the address as key. A fetched picture has to
 * decode before it is stored, and the reply handler holds references it tests again, because the
 * component or the image may be gone by the time the reply arrives.
 */
#include "game/cash/services/AsyncImageDownload.h"

#include <SDL_image.h>
#include <openssl/sha.h>

#include "engine/core/World.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/store/AtomicFile.h"
#include "engine/ui/Image.h"
#include "game/cash/services/CashAddress.h"

namespace game {

// The first call creates the object, which outlives scene changes, and prepares the cache folder.
// The error code keeps a failure to create that folder from throwing.
AsyncImageDownload* AsyncImageDownload::Instance() {
  if (auto* existing = _instance.get()) return existing;
  auto* go = engine::GameObject::create("AsyncImageDownload");
  engine::dontDestroyOnLoad(go);
  _instance = go->addComponent<AsyncImageDownload>();
  std::error_code ec;
  std::filesystem::create_directories(CacheFolder(), ec);
  return _instance.get();
}

void AsyncImageDownload::onDestroy() {
  // A second component being destroyed must not clear the reference to the current one.
  if (_instance == this) _instance.reset();
}

std::string AsyncImageDownload::CacheKey(const std::string& address) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(address.data()), address.size(), digest);
  static const char* hex = "0123456789abcdef";
  std::string key;
  // Each byte becomes two hex digits, high half first: 0xA7 gives "a7". The 32 bytes make 64
  // characters that are valid in a file name, whatever the address contains.
  for (unsigned char b : digest) {
    key += hex[b >> 4];
    key += hex[b & 15];
  }
  return key;
}

std::filesystem::path AsyncImageDownload::CacheFolder() {
  return engine::Application::persistentDataPath() / "ImageCache";
}

std::filesystem::path AsyncImageDownload::CacheFile(const std::string& address) {
  return CacheFolder() / (CacheKey(address) + ".txt");
}

std::shared_ptr<engine::Sprite> AsyncImageDownload::SpriteFromBytes(const std::string& bytes, const std::string& name) {
  if (bytes.empty()) return nullptr;
  // The stream reads straight from the string's memory without copying, so bytes must stay alive
  // until the load is done. The 1 passed to IMG_Load_RW makes it close the stream, on failure too.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
  auto texture = engine::Texture::fromSurface(surface, name);
  if (!texture) return nullptr;
  const engine::Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return engine::Sprite::create(texture, whole, {0, 0});
}

void AsyncImageDownload::SetAsyncImage(const std::string& address, engine::Image* image) {
  if (!image || address.empty()) return;
  const std::string key = CacheKey(address);
  if (auto cached = m_dicHeadSpr.find(key); cached != m_dicHeadSpr.end()) {
    image->setSprite(cached->second);
    return;
  }
  const auto file = CacheFile(address);
  if (std::filesystem::exists(file)) {
    auto bytes = engine::AtomicFile::read(file);
    // A file that cannot be read or decoded falls through to the download, and a good reply then
    // overwrites it.
    if (auto sprite = bytes ? SpriteFromBytes(*bytes, key) : nullptr) {
      m_dicHeadSpr[key] = sprite;
      image->setSprite(sprite);
      return;
    }
    engine::Log::warning("image cache: a cached picture cannot be read; fetching it again");
  }
  Download(address, image);
}

void AsyncImageDownload::Download(const std::string& address, engine::Ref<engine::Image> image) {
  auto parts = CashAddress::Split(address);
  // An address that cannot be split or has another scheme ends here, and the image keeps the
  // sprite it had.
  if (!parts || parts->scheme != "https") {
    engine::Log::debug("image cache: only https pictures are fetched");
    return;
  }
  auto* http = engine::HttpClient::currentOrNull();
  if (!http) return;
  engine::Ref<AsyncImageDownload> self(this);
  http->get(
      address,
      [self, image, address](const engine::HttpResponse& r) {
        auto* me = self.get();
        // A failed request changes neither the caches nor the image.
        if (!me || !r.ok) return;
        const std::string key = CacheKey(address);
        auto sprite = SpriteFromBytes(r.body, key);
        if (!sprite) return;
        // Stored even if the image has gone meanwhile, so the next request for this address needs
        // no fetch.
        me->m_dicHeadSpr[key] = sprite;
        // A failed write costs just the file copy; the picture is already in memory and is still
        // shown.
        if (!engine::AtomicFile::write(CacheFile(address), r.body, 0644))
          engine::Log::warning("image cache: a picture could not be written");
        if (auto* img = image.get()) img->setSprite(sprite);
      },
      kTimeoutSeconds, kMaxBytes);
}

}  // namespace game
