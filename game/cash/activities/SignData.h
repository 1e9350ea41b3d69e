#pragma once
#include <map>
#include <nlohmann/json.hpp>

namespace game {

// One sign-in slot of the day.
struct SignModule {
  int signId = 0;
  int beginHour = 0;
  int intervalHour = 0;
  int prize = 0;
  int repPrize = 0;
  int status = 0;
};

// The daily sign-in's slot table as the cash server last sent it.
class SignData {
 public:
  static inline bool _bInitSignData = false;
  static inline std::map<int, SignModule> _SignData;

  static void SendSignDataRequest(bool update);
  static void SendSignRequest(int signid, int mode);
  static bool UpdateSignData(const nlohmann::json& signData);
  static bool ReqSignRsp(const nlohmann::json& signData);
  // Rebuilds the table; a list with an incomplete slot changes nothing.
  static bool SetSignData(const nlohmann::json& signData);
  static void SetInitSignData(bool flag) { _bInitSignData = flag; }
  static const std::map<int, SignModule>& GetAllSignData() { return _SignData; }
  static bool CheckSignData() { return !_SignData.empty(); }
  // A slot waits for the player (open, or lapsed and re-signable).
  static bool GetSignState();
  static void Reset();
};

}  // namespace game
