#pragma once
#include <map>
#include <memory>
#include <string>

namespace game {

// A downloaded bundle of named text assets. Its file is a JSON object {"assets": {"name": "text", ...}}.
class AssetBundle {
 public:
  // Null with a message when the bytes are not a bundle.
  static std::shared_ptr<AssetBundle> LoadFromMemory(const std::string& bytes, std::string& error);

  // Null when the bundle has no such asset or has been unloaded.
  const std::string* LoadAsset(const std::string& assetName) const;
  void Unload() { assets_.clear(); }

 private:
  std::map<std::string, std::string> assets_;
};

}  // namespace game
