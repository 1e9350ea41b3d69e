/*
 * Fetches the game's store page over HTTP, cuts the shown version out of the HTML and compares it
 * with the installed one. Initialize fills in the identifiers and sends the request; its answer
 * goes through OnPage and FindVersionInPage to UpdateVersionState, which may open the update
 * banner. versionReady enters the same path with a version that is already known. A missing
 * address, a failed request or a page without the expected layout leaves the state at None.
 */
#include "game/lobby/MarketVersionChecker.h"

#include <cctype>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "game/foundation/GlobalSetting.h"
#include "game/lobby/BannerManager.h"
#include "game/lobby/StoreSettings.h"

namespace game {

namespace {
// Empty parts are kept and at least one part comes back: "1.2." gives "1", "2" and "", while ""
// gives a single "".
std::vector<std::string> split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at = text.find(sep); at != std::string::npos; at = text.find(sep, from)) {
    parts.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  parts.push_back(text.substr(from));
  return parts;
}

// A part that is not a number counts as 0.
int partNumber(const std::string& part) {
  // Nine digits at most, so that stoi below cannot overflow an int: 999999999 still fits.
  if (part.empty() || part.size() > 9) return 0;
  for (char c : part)
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
  return std::stoi(part);
}

std::string withoutBlanks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) out += c;
  return out;
}

// After `marker` at or behind `from`, the position just past the '>' that closes the tag it opens.
size_t pastTag(const std::string& page, const std::string& marker, size_t from) {
  size_t at = page.find(marker, from);
  if (at == std::string::npos) return std::string::npos;
  // The search starts behind the marker, so a '>' inside the marker itself would not count as the
  // tag's end.
  size_t close = page.find('>', at + marker.size());
  return close == std::string::npos ? std::string::npos : close + 1;
}
}  // namespace

void MarketVersionChecker::Initialize() {
  appBundleId = engine::Application::identifier();
  currentVersion = GlobalSetting::ConfigData.AppVersion;
  storeVersion.clear();
  const StoreSettings settings = StoreSettings::Load();
  auto* http = engine::HttpClient::currentOrNull();
  if (settings.DetailsPageURL.empty() || !http) return;
  engine::Ref<MarketVersionChecker> self(this);
  request_ = http->get(settings.DetailsPageURL + appBundleId, [self](const engine::HttpResponse& r) {
    if (!self) return;
    if (!r.ok) {
      engine::Log::info("store page not read (" + r.error + "); no version check");
      return;
    }
    self->OnPage(r.text());
  }, 30, kMaxStorePageBytes);
}

void MarketVersionChecker::OnPage(const std::string& page) {
  auto version = FindVersionInPage(page);
  if (!version) return;
  storeVersion = *version;
  storeVersionReady = true;
  UpdateVersionState();
}

std::optional<std::string> MarketVersionChecker::FindVersionInPage(const std::string& page) {
  // The page lays the version out as: Current Version</div><span ...><div><span ...>1.2.3</span></div>
  const std::string label = "Current Version</div>";
  // The label may also stand in other text of the page; an occurrence not followed by the expected
  // tags is passed over and the search goes on one character later.
  for (size_t at = page.find(label); at != std::string::npos; at = page.find(label, at + 1)) {
    size_t pos = at + label.size();
    if (page.compare(pos, 5, "<span") != 0) continue;
    pos = pastTag(page, "<span", pos);
    // Giving up is enough here: the label itself contains '>', so with none left no later label
    // can follow.
    if (pos == std::string::npos) return std::nullopt;
    if (page.compare(pos, 10, "<div><span") != 0) continue;
    pos = pastTag(page, "<div><span", pos);
    if (pos == std::string::npos) return std::nullopt;
    size_t end = page.find("</span></div>", pos);
    if (end == std::string::npos) return std::nullopt;
    return withoutBlanks(page.substr(pos, end - pos));
  }
  return std::nullopt;
}

void MarketVersionChecker::versionReady(const std::string& version) {
  storeVersion = version;
  storeVersionReady = true;
  UpdateVersionState();
}

std::optional<std::string> MarketVersionChecker::GetStoreVersion() const {
  if (!storeVersionReady) return std::nullopt;
  return storeVersion;
}

MarketVersionChecker::VersionState MarketVersionChecker::Compare(const std::string& current,
                                                                 const std::string& store) {
  auto mine = split(current, '.');
  auto theirs = split(store, '.');
  // Too few parts means no verdict rather than a guess: "1.2" against "1.2.3" gives None.
  if (mine.size() < 3 || theirs.size() < 3) return VersionState::None;
  // The first differing part decides, as numbers and not as text: installed 1.9.3 against store
  // 1.10.0 gives OldVersion, since 10 > 9. A fourth part is ignored.
  for (size_t i = 0; i < 3; ++i) {
    int a = partNumber(mine[i]), b = partNumber(theirs[i]);
    if (b < a) return VersionState::None;
    if (b > a) return VersionState::OldVersion;
  }
  return VersionState::EqualMarketVersion;
}

void MarketVersionChecker::UpdateVersionState() {
  CurrentVersionState = VersionState::None;
  if (!storeVersionReady) return;
  CurrentVersionState = Compare(currentVersion, storeVersion);
  if (CurrentVersionState == VersionState::OldVersion) BannerManager::Instance()->Open(BannerType::BannerUpdate);
}

}  // namespace game
