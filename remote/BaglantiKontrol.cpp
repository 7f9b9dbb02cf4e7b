/*
 * Reopens a remote connection with a bounded number of retries and shows each failure's text. When
 * asked, it also shows the fixed connection-failure dialog.
 */
#include "BaglantiKontrol.h"

#include "MessagePresenter.h"
#include "RemoteConnection.h"
#include "RemoteError.h"

#include <QThread>

using namespace platform;
using namespace remote;

namespace {

constexpr int MaxAttempts = 11;
constexpr int PauseMs = 500;

} // namespace

bool BaglantiKontrol(RemoteConnection& connection, bool report)
{
    // Closed first, so every check starts from a fresh open even when the connection was already
    // up.
    connection.Close();
    int attempts = 0;
    while (attempts < MaxAttempts) {
        try {
            connection.Open();
            break;
        } catch (const RemoteError& e) {
            MessagePresenter::message(e.text());
            connection.Close();
            ++attempts;
            // The pause also follows the last failed attempt, so a full failure waits 11 × 500 ms
            // = 5.5 s before returning.
            QThread::msleep(PauseMs);
        }
    }
    if (connection.Connected())
        return true;
    if (report)
        BaglantiHatasiGoster();
    return false;
}

void BaglantiHatasiGoster()
{
    // An error with OK alone, OK the default.
    MessagePresenter::dialog(QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"), 1,
                             1 << 2, 2);
}
