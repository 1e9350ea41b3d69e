/*
 * Puts profile pictures onto images, from a file cache or over HTTP, one at a time.
 * ReserveDownloadProfileImage registers the target and starts a routine, which waits until
 * isLoadingProfileImage is clear, raises it, and lowers it again through Finish. The map of
 * registered targets, keyed by instance id, doubles as the cancel mark: once an entry is erased,
 * its routine sets no picture. The remaining code builds picture addresses, resets the login state
 * and delays a push event.
 */
#include "game/bridges/FacebookManager.h"

#include <filesystem>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture.h"
#include "engine/store/AtomicFile.h"
#include "engine/ui/RawImage.h"
#include "game/bridges/AppEventManager.h"
#include "game/foundation/Utils.h"

namespace game {

void FacebookManager::awake() {
  MonoSingleton::awake();
  // The token is static and can outlast an earlier instance, so it is cleared together with the
  // flags.
  fbAccessToken.clear();
  IsLogin = Permission_Publish_Actions = Permission_User_Friends = false;
}

void FacebookManager::CallFBInit() {
  if (IsInitTrying) return;
  IsInitTrying = true;
  IsFacebookLoginUserControl = false;
}

void FacebookManager::waitSendAppEventPushRemoteNoti(const std::string& pushId, const std::string& title,
                                                     const std::string& message,
                                                     const std::map<std::string, std::string>& dict) {
  // The values are copied into the closure because the caller's references may be gone a second
  // later.
  invoke([pushId, title, message, dict] { AppEventManager::Instance()->SendAppEventPushRemoteNoti(pushId, title, message, dict); },
         1.0f);
}

std::string FacebookManager::GetPictureURL(const std::string& facebookId, std::optional<int> width,
                                           std::optional<int> height, const std::string& type, bool) {
  std::string query;
  if (width) query += "&width=" + std::to_string(*width);
  if (height) query += "&height=" + std::to_string(*height);
  if (!type.empty()) query += "&type=" + type;
  query += "&access_token=" + fbAccessToken;
  // Each part starts with "&", so "?g" opens the query: id 42 and width 100 give
  // "/42/picture?g&width=100&access_token=" and the token. The address holds the token, so it must
  // stay out of the log too.
  return graphHost + "/" + facebookId + "/picture" + "?g" + query;
}

std::string FacebookManager::CachePath(const std::string& facebookId) {
  // Only the id's digits name the file: nothing from outside can lead it out of the folder.
  std::string digits;
  // An id of "12a/../3" becomes "123", hence "123.jpg".
  for (char c : facebookId)
    if (c >= '0' && c <= '9') digits += c;
  if (digits.empty()) return "";
  return (engine::Application::persistentDataPath() / (digits + ".jpg")).string();
}

bool FacebookManager::registered(const engine::RawImage* target) const {
  return target && dicLoadProfileImages.count(target->instanceId()) > 0;
}

void FacebookManager::ReserveDownloadProfileImage(const std::string& facebookId, const std::string& url,
                                                  engine::RawImage* target) {
  if (facebookId.empty() || !target) return;
  dicLoadProfileImages[target->instanceId()] = target;
  startRoutine(DownloadProfileImage(target, facebookId, url));
}

void FacebookManager::CancelReserveDownloadProfileImage(engine::RawImage* target) {
  // Stops no routine: a waiting one leaves when its turn comes, and a running download still
  // finishes and fills the cache, but sets no picture.
  if (target) dicLoadProfileImages.erase(target->instanceId());
}

// Has to run on every way out once the flag is raised, or the waiting routines would never get
// their turn.
void FacebookManager::Finish(uint64_t key) {
  dicLoadProfileImages.erase(key);
  isLoadingProfileImage = false;
}

engine::Routine FacebookManager::DownloadProfileImage(engine::RawImage* rawTarget, std::string facebookId,
                                                      std::string url) {
  engine::Ref<engine::RawImage> target(rawTarget);
  // Read at the start so that Finish can remove the entry even if the image is gone by then.
  const uint64_t key = rawTarget->instanceId();
  // Waiting routines can all see the flag clear in one frame; only the first of them goes on.
  do {
    co_await startRoutine(Utils::WaitFor([this] { return CanIDownloadImage(); }, 0.1f));
  } while (!CanIDownloadImage());
  // Leaves without Finish, as this routine has not raised the flag yet.
  if (!target || !registered(target.get())) co_return;
  // No co_await may come between the loop's last check and this line, or two routines could both
  // go on.
  isLoadingProfileImage = true;
  const std::string path = CachePath(facebookId);
  // Checks the target afresh, since it may have been cancelled or destroyed during the download.
  // Bytes that give no texture leave the old picture in place.
  auto put = [&](const std::string& bytes) {
    if (!target || !registered(target.get())) return false;
    auto picture = engine::Texture::fromEncoded(bytes, "profile/" + facebookId);
    if (picture) target->setTexture(std::move(picture));
    return true;
  };
  // A cached file ends the work without a request, so url goes unused and the picture stays as
  // first saved.
  if (!path.empty() && std::filesystem::exists(path)) {
    if (auto bytes = engine::AtomicFile::read(path)) put(*bytes);
    Finish(key);
    co_return;
  }
  // Shared with the reply's callback, which may outlive this routine.
  auto reply = std::make_shared<std::optional<engine::HttpResponse>>();
  engine::HttpClient::current().get(url, [reply](const engine::HttpResponse& r) { *reply = r; });
  co_await engine::until([reply] { return reply->has_value(); });
  // A failed reply saves nothing, so a later call for the same id asks the network again.
  if ((*reply)->ok) {
    put((*reply)->body);
    // The bytes as they came; a failed write is not a failure of the download.
    if (!path.empty()) engine::AtomicFile::write(path, (*reply)->body, 0600);
  }
  Finish(key);
}

}  // namespace game
