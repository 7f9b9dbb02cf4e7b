/*
 * Tests two dialogs on their own, with no main window or server. Tfiyatdegistir takes a price, a
 * discount rate and a tax rate and shows the net and tax-included amounts in labels that follow
 * what is typed; Tbakiyedegistir shows one order balance line from a ClientDataSet row and returns
 * a new quantity. Widgets are found by object name and edited with key clicks, and the Turkish
 * locale set first fixes the comma decimal and dot grouping in every expected text.
 */
#include "ClientDataSet.h"
#include "Parts.h"
#include "RowValues.h"
#include "Tbakiyedegistir.h"
#include "Tfiyatdegistir.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace remote;
using namespace ui;

namespace {

QString label(const QWidget& w, const char* name)
{
    return part<QLabel>(w, QString::fromLatin1(name))->text();
}

/// Replaces what a box holds by typing, as the user does.
void typeInto(QAbstractSpinBox* box, const QString& text)
{
    box->setFocus();
    // Ctrl+A selects the whole text and Backspace clears it, so the typed text replaces the old
    // one and an empty text leaves the box empty.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

/// One order balance line with the values the quantity dialog shows.
DataTable balanceLine()
{
    DataTable t(std::vector<DataColumn>{{QStringLiteral("BARKOD"), FieldType::String},
                                        {QStringLiteral("ACIKLAMA"), FieldType::String},
                                        {QStringLiteral("FINISHKOD"), FieldType::String},
                                        {QStringLiteral("MARKA"), FieldType::String},
                                        {QStringLiteral("MODEL"), FieldType::String},
                                        {QStringLiteral("MIKTAR"), FieldType::Float},
                                        {QStringLiteral("TESLIMEDILEN"), FieldType::Float},
                                        {QStringLiteral("KALAN"), FieldType::Float},
                                        {QStringLiteral("ELDEKI"), FieldType::Float}});
    // KALAN is MIKTAR less TESLIMEDILEN: 1250 - 2.5 = 1247.5; quantityDialogShowsTheLine expects
    // these nine values back as label texts.
    t.appendRow({"8690000000017", "FREN BALATASI ÖN", "OK-100017", "BOSCH", "FIAT DOBLO", 1250.0,
                 2.5, 1247.5, 18.0});
    return t;
}

/// The quantity dialog on one balance line.
struct QuantityDialog
{
    explicit QuantityDialog(bool elimizdeGoster)
    {
        data.SetData(balanceLine());
        // The dialog gets row 0 of data through RowValues, so data must be filled before this
        // line.
        dialog = std::make_unique<Tbakiyedegistir>(nullptr, RowValues(&data, 0), elimizdeGoster);
    }
    /// Shows the dialog; false when it did not become the active window.
    bool show()
    {
        dialog->show();
        return QTest::qWaitForWindowActive(dialog.get());
    }

    ClientDataSet data;
    // Declared after data, so the dialog is destroyed before the data set it was given a pointer
    // to.
    std::unique_ptr<Tbakiyedegistir> dialog;
};

} // namespace

/// The two dialogs of the order balances: the new quantity and the new price with its
/// preview.
class TestBakiyeDialoglari : public QObject
{
    Q_OBJECT

private slots:
    // Every expected string below is written for this locale: 1.111,05 is one thousand one hundred
    // eleven and five hundredths.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    void pricePreview_data();
    void pricePreview();
    void previewFollowsTyping();
    void priceDialogAnswers();
    void quantityDialogShowsTheLine();
    void stockOnHandHiddenForUserTypeZero();
    void enterInTheQuantityCloses();
    void quantityStaysWithinRange();
};

void TestBakiyeDialoglari::pricePreview_data()
{
    QTest::addColumn<double>("fiyat");
    QTest::addColumn<double>("iskonto");
    QTest::addColumn<double>("kdv");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("kdvDahil");

    QTest::newRow("rate 0: the price itself") << 100.0 << 0.0 << 20.0 << "100,00"
                                              << "120,00";
    QTest::newRow("rate 100: nothing") << 100.0 << 100.0 << 20.0 << "00,00"
                                       << "00,00";
    // 250 less 25 % is 187.5; with 10 % tax that is 187.5 × 1.1 = 206.25.
    QTest::newRow("the line's own tax rate") << 250.0 << 25.0 << 10.0 << "187,50"
                                             << "206,25";
    // 1234.5 × 0.9 = 1111.05 and 1111.05 × 1.2 = 1333.26, grouped with a dot.
    QTest::newRow("thousands") << 1234.5 << 10.0 << 20.0 << "1.111,05"
                               << "1.333,26";
    // 8 less 50 % is 4 and 4 × 1.2 = 4.8, shown with a leading zero as 04,00 and 04,80.
    QTest::newRow("a small net keeps two whole digits") << 8.0 << 50.0 << 20.0 << "04,00"
                                                        << "04,80";
}

void TestBakiyeDialoglari::pricePreview()
{
    QFETCH(double, fiyat);
    QFETCH(double, iskonto);
    QFETCH(double, kdv);
    QFETCH(QString, net);
    QFETCH(QString, kdvDahil);

    // Never shown: the constructor alone fills both labels from its arguments.
    Tfiyatdegistir d(nullptr, fiyat, iskonto, kdv);
    QCOMPARE(label(d, "LBLNET"), net);
    QCOMPARE(label(d, "LABELKDV"), kdvDahil);
}

void TestBakiyeDialoglari::previewFollowsTyping()
{
    Tfiyatdegistir d(nullptr, 100, 0, 20);
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // 50 % off 100 gives 50, and 20 % tax on that gives 60.
    typeInto(part<QDoubleSpinBox>(d, "_iskonto"), "50");
    QCOMPARE(label(d, "LBLNET"), "50,00");
    QCOMPARE(label(d, "LABELKDV"), "60,00");
    // The discount stays at 50 %, so a price of 300 gives 150.
    typeInto(part<QDoubleSpinBox>(d, "_fiyat"), "300");
    QCOMPARE(label(d, "LBLNET"), "150,00");
    // An empty box counts as 0.
    typeInto(part<QDoubleSpinBox>(d, "_fiyat"), "");
    QCOMPARE(label(d, "LBLNET"), "00,00");
}

void TestBakiyeDialoglari::priceDialogAnswers()
{
    Tfiyatdegistir d(nullptr, 100, 0, 20);
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QCOMPARE(part<QDoubleSpinBox>(d, "_iskonto")->maximum(), 100.0);
    // Typed with a comma, as the Turkish locale reads decimals: 77.5.
    typeInto(part<QDoubleSpinBox>(d, "_fiyat"), "77,5");
    typeInto(part<QDoubleSpinBox>(d, "_iskonto"), "12,5");
    part<QPushButton>(d, "Button1")->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.fiyat(), 77.5);
    QCOMPARE(d.iskonto(), 12.5);
}

