#pragma once

#include "MethodMap.h"

namespace server::methods {

/// The salesman's desk: account search and lists by order state, the state counts, and the
/// reports (tables and PDF documents).
class SalesmanMethods
{
public:
    static void registerInto(MethodMap& map);

private:
    static remote::WireCodec::Result CariAra(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result CariSepetVer(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result SepetSayisi(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result TusSonuclariVer(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result RaporGetir(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result RaporAlinanSiparisler(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result RaporEnCokSatilanStoklar(MethodContext& ctx,
                                                              const CallArgs& a);
};

} // namespace server::methods
