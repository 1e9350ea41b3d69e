/*
 * Follows localised text and pictures as the selected language changes. XMLStringManager holds the
 * string table and, for a language that has one, an atlas of replacement sprites; the widgets
 * built here then show what the current language offers. The string table switches at once, while
 * the atlas and the images are read a few frames after LoadData. GameSceneFixture starts each test
 * in English, so Korean is the language that brings an atlas.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameSceneFixture.h"
#include "engine/core/World.h"
#include "engine/render/Sprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/EffTranslate.h"
#include "game/foundation/LocalizingImage.h"
#include "game/foundation/LocalizingText.h"
#include "game/foundation/XMLStringManager.h"
#include "game/gamedata/ServerDataTable.h"
#include "support/TempDir.h"

using namespace game;

namespace {

// The shipped content plus one localised picture for Korean: the star, redrawn.
class LocalisedWidgetsTest : public foundation_test::GameSceneFixture {
 protected:
  // Builds a Korean atlas folder with one picture, the coin file under the name icon_star. That
  // gives a sprite the language replaces and another, icon_coin, that it does not have.
  std::vector<std::filesystem::path> assetRoots() const override {
    auto folder = extra.path() / "sprites" / "AtlasLocalizeImage" / "AtlasLocalize_kr";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(std::filesystem::path(SWEETMATCH_BUILD_ASSETS) / "sprites" / "icon_coin.png",
                               folder / "icon_star.png", std::filesystem::copy_options::overwrite_existing);
    return {SWEETMATCH_SOURCE_ASSETS, SWEETMATCH_BUILD_ASSETS, extra.path()};
  }
  engine::Image* image(const std::string& sprite) {
    auto* go = engine::GameObject::create("Picture");
    go->addComponent<engine::RectTransform>();
    auto* img = go->addComponent<engine::Image>();
    img->setSprite(engine::Sprites::load(sprite));
    return img;
  }
  testing_support::TempDir extra;
};

// An image without a sprite reads as (none), so the checks need no null test.
std::string spriteName(engine::Image* i) { return i->sprite() ? i->sprite()->name() : "(none)"; }

}  // namespace

TEST_F(LocalisedWidgetsTest, StringManagerStartsInEnglishAndSwitchesTable) {
  auto* strings = XMLStringManager::Instance();
  EXPECT_TRUE(strings->isInit);
  EXPECT_EQ(strings->SelectedLanguageCode, LanguageCode::en);
  EXPECT_EQ(strings->GetString("STR_CANCEL"), "Cancel");
  EXPECT_EQ(strings->GetString("STR_NOT_THERE"), "");
  EXPECT_FALSE(strings->dicLocalizeAtlas.has_value()) << "no localised sprites in English";
  strings->LoadData(LanguageCode::kr, false);
  EXPECT_EQ(strings->GetString("STR_CANCEL"), "취소");
  // The strings change inside LoadData, as the check above shows; the atlas is expected only after
  // these frames.
  frames(2);
  ASSERT_TRUE(strings->dicLocalizeAtlas.has_value());
  EXPECT_NE(strings->GetSprite("icon_star"), nullptr);
  EXPECT_EQ(strings->GetSprite("icon_coin"), nullptr);
}

TEST_F(LocalisedWidgetsTest, LocalisedImagesFollowTheSelectedLanguage) {
  auto* strings = XMLStringManager::Instance();
  engine::Image* star = image("icon_star");
  engine::Image* coin = image("icon_coin");
  star->gameObject()->addComponent<LocalizingImage>();
  coin->gameObject()->addComponent<LocalizingImage>();
  frames(2);
  EXPECT_EQ(spriteName(star), "icon_star") << "English keeps the image's own sprite";
  strings->LoadData(LanguageCode::kr, false);
  frames(3);
  EXPECT_EQ(spriteName(star), "AtlasLocalizeImage/AtlasLocalize_kr/icon_star");
  EXPECT_EQ(spriteName(coin), "(none)") << "a language without that picture leaves none";
  // Hidden while the language changes back, refreshed when shown again.
  star->gameObject()->setActive(false);
  strings->LoadData(LanguageCode::en, false);
  frames(3);
  star->gameObject()->setActive(true);
  // Showing the image refreshes it. Its first sprite was replaced under Korean and does not
  // return, unlike at the start, when no switch had taken place.
  EXPECT_EQ(spriteName(star), "(none)") << "English has no atlas of its own";
  EXPECT_EQ(star->gameObject()->getComponent<LocalizingImage>()->setLangCode, LanguageCode::en);
}

TEST_F(LocalisedWidgetsTest, LocalisedTextTakesTheGameTextOrKeepsItsOwn) {
  // The game texts have to be in memory before a label looks up its key.
  ServerDataTable::Instance()->LoadLangTableFromLocalFile();
  struct Case {
    const char* key;
    const char* shown;
  };
  for (auto c : {Case{"EPISODE_NAME_1", "Candy Meadow"}, Case{"NO_SUCH_KEY", "template text"}}) {
    auto* go = engine::GameObject::create("Label");
    go->addComponent<engine::RectTransform>();
    auto* text = go->addComponent<engine::Text>();
    text->setText("template text");
    // The key is set before the frame in which the label reads it. A key without a text leaves the
    // label's words alone, but the line spacing becomes 0.8 either way.
    go->addComponent<LocalizingText>()->StringKey = c.key;
    frames(1);
    EXPECT_EQ(text->text(), c.shown) << c.key;
    EXPECT_FLOAT_EQ(text->lineSpacing(), 0.8f) << c.key;
  }
}

TEST_F(LocalisedWidgetsTest, EffectTextTurnsChineseOnlyOnTheChineseChannel) {
  // Traditional Chinese is in the list to show that it keeps the drawer's own sprite, as English
  // does.
  for (auto lang : {engine::SystemLanguage::English, engine::SystemLanguage::ChineseSimplified,
                    engine::SystemLanguage::ChineseTraditional}) {
    engine::Device::setLanguageOverride(lang);
    engine::World::current().beginBatch();
    auto* go = engine::GameObject::create("Effect");
    auto* drawer = go->addComponent<engine::SpriteRenderer>();
    drawer->setSprite(engine::Sprites::load("icon_star"));
    auto* eff = go->addComponent<EffTranslate>();
    eff->textObject = drawer;
    eff->cnSprite = engine::Sprites::load("icon_coin");
    engine::World::current().endBatch();
    frames(1);
    bool chinese = lang == engine::SystemLanguage::ChineseSimplified;
    EXPECT_EQ(drawer->sprite()->name(), chinese ? "icon_coin" : "icon_star") << static_cast<int>(lang);
  }
}
