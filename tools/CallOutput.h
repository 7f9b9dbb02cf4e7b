#pragma once

#include <QJsonObject>

namespace remote {
class DataTable;
class ServerMethodCommand;
class WireValue;
} // namespace remote

/// Turns the values of an executed command into JSON: tables as "columns" and "rows",
/// records in their wire form, streams as their announced and delivered lengths and the
/// SHA-256 of the delivered bytes.
class CallOutput
{
public:
    static QJsonObject document(remote::ServerMethodCommand& command);
    static QJsonObject table(const remote::DataTable& table);
    static QJsonValue value(const remote::WireValue& value);
};
