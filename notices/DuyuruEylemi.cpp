/*
 * Turns an action text into a signal: the two tags are checked first, and any other text becomes a
 * search.
 */
#include "DuyuruEylemi.h"

void DuyuruEylemi::Yap(const QString& arama)
{
    if (arama == QStringLiteral("#KAMPANYA#"))
        emit kampanyalilarIstendi();
    else if (arama == QStringLiteral("#YENİ#"))
        emit yenilerIstendi();
    else
        emit aramaIstendi(arama);
}
