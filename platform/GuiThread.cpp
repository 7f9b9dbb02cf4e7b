/*
 * Routes work to the thread that owns the application object.
 */
#include "GuiThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace platform {

bool GuiThread::isCurrent()
{
    auto* app = QCoreApplication::instance();
    // Without an application every thread counts as the GUI thread, so runBlocking just calls the
    // work.
    return app == nullptr || QThread::currentThread() == app->thread();
}

void GuiThread::runBlocking(const std::function<void()>& work)
{
    if (isCurrent()) {
        work();
        return;
    }
    // A blocking queued call from the GUI thread itself would deadlock; the check above prevents
    // that.
    QMetaObject::invokeMethod(QCoreApplication::instance(), work, Qt::BlockingQueuedConnection);
}

void GuiThread::post(std::function<void()> work)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

} // namespace platform
