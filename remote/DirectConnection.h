#pragma once

#include "RemoteConnection.h"

namespace remote {

/// One call path on a connection opened directly, without the connection check: a failure
/// to open is raised to the handler, and the connection is closed again when the path ends,
/// however it ends, so no connection stays open between calls.
class DirectConnection
{
public:
    explicit DirectConnection(RemoteConnection& connection) : m_connection(connection)
    {
        m_connection.Open();
    }
    ~DirectConnection() { m_connection.Close(); }
    DirectConnection(const DirectConnection&) = delete;
    DirectConnection& operator=(const DirectConnection&) = delete;

private:
    RemoteConnection& m_connection;
};

} // namespace remote
