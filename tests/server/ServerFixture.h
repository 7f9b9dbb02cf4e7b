#pragma once

#include "Credentials.h"
#include "DataTable.h"
#include "TSonucBilgisi.h"
#include "TestServer.h"
#include "WireClient.h"

#include <memory>

namespace remote {
class RemoteConnection;
} // namespace remote

/// Helpers shared by the server tests: calls on a fresh connection each (as the client
/// makes them) in the name of the user chosen with `as`, sessions of the demo users, and
/// table access by column name.
class ServerFixture
{
public:
    explicit ServerFixture(const QStringList& extraArgs = {}, int descriptorLimit = 0);

    /// Later calls log in as the demo user of `workstation` ("DEMO-BAYI" …); any other
    /// workstation, or an empty one, makes them speak for nobody.
    void as(const QString& workstation);
    /// Later calls log in with these credentials.
    void as(const remote::Credentials& credentials) { m_credentials = credentials; }

    bool started() const { return m_server.started(); }
    QString error() const { return m_server.error(); }
    TestServer& server() { return m_server; }

    remote::WireCodec::Result call(const QString& method, std::vector<remote::WireValue> inputs);
    /// The method's result value (the last position of its signature).
    remote::WireValue result(const QString& method, std::vector<remote::WireValue> inputs);
    remote::DataTable table(const QString& method, std::vector<remote::WireValue> inputs);
    /// The session record the server holds for a demo workstation ("DEMO-BAYI" …), as its
    /// own user logs in; the user of later calls stays as it was.
    TSonucBilgisi session(const QString& workstation);
    /// A closed connection to the server that logs in with `credentials`.
    std::unique_ptr<remote::RemoteConnection>
    connectionAs(const remote::Credentials& credentials) const;
    static remote::WireValue record(const TSonucBilgisi& s);

    static const remote::DataColumn& column(const remote::DataTable& t, const QString& name);
    static double number(const remote::DataTable& t, const QString& name, int row);
    static QString text(const remote::DataTable& t, const QString& name, int row);

private:
    TestServer m_server;
    remote::Credentials m_credentials;
};
