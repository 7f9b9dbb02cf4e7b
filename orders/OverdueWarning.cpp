/*
 * Fetches the account's overdue warning in the background and emits it; the worker's check is
 * silent, and a call error yields an empty text.
 */
#include "OverdueWarning.h"

#include "AppError.h"
#include "CheckedConnection.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"

using namespace platform;
using namespace remote;

OverdueWarning::OverdueWarning(const RemoteConnection& bagc, const TSonucBilgisi& sbilgi,
                               QObject* parent)
    : QObject(parent), m_bagc(bagc), m_sbilgi(sbilgi)
{
}

void OverdueWarning::CariBakiyeUyariBak()
{
    m_fetch.start(
        m_bagc,
        [carino = m_sbilgi.CARINO()](RemoteConnection& clone) { return uyariAl(clone, carino); },
        [this](std::optional<QString> uyari) { emit uyariGeldi(uyari.value_or(QString())); });
}

QString OverdueWarning::uyariAl(RemoteConnection& clone, int carino)
{
    CheckedConnection call(clone, false);
    if (!call.isOpen())
        return {};
    try {
        TServerMethods1Client proxy(clone);
        return proxy.CariVadeGunGecmismiBul(carino);
    } catch (const AppError&) {
        // The warning is a courtesy; the cart works without it.
        return {};
    }
}
