#pragma once

#include <QString>

namespace server::protocol {

/// Faults a test asks for at the connection level (--fault). The server calls these only
/// when a fault plan is installed; without --fault there is none.
class ConnectionFaults
{
public:
    virtual ~ConnectionFaults() = default;
    /// Whether the connection just accepted is closed at once.
    virtual bool refuseConnection() = 0;
    /// How many milliseconds the answer to `method` waits (0: none).
    virtual int answerDelayMs(const QString& method) const = 0;
    /// Whether the answer to `method` is cut off halfway, and the connection with it.
    virtual bool dropsAnswer(const QString& method) = 0;
};

} // namespace server::protocol
