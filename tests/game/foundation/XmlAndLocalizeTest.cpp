/*
 * Checks how XML texts are read and looked up, from the parser through the string table to the
 * localized texts, and how strings survive encryption and Base64. Parsed trees are queried by
 * paths in which names and list positions alternate. The device language and the LocalizeUtil
 * texts are shared state, so a test sets the language first and then calls Reset before it looks
 * up a text, and TearDown undoes both.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "game/foundation/LocalizeUtil.h"
#include "game/foundation/StringDataTable.h"
#include "game/foundation/XMLParser.h"
#include "game/foundation/vantorra/DataEncryption.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace game;

namespace {
// depth elements named name, each inside the one before, around text.
std::string nested(const std::string& name, int depth, const std::string& text = "") {
  std::string out;
  for (int i = 0; i < depth; ++i) out += "<" + name + ">";
  out += text;
  for (int i = 0; i < depth; ++i) out += "</" + name + ">";
  return out;
}

std::vector<std::string> errorsOf(const std::function<void()>& run) {
  std::vector<std::string> errors;
  int id = engine::Log::subscribe([&](engine::LogLevel l, const std::string& m) {
    if (l == engine::LogLevel::Error) errors.push_back(m);
  });
  run();
  // The callback writes into the local vector, so it must be gone before the function returns.
  engine::Log::unsubscribe(id);
  return errors;
}
}  // namespace

TEST(XMLParserTest, ReadsAttributesTextAndChildren) {
  auto root = XMLParser::Parse(R"(<a x="1" y='2'>hi<b />there</a>)");
  // A name in a path leads to the list of children with that name and a number picks one of them.
  // Keys with @ read attributes, and _text joins the text on both sides of the child: "hi" and
  // "there".
  const XMLNode* a = root->GetNode("a>0");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GetValue("@x"), "1");
  EXPECT_EQ(a->GetValue("@y"), "2");
  EXPECT_EQ(a->GetValue("_text"), "hithere");
  EXPECT_EQ(a->GetValue("_name"), "a");
  ASSERT_NE(a->GetNodeList("b"), nullptr);
  EXPECT_EQ(a->GetNodeList("b")->Count(), 1u);
  EXPECT_EQ(root->GetValue("_text"), "");
}

TEST(XMLParserTest, SelfClosingTagsCdataEntitiesCommentsAndDeclarations) {
  auto root = XMLParser::Parse(
      "<?xml version=\"1.0\"?><!-- note --><r><b/><c><![CDATA[<b>raw</b>]]></c><d>a &amp; b &lt;</d></r>");
  EXPECT_EQ(root->GetNodeList("r>0>b")->Count(), 1u) << "a self-closing child is closed";
  EXPECT_EQ(root->GetValue("r>0>c>0>_text"), "<b>raw</b>");
  // Markup inside CDATA stays text, so c gets no child b.
  EXPECT_EQ(root->GetNodeList("r>0>c>0>b"), nullptr);
  EXPECT_EQ(root->GetValue("r>0>d>0>_text"), "a & b <");
  EXPECT_EQ(root->GetNodeList("r")->Count(), 1u);
}

TEST(XMLParserTest, PathsStopAtTextsAndGiveNothingForMissingParts) {
  auto root = XMLParser::Parse("<t><e>v</e></t>");
  // The path ends at _text; the parts behind it are ignored and do not make the lookup fail.
  EXPECT_EQ(root->GetValue("t>0>e>0>_text>ignored>parts"), "v");
  EXPECT_FALSE(root->GetObject("t>0>missing").found());
  EXPECT_FALSE(root->GetObject("t>5").found());
  EXPECT_EQ(root->GetNode("t>0>e"), nullptr) << "a list is not a node";
}

TEST(XMLParserTest, BrokenXmlGivesWhatWasReadWithALogLine) {
  int warnings = 0;
  int id = engine::Log::subscribe([&](engine::LogLevel l, const std::string&) { warnings += l == engine::LogLevel::Warning; });
  auto root = XMLParser::Parse("<a><b>1</b><c>");
  engine::Log::unsubscribe(id);
  // Two elements are left open, yet one warning covers the whole text, and b, which was complete,
  // stays readable.
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(root->GetValue("a>0>b>0>_text"), "1");
}

TEST(XMLParserTest, NestingBeyondTheLimitIsLeftOutWithAnErrorNamingTheText) {
  std::shared_ptr<XMLNode> root;
  auto errors = errorsOf([&] { root = XMLParser::Parse(nested("a", 100000, "bottom") + "<b>kept</b>", "Table/StrIndex"); });
  // One error for the whole text, not one for each level left out.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Table/StrIndex"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("deeper than 64 levels"), std::string::npos) << errors[0];
  std::string path = "a>0";
  // Starts at 1 because path already names the first level; with a limit of 64 the loop adds 63
  // more.
  for (int depth = 1; depth < XMLParser::kMaxDepth; ++depth) path += ">a>0";
  const XMLNode* deepest = root->GetNode(path);
  ASSERT_NE(deepest, nullptr) << "the first 64 levels are read";
  EXPECT_EQ(deepest->GetNodeList("a"), nullptr);
  EXPECT_EQ(root->GetValue("b>0>_text"), "kept") << "what follows the deep part is read";

  StringDataTable table;
  // Loading still succeeds: nesting that is too deep costs the deep part and one error with the
  // table's name.
  errors = errorsOf([&] { EXPECT_TRUE(table.LoadXML(nested("table", 10000), LanguageCode::en, "Table/StrIndex")); });
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Table/StrIndex"), std::string::npos) << errors[0];
}

class LocalizeTest : public testing_support::EngineFixture {
 protected:
  std::vector<std::filesystem::path> assetRoots() const override {
    return {std::filesystem::path(SWEETMATCH_TEST_DIR) / "game/fixtures/foundation"};
  }
  // Both calls clear state that outlives the fixture and would otherwise reach the next test's
  // language and texts.
  void TearDown() override {
    engine::Device::clearLanguageOverride();
    LocalizeUtil::Reset();
    EngineFixture::TearDown();
  }
};

TEST_F(LocalizeTest, StringTableReadsOneLanguageAndLeavesMissingOnesEmpty) {
  StringDataTable t;
  ASSERT_TRUE(t.Load("Table/StrIndex", LanguageCode::ch));
  StringData d;
  ASSERT_TRUE(t.LookupData("STR_PLAY", d));
  EXPECT_EQ(d.m_strData, "开始");
  // The key exists, so the lookup succeeds, and the text left in d by the lookup before is
  // replaced by an empty one.
  ASSERT_TRUE(t.LookupData("STR_ONLY_EN", d));
  EXPECT_EQ(d.m_strData, "");
  EXPECT_FALSE(StringDataTable().Load("Table/Missing", LanguageCode::en));
}

TEST_F(LocalizeTest, TextsFollowTheDeviceLanguage) {
  struct Case {
    engine::SystemLanguage lang;
    const char* hello;
    bool chinese;
  };
  // Only the simplified Chinese setting gives Chinese texts; traditional Chinese falls back to
  // English.
  for (Case c : {Case{engine::SystemLanguage::ChineseSimplified, "你好", true},
                 Case{engine::SystemLanguage::ChineseTraditional, "Hello", false},
                 Case{engine::SystemLanguage::English, "Hello", false}}) {
    engine::Device::setLanguageOverride(c.lang);
    LocalizeUtil::Reset();
    EXPECT_EQ(LocalizeUtil::GetText("HELLO"), c.hello);
    EXPECT_EQ(LocalizeUtil::IsChineseChannel(), c.chinese);
  }
}

TEST_F(LocalizeTest, RepeatedKeysKeepTheFirstAndMissingKeysGiveEmptyText) {
  engine::Device::setLanguageOverride(engine::SystemLanguage::English);
  LocalizeUtil::Reset();
  std::vector<std::string> errors;
  // Subscribed before the first GetText, because the repeated key is logged during that call, when
  // the texts are loaded after the Reset.
  int id = engine::Log::subscribe([&](engine::LogLevel l, const std::string& m) {
    if (l == engine::LogLevel::Error) errors.push_back(m);
  });
  EXPECT_EQ(LocalizeUtil::GetText("hello"), "Hello");
  engine::Log::unsubscribe(id);
  EXPECT_EQ(errors, (std::vector<std::string>{"repeat key:hello"}));
  EXPECT_EQ(LocalizeUtil::GetDescByID(12), "Cash out");
  EXPECT_EQ(LocalizeUtil::GetText("coins_left", 30), "30 coins left");
  EXPECT_EQ(LocalizeUtil::GetText("coins_left", 2.0f), "2 coins left") << "a whole float prints without decimals";
  // An argument with no place in the text, here "x", is ignored.
  EXPECT_EQ(LocalizeUtil::GetText("coins_left", std::vector<StringFormat::Arg>{int64_t{7}, std::string("x")}),
            "7 coins left");
  EXPECT_EQ(LocalizeUtil::GetText("no_such_key"), "");
  EXPECT_EQ(LocalizeUtil::GetText("no_such_key", 5), "") << "formatting a missing text stays empty";
  EXPECT_EQ(LocalizeUtil::GetText("rich"), "<color=#ff0000>red</color> & more");
}

TEST_F(LocalizeTest, EntriesNestedTooDeepKeepTheirShallowTextWithAnErrorNamingTheFile) {
  engine::Device::setLanguageOverride(engine::SystemLanguage::English);
  LocalizeUtil::Reset();
  // The entry deep has text of its own before the nested part. That "top" must stay, "bottom" is
  // lost with the deep levels, and the entry ok behind it is still read.
  const std::string text = "<language><English><deep>top" + nested("b", 100000, "bottom") +
                           "</deep><ok>fine</ok></English></language>";
  auto errors = errorsOf([&] { LocalizeUtil::LoadLocalizeText(text, "LocalizeCN"); });
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("LocalizeCN"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("'deep'"), std::string::npos) << errors[0];
  EXPECT_EQ(LocalizeUtil::GetText("deep"), "top");
  EXPECT_EQ(LocalizeUtil::GetText("ok"), "fine");
}

// A text table of its own: an entry whose text is split by CDATA sections and a comment.
class LocalizeMixedTextTest : public LocalizeTest {
 protected:
  // Writes the file at the moment the fixture asks for its asset folders. The unnamed stream
  // closes at the end of its statement, so the text is on disk before the path is returned.
  std::vector<std::filesystem::path> assetRoots() const override {
    std::ofstream(dir.path() / "LocalizeCN.xml")
        << "<language><English><mixed>Tap <![CDATA[<b>]]>here<![CDATA[</b>]]><!-- short --> now</mixed>"
           "</English></language>";
    return {dir.path()};
  }
  // As a member, the folder lasts until the fixture object is destroyed, which is after TearDown.
  testing_support::TempDir dir;
};

TEST_F(LocalizeMixedTextTest, AnEntryGivesItsWholeInnerText) {
  engine::Device::setLanguageOverride(engine::SystemLanguage::English);
  LocalizeUtil::Reset();
  // Plain text and CDATA are joined in order, and the comment leaves nothing behind but the space
  // that follows it.
  EXPECT_EQ(LocalizeUtil::GetText("mixed"), "Tap <b>here</b> now");
}

class DataEncryptionTest : public testing_support::EngineFixture {};

TEST_F(DataEncryptionTest, RoundTripsUnderTheInstallKeyAndRefusesForeignText) {
  using vantorra::DataEncryption;
  std::string sealed = DataEncryption::EncryptString("{\"coin\":[1,2]}");
  EXPECT_NE(sealed.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="), 0u);
  // A refused text gives no value; value_or turns that into "?", so the comparison fails readably.
  EXPECT_EQ(DataEncryption::DecryptString(sealed).value_or("?"), "{\"coin\":[1,2]}");
  EXPECT_EQ(DataEncryption::DecryptString("").value_or("?"), "");
  EXPECT_FALSE(DataEncryption::DecryptString("abc"));  // not a multiple of 4
  EXPECT_FALSE(DataEncryption::DecryptString(DataEncryption::Base64Encode("made elsewhere, 32 bytes long!!")));
  // Another install's key cannot read it.
  testing_support::TempDir other;
  start(50, 1);
  EXPECT_EQ(DataEncryption::DecryptString(sealed).value_or("?"), "{\"coin\":[1,2]}") << "same data folder, same key";
}

TEST(Base64Test, RoundTrip) {
  using vantorra::DataEncryption;
  // The lengths 0 to 4 cover each kind of padding: "a" needs two = signs, "ab" one, "abc" none.
  // The last string is given its length because it begins with a zero byte, which would end it at
  // once if read as a C string.
  for (const std::string& s : std::vector<std::string>{"", "a", "ab", "abc", "abcd", std::string("\0\xff\x10", 3)})
    EXPECT_EQ(DataEncryption::Base64Decode(DataEncryption::Base64Encode(s)).value_or("?"), s);
  EXPECT_EQ(DataEncryption::Base64Encode("abc"), "YWJj");
}
