/*
 * Routes messages to the presenter installed last, or else to a console presenter that writes to
 * stderr. The static entry points look up the presenter and call it inside GuiThread::runBlocking,
 * so the call runs on the GUI thread and the caller waits for its answer.
 */
#include "MessagePresenter.h"

#include "GuiThread.h"

#include <QTextStream>
#include <atomic>

namespace platform {

namespace {

/// Console fallback for programs without windows.
class ConsolePresenter : public MessagePresenter
{
public:
    int showDialog(const QString& text, std::uint8_t, std::uint16_t buttons,
                   std::uint8_t defaultButton) override
    {
        showMessage(text);
        static const int results[] = {6, 7, 1, 2, 3, 4, 5, 0, 13, 14, 0, 0};
        // The default button counts only when it is below 12 and its bit is set in the button set;
        // otherwise the answer is 1. For buttons 0b11 and default 1 the answer is results[1].
        if (defaultButton < 12 && (buttons >> defaultButton & 1))
            return results[defaultButton];
        return 1;
    }
    void showMessage(const QString& text) override { QTextStream(stderr) << text << '\n'; }
    void showError(const QString& text) override { showMessage(text); }
};

std::atomic<MessagePresenter*> installed{nullptr};

} // namespace

void MessagePresenter::install(MessagePresenter* presenter)
{
    installed = presenter;
}

MessagePresenter& MessagePresenter::current()
{
    static ConsolePresenter console;
    // Read once, so a concurrent install cannot change the pointer between the test and its use.
    MessagePresenter* p = installed;
    return p ? *p : console;
}

int MessagePresenter::dialog(const QString& text, std::uint8_t kind, std::uint16_t buttons,
                             std::uint8_t defaultButton)
{
    int result = 0;
    // Capturing by reference holds only because runBlocking waits until the lambda has run.
    GuiThread::runBlocking(
        [&] { result = current().showDialog(text, kind, buttons, defaultButton); });
    return result;
}

void MessagePresenter::message(const QString& text)
{
    GuiThread::runBlocking([&] { current().showMessage(text); });
}

void MessagePresenter::error(const QString& text)
{
    GuiThread::runBlocking([&] { current().showError(text); });
}

} // namespace platform
