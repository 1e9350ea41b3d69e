#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

// Puts pictures from addresses on images, with a memory cache and a file cache in the data folder's
// "ImageCache" folder. Pictures are fetched only over https and up to a size cap; a cached file is named by
// the SHA-256 of its address.
class AsyncImageDownload : public engine::Component {
 public:
  const char* typeName() const override { return "AsyncImageDownload"; }
  static constexpr size_t kMaxBytes = 2 * 1024 * 1024;
  static constexpr double kTimeoutSeconds = 20;

  static AsyncImageDownload* Instance();
  static AsyncImageDownload* GetInstance() { return Instance(); }

  std::map<std::string, std::shared_ptr<engine::Sprite>> m_dicHeadSpr;

  void SetAsyncImage(const std::string& address, engine::Image* image);
  void StartUp() {}

  static std::string CacheKey(const std::string& address);
  static std::filesystem::path CacheFolder();
  static std::filesystem::path CacheFile(const std::string& address);
  // A picture from PNG or JPEG bytes; null for anything else.
  static std::shared_ptr<engine::Sprite> SpriteFromBytes(const std::string& bytes, const std::string& name);

 protected:
  void onDestroy() override;

 private:
  void Download(const std::string& address, engine::Ref<engine::Image> image);
  static inline engine::Ref<AsyncImageDownload> _instance;
};

}  // namespace game
