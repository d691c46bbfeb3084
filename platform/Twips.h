#pragma once

#include <QRect>

#include <cmath>

// Screen sizes are written in twips, a fifteenth of a pixel on the station's
// 1600 by 900 display. Every position and size converts on its own, rounded
// to the nearest pixel.
namespace twips {

constexpr int kPerPixel = 15;
// The display the layout assumes, whatever the real one is.
constexpr int kScreenWidth = 24000;
constexpr int kScreenHeight = 13500;

inline int toPixels(double twips) { return static_cast<int>(std::lround(twips / kPerPixel)); }
inline int fromPixels(int pixels) { return pixels * kPerPixel; }
inline QRect rect(double left, double top, double width, double height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

} // namespace twips
