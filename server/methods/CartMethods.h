/*
 * Declares the cart's remote methods as private static handlers sharing one signature;
 * registerInto puts all six into a MethodMap under their wire names.
 */
#pragma once

#include "MethodMap.h"

namespace server::methods {

/// The account's cart on the server: list, add, change, delete, mark lines.
class CartMethods
{
public:
    // The only public member, so a call reaches a handler only through the entry this inserts.
    static void registerInto(MethodMap& map);

private:
    static remote::WireCodec::Result SepetVer2(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result SepetEkle2(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result SepetGuncelle2(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result SepetSatirSil(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result SepetHepsiniSil(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result SepetSecimGuncelle(MethodContext& ctx, const CallArgs& a);
};

} // namespace server::methods