void TestBakiyeDialoglari::quantityDialogShowsTheLine()
{
    // The labels are read before the dialog is shown, so the constructor fills them.
    QuantityDialog q(true);
    const Tbakiyedegistir& d = *q.dialog;
    const QStringList shown{
        label(d, "barkod"),       label(d, "adi"),        label(d, "finishkod"),
        label(d, "marka"),        label(d, "model"),      label(d, "alinansiparis"),
        label(d, "teslimedilen"), label(d, "eskibakiye"), label(d, "elimizde")};
    // Quantities as plain numbers: no digit grouping.
    QCOMPARE(shown, QStringList({"8690000000017", "FREN BALATASI ÖN", "OK-100017", "BOSCH",
                                 "FIAT DOBLO", "1250", "2,5", "1247,5", "18"}));
    // The new quantity starts at 1, the lowest the box allows.
    QCOMPARE(part<QSpinBox>(d, "adet")->value(), 1);
    QVERIFY(q.show());
    QVERIFY(part<QLabel>(d, "elimizde")->isVisible());
}

void TestBakiyeDialoglari::stockOnHandHiddenForUserTypeZero()
{
    // Built with elimizdeGoster false: of the two labels checked, only elimizde is hidden.
    QuantityDialog q(false);
    QVERIFY(q.show());
    QVERIFY(!part<QLabel>(*q.dialog, "elimizde")->isVisible());
    QVERIFY(part<QLabel>(*q.dialog, "eskibakiye")->isVisible());
}

void TestBakiyeDialoglari::enterInTheQuantityCloses()
{
    QuantityDialog q(true);
    QVERIFY(q.show());
    auto* adet = part<QSpinBox>(*q.dialog, "adet");
    typeInto(adet, "7");
    // Return in the quantity box accepts the dialog, which also hides it.
    QTest::keyClick(adet, Qt::Key_Return);
    QCOMPARE(q.dialog->result(), int(QDialog::Accepted));
    QVERIFY(!q.dialog->isVisible());
    QCOMPARE(q.dialog->yeniBakiye(), 7);
}

void TestBakiyeDialoglari::quantityStaysWithinRange()
{
    QuantityDialog q(true);
    QVERIFY(q.show());
    auto* adet = part<QSpinBox>(*q.dialog, "adet");
    QCOMPARE(adet->minimum(), 1);
    QCOMPARE(adet->maximum(), 1000);
    typeInto(adet, "5000");
    // The typed 5000 is out of range; the box's value ends no higher than its maximum.
    QVERIFY(adet->value() <= 1000);
    // Zero is no balance: the text goes back to a quantity in range, and "Değiştir" gives it.
    typeInto(adet, "0");
    part<QPushButton>(*q.dialog, "Button1")->click();
    QCOMPARE(q.dialog->result(), int(QDialog::Accepted));
    QVERIFY(q.dialog->yeniBakiye() >= 1 && q.dialog->yeniBakiye() <= 1000);
}

QTEST_MAIN(TestBakiyeDialoglari)
#include "tst_bakiyedialoglari.moc"
