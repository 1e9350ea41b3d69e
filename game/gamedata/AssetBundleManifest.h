#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The content list of the bundle server: each bundle's hash (SHA-256 of its file, lower-case hex) and the
// bundles it needs. Text form: {"bundles": {"name": {"hash": "...", "dependencies": ["other", ...]}}}.
class AssetBundleManifest {
 public:
  // Null with a message for a list with unsafe names, bad hashes or unknown dependencies.
  static std::shared_ptr<AssetBundleManifest> FromText(const std::string& text, std::string& error);

  bool Contains(const std::string& bundleName) const { return bundles_.count(bundleName) > 0; }
  std::string GetAssetBundleHash(const std::string& bundleName) const;
  std::vector<std::string> GetDirectDependencies(const std::string& bundleName) const;
  // Every bundle the bundle needs, directly or not, each once and before the bundles that need it.
  std::vector<std::string> GetAllDependencies(const std::string& bundleName) const;

 private:
  struct Entry {
    std::string hash;
    std::vector<std::string> dependencies;
  };
  void Visit(const std::string& name, std::vector<std::string>& order, std::map<std::string, bool>& seen) const;
  std::map<std::string, Entry> bundles_;
};

}  // namespace game
