/*
 * Turns a list of commission records into rows of ready text, kept in one static list. The whole
 * list is checked before the old rows go, so an incomplete record leaves the earlier rows
 * standing. Dates and relation names are localized while the rows are built.
 */
#include "game/cash/activities/ShareData.h"

#include "engine/core/Log.h"
#include "game/cash/activities/ActivityReading.h"
#include "game/foundation/LocalizeUtil.h"

namespace game {

namespace {
using R = ActivityReading;

// A text of the form YYYY-MM-DD loses its first two characters, and YY, MM and DD fill the
// localized "date_format". With any other number of parts the shortened text comes back as it is;
// two characters or fewer give an empty text.
std::string dateText(const std::string& addDate) {
  const std::string shortened = addDate.size() > 2 ? addDate.substr(2) : "";
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t dash; (dash = shortened.find('-', start)) != std::string::npos; start = dash + 1)
    parts.push_back(shortened.substr(start, dash - start));
  // The last part has no dash behind it, so the loop leaves it over.
  parts.push_back(shortened.substr(start));
  if (parts.size() != 3) return shortened;
  return LocalizeUtil::GetText("date_format", std::vector<StringFormat::Arg>{parts[0], parts[1], parts[2]});
}
}  // namespace

bool ShareData::SetShareData(const nlohmann::json& list) {
  if (!list.is_array()) return false;
  for (const auto& e : list)
    if (!R::HasTexts(e, {"addDate", "sumPrize"}) || !R::HasInts(e, {"type"})) {
      engine::Log::warning("cash commission records are incomplete; nothing changed");
      return false;
    }
  _ShareData.clear();
  for (const auto& e : list) {
    ShareModule m;
    m.addDate = dateText(R::Text(e, "addDate"));
    m.nickName = R::Text(e, "nickname");
    m.mType = LocalizeUtil::GetText(R::Int(e, "type") == 1 ? "commission_son" : "commission_grandson");
    m.reward = R::Text(e, "sumPrize");
    _ShareData.push_back(std::move(m));
  }
  return true;
}

void ShareData::Reset() {
  _ShareData.clear();
  bingInvitePrize = 0;
}

}  // namespace game
