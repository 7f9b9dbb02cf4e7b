/*
 * Declares the account-side remote methods as private static handlers, each taking the call's
 * context and checked arguments and returning a wire result. registerInto is the only public
 * member, so a call can reach a handler only through what it puts into a MethodMap.
 */
#pragma once

#include "MethodMap.h"

namespace server::methods {

/// The account statement, invoices, collections with their card-payment receipts, stock
/// movements, the balance text and the overdue warning.
class AccountMethods
{
public:
    // Takes the map by reference; the class keeps no state of its own.
    static void registerInto(MethodMap& map);

private:
    static remote::WireCodec::Result CariEkstreVer(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result FaturaGetir(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result FaturaAltGetir(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result Tahsilat(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result SanalposSiranoVer(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result SAnalPosPdfVer(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result StokHareketVer(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result CariDurumVer(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result CariVadeGunGecmismiBul(MethodContext& ctx, const CallArgs& a);
};

} // namespace server::methods
