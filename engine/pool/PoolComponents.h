#pragma once

namespace engine {

// Declares the object pool to the ComponentRegistry (template name "ObjectPool", field "poolName").
void registerPoolComponents();

}  // namespace engine
