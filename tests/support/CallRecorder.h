#pragma once

#include "RemoteConnection.h"
#include "WireCodec.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <atomic>

class QSemaphore;

/// A relay between the client and a server on this machine that records every call the
/// client sends: the method's name (without the server class) and its parameters as they
/// travel. The client's connection (and every clone made of it meanwhile) goes through the
/// relay while the recorder lives. The relay runs on a thread of its own, so it also serves
/// a client that waits for its answer on the GUI thread.
class CallRecorder : public QThread
{
    Q_OBJECT

public:
    /// Starts relaying to `serverPort` on the loopback address and points `client` at the
    /// relay; it points at the server again when the recorder goes.
    CallRecorder(remote::RemoteConnection& client, int serverPort);
    ~CallRecorder() override;

    /// The calls of `method` recorded so far, oldest first.
    QList<remote::WireCodec::Call> calls(const QString& method) const;
    /// The names of all calls recorded so far, oldest first.
    QStringList methods() const;

protected:
    void run() override;

private:
    friend class CallRelay;
    void record(remote::WireCodec::Call call);

    remote::RemoteConnection& m_client;
    QString m_clientPort;
    int m_serverPort;
    std::atomic<int> m_port{0};
    QSemaphore* m_listening;
    mutable QMutex m_mutex;
    QList<remote::WireCodec::Call> m_calls;
};
