#pragma once

namespace game {

// Registers the combination effects and their visuals with the template reader, so their templates
// can name them and set their fields.
void registerComboComponents();

}  // namespace game
