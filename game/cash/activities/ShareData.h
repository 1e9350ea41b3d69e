#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace game {

// One commission record of an apprentice.
struct ShareModule {
  std::string addDate;
  std::string nickName;
  std::string mType;
  std::string reward;
  int sonPrize = 0;
  int grandsonPrize = 0;
};

// The invitation records: the apprentices' commissions and the invitation-code bonus.
class ShareData {
 public:
  static inline std::vector<ShareModule> _ShareData;
  static inline int bingInvitePrize = 0;
  static constexpr int ShareLevelTaskId = 50010;

  // Rebuilds the commission list; a list with an incomplete record changes nothing.
  static bool SetShareData(const nlohmann::json& list);
  static const std::vector<ShareModule>& GetShareData() { return _ShareData; }
  static int GetBingInvitePrize() { return bingInvitePrize; }
  static void SetBingInvitePrize(int prize) { bingInvitePrize = prize; }
  static void Reset();
};

}  // namespace game
