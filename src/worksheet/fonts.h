#pragma once
// Worksheet font sizes are offsets from UserFontSize; a small chosen size can
// push them to 0 or below, so every screen and paper size passes here.
#include <algorithm>

inline int SheetFontSize(int userFontSize, int offset)
{
    return std::max(1, userFontSize + offset);
}
