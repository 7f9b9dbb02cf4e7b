#pragma once

#include "WireCodec.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <vector>

/// Load for the load benchmarks: a fixed number of client connections in flight on one
/// epoll loop, each cycling connect → Hello (with the credentials of a logged-in user) →
/// Welcome → Call → Result → close against a server on loopback, as the client does for every
/// call path. One thread drives them all, so the load generator does not compete with the
/// server for the two cores through dozens of threads. The calls are taken in turn from a
/// list, one for each new connection.
class ConnectCallLoad
{
public:
    struct Options
    {
        QString host = QStringLiteral("127.0.0.1");
        quint16 port = 9090;
        int connections = 64;
        double warmupSeconds = 1;
        double seconds = 5;
        /// The calls in their framed form (`callMessage`), taken in turn.
        std::vector<QByteArray> calls;
        /// A call not answered by then is given up: its connection is closed, as a user
        /// would walk away from it.
        double abandonSeconds = 10;
        /// Who every connection logs in as: the demo dealer unless told otherwise.
        remote::Credentials credentials{QStringLiteral("DEMO-BAYI"), QStringLiteral("BAYI"),
                                        QStringLiteral("3333")};
        /// All connections from 127.0.0.1, as one machine would make them.
        bool singleSource = false;
    };

    struct Outcome
    {
        std::vector<double> latenciesMs; // connect to close of each answered call in the window
        long errors = 0;                 // answered with an Error message
        long abandoned = 0;              // not answered within the abandon time
        long failures = 0;               // refused, cut off or not understood
        double seconds = 0;              // length of the measured window
    };

    /// The framed Call message of `method` with the given inputs; an output parameter gets
    /// its Out placeholder. Throws for an unknown method or a wrong number of inputs.
    static QByteArray callMessage(const QString& method, std::vector<remote::WireValue> inputs);

    explicit ConnectCallLoad(const Options& options);
    ~ConnectCallLoad();
    ConnectCallLoad(const ConnectCallLoad&) = delete;
    ConnectCallLoad& operator=(const ConnectCallLoad&) = delete;

    /// Runs the warm-up and then the measured window; calls that end in the window count.
    Outcome run();

private:
    using Clock = std::chrono::steady_clock;
    enum class Stage
    {
        Connecting,
        AwaitWelcome,
        AwaitResult
    };
    enum class End
    {
        Answered,
        Error,
        Abandoned,
        Failed
    };

    struct Slot
    {
        int fd = -1;
        Stage stage = Stage::Connecting;
        Clock::time_point started;
        const QByteArray* call = nullptr;
        QByteArray input;
    };

    /// Starts the next call on every slot without a connection.
    void startIdleSlots();
    void start(Slot& slot);
    /// Binds the slot's socket to a loopback source address of its own.
    void bindSource(const Slot& slot);
    void onEvent(Slot& slot, unsigned events);
    void onConnected(Slot& slot);
    void onReadable(Slot& slot);
    /// Takes one whole message off the slot's input; false while it is incomplete.
    bool takeMessage(Slot& slot, remote::WireCodec::Kind& kind);
    bool sendAll(int fd, const QByteArray& bytes);
    /// Closes the slot's connection and records the call; the loop starts the next one.
    void finish(Slot& slot, End end);
    void abandonStalled(Clock::time_point now);

    Options m_options;
    quint32 m_address = 0;
    QByteArray m_hello;
    size_t m_nextCall = 0;
    int m_epoll = -1;
    std::vector<Slot> m_slots;
    Clock::time_point m_windowStart;
    Clock::time_point m_windowEnd;
    Outcome m_outcome;
};
