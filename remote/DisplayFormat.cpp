/*
 * Formats a double through a pattern: the pattern is reduced to digit counts, the value becomes
 * decimal digits rounded to the maximum decimals, and the whole and fractional parts are then
 * trimmed, padded and grouped with the locale's separators.
 */
#include "DisplayFormat.h"

#include <cmath>
#include <cstdio>

namespace remote {

namespace {

struct Pattern
{
    bool grouping = false;
    int minWhole = 0;    // '0' digits before the decimal point
    int minDecimals = 0; // '0' digits after it
    int maxDecimals = 0; // '0' and '#' digits after it
};

// Characters other than '.', ',', '0' and '#' are ignored, and a ',' after the point does not turn
// on grouping; "#,###,##0.00" gives grouping, minWhole 1, minDecimals 2, maxDecimals 2.
Pattern parse(const QString& text)
{
    Pattern p;
    bool decimals = false;
    for (const QChar c : text) {
        if (c == u'.')
            decimals = true;
        else if (c == u',' && !decimals)
            p.grouping = true;
        else if (c == u'0' && decimals)
            ++p.minDecimals, ++p.maxDecimals;
        else if (c == u'#' && decimals)
            ++p.maxDecimals;
        else if (c == u'0')
            ++p.minWhole;
    }
    return p;
}

/// Decimal digits of |value| rounded half away from zero to `decimals` places, taken from
/// its 15-significant-digit representation. Returns the digits and the position of the
/// decimal point within them.
QByteArray roundedDigits(double value, int decimals, int& pointPos)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    // buf: d.dddddddddddddde±XX
    QByteArray digits;
    digits.append(buf[0]);
    digits.append(buf + 2, 14);
    const int exponent = std::atoi(buf + 17);
    pointPos = exponent + 1;
    // For 0.05 the exponent is -2, so two zeros are prepended, giving 00500000000000000 with
    // pointPos 1.
    if (pointPos < 1) { // pad so the point lies inside the digits
        digits.prepend(QByteArray(1 - pointPos, '0'));
        pointPos = 1;
    }
    // For 1234.565 at two places: digits 123456500000000, pointPos 4, keep 6; the digit at index 6
    // is '5', so the kept digits 123456 become 123457.
    const int keep = pointPos + decimals;
    if (keep < digits.size()) {
        const bool up = digits[keep] >= '5';
        digits.truncate(keep);
        for (int i = keep - 1; up && i >= 0; --i) {
            // A carry through all nines adds a leading 1: 9.995 at two places gives 999, then 1000
            // with pointPos moved from 1 to 2.
            if (digits[i] == '9') {
                digits[i] = '0';
                if (i == 0) {
                    digits.prepend('1');
                    ++pointPos;
                }
            } else {
                digits[i] = static_cast<char>(digits[i] + 1);
                break;
            }
        }
    } else {
        digits.append(QByteArray(keep - digits.size(), '0'));
    }
    return digits;
}

QString groupWhole(const QString& whole, const QString& separator)
{
    QString out;
    const int n = static_cast<int>(whole.size());
    for (int i = 0; i < n; ++i) {
        // A separator goes before each digit that starts a group of three counted from the right:
        // 1234567 becomes 1,234,567.
        if (i > 0 && (n - i) % 3 == 0)
            out += separator;
        out += whole[i];
    }
    return out;
}

} // namespace

QString DisplayFormat::format(const QString& pattern, double value, const QLocale& locale)
{
    if (!std::isfinite(value))
        return locale.toString(value);
    const Pattern p = parse(pattern);
    int pointPos = 0;
    const QByteArray digits = roundedDigits(value, p.maxDecimals, pointPos);

    QString whole = QString::fromLatin1(digits.left(pointPos));
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    // Without a required whole digit a zero whole part is dropped, so 0.05 under "#.##" shows as
    // .05.
    if (whole == u"0" && p.minWhole == 0)
        whole.clear();
    while (whole.size() < p.minWhole)
        whole.prepend(u'0');

    QString fraction = QString::fromLatin1(digits.mid(pointPos));
    while (fraction.size() > p.minDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);

    // Tested on the rounded digits, so a negative value that rounds to zero, such as -0.001 at two
    // places, gets no minus sign.
    const bool zero = digits.count('0') == digits.size();
    QString text = p.grouping ? groupWhole(whole, locale.groupSeparator()) : whole;
    if (!fraction.isEmpty())
        text += locale.decimalPoint() + fraction;
    if (value < 0 && !zero)
        text.prepend(locale.negativeSign());
    return text;
}

} // namespace remote
