#include "sheets/large_numbers/rounding.h"

#include <stdexcept>

qint64 PowerOfTen(int m)
{
    if (m < 0 || m > 18)
        throw std::out_of_range("power of ten out of range");
    qint64 p = 1;
    for (int i = 0; i < m; ++i)
        p *= 10;
    return p;
}

qint64 RoundHalfUp(qint64 x, int m)
{
    const qint64 unit = PowerOfTen(m);
    const qint64 shifted = x + unit / 2;
    // Floor division, so a negative value rounds the same way up.
    qint64 q = shifted / unit;
    if (shifted % unit != 0 && shifted < 0)
        --q;
    return q * unit;
}
