#pragma once

#include "MethodMap.h"

namespace server::methods {

/// Delivery and cargo choices, sending the cart as an order, previous orders and their
/// lines and footer.
class OrderMethods
{
public:
    static void registerInto(MethodMap& map);

private:
    static remote::WireCodec::Result TeslimVer(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result KargoVer(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result KargolarVer(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result SiparisKaydet(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result OncekiSiparisler(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result SiparisAyrintisi2(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result SiparisAytintisiDip(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result TumSiparislerVer(MethodContext& ctx, const CallArgs& a);
};

} // namespace server::methods
