#pragma once

#include "MethodMap.h"

#include <optional>

namespace server::methods {

/// The rights of the user a connection speaks for, taken from what the server knows of him
/// (the principal of the handshake), never from the session record a call carries. A
/// dealer (types 3, 4) works on his own account only, a salesman (type 1) on the accounts
/// assigned to him, the sales manager (type 2) on all; a record's CARINO only chooses among
/// those. A refusal is a ServerError with a short Turkish text.
class Access
{
public:
    /// The signed-in user; refused before login or with credentials that did not prove one.
    static const Principal& user(const MethodContext& ctx);
    /// `carino` when the user may work on that account; refused otherwise. A salesman who
    /// has not chosen an account yet passes 0, which names no account: prices come without
    /// an account's rates, lists are empty and nothing is written.
    static int account(MethodContext& ctx, int carino);
    /// The account of the document that `sql` (one column CARINO, one bound value) finds for
    /// `id`, when the user may work on it; nothing when there is no such document.
    static std::optional<int> documentAccount(MethodContext& ctx, const QString& sql, int id);
    /// Which accounts the salesman's desk shows: 0 all (sales manager), the salesman number
    /// (salesman); dealers are refused.
    static int salesmanScope(const MethodContext& ctx);
    /// Condition on a CARI alias `c` taking the scope twice as bound values.
    static QString scopeCondition() { return QStringLiteral("(? = 0 OR c.SATICINO = ?)"); }
    /// Only the sales manager (type 2) may go on.
    static void requireManager(const MethodContext& ctx);
    [[noreturn]] static void refuse(const QString& text);
};

} // namespace server::methods
