#pragma once

#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>

/// Hands every modal window that comes up to a handler, which inspects it and closes it.
/// A handler that leaves the window open sees it again shortly.
class ModalWatcher : public QObject
{
    Q_OBJECT

public:
    explicit ModalWatcher(std::function<void(QWidget*)> handler);

private:
    void look();

    std::function<void(QWidget*)> m_handler;
    QTimer m_timer;
    bool m_handling = false;
};

/// Runs `open`, which brings up a modal window of type T (a dialog's `exec`), hands that
/// window to `inside` and closes it; any other modal window is closed unseen. Returns how
/// many windows of type T came up.
template <typename T>
int withModal(const std::function<void()>& open, const std::function<void(T&)>& inside)
{
    int seen = 0;
    ModalWatcher watcher([&](QWidget* modal) {
        if (auto* window = qobject_cast<T*>(modal)) {
            ++seen;
            inside(*window);
        }
        modal->close();
    });
    open();
    return seen;
}
