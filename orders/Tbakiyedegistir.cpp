/*
 * Shows one balance line's item data and quantities, read from a `RowValues`, with a spin box
 * `adet` for the new balance. The caller constructs the dialog, runs it and, once it is accepted,
 * reads `yeniBakiye`. Both "Değiştir" and Enter call `interpretText` before accepting, so a value
 * still being typed is taken. Enter is caught by an event filter on the spin box, not by the
 * dialog's buttons.
 */
#include "Tbakiyedegistir.h"

#include "PencereDuzeni.h"
#include "PixelFont.h"
#include "RowValues.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace ui;

namespace {

/// A quantity as a plain number: up to 15 significant digits, no digit grouping.
QString sayi(double value)
{
    // Uses the default locale's decimal sign without grouping. For example, 1234567 shows as
    // "1234567" and 12.5 as "12.5" in a locale that uses a point.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

} // namespace

Tbakiyedegistir::Tbakiyedegistir(QWidget* owner, const RowValues& satir, bool elimizdeGoster)
    : QDialog(owner), adet(new QSpinBox(this)),
      Button1(new QPushButton(QStringLiteral("Değiştir"), this)),
      Button2(new QPushButton(QStringLiteral("Vazgeç"), this))
{
    setObjectName(QStringLiteral("bakiyedegistir"));
    setWindowTitle(QStringLiteral("Bakiye Değiştir"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    barkod = PencereDuzeni::degerSatiri(*form, QStringLiteral("Barkod:"), "barkod");
    adi = PencereDuzeni::degerSatiri(*form, QStringLiteral("Açıklama:"), "adi");
    finishkod = PencereDuzeni::degerSatiri(*form, QStringLiteral("Finish Kod:"), "finishkod");
    marka = PencereDuzeni::degerSatiri(*form, QStringLiteral("Marka:"), "marka");
    model = PencereDuzeni::degerSatiri(*form, QStringLiteral("Model:"), "model");
    alinansiparis =
        PencereDuzeni::degerSatiri(*form, QStringLiteral("Alınan sipariş:"), "alinansiparis");
    teslimedilen =
        PencereDuzeni::degerSatiri(*form, QStringLiteral("Teslim Edilen:"), "teslimedilen");
    elimizde = PencereDuzeni::degerSatiri(*form, QStringLiteral("Elimizde:"), "elimizde");
    eskibakiye = PencereDuzeni::degerSatiri(*form, QStringLiteral("Eski bakiye:"), "eskibakiye");
    adet->setObjectName(QStringLiteral("adet"));
    // Only whole numbers from 1 to 1000 are accepted, and the box starts at 1.
    adet->setRange(1, 1000);
    adet->setValue(1);
    adet->setFont(pixelFont(QStringLiteral("Tahoma"), 16, true));
    // The filter lets `eventFilter` see the box's key presses before the box handles them.
    adet->installEventFilter(this);
    form->addRow(QStringLiteral("Yeni bakiye:"), adet);

    barkod->setText(satir.text(QStringLiteral("BARKOD")));
    adi->setText(satir.text(QStringLiteral("ACIKLAMA")));
    finishkod->setText(satir.text(QStringLiteral("FINISHKOD")));
    marka->setText(satir.text(QStringLiteral("MARKA")));
    model->setText(satir.text(QStringLiteral("MODEL")));
    // The ordered, delivered and old-balance quantities are formatted as numbers, while the stock
    // on hand is shown as the row's text.
    alinansiparis->setText(sayi(satir.number(QStringLiteral("MIKTAR"))));
    teslimedilen->setText(sayi(satir.number(QStringLiteral("TESLIMEDILEN"))));
    eskibakiye->setText(sayi(satir.number(QStringLiteral("KALAN"))));
    elimizde->setText(satir.text(QStringLiteral("ELDEKI")));
    // Hides the label and its value together when `elimizdeGoster` is false.
    form->setRowVisible(elimizde, elimizdeGoster);

    PencereDuzeni::dialogDugmeleri(*layout, Button1, Button2);
    connect(Button1, &QPushButton::clicked, this, &Tbakiyedegistir::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // With focus and selection set, the user's first keystroke replaces the starting 1.
    adet->setFocus();
    adet->selectAll();
}

int Tbakiyedegistir::yeniBakiye() const
{
    return adet->value();
}

void Tbakiyedegistir::Button1Click()
{
    // What is typed counts, brought into the range.
    adet->interpretText();
    accept();
}

bool Tbakiyedegistir::adetKeyDown(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    adet->interpretText();
    if (adet->value() > 0)
        accept();
    // Returns true even when the dialog is not accepted, so Enter never reaches the dialog's
    // default button.
    return true;
}

bool Tbakiyedegistir::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on `adet` are routed here; every other event goes to the base filter.
    if (watched == adet && event->type() == QEvent::KeyPress)
        return adetKeyDown(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}
