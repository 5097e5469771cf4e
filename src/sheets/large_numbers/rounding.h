#pragma once
// Rounding half up (四捨五入) to a multiple of a power of ten, as the
// approximate-number sheets teach it: 25000 at the thousands gives 30000.
// Kept apart from RoundToInt32, which sends a half to the even neighbour.

#include <QtGlobal>

// 10^m for 0 <= m <= 18.
qint64 PowerOfTen(int m);

// floor(x / 10^m + 1/2) * 10^m, in whole numbers so that no half is lost.
qint64 RoundHalfUp(qint64 x, int m);
