// The message dialog: captions, sounds, buttons in number order with their captions,
// results for Enter, Escape and the close box, the default button's tab order, the message
// font, centring over the main window, and the presenter seam.
#include "DialogPresenter.h"
#include "MesajDialog.h"
#include "MesajGoster.h"
#include "MessageSound.h"
#include "ScriptedPresenter.h"
#include "VisualStyle.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

using namespace platform;
using namespace ui;

namespace {

/// Records the sounds asked for.
class SoundRecorder : public MessageSound
{
public:
    // Installs itself as the sound sink for its lifetime and removes itself on destruction, so no
    // test is left with a dangling recorder.
    SoundRecorder() { install(this); }
    ~SoundRecorder() override { install(nullptr); }
    void play(unsigned type) override { played << type; }
    QList<unsigned> played;
};

// Button captions in the order the dialog lays its buttons out.
QStringList captions(const MesajDialog& dialog)
{
    QStringList list;
    for (QPushButton* b : dialog.buttonsInOrder())
        list << b->text();
    return list;
}

/// Shows the dialog, lets `act` answer it, and returns the result code.
int answer(MesajDialog& dialog, const std::function<void(MesajDialog&)>& act)
{
    // open() does not block, so act runs while the dialog is up; -1 means it never became active.
    dialog.open();
    if (!QTest::qWaitForWindowActive(&dialog))
        return -1;
    act(dialog);
    // -2 marks a dialog that act left open; otherwise the result code it closed with.
    return dialog.isVisible() ? -2 : dialog.result();
}

void press(MesajDialog& dialog, int key)
{
    // Keys go to the focused widget as a user's keystroke would, so Enter reaches the focused
    // button; the dialog is the fallback.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &dialog;
    QTest::keyClick(target, Qt::Key(key));
}

} // namespace

