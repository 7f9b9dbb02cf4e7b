#pragma once

#include "MethodMap.h"

namespace server::methods {

/// Open order balances (ordered but not yet delivered quantities) and their changes.
class BalanceMethods
{
public:
    static void registerInto(MethodMap& map);

private:
    static remote::WireCodec::Result BakiyelerVer2(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result BakiyeDuzenle(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result BakiyeDegistir(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result BakiyeFiyatDegistir(MethodContext& ctx, const CallArgs& a);
};

} // namespace server::methods
