#pragma once

#include "MethodMap.h"

namespace server::methods {

/// The login record of a workstation, the account card, and the mails (stored in the
/// outbox table and logged, as there is no mail server).
class ServiceMethods
{
public:
    static void registerInto(MethodMap& map);

private:
    static remote::WireCodec::Result BuyukGetir(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result MobilCariBilgisiGetir(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result MailGonserCari(MethodContext& ctx, const CallArgs& a);
    static remote::WireCodec::Result MailGonserCariNormal(MethodContext& ctx, const CallArgs& a);
};

} // namespace server::methods
