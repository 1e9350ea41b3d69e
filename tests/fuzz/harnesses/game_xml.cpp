// The game's own XML texts: the XML reader's tree and its paths, the string table "Table/StrIndex"
// in every language, and the localisation table "LocalizeCN".
#include "FuzzEngine.h"
#include "FuzzHarness.h"
#include "game/foundation/LocalizeUtil.h"
#include "game/foundation/StringDataTable.h"
#include "game/foundation/XMLParser.h"

SWEETMATCH_FUZZ_HARNESS(game_xml) {
  fuzz::FuzzEngine::get();
  const std::string text(input);
  auto root = game::XMLParser::Parse(text, "fuzz.xml");
  for (const char* path : {"table>0>StrIndex", "language>0>English>0>_text", "a>0>b>1>@x", "_text", ">>0", "a>99999999999"})
    (void)root->GetObject(path);

  for (int lang = 0; lang < 7; ++lang) {
    game::StringDataTable table;
    (void)table.LoadXML(text, static_cast<game::LanguageCode>(lang), "fuzz.xml");
    game::StringData d;
    (void)table.LookupData("1", d);
  }

  game::LocalizeUtil::Reset();
  game::LocalizeUtil::LoadLocalizeText(text, "fuzz.xml");
  (void)game::LocalizeUtil::GetText("title", std::string("x"));
  game::LocalizeUtil::Reset();
}
