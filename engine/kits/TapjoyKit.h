#pragma once
#include <map>
#include <string>

namespace engine {

// Desktop stand-in of the offer-wall kit. Connects after "tapjoy/connectDelay" seconds (or fails when
// "tapjoy/connects" is false), keeps placements by name whose content loads ("tapjoy/contentReady",
// "tapjoy/requestFailureRate"), shows a placement (the player earns "tapjoy/earnOnShow" currency) and
// keeps the player's currency balance ("tapjoy/balance" to begin with). Events go by name to the
// listener, with a JSON argument: OnConnectSuccess, OnConnectFailure, OnRequestSuccess,
// OnRequestFailure, OnContentReady, OnContentShow, OnContentDismiss ({"placement"}),
// OnGetCurrencyBalanceResponse, OnSpendCurrencyResponse ({"currencyName", "balance"}),
// OnGetCurrencyBalanceResponseFailure, OnSpendCurrencyResponseFailure ({"error"}).
class TapjoyKit {
 public:
  void setListener(std::string target) { listener_ = std::move(target); }
  void connect();
  bool isConnected() const { return connected_; }
  int connects() const { return connects_; }
  void createPlacement(const std::string& name);
  bool hasPlacement(const std::string& name) const { return placements_.count(name) > 0; }
  void requestContent(const std::string& name);
  bool isContentAvailable(const std::string& name) const;
  bool isContentReady(const std::string& name) const;
  void showContent(const std::string& name);
  void getCurrencyBalance();
  void spendCurrency(int amount);
  int balance() const;
  int requests() const { return requests_; }

 private:
  void send(const char* event, const std::string& argument) const;
  struct Placement {
    bool ready = false;
    bool loading = false;
  };
  std::string listener_;
  std::map<std::string, Placement> placements_;
  bool connected_ = false;
  bool connecting_ = false;
  int connects_ = 0;
  int requests_ = 0;
  int earned_ = 0;  // earned through shows, on top of the configured balance
  int spent_ = 0;
};

}  // namespace engine
