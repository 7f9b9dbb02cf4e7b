#pragma once

#include "RemoteConnection.h"
#include "TAwait.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace remote {

/// The one way a window part fetches in the background. The work runs on a worker of the
/// shared pool, on a clone of the connection made beforehand on the GUI thread, and returns
/// a value (a table, a record, a text …) without touching any widget or data set. `done`
/// then takes the value over on the GUI thread: it fills the data set and the captions.
///
/// Fetches are numbered. Only the newest one reaches `done`: an older fetch that finishes
/// after a newer one was started is dropped. `done` is also dropped when this object is
/// gone, so make it a member (or a child) of the object whose `done` runs.
///
/// The work returns T, or std::optional<T> where empty means it failed (the connection
/// check failed, or it caught an error); `done` receives a std::optional<T>. An error that
/// escapes the work gives `done` nothing, and its text is shown right after `done` (such an
/// error is never dropped). With `Failure::Reported` a failed newest fetch tells the user
/// "Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!" once the window is usable again.
///
/// `started` and `finished` frame the busy time: the first fetch starting while none runs,
/// and the last running one ending (after its `done`, if it had one).
class BackgroundFetch : public QObject
{
    Q_OBJECT

public:
    enum class Failure
    {
        Silent,
        Reported
    };

    explicit BackgroundFetch(Failure failure = Failure::Silent, QObject* parent = nullptr);

    /// Starts `work(RemoteConnection& clone)` in the background on a clone of `connection`
    /// (closed again after the work), then `done(std::optional<T>)` on the GUI thread.
    template <typename Work, typename Done>
    void start(const RemoteConnection& connection, Work work, Done done)
    {
        std::shared_ptr<RemoteConnection> clone = connection.Clone();
        start([clone, work]() mutable { return onClone(*clone, work); }, std::move(done));
    }

    /// Starts `work()` in the background, then `done(std::optional<T>)` on the GUI thread.
    template <typename Work, typename Done> void start(Work work, Done done)
    {
        using T = ValueOf<std::invoke_result_t<Work&>>;
        const quint64 number = begin();
        // Set only when the work returned; empty after an escaped error.
        auto answer = std::make_shared<std::optional<std::optional<T>>>();
        Async([answer, work]() mutable {
            answer->emplace(work());
        })->Await(this, [this, number, answer, done]() mutable {
            const bool failed = answer->has_value() && !answer->value().has_value();
            end(number, failed, [&] {
                std::optional<T> value;
                if (answer->has_value())
                    value = std::move(answer->value());
                done(std::move(value));
            });
        });
    }

    /// The same fetch on the GUI thread, which waits for it (a handler's refresh). It counts
    /// as the newest: the answers of fetches still running are dropped. An error escaping
    /// the work reaches the caller.
    template <typename Work, typename Done>
    void runNow(const RemoteConnection& connection, Work work, Done done)
    {
        ++m_newest;
        const std::unique_ptr<RemoteConnection> clone = connection.Clone();
        auto value = std::optional<ValueOf<std::invoke_result_t<Work&, RemoteConnection&>>>(
            onClone(*clone, work));
        const bool failed = !value.has_value();
        done(std::move(value));
        if (failed)
            reportFailure();
    }

    /// True while a fetch started here has not ended.
    bool running() const { return m_running > 0; }

signals:
    /// A fetch started while none was running.
    void started();
    /// The last running fetch has ended.
    void finished();

private:
    template <typename R> struct Unwrap
    {
        using type = R;
    };
    template <typename T> struct Unwrap<std::optional<T>>
    {
        using type = T;
    };
    template <typename R> using ValueOf = typename Unwrap<std::remove_cvref_t<R>>::type;

    /// Runs `work` on `clone` and closes the clone however the work ends, so a worker's
    /// socket is closed on that worker.
    template <typename Work> static auto onClone(RemoteConnection& clone, Work& work)
    {
        struct Closer
        {
            RemoteConnection& connection;
            ~Closer() { connection.Close(); }
        } closer{clone};
        return work(clone);
    }

    /// Numbers a new fetch; `started` when none was running.
    quint64 begin();
    /// The end of fetch `number` on the GUI thread: `deliver` runs when it is the newest,
    /// `finished` when no fetch is left, then the failure report.
    void end(quint64 number, bool failed, const std::function<void()>& deliver);
    void reportFailure() const;

    Failure m_failure;
    quint64 m_newest = 0;
    int m_running = 0;
};

} // namespace remote
