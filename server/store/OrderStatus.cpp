/*
 * Maps the order state numbers 1 to 6 to their display names, both in C++ and as an SQL CASE
 * expression built from the same names.
 */
#include "OrderStatus.h"

namespace server::store {

QString OrderStatus::name(int status)
{
    switch (status) {
    case Alindi:
        return QStringLiteral("Sipariş Alındı");
    case Onaylandi:
        return QStringLiteral("Onaylandı");
    case Goruldu:
        return QStringLiteral("Görüldü");
    case ParcaliHazirlandi:
        return QStringLiteral("Parçalı Hazırlandı");
    case Hazirlandi:
        return QStringLiteral("Hazırlandı");
    case SevkEdildi:
        return QStringLiteral("Sevk Edildi");
    default:
        // Any number outside the states gets the name "Bilinmiyor".
        return QStringLiteral("Bilinmiyor");
    }
}

QString OrderStatus::caseExpression(const QString& column)
{
    QString sql = QStringLiteral("CASE %1").arg(column);
    // Each state adds one branch; state 1, for example, adds " WHEN 1 THEN 'Sipariş Alındı'".
    // Values that match no branch give an empty text.
    for (int s = First; s <= Last; ++s)
        sql += QStringLiteral(" WHEN %1 THEN '%2'").arg(s).arg(name(s));
    return sql + QStringLiteral(" ELSE '' END");
}

} // namespace server::store
