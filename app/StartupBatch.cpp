#include "StartupBatch.h"

#include "GuiThread.h"

using namespace platform;

void StartupBatch::add(std::function<void()> apply)
{
    m_steps << [apply](const QPointer<QObject>& guard) { handOver(guard, apply); };
}

void StartupBatch::start(std::function<void()> completion)
{
    QPointer<QObject> guard(&m_fetch);
    m_fetch.start(
        [steps = m_steps, guard] {
            for (const Step& step : steps)
                step(guard);
            return true;
        },
        [completion](std::optional<bool>) {
            if (completion)
                completion();
        });
}

void StartupBatch::handOver(const QPointer<QObject>& guard, const std::function<void()>& apply)
{
    // The guard is read on the GUI thread, where the window it stands for is destroyed.
    GuiThread::runBlocking([&] {
        if (guard)
            apply();
    });
}
