#pragma once

#include <QString>

namespace remote {

/// Who a connection speaks for, sent in its handshake: the workstation identity, the user
/// name and the password as the user typed them. Without a user name the connection speaks
/// for nobody and may make only the calls allowed before login.
struct Credentials
{
    QString workstation;
    QString user;
    QString password;

    bool isEmpty() const { return user.isEmpty(); }
    bool operator==(const Credentials&) const = default;
};

} // namespace remote
