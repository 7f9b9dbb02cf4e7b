/*
 * Checks BackgroundFetch without a server: each start runs work on a pool thread and hands its
 * result, or an empty value, to a done callback on the GUI thread. A new start makes earlier
 * fetches stale, so only the newest answer is delivered. The started and finished signals mark one
 * busy time across overlapping fetches. Deleting the fetch drops the callback and any reported
 * failure, but an error escaping the work is still shown; semaphores hold workers until the test
 * has set up the order it needs.
 */
#include "AppError.h"
#include "BackgroundFetch.h"
#include "RemoteConnection.h"
#include "ScriptedPresenter.h"
#include "TaskPool.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

using namespace platform;
using namespace remote;

namespace {

// The message a Reported fetch shows when the work yields no value without raising.
const QString ConnectionLost = QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");

/// What reached `done`, in order: the value, or -1 for none.
struct Answers
{
    QList<int> values;
    auto recorder()
    {
        // The lambda captures this, so the Answers object must outlive every fetch using it; an
        // empty answer is stored as -1.
        return [this](std::optional<int> value) { values << value.value_or(-1); };
    }
};

} // namespace

/// The background fetch idiom without a server: threads, the newest-answer rule, the owner's
/// end and the failure paths.
class TestBackgroundFetch : public QObject
{
    Q_OBJECT

private slots:
    void workOnWorkerDoneOnGuiThread()
    {
        BackgroundFetch fetch;
        QSignalSpy started(&fetch, &BackgroundFetch::started);
        QSignalSpy finished(&fetch, &BackgroundFetch::finished);
        QThread* worker = nullptr;
        QThread* doneOn = nullptr;
        bool runningAtDone = false;
        std::optional<QString> got;
        fetch.start(
            [&] {
                worker = QThread::currentThread();
                return QStringLiteral("12 satır");
            },
            [&](std::optional<QString> value) {
                doneOn = QThread::currentThread();
                // Read inside done to show that the busy time has not yet ended.
                runningAtDone = fetch.running();
                got = value;
            });
        QVERIFY(fetch.running());
        QCOMPARE(started.count(), 1);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(got, std::optional<QString>(QStringLiteral("12 satır")));
        QVERIFY(worker != QThread::currentThread());
        QCOMPARE(doneOn, QThread::currentThread());
        QVERIFY(runningAtDone); // the busy time ends after `done`
        QVERIFY(!fetch.running());
    }

    void staleAnswerIsDropped_data()
    {
        QTest::addColumn<bool>("olderEndsLast");
        QTest::newRow("older answer arrives after the newer") << true;
        QTest::newRow("older answer arrives first") << false;
    }

    void staleAnswerIsDropped()
    {
        QFETCH(bool, olderEndsLast);
        BackgroundFetch fetch;
        QSignalSpy started(&fetch, &BackgroundFetch::started);
        QSignalSpy finished(&fetch, &BackgroundFetch::finished);
        QSemaphore olderGo;
        QSemaphore newerGo;
        Answers answers;
        fetch.start(
            [&] {
                olderGo.acquire();
                return 1;
            },
            answers.recorder());
        fetch.start(
            [&] {
                newerGo.acquire();
                return 2;
            },
            answers.recorder());
        (olderEndsLast ? newerGo : olderGo).release();
        // After the fetch meant to end first is released, the wait lets its answer arrive before
        // the other is released.
        QTest::qWait(100);
        (olderEndsLast ? olderGo : newerGo).release();
        QTRY_VERIFY(!fetch.running());
        // Delivers any queued stale answer before the check, so a wrongly accepted one would
        // appear here.
        QCoreApplication::processEvents();
        QCOMPARE(answers.values, QList<int>{2});
        // One busy time for the two fetches, ending with the last of them.
        QCOMPARE(started.count(), 1);
        QCOMPARE(finished.count(), 1);
    }

    void fetchOnTheGuiThreadMakesRunningOnesStale()
    {
        BackgroundFetch fetch;
        QSignalSpy finished(&fetch, &BackgroundFetch::finished);
        QSemaphore go;
        Answers answers;
        RemoteConnection connection;
        fetch.start(
            connection,
            [&](RemoteConnection&) {
                go.acquire();
                return 1;
            },
            answers.recorder());
        // runNow runs on the calling thread and calls done before returning, which makes the
        // background fetch stale; its later answer 1 is dropped.
        fetch.runNow(
            connection, [](RemoteConnection&) { return std::optional<int>(2); },
            answers.recorder());
        QCOMPARE(answers.values, QList<int>{2});
        // The background work still counts as running until it ends.
        QVERIFY(fetch.running());
        go.release();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(answers.values, QList<int>{2});
    }

