#pragma once

namespace game {

// Declares the foundation's components, records and enumerations to the template registry.
// Safe to call again.
void registerFoundationComponents();

}  // namespace game
