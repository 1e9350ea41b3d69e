#pragma once

namespace engine {

// Declares the engine's own components (transforms, drawing, UI, layout) to the ComponentRegistry,
// with their template names and fields. Safe to call again.
void registerEngineComponents();

}  // namespace engine
