/*
 * Two-decimal money rounding, done by Decimal::round with two places.
 */
#include "IkiHaneYuvarla.h"

#include "Decimal.h"

double IkiHaneYuvarla(double value)
{
    return money::Decimal::round(value, 2);
}
