/*
 * Declares the eight notice handlers as private static functions with the MethodHandler signature,
 * so registerInto can store their addresses in the map directly.
 */
#pragma once

#include "MethodMap.h"

namespace server::methods {

/// Announcements, opening advertisements, ticker, banners and the tab badges.
class NoticeMethods
{
public:
    // Inserts each handler under its remote method name; MethodTable's constructor calls this on
    // its own map.
    static void registerInto(MethodMap& map);

private:
    static remote::WireCodec::Result AcilisEkranlarVer2(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result KayanYaziGetir(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result BannerResimVer(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result BannerResimVer2(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result BannerResimVer3(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result BalonGetir(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result AcilisReklamAdet(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result AcilisREklamVer(MethodContext& ctx, const CallArgs& a);
};

} // namespace server::methods
