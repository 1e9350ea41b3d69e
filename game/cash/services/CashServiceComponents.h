#pragma once

namespace game {

// Registers the cash layer's components and their template fields.
void registerCashServiceComponents();

}  // namespace game
