/*
 * Formats an amount with Turkish digit grouping and two decimals, then appends " TL".
 */
#include "Money.h"

#include <QLocale>

namespace server::documents {

QString Money::text(double amount)
{
    static const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    return turkish.toString(amount, 'f', 2) + QStringLiteral(" TL");
}

} // namespace server::documents
