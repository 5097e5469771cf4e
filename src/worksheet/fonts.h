#pragma once
// Worksheet font sizes are offsets from UserFontSize; a small chosen size can
// push them to 0 or below, so every screen and paper size passes here.
#include <algorithm>

class QFont;

inline int SheetFontSize(int userFontSize, int offset)
{
    return std::max(1, userFontSize + offset);
}

// The stored choice as the worksheets show it: the family that UserFontName
// really resolves to (an alias shows as its installed family), at
// UserFontSize. The Font button's dialog opens on it.
QFont ShownUserFont();
