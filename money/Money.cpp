/*
 * Writes an amount rounded to two decimals with the Turkish locale's grouping and decimal
 * separator, followed by " TL".
 */
#include "Money.h"

#include "IkiHaneYuvarla.h"

#include <QLocale>

namespace money {

QString Money::text(double amount)
{
    static const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    return turkish.toString(IkiHaneYuvarla(amount), 'f', 2) + QStringLiteral(" TL");
}

} // namespace money
