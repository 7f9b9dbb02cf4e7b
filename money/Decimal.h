#pragma once

#include <QByteArray>

namespace money {

/// Rounding a double as the decimal it was written as: the value is taken at its 15
/// significant digits, so that 1234.565 (stored just below the half) is the half it was
/// written as, and rounded there with halves away from zero. 10000.004995 stays below the
/// half however close its binary value comes.
class Decimal
{
public:
    /// `value` rounded to `decimals` places (0 to 6); infinities and NaN come back as they
    /// are, and a result of zero has no sign.
    static double round(double value, int decimals);
    /// The digits of |value| rounded to `decimals` places, and in `pointPos` how many of
    /// them stand before the decimal point (at least one).
    static QByteArray digits(double value, int decimals, int& pointPos);
};

} // namespace money