class MesajGosterTest : public QObject
{
    Q_OBJECT

private slots:
    void kindsGiveCaptionIconAndSound_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QList<unsigned>>("sounds");
        // Each known kind has its own caption and one sound code; the unknown kind 7 gets an empty
        // caption and no sound.
        QTest::newRow("warning") << 0 << "Uyarı" << QList<unsigned>{48};
        QTest::newRow("error") << 1 << "Hata" << QList<unsigned>{16};
        QTest::newRow("information") << 2 << "Bilgi" << QList<unsigned>{64};
        QTest::newRow("confirmation") << 3 << "Soru" << QList<unsigned>{32};
        QTest::newRow("unknown kind") << 7 << "" << QList<unsigned>{};
    }

    void kindsGiveCaptionIconAndSound()
    {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QList<unsigned>, sounds);
        SoundRecorder sound;
        MesajDialog dialog("Satır silindi !", kind, MessageButton::OkOnly, MessageButton::Ok);
        QList<unsigned> whenShown;
        // Runs once run()'s event loop starts: copies the sounds recorded so far, then answers
        // with the Enter button.
        QTimer::singleShot(0, &dialog, [&] {
            whenShown = sound.played;
            dialog.enterButton()->click();
        });
        QCOMPARE(dialog.run(), 1);
        QCOMPARE(whenShown, sounds); // played before the dialog opened
        QCOMPARE(dialog.windowTitle(), caption);
        QCOMPARE(sound.played, sounds);
    }

    void buttonsInNumberOrder_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("enter");
        QTest::addColumn<QString>("escape");
        // The button set is a bit mask: bit n offers button n. 4 is bit 2 alone, so OK is both the
        // Enter and the Escape button.
        QTest::newRow("OK alone") << 4 << QStringList{"Tamam"} << "Tamam"
                                  << "Tamam";
        QTest::newRow("Yes and No") << 3 << QStringList{"Evet", "Hayır"} << "Evet"
                                    << "Hayır";
        // 0x77f sets bits 0 to 6 and 8 to 10: ten buttons, listed by bit number, Help last.
        QTest::newRow("every button")
            << 0x77f << QStringList{"Evet",   "Hayır", "Tamam",        "Vazgeç",      "İptal",
                                    "Tekrar", "Atla",  "Tümüne Hayır", "Tümüne Evet", "Yardım"}
            << "Tamam"
            << "Vazgeç";
        // 0x70 sets bits 4 to 6; none of them answers Escape, so escapeButton() is null and
        // compares as an empty text.
        QTest::newRow("abort retry ignore")
            << 0x70 << QStringList{"İptal", "Tekrar", "Atla"} << "Tekrar"
            << "";
        // Bits 7 and 11 map to no button, so the dialog has no buttons and neither an Enter nor an
        // Escape button.
        QTest::newRow("numbers 7 and 11 are not offered") << 0x880 << QStringList{} << ""
                                                          << "";
    }

    void buttonsInNumberOrder()
    {
        QFETCH(int, buttons);
        QFETCH(QStringList, captions);
        QFETCH(QString, enter);
        QFETCH(QString, escape);
        MesajDialog dialog("?", 3, buttons, 0);
        QCOMPARE(::captions(dialog), captions);
        QCOMPARE(dialog.enterButton() ? dialog.enterButton()->text() : QString(), enter);
        QCOMPARE(dialog.escapeButton() ? dialog.escapeButton()->text() : QString(), escape);
    }

    void results_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("key"); // 0: the close box
        QTest::addColumn<int>("result");
        // With OK alone, Enter and Escape both give 1, while the close box gives 2, the same code
        // Escape gives on Yes/No/Cancel.
        QTest::newRow("OK, Enter") << 4 << 2 << int(Qt::Key_Return) << 1;
        QTest::newRow("OK, Escape") << 4 << 2 << int(Qt::Key_Escape) << 1;
        QTest::newRow("OK, close box") << 4 << 2 << 0 << 2;
        // With No as default on Yes/No, Enter and Escape both answer No, 7, yet the close box
        // still gives 2.
        QTest::newRow("Yes/No default No, Enter") << 3 << 1 << int(Qt::Key_Return) << 6;
        QTest::newRow("Yes/No default No, Escape") << 3 << 1 << int(Qt::Key_Escape) << 7;
        QTest::newRow("Yes/No, close box") << 3 << 0 << 0 << 2;
        QTest::newRow("Yes/No/Cancel, Escape") << 11 << 0 << int(Qt::Key_Escape) << 2;
        QTest::newRow("Retry, Enter") << 0x70 << 4 << int(Qt::Key_Enter) << 4;
        // Abort/Retry/Ignore has no Escape button, so Escape leaves the dialog open and answer()
        // reports -2.
        QTest::newRow("no Escape button: stays open") << 0x70 << 4 << int(Qt::Key_Escape) << -2;
    }

    void results()
    {
        QFETCH(int, buttons);
        QFETCH(int, defaultButton);
        QFETCH(int, key);
        QFETCH(int, result);
        MesajDialog dialog("Satırı silmek istiyor musunuz ", 3, buttons, defaultButton);
        QCOMPARE(answer(dialog,
                        [key](MesajDialog& d) {
                            if (key == 0)
                                d.close();
                            else
                                press(d, key);
                        }),
                 result);
    }

    void helpAnswersNothing()
    {
        // Bits 10 and 2 give Help and OK. Help leaves the dialog open, so the second answer()
        // reopens the same dialog and OK closes it with 1.
        MesajDialog dialog("?", 2, 1 << 10 | 1 << 2, 2);
        QCOMPARE(answer(dialog, [](MesajDialog& d) { d.button(10)->click(); }), -2);
        QCOMPARE(answer(dialog, [](MesajDialog& d) { d.button(2)->click(); }), 1);
    }

    void defaultButtonFirstInTabOrder_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<QStringList>("focusAfterTabs");
        // Each row lists the focused caption before each Tab; the last entry repeats the first,
        // showing the cycle has wrapped.
        QTest::newRow("Yes/No default No") << 3 << 1 << QStringList{"Evet", "Hayır", "Evet"};
        QTest::newRow("Yes/No/Cancel default Cancel")
            << 11 << 3 << QStringList{"Evet", "Hayır", "Vazgeç", "Evet"};
        QTest::newRow("default OK")
            << 15 << 2 << QStringList{"Tamam", "Evet", "Hayır", "Vazgeç", "Tamam"};
        QTest::newRow("default not in the set") << 3 << 5 << QStringList{"Evet", "Hayır"};
    }

    void defaultButtonFirstInTabOrder()
    {
        QFETCH(int, buttons);
        QFETCH(int, defaultButton);
        QFETCH(QStringList, focusAfterTabs);
        MesajDialog dialog("?", 3, buttons, defaultButton);
        dialog.open();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QStringList seen;
        for (int i = 0; i < focusAfterTabs.size(); ++i) {
            seen << static_cast<QPushButton*>(QApplication::focusWidget())->text();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(seen, focusAfterTabs); // the Enter button has the focus at first
        dialog.close();
    }

    void textFontAndLines_data()
    {
        QTest::addColumn<bool>("styled");
        QTest::newRow("plain") << false;
        QTest::newRow("program's style sheet") << true;
    }

    void textFontAndLines()
    {
        QFETCH(bool, styled);
        if (styled)
            QVERIFY(VisualStyle::apply(QStringLiteral("Zircon")));
        // The guard clears the application style sheet however the test ends, so the styled row
        // cannot restyle later tests.
        const auto unstyle = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        // The point size is a static setting: set before the dialog is built, reset to 0 at the
        // end.
        MesajDialog::setMessagePointSize(15);
        MesajDialog dialog("Birinci satır\r\n<b>ikinci</b> satır", 2, 4, 2);
        // CRLF becomes LF, and the label is plain text, so the <b> tags stay literal.
        QCOMPARE(dialog.textLabel()->text(), QStringLiteral("Birinci satır\n<b>ikinci</b> satır"));
        QCOMPARE(dialog.textLabel()->textFormat(), Qt::PlainText);
        // Polishing applies the style sheet, so the font checks see what a shown dialog would use;
        // in the styled row size 15 must still hold over the sheet, for the text and the buttons
        // alike.
        dialog.ensurePolished(); // as when it is shown
        QCOMPARE(dialog.textLabel()->font().pointSize(), 15);
        QCOMPARE(dialog.button(2)->font().pointSize(), 15);
        MesajDialog::setMessagePointSize(0);
    }

    void centredOverTheMainWindow()
    {
        QWidget main;
        // The main window is 900 by 600 at (100, 80); the dialog, made with it as parent, must
        // have its frame centre within 4 pixels (x plus y) of the window's.
        main.setGeometry(100, 80, 900, 600);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        MesajDialog dialog("Programdan Çıkmak İstiyor musunuz ?", 3, 3, 0, &main);
        QPoint offset;
        QTimer::singleShot(0, &dialog, [&] {
            offset = dialog.frameGeometry().center() - main.frameGeometry().center();
            // Button 1 is No, so run() returns 7.
            dialog.button(1)->click();
        });
        QCOMPARE(dialog.run(), 7);
        QVERIFY2(offset.manhattanLength() <= 4, // rounding of odd sizes
                 qPrintable(QString("offset %1,%2").arg(offset.x()).arg(offset.y())));
    }

    void presenterShowsTheRealDialog()
    {
        // With DialogPresenter installed, MesajGoster shows a real MesajDialog; the timer finds it
        // as the active modal widget and clicks button 0, Yes, giving 6. Installation is global,
        // so it is undone afterwards.
        DialogPresenter presenter;
        MessagePresenter::install(&presenter);
        QTimer::singleShot(0, [] {
            if (auto* dialog = qobject_cast<MesajDialog*>(QApplication::activeModalWidget()))
                dialog->button(0)->click();
        });
        QCOMPARE(MesajGoster("Tüm Sepeti Silmek İstiyor musunuz ", 3, 3, 1), 6);
        MessagePresenter::install(nullptr);
    }

    void mesajGosterGoesThroughTheSeam()
    {
        // The scripted presenter answers 7 without any window and records each call, so the test
        // checks that the enum arguments arrive as kind 3, buttons 3, default 1.
        ScriptedPresenter scripted;
        scripted.answer({7});
        QCOMPARE(MesajGoster("Satırı silmek istiyor musunuz ", MessageKind::Confirmation,
                             MessageButton::YesNo, MessageButton::No),
                 7);
        QCOMPARE(scripted.entries().size(), 1);
        const auto& e = scripted.entries().front();
        QCOMPARE(e.kind, 3);
        QCOMPARE(e.buttons, 3);
        QCOMPARE(e.defaultButton, 1);
    }
};

QTEST_MAIN(MesajGosterTest)
#include "tst_mesajgoster.moc"