    void ownerGoneBeforeTheAnswer()
    {
        ScriptedPresenter presenter;
        auto* fetch = new BackgroundFetch(BackgroundFetch::Failure::Reported);
        QSemaphore go;
        bool done = false;
        fetch->start(
            [&] {
                go.acquire();
                return std::optional<int>();
            },
            [&](std::optional<int>) { done = true; });
        // Deleted while the worker is blocked on go, so its empty answer arrives with no owner.
        delete fetch;
        go.release();
        // Waiting for the pool and then processing events lets any queued callback or message run
        // before the checks.
        QVERIFY(TaskPool::waitForDone(5000));
        QCoreApplication::processEvents();
        QVERIFY(!done);
        QVERIFY(presenter.entries().isEmpty()); // nobody is left to be told of the failure
    }

    void errorEscapingTheWorkIsShownEvenWhenTheOwnerIsGone()
    {
        ScriptedPresenter presenter;
        auto* fetch = new BackgroundFetch;
        QSemaphore go;
        fetch->start(
            [&]() -> int {
                go.acquire();
                throw AppError(QStringLiteral("Sunucu hatası: liste yok"));
            },
            [](std::optional<int>) {});
        delete fetch;
        go.release();
        QTRY_COMPARE(presenter.texts(), QStringList{"Sunucu hatası: liste yok"});
    }

    void failures_data()
    {
        QTest::addColumn<bool>("reported");
        QTest::addColumn<bool>("raises");
        QTest::addColumn<QStringList>("shown");

        // A failure without an error is shown only for a Reported fetch; an escaped error shows
        // its own text either way.
        QTest::newRow("failure, silent") << false << false << QStringList();
        QTest::newRow("failure, reported") << true << false << QStringList{ConnectionLost};
        QTest::newRow("escaped error, silent") << false << true << QStringList{"okunamadı"};
        // The error's own text, not the connection message on top of it.
        QTest::newRow("escaped error, reported") << true << true << QStringList{"okunamadı"};
    }

    void failures()
    {
        QFETCH(bool, reported);
        QFETCH(bool, raises);
        QFETCH(QStringList, shown);

        ScriptedPresenter presenter;
        BackgroundFetch fetch(reported ? BackgroundFetch::Failure::Reported
                                       : BackgroundFetch::Failure::Silent);
        bool finishedBeforeMessage = false;
        // Records whether finished was emitted before any message appeared.
        connect(&fetch, &BackgroundFetch::finished, this,
                [&] { finishedBeforeMessage = presenter.entries().isEmpty(); });
        Answers answers;
        int shownAtDone = -1;
        fetch.start(
            [raises]() -> std::optional<int> {
                if (raises)
                    throw AppError(QStringLiteral("okunamadı"));
                return std::nullopt;
            },
            [&](std::optional<int> value) {
                shownAtDone = static_cast<int>(presenter.entries().size());
                answers.recorder()(value);
            });
        QTRY_VERIFY(!fetch.running());
        QTRY_COMPARE(presenter.texts(), shown);
        QCOMPARE(answers.values, QList<int>{-1});
        // done runs before any message and gets an empty value (-1) in all four rows.
        QCOMPARE(shownAtDone, 0);
        QVERIFY(finishedBeforeMessage);
        if (reported && !raises)
            QCOMPARE(presenter.entries().first().kind, 1);
    }

    void staleFailureIsNotReported()
    {
        ScriptedPresenter presenter;
        BackgroundFetch fetch(BackgroundFetch::Failure::Reported);
        QSemaphore go;
        Answers answers;
        fetch.start(
            [&] {
                go.acquire();
                return std::optional<int>();
            },
            answers.recorder());
        // The second start makes the blocked first one stale, so its later failure must not be
        // reported.
        fetch.start([] { return 5; }, answers.recorder());
        QTRY_COMPARE(answers.values, QList<int>{5});
        go.release();
        QTRY_VERIFY(!fetch.running());
        QVERIFY(TaskPool::waitForDone(5000));
        QCoreApplication::processEvents();
        QVERIFY(presenter.entries().isEmpty());
    }

    void cloneIsMadeWhenTheFetchStarts()
    {
        BackgroundFetch fetch;
        RemoteConnection connection;
        connection.HostName = QStringLiteral("sunucu");
        connection.Port = QStringLiteral("9191");
        QSemaphore go;
        std::optional<QString> seen;
        fetch.start(
            connection,
            [&](RemoteConnection& clone) {
                go.acquire();
                // The worker gets a copy: the address comparison is false, which QString::number
                // prints as "0", and host and port are those at start, giving "0sunucu9191".
                return QString::number(&clone == &connection) + clone.HostName + clone.Port;
            },
            [&](std::optional<QString> value) { seen = value; });
        // A change after the start does not reach the running fetch.
        connection.Port = QStringLiteral("1");
        go.release();
        QTRY_VERIFY(seen.has_value());
        QCOMPARE(*seen, QStringLiteral("0sunucu9191"));
    }

    // Ensures no pool work outlives the test objects.
    void cleanupTestCase() { QVERIFY(TaskPool::waitForDone(5000)); }
};

QTEST_GUILESS_MAIN(TestBackgroundFetch)
#include "tst_backgroundfetch.moc"
