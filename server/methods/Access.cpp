/*
 * Decides what the connection's user may touch: user resolves the principal or refuses, and every
 * other check starts from it. refuse always throws, so each path that reaches it leaves by
 * exception.
 */
#include "Access.h"

#include "Database.h"
#include "ServerError.h"

namespace server::methods {

namespace {

const QString NotYourAccount = QStringLiteral("Bu cari hesap için yetkiniz yok");
const QString NotAllowed = QStringLiteral("Bu işlem için yetkiniz yok");

} // namespace

void Access::refuse(const QString& text)
{
    throw ServerError(text);
}

const Principal& Access::user(const MethodContext& ctx)
{
    const Caller& c = ctx.caller;
    // A resolved principal wins. Otherwise the refusal goes from specific to general: proven
    // without a principal, then credentials given, then nothing given.
    if (c.principal)
        return *c.principal;
    if (c.proven)
        refuse(QStringLiteral("Kullanıcı hesabı etkin değil"));
    if (!c.credentials.isEmpty())
        refuse(QStringLiteral("Kullanıcı adı, şifre veya bilgisayar kimliği hatalı"));
    refuse(QStringLiteral("Bu işlem için giriş yapılmalı"));
}

int Access::account(MethodContext& ctx, int carino)
{
    const Principal& u = user(ctx);
    if (carino == 0 && u.isSalesman())
        return 0;
    switch (u.type) {
    case 2:
        return carino;
    // A salesman passes only for an existing account whose SATICINO equals his salesman number.
    // Salesman 7 gets an account of salesman 7, but an account of salesman 8 or an unknown CARINO
    // is refused.
    case 1: {
        store::SqlStatement s =
            ctx.db.query(QStringLiteral("SELECT SATICINO FROM CARI WHERE CARINO = ?"), {carino});
        if (u.salesmanNo > 0 && s.next() && s.toInt(u"SATICINO") == u.salesmanNo)
            return carino;
        break;
    }
    default:
        if (carino == u.carino)
            return carino;
        break;
    }
    refuse(NotYourAccount);
}

std::optional<int> Access::documentAccount(MethodContext& ctx, const QString& sql, int id)
{
    // user comes first, so an anonymous caller is refused even when no document matches. The block
    // closes the statement before account runs its own query.
    user(ctx);
    std::optional<int> carino;
    {
        store::SqlStatement s = ctx.db.query(sql, {id});
        if (s.next())
            carino = s.toInt(u"CARINO");
    }
    if (carino)
        account(ctx, *carino);
    return carino;
}

int Access::salesmanScope(const MethodContext& ctx)
{
    const Principal& u = user(ctx);
    if (u.type == 2)
        return 0;
    if (u.type == 1 && u.salesmanNo > 0)
        return u.salesmanNo;
    refuse(NotAllowed);
}

void Access::requireManager(const MethodContext& ctx)
{
    if (user(ctx).type != 2)
        refuse(NotAllowed);
}

} // namespace server::methods
