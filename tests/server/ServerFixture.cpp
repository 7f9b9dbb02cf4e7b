/*
 * Implements the server test helpers on the real client classes. Each call opens a new
 * RemoteConnection to the local port of the TestServer, invokes the method through
 * TServerMethods1Client, and copies back the answered positions. as() only changes the credentials
 * that later calls use, while session() logs in with the demo user's own credentials.
 */
#include "ServerFixture.h"

#include "DemoUsers.h"
#include "JsonRecordReader.h"
#include "JsonRecordWriter.h"
#include "MethodCatalogue.h"
#include "RemoteConnection.h"
#include "RemoteError.h"
#include "TServerMethods1Client.h"

#include <stdexcept>

using namespace remote;

ServerFixture::ServerFixture(const QStringList& extraArgs, int descriptorLimit)
    : m_server(extraArgs, descriptorLimit)
{
}

void ServerFixture::as(const QString& workstation)
{
    m_credentials = DemoUsers::of(workstation);
}

std::unique_ptr<RemoteConnection> ServerFixture::connectionAs(const Credentials& credentials) const
{
    auto connection = std::make_unique<RemoteConnection>();
    connection->HostName = QStringLiteral("127.0.0.1");
    connection->Port = QString::number(m_server.port());
    connection->Auth = credentials;
    return connection;
}

WireCodec::Result ServerFixture::call(const QString& method, std::vector<WireValue> inputs)
{
    // Through the client's own connection and proxy, so every method test is a round trip
    // of the real client layer too.
    const std::unique_ptr<RemoteConnection> connection = connectionAs(m_credentials);
    connection->Open();
    TServerMethods1Client proxy(*connection);
    ServerMethodCommand& command = proxy.Invoke(method, std::move(inputs));
    const MethodSignature& signature = command.Signature();
    WireCodec::Result result;
    // Positions run from 0 to the result position. Out parameters are copied, and so is the result
    // when its type is not Null. For parameters [in, out] with a result at position 2, positions 1
    // and 2 are kept.
    for (int pos = 0; pos <= signature.resultPosition(); ++pos) {
        const bool answered = pos == signature.resultPosition() ? signature.result != WireTag::Null
                                                                : signature.params[pos].out;
        if (answered)
            result.values.emplace_back(pos, std::move(command.Parameter(pos)));
    }
    return result;
}

WireValue ServerFixture::result(const QString& method, std::vector<WireValue> inputs)
{
    const WireCodec::Result r = call(method, std::move(inputs));
    // Looks up the value by the catalogue's result position, the same position at which call
    // stored it.
    return WireClient::at(r, MethodCatalogue::find(method)->resultPosition());
}

DataTable ServerFixture::table(const QString& method, std::vector<WireValue> inputs)
{
    WireValue v = result(method, std::move(inputs));
    return v.takeTable();
}

TSonucBilgisi ServerFixture::session(const QString& workstation)
{
    const std::unique_ptr<RemoteConnection> connection = connectionAs(DemoUsers::of(workstation));
    connection->Open();
    TServerMethods1Client proxy(*connection);
    return *proxy.BuyukGetir(workstation);
}

WireValue ServerFixture::record(const TSonucBilgisi& s)
{
    return WireValue::record(JsonRecordWriter::write(s));
}

const DataColumn& ServerFixture::column(const DataTable& t, const QString& name)
{
    const int i = t.indexOf(name);
    // A missing column throws std::runtime_error naming it, instead of reading a bad index.
    if (i < 0)
        throw std::runtime_error("no column " + name.toStdString());
    return t.column(i);
}

double ServerFixture::number(const DataTable& t, const QString& name, int row)
{
    return column(t, name).numberAt(row);
}

QString ServerFixture::text(const DataTable& t, const QString& name, int row)
{
    return column(t, name).stringAt(row);
}
