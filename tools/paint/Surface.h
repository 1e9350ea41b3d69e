/*
 * Gives a Cairo surface one owner that releases it when going away.
 */
#pragma once
#include <cairo.h>

#include <memory>

namespace paint {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

}  // namespace paint
