#pragma once

#include "BackgroundFetch.h"

#include <QList>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

/// The start-up batch of the main window: loaders run one after another on one background
/// task, then the completion on the GUI thread. A loader has the two halves of every
/// background fetch: its work runs on the task and returns a value, and its GUI half takes
/// the value over on the GUI thread while the task waits, so each loader's change is on
/// screen before the next loader starts. An error a loader does not catch ends the batch
/// there (the later loaders do not run); the completion still runs and the error is shown
/// right after it. Nothing reaches a window that is gone.
class StartupBatch
{
public:
    /// Appends a loader: `work()` on the task, then `apply(value)` on the GUI thread.
    template <typename Work, typename Apply> void add(Work work, Apply apply)
    {
        m_steps << [work, apply](const QPointer<QObject>& guard) mutable {
            auto value = work();
            handOver(guard, [&] { apply(std::move(value)); });
        };
    }
    /// Appends a loader whose input `prepare()` makes on the GUI thread right before the work
    /// (a clone of the connection, a copy of the session): `work(input)` on the task, then
    /// `apply(value)` on the GUI thread.
    template <typename Prepare, typename Work, typename Apply>
    void add(Prepare prepare, Work work, Apply apply)
    {
        m_steps << [prepare, work, apply](const QPointer<QObject>& guard) mutable {
            std::optional<std::invoke_result_t<Prepare&>> input;
            handOver(guard, [&] { input.emplace(prepare()); });
            if (!input)
                return; // the window is gone
            auto value = std::invoke(work, *input);
            handOver(guard, [&] { apply(std::move(value)); });
        };
    }
    /// Appends a loader whose work runs on its own clone of `connection`, made on the GUI
    /// thread right before it: `work(clone)` on the task, then `apply(value)`.
    template <typename Work, typename Apply>
    void addOnClone(const remote::RemoteConnection& connection, Work work, Apply apply)
    {
        add([&connection] { return connection.Clone(); },
            [work](std::unique_ptr<remote::RemoteConnection>& clone) mutable {
                return std::invoke(work, *clone);
            },
            std::move(apply));
    }
    /// Appends a loader that only changes the window.
    void add(std::function<void()> apply);

    /// Starts the loaders in the order they were added; `completion` (if any) runs afterwards.
    void start(std::function<void()> completion);

private:
    using Step = std::function<void(const QPointer<QObject>&)>;

    /// Runs `apply` on the GUI thread and waits for it, unless `guard` is gone by then.
    static void handOver(const QPointer<QObject>& guard, const std::function<void()>& apply);

    QList<Step> m_steps;
    remote::BackgroundFetch m_fetch;
};
