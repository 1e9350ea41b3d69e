/*
 * Shows the lobby, a list of popups and a banner one after another, in two languages, and measures
 * their texts against their boxes. cutTexts gathers the texts that are too tall, and the test adds
 * a failure for each instead of stopping, so one run names them all. The language has to be set
 * before the lobby starts, or its captions would be measured in the wrong one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyGameFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/lobby/Banner.h"
#include "game/lobby/BannerManager.h"
#include "game/lobby/PopupRewardItems.h"
#include "game/lobby/PopupSetting.h"

using namespace game;

namespace {

// A text box cuts off every line that does not fit its height whole, so a caption set a little too
// large for its box simply vanishes from the screen. Every text the lobby and its popups show must
// fit its box, in both languages.
class LobbyTextsFitTest : public lobby_test::LobbyGameFixture,
                          public testing::WithParamInterface<engine::SystemLanguage> {
 protected:
  // Walks up the parents and puts their names in front, so the path reads from the root down and
  // tells equal names apart.
  static std::string pathOf(engine::GameObject* obj) {
    std::string path = obj->name();
    for (engine::GameObject* up = obj->parent(); up; up = up->parent()) path = up->name() + "/" + path;
    return path;
  }
  // The shown texts of obj that would lose a line, as "path: text".
  static std::vector<std::string> cutTexts(engine::GameObject* obj) {
    std::vector<std::string> cut;
    for (engine::Text* text : obj->getComponentsInChildren<engine::Text>()) {
      // Neither kind can lose a line: an empty text has none, and one set to overflow is drawn
      // beyond its box.
      if (text->text().empty() || text->verticalOverflow() == engine::Text::VerticalWrapMode::Overflow) continue;
      const float room = text->rectTransform()->rect().height;
      // Half a unit is allowed for rounding: in a box of 30, a text that needs 30.4 passes and one
      // that needs 30.6 is reported.
      if (text->preferredHeight() > room + 0.5f)
        cut.push_back(pathOf(text->gameObject()) + ": '" + text->text() + "' needs " +
                      std::to_string(text->preferredHeight()) + ", has " + std::to_string(room));
    }
    return cut;
  }
};

}  // namespace

TEST_P(LobbyTextsFitTest, EveryShownTextOfTheLobbyAndItsPopupsFitsItsBox) {
  engine::Device::setLanguageOverride(GetParam());
  // Comes after the override, so that texts looked up from here on use the new language.
  LocalizeUtil::Reset();
  startLobby(25);
  frames(5);
  for (const std::string& c : cutTexts(lobby->gameObject())) ADD_FAILURE() << "lobby " << c;
  if (auto* ui = UIManager::Instance())
    for (const std::string& c : cutTexts(ui->gameObject())) ADD_FAILURE() << "coin layer " << c;

  const PopupType kinds[] = {PopupType::PopupShopCoin,           PopupType::PopupCoinDoubleShop,
                             PopupType::PopupBoosterPackCandyPack, PopupType::PopupBoosterPackHammer,
                             PopupType::PopupBoosterPackHBomb,   PopupType::PopupBoosterPackVBomb,
                             PopupType::PopupStarterPack,        PopupType::PopupRewardItems,
                             PopupType::PopupEventDailySpinReward, PopupType::PopupSetting,
                             PopupType::PopupAppQuit};
  for (PopupType kind : kinds) {
    Popup* popup = popups()->Open(kind);
    ASSERT_NE(popup, nullptr) << static_cast<int>(kind);
    // This popup and the settings get their content before the frames run, so the captions
    // measured are filled ones.
    if (auto* reward = dynamic_cast<PopupRewardItems*>(popup)) reward->SetData(ServerItemIndex::Coin, 1000);
    if (auto* settings = dynamic_cast<PopupSetting*>(popup)) settings->SetPopup(OptionMenuType::Lobby);
    frames(40);  // started, filled and tweened in
    for (const std::string& c : cutTexts(popup->gameObject())) ADD_FAILURE() << static_cast<int>(kind) << " " << c;
    popups()->CloseAllPopup(false);
    // Lets the closed popup go before the next one opens.
    frames(20);
  }
  Banner* banner = BannerManager::Instance()->Open(BannerType::BannerUpdate);
  ASSERT_NE(banner, nullptr);
  frames(25);
  for (const std::string& c : cutTexts(banner->gameObject())) ADD_FAILURE() << "update banner " << c;
}

INSTANTIATE_TEST_SUITE_P(Languages, LobbyTextsFitTest,
                         testing::Values(engine::SystemLanguage::English, engine::SystemLanguage::ChineseSimplified),
                         [](const auto& info) {
                           // The name becomes part of the test's name, where googletest accepts
                           // only letters, digits and underscores.
                           return info.param == engine::SystemLanguage::English ? "English" : "Chinese";
                         });
