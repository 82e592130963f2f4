#pragma once

// Some sizes and places of the windows are written in twips, the unit their
// layouts are measured in: fifteen to a pixel.
inline constexpr int TwipsPerPixel = 15;
