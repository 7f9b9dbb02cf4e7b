#include "DuyuruEylemi.h"

const QString DuyuruEylemi::Kampanya = QStringLiteral("#KAMPANYA#");
const QString DuyuruEylemi::Yeni = QStringLiteral("#YENİ#");

void DuyuruEylemi::Yap(const QString& arama)
{
    if (arama == Kampanya)
        emit kampanyalilarIstendi();
    else if (arama == Yeni)
        emit yenilerIstendi();
    else
        emit aramaIstendi(arama);
}
