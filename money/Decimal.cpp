#include "Decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace money {

namespace {

const double powersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

/// Below this a scaled value holds its whole units exactly.
constexpr double ExactUnits = 1e15;

/// How far, relative to its size, a scaled value may lie from its 15-digit decimal: far
/// more than the 15th digit and the scaling can move it.
constexpr double DigitsSlack = 1e-12;

} // namespace

QByteArray Decimal::digits(double value, int decimals, int& pointPos)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.14e", std::fabs(value));
    // text: d.dddddddddddddde±XX, the 15 significant digits and the exponent.
    QByteArray out(text, 1);
    out.append(text + 2, 14);
    pointPos = std::atoi(text + 17) + 1;
    if (pointPos < 1) {
        out.prepend(QByteArray(1 - pointPos, '0'));
        pointPos = 1;
    }
    const int keep = pointPos + decimals;
    if (keep >= out.size()) {
        out.append(QByteArray(keep - out.size(), '0'));
        return out;
    }
    const bool up = out[keep] >= '5';
    out.truncate(keep);
    for (int i = keep - 1; up; --i) {
        if (i < 0) {
            out.prepend('1');
            ++pointPos;
            break;
        }
        if (out[i] != '9') {
            ++out[i];
            break;
        }
        out[i] = '0';
    }
    return out;
}

double Decimal::round(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    const double scale = powersOfTen[decimals];
    const double scaled = std::fabs(value) * scale;
    double rounded = 0;
    const double whole = std::floor(scaled);
    const double fromHalf = std::fabs(scaled - whole - 0.5);
    if (scaled < ExactUnits && fromHalf > DigitsSlack * std::max(1.0, scaled)) {
        // Clear of the half: the binary value rounds as its decimal digits do.
        rounded = (scaled - whole > 0.5 ? whole + 1 : whole) / scale;
    } else {
        int pointPos = 0;
        const QByteArray d = digits(value, decimals, pointPos);
        rounded = (d.left(pointPos) + '.' + d.mid(pointPos)).toDouble();
    }
    return rounded == 0 ? 0.0 : std::copysign(rounded, value);
}

} // namespace money
