/*
 * Wraps each cart remote call on its own path: a CheckedConnection guards the connection, a
 * TServerMethods1Client proxy is built on it, and the server method runs. When the connection
 * check fails, the functions return an empty result or false. Calls that pass the session give the
 * server a fresh copy made by kopya, not the caller's object. Only secimGonder clones the
 * connection itself and catches AppError; the others let server errors reach the caller.
 */
#include "CartCalls.h"

#include "AppError.h"
#include "CheckedConnection.h"
#include "MessagePresenter.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"

using namespace platform;
using namespace remote;

namespace {

std::unique_ptr<TSonucBilgisi> kopya(const TSonucBilgisi& sbilgi)
{
    // The proxy methods take the session as a unique_ptr, so each call gets its own object filled
    // by Kopyala, and the caller's session is not handed over.
    auto copy = std::make_unique<TSonucBilgisi>();
    copy->Kopyala(sbilgi);
    return copy;
}

} // namespace

std::optional<DataTable> CartCalls::sepetVer(RemoteConnection& clone, int carino)
{
    CheckedConnection call(clone, true);
    if (!call.isOpen())
        return std::nullopt;
    TServerMethods1Client proxy(clone);
    return proxy.SepetVer2(carino);
}

bool CartCalls::secimGonder(const RemoteConnection& bagc, int sirano, int secim)
{
    // The clone lives only for this call; `call` is declared after it and so is destroyed before
    // it.
    const std::unique_ptr<RemoteConnection> clone = bagc.Clone();
    CheckedConnection call(*clone, true);
    if (!call.isOpen())
        return false;
    try {
        TServerMethods1Client proxy(*clone);
        proxy.SepetSecimGuncelle(sirano, secim);
        return true;
    } catch (const AppError& e) {
        // The caller puts the mark back; the user learns why it did not stick.
        MessagePresenter::error(e.text());
        return false;
    }
}

bool CartCalls::satirSil(RemoteConnection& bagc, const TSonucBilgisi& sbilgi, int sirano,
                         const QString& aciklama)
{
    CheckedConnection call(bagc, true);
    if (!call.isOpen())
        return false;
    TServerMethods1Client proxy(bagc);
    proxy.SepetSatirSil(kopya(sbilgi), sirano, aciklama);
    return true;
}

bool CartCalls::hepsiniSil(RemoteConnection& bagc, const TSonucBilgisi& sbilgi)
{
    CheckedConnection call(bagc, true);
    if (!call.isOpen())
        return false;
    TServerMethods1Client proxy(bagc);
    proxy.SepetHepsiniSil(kopya(sbilgi));
    return true;
}

bool CartCalls::siparisKaydet(RemoteConnection& bagc, const TSonucBilgisi& sbilgi, int KN, int kt,
                              int td, const QString& aciklama)
{
    CheckedConnection call(bagc, true);
    if (!call.isOpen())
        return false;
    TServerMethods1Client proxy(bagc);
    // The account number and the session's Sirano are read from the same session that is copied,
    // and the server's boolean answer is returned unchanged.
    return proxy.SiparisKaydet(kopya(sbilgi), sbilgi.CARINO(), td, kt, aciklama, sbilgi.Sirano(),
                               KN);
}
