#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/foundation/MonoSingleton.h"

namespace engine {
class RawImage;
}

namespace game {

// The social-network front. Its login, permission and Graph calls are empty in this edition; what it
// carries is a profile-picture loader with a file cache in the data folder (one download at a time)
// and the Graph picture address. Nothing in the game starts a picture download yet.
class FacebookManager : public MonoSingleton<FacebookManager> {
 public:
  const char* typeName() const override { return "FacebookManager"; }

  // Empty when the player is not logged in. Secret: never log it.
  static inline std::string fbAccessToken;
  static inline std::string FBName, FBFullName;
  static inline bool IsFacebookLoginUserControl = false;
  static inline bool IsSyncFacebookGameServer = false;
  // The Graph service's address, a deployment setting ("https://host").
  static inline std::string graphHost;

  bool isLoadingProfileImage = false;
  bool IsInitTrying = false;
  // Whether the player is logged in to the social network.
  bool IsLogin = false;
  bool Permission_Publish_Actions = false;
  bool Permission_User_Friends = false;

  // Queues a download of the id's picture onto the target; nothing for an empty id.
  void ReserveDownloadProfileImage(const std::string& facebookId, const std::string& url, engine::RawImage* target);
  void CancelReserveDownloadProfileImage(engine::RawImage* target);
  bool CanIDownloadImage() const { return !isLoadingProfileImage; }
  static std::string GetPictureURL(const std::string& facebookId, std::optional<int> width, std::optional<int> height,
                                   const std::string& type = "", bool secure = true);
  // The cache file of an id: the data folder, the id's digits and ".jpg"; empty for an id without digits.
  static std::string CachePath(const std::string& facebookId);
  void CallFBInit();
  // Forwards a push notification's analytics event a second later.
  void waitSendAppEventPushRemoteNoti(const std::string& pushId, const std::string& title, const std::string& message,
                                      const std::map<std::string, std::string>& dict);
  bool registered(const engine::RawImage* target) const;

  // Empty in this edition.
  void OnInitComplete() {}
  void Login_All_OK() {}
  void CheckPermissions_Init() {}
  void CallFBLogout() {}
  void CallFBLogin(int /*fromWhere*/) {}
  void CheckPermissions_CallFBLogin() {}

 protected:
  void awake() override;

 private:
  engine::Routine DownloadProfileImage(engine::RawImage* target, std::string facebookId, std::string url);
  void Finish(uint64_t key);
  std::map<uint64_t, engine::Ref<engine::RawImage>> dicLoadProfileImages;
};

}  // namespace game
