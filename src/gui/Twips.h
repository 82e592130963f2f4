#pragma once

// Sizes and places kept from the farm's older layouts are given in twips,
// fifteen to a pixel.
inline constexpr int TwipsPerPixel = 15;
