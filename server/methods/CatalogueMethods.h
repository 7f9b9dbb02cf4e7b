/*
 * Declares the catalogue group's handlers as private static functions with the MethodHandler
 * signature; other code reaches them only through registerInto, which MethodTable's constructor
 * calls with its handler map.
 */
#pragma once

#include "MethodMap.h"

namespace server::methods {

/// Stock search, new and campaign products, product pictures.
class CatalogueMethods
{
public:
    static void registerInto(MethodMap& map);

private:
    static remote::WireCodec::Result StokAraGetir(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result YenilerVer2(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result KampanyaliVer2(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result ResimVer5(MethodContext& ctx, const CallArgs& a);
};

} // namespace server::methods
