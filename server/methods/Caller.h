#pragma once

#include "Credentials.h"

#include <QString>
#include <optional>

namespace server::methods {

/// The user a connection speaks for, as the server established it at the handshake from
/// its own user and workstation tables: never from a record a call carries.
struct Principal
{
    int userNo = 0;
    QString name;
    int type = 0;   // 1 salesman, 2 sales manager, 3 and 4 dealers
    int carino = 0; // a dealer's own account
    int salesmanNo = 0;

    bool isSalesman() const { return type == 1 || type == 2; }
};

/// What the handshake established about a connection. `proven` when the credentials named
/// the workstation's user with his password; `principal` only for a proven, active user.
struct Caller
{
    remote::Credentials credentials;
    bool proven = false;
    std::optional<Principal> principal;
};

} // namespace server::methods
