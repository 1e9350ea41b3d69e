// ServerDataTable: options and game texts.
#include <algorithm>

#include "engine/ui/Text.h"
#include "game/gamedata/LevelText.h"
#include "game/gamedata/ServerDataTable.h"

namespace game {

namespace {
// Text made only of blanks gives an empty string, so GetLangValue returns the same result for a
// blank entry as for a missing one.
std::string Trim(const std::string& text) {
  const char* blanks = " \t\r\n\v\f";
  const size_t b = text.find_first_not_of(blanks);
  if (b == std::string::npos) return {};
  return text.substr(b, text.find_last_not_of(blanks) - b + 1);
}

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not expanded again and the loop ends. The searched text must not be empty, because an empty one
// matches at each position.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}
}  // namespace

void ServerDataTable::SetOptionValue(const std::string& key, int& target) const {
  auto it = m_dicTableOption.find(key);
  if (it != m_dicTableOption.end()) target = LevelText::ParseInt(it->second);
}

void ServerDataTable::SetOptionValue(const std::string& key, bool& target) const {
  auto it = m_dicTableOption.find(key);
  // Just the exact text "1" reads as true. A present key with any other value, such as "true" or
  // "1 ", sets the target to false.
  if (it != m_dicTableOption.end()) target = it->second == "1";
}

void ServerDataTable::SetOptionValue(const std::string& key, std::string& target) const {
  auto it = m_dicTableOption.find(key);
  if (it != m_dicTableOption.end()) target = it->second;
}

// Gives the slot number of the tutorial that opens at this level, or -1 when no slot holds it. If
// several slots hold the same level, the lowest slot wins. Slots start at 0, so asking for level 0
// finds the first slot that was not filled.
int ServerDataTable::GetTutorialIndex(int level) const {
  auto it = std::find(TutorialOpenLevel.begin(), TutorialOpenLevel.end(), level);
  return it == TutorialOpenLevel.end() ? -1 : static_cast<int>(it - TutorialOpenLevel.begin());
}

bool ServerDataTable::IsEnableLocalPush(int index) {
  if (!listEnabledLocalPushIndex) {
    // The list is created before the option is looked up, so a missing option is remembered as an
    // empty list and every index reads as disabled. With the option "1,3", index 3 is enabled and
    // index 2 is not. While the list is set, later changes to the option table have no effect
    // here.
    listEnabledLocalPushIndex.emplace();
    auto it = m_dicTableOption.find("LOCAL_PUSH_ENABLE_INDEX");
    if (it != m_dicTableOption.end())
      for (const auto& piece : LevelText::Split(it->second, ','))
        listEnabledLocalPushIndex->push_back(LevelText::ParseInt(piece));
  }
  const auto& list = *listEnabledLocalPushIndex;
  return std::find(list.begin(), list.end(), index) != list.end();
}

// This mapping and GetBoosterTypeFromServerItemIndex are inverses, so a new booster has to be
// added to both. Any other value gives 0, which the reverse lookup turns into NONE.
int ServerDataTable::GetBoosterItemIndex(int boosterType) {
  switch (static_cast<Booster::BoosterType>(boosterType)) {
    case Booster::BoosterType::Hammer:
      return 7;
    case Booster::BoosterType::CandyPack:
      return 8;
    case Booster::BoosterType::HBomb:
      return 17;
    case Booster::BoosterType::VBomb:
      return 18;
    default:
      return 0;
  }
}

Booster::BoosterType ServerDataTable::GetBoosterTypeFromServerItemIndex(int itemIndex) {
  switch (itemIndex) {
    case 7:
      return Booster::BoosterType::Hammer;
    case 8:
      return Booster::BoosterType::CandyPack;
    case 17:
      return Booster::BoosterType::HBomb;
    case 18:
      return Booster::BoosterType::VBomb;
    default:
      return Booster::BoosterType::NONE;
  }
}

// A missing key gives an empty string, which callers such as UIDownloadEpisode::SetData use as the
// sign to fall back to their own text.
std::string ServerDataTable::GetLangValue(const std::string& key) const {
  auto it = m_dicTableLang.find(key);
  if (it == m_dicTableLang.end()) return {};
  std::string value = Trim(it->second.lang_value);
  // Table texts write a line break as the two characters backslash and n. Trimming comes first, so
  // a break written at either end of the text survives: " Hi\n " in the table becomes "Hi"
  // followed by a real line break.
  ReplaceAll(value, "\\n", "\n");
  return value;
}

void ServerDataTable::SetLangValue(engine::Text* text, const std::string& key) const {
  // An unknown key clears the text, since GetLangValue then returns an empty string.
  if (text) text->setText(GetLangValue(key));
}

std::string ServerDataTable::GetLangValueParam(const std::string& key, int level, int point, int star, int count,
                                               int episode, int stage, const std::string& name,
                                               const std::string& userName, const std::string& itemName,
                                               const std::string& time, int sale, int coin, int token) const {
  std::string value = GetLangValue(key);
  if (value.empty()) return value;
  // In the order of listLangConvertFormatType; "[CURRENCY]" has no argument and stays.
  const std::array<std::optional<std::string>, 14> arguments = {std::to_string(level),
                                                                std::to_string(point),
                                                                std::to_string(star),
                                                                std::to_string(count),
                                                                std::to_string(episode),
                                                                std::to_string(stage),
                                                                name,
                                                                userName,
                                                                itemName,
                                                                std::nullopt,
                                                                time,
                                                                std::to_string(sale),
                                                                std::to_string(coin),
                                                                std::to_string(token)};
  // Argument i belongs to placeholder i, so the order of the two lists must match. The loop ends
  // with the shorter list: with 9 placeholders, just level to itemName are filled in.
  for (size_t i = 0; i < arguments.size() && i < listLangConvertFormatType.size(); ++i) {
    const std::string& placeholder = listLangConvertFormatType[i];
    // An empty string argument still removes its placeholder, and a number left at its default
    // writes "0". An argument without a value is the one case where the placeholder stays in the
    // text.
    if (arguments[i] && value.find(placeholder) != std::string::npos) ReplaceAll(value, placeholder, *arguments[i]);
  }
  return value;
}

void ServerDataTable::SetLangValueParam(engine::Text* text, const std::string& key, int level, int point, int star,
                                        int count, int episode, int stage, const std::string& name,
                                        const std::string& userName, const std::string& itemName,
                                        const std::string& time, int sale, int coin, int token) const {
  if (text)
    text->setText(GetLangValueParam(key, level, point, star, count, episode, stage, name, userName, itemName, time,
                                    sale, coin, token));
}

}  // namespace game
