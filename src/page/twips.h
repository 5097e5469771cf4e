#pragma once
// Screen places are kept in twips, as the window designs give them; the one
// conversion to logical pixels (96 dpi: 15 twips to a pixel) lives here.
#include <cmath>

namespace twips {
constexpr double kPerPixel = 15.0;
inline int toPixels(double t) { return static_cast<int>(std::lround(t / kPerPixel)); }
inline double fromPixels(double px) { return px * kPerPixel; }
} // namespace twips
