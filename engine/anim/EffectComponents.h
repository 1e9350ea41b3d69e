#pragma once

namespace engine {

// Declares the particle, line and trail renderers for template files.
void registerEffectComponents();

}  // namespace engine
