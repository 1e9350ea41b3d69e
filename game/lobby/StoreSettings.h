#pragma once
#include <string>

namespace game {

// The store addresses of this edition, read from the settings text "Config/StoreSettings". An empty
// details page means the store version is never checked.
struct StoreSettings {
  // The store's details page; the application identifier is appended.
  std::string DetailsPageURL;
  // The application's own pages, opened by the update banner.
  std::string AndroidStoreURL;
  std::string IOSStoreURL;
  // Where store purchases would be logged; empty: not logged.
  std::string PaymentLogURL;
  // The store's rating page, offered once after a win past level 30; empty: nothing opens.
  std::string RatingURL;

  static StoreSettings Load();
};

}  // namespace game
