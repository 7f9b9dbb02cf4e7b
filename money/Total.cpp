/*
 * Converts lira to whole kuruş by rounding to two decimals first and then rounding ×100 to the
 * nearest integer.
 */
#include "Total.h"

#include "IkiHaneYuvarla.h"

#include <cmath>

namespace money {

qint64 Total::kurus(double amount)
{
    return std::llround(IkiHaneYuvarla(amount) * 100);
}

} // namespace money
