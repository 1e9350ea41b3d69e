#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Button;
class Text;

// The stand-in of a full-screen advertisement (a rewarded video or an interstitial): a modal panel
// over the whole window, plainly marked as a stand-in, counting down. A rewarded video ends by
// "finish" once the count-down is over (watched: the reward is earned) or by "skip" at any time; an
// interstitial only by "close" after its count-down. The kit setting "ads/outcome" plays the player:
// "complete" watches to the end and finishes, "skip" leaves at once, "none" waits for the buttons.
class AdVideoStandIn : public Component {
 public:
  const char* typeName() const override { return "AdVideoStandIn"; }
  static constexpr const char* kTemplate = "Kits/AdVideoStandIn";

  struct Spec {
    std::string caption;  // "Rewarded video · Plurion"
    bool rewarded = true;
    double seconds = 5;
    std::function<void()> started;  // the video begins playing
    std::function<void()> ended;    // played to its end
    std::function<void()> clicked;  // the advertisement itself was clicked
    std::function<void(bool watched)> closed;
  };
  // Null when the template is missing (the close then comes at once, unwatched).
  static AdVideoStandIn* open(Spec spec);
  // The panel on screen, if any.
  static AdVideoStandIn* showing();

  Text* TextCaption = nullptr;
  Text* TextCountdown = nullptr;
  Text* TextFinish = nullptr;
  Button* ButtonSkip = nullptr;
  Button* ButtonFinish = nullptr;

  void OnPressSkip();
  void OnPressFinish();
  void OnPressAd();
  double remaining() const { return remaining_; }
  bool rewarded() const { return spec_.rewarded; }

 protected:
  void start() override;
  void update() override;

 private:
  void refresh();
  void close(bool watched);

  Spec spec_;
  double remaining_ = 0;
  bool ended_ = false;
  bool closing_ = false;
};

}  // namespace engine
