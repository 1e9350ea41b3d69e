#pragma once
#include <optional>

#include "game/gamedata/IPacketBaseError.h"
#include "game/gamedata/PacketDataLanguage.h"
#include "game/gamedata/ResPacketBase.h"

namespace game {

// The language download; a reply without its table counts as an error.
class ResPacketLanguage : public ResPacketBase, public IPacketBaseError {
 public:
  std::optional<PacketDataLanguage> m_SPEC_LANG;

  bool IsError() const override { return !m_SPEC_LANG || m_SPEC_LANG->IsError(); }
};

}  // namespace game
