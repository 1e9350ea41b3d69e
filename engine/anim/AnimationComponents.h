#pragma once

namespace engine {

// Declares the animator, the clip player and the template tween to the ComponentRegistry, with their
// template names, fields and the methods template and clip events may call. Safe to call again.
void registerAnimationComponents();

}  // namespace engine
