#pragma once
#include <optional>
#include <string>

#include "engine/core/GameObject.h"

namespace game {

// Compares the application's version with the one its store page shows; a newer store version
// opens the update banner. The check runs once per start, and not at all without a store page.
class MarketVersionChecker : public engine::Component {
 public:
  enum class VersionState { None = 0, OldVersion = 1, EqualMarketVersion = 2 };
  const char* typeName() const override { return "MarketVersionChecker"; }

  // A store page is a few hundred kilobytes; anything far larger is not read.
  static constexpr size_t kMaxStorePageBytes = 4u << 20;

  static inline std::string appBundleId;
  static inline std::string currentVersion;
  std::string storeVersion;
  bool storeVersionReady = false;
  VersionState CurrentVersionState = VersionState::None;

  void Initialize();
  void versionReady(const std::string& version);
  std::optional<std::string> GetStoreVersion() const;
  void UpdateVersionState();

  // The installed version against the store's: OldVersion when the store's is newer, EqualMarketVersion
  // when they match, None when the installed one is newer or either has fewer than three parts.
  static VersionState Compare(const std::string& current, const std::string& store);
  // The version the store's details page shows, found with a plain search; nullopt when it has none.
  static std::optional<std::string> FindVersionInPage(const std::string& page);

 private:
  void OnPage(const std::string& page);
  int request_ = 0;
};

}  // namespace game
