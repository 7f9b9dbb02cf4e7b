/*
 * Edits a price and a discount percentage, with a preview of the net price and the tax-inclusive
 * price. The preview is recomputed when either box's value changes and, through the event filter,
 * on each key release; it reads the typed text rather than the box values. On "Değiştir" the texts
 * are interpreted first, and after acceptance the caller reads `fiyat` and `iskonto`. `m_kdv` is
 * the tax rate and is used only in the preview.
 */
#include "Tfiyatdegistir.h"

#include "DisplayFormat.h"
#include "PencereDuzeni.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace remote;

namespace {

const QString PreviewFormat = QStringLiteral("#,###,##00.00");

/// The number typed into a box, 0 when it cannot be read.
double typed(const QDoubleSpinBox& box)
{
    bool ok = false;
    // Text that cannot be read, such as an empty box, gives 0, so the preview then drops to 0.
    const double value = QLocale().toDouble(box.cleanText(), &ok);
    return ok ? value : 0.0;
}

} // namespace

Tfiyatdegistir::Tfiyatdegistir(QWidget* owner, double fiyat, double iskonto, double kdv)
    : QDialog(owner), m_kdv(kdv), _fiyat(tutarKutusu("_fiyat", 999999999.99)),
      _iskonto(tutarKutusu("_iskonto", 100)),
      Button1(new QPushButton(QStringLiteral("Değiştir"), this)),
      Button2(new QPushButton(QStringLiteral("Vazgeç"), this))
{
    setObjectName(QStringLiteral("fiyatdegistir"));
    setWindowTitle(QStringLiteral("Fiyat Değiştir"));
    setWindowFlag(Qt::Tool);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    form->addRow(QStringLiteral("Fiyat:"), _fiyat);
    form->addRow(QStringLiteral("İndirim Oranı %:"), _iskonto);
    LBLNET = PencereDuzeni::degerSatiri(*form, QStringLiteral("Net Fiyat:"), "LBLNET");
    LABELKDV = PencereDuzeni::degerSatiri(*form, QStringLiteral("KDV Dahil Fiyat:"), "LABELKDV");

    PencereDuzeni::dialogDugmeleri(*layout, Button1, Button2);
    connect(Button1, &QPushButton::clicked, this, &Tfiyatdegistir::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    // Values outside a box's range are clamped; for example, a discount of 120 becomes 100.
    _fiyat->setValue(fiyat);
    _iskonto->setValue(iskonto);
    // Every key released counts, also one that leaves a text that is no number yet.
    for (QDoubleSpinBox* box : {_fiyat, _iskonto}) {
        box->installEventFilter(this);
        connect(box, &QDoubleSpinBox::valueChanged, this, &Tfiyatdegistir::OnizlemeHesapla);
    }
    // `setValue` ran before the `valueChanged` connections, so the first preview has to be drawn
    // here.
    OnizlemeHesapla();
}

QDoubleSpinBox* Tfiyatdegistir::tutarKutusu(const char* name, double maximum)
{
    // Shown as ",0.00 TL", also while editing.
    auto* box = new QDoubleSpinBox(this);
    box->setObjectName(QLatin1String(name));
    box->setDecimals(2);
    // Negative amounts cannot be entered, and the discount box stops at 100.
    box->setRange(0, maximum);
    box->setSuffix(QStringLiteral(" TL"));
    box->setGroupSeparatorShown(true);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setAlignment(Qt::AlignRight);
    return box;
}

double Tfiyatdegistir::fiyat() const
{
    return _fiyat->value();
}

double Tfiyatdegistir::iskonto() const
{
    return _iskonto->value();
}

void Tfiyatdegistir::Button1Click()
{
    // A text left half typed goes back to the last value it held.
    _fiyat->interpretText();
    _iskonto->interpretText();
    accept();
}

bool Tfiyatdegistir::eventFilter(QObject* watched, QEvent* event)
{
    // Uses key release rather than key press, because by then the text already includes the typed
    // character.
    if (event->type() == QEvent::KeyRelease && (watched == _fiyat || watched == _iskonto))
        OnizlemeHesapla();
    return QDialog::eventFilter(watched, event);
}

void Tfiyatdegistir::OnizlemeHesapla()
{
    const double p = typed(*_fiyat);
    const double r = typed(*_iskonto);
    // For example, a price of 200 with a 10% discount gives 200 - 10*200/100 = 180; a discount of
    // 0 or below keeps the price as it is.
    const double net = r > 0 ? p - r * p / 100 : p;
    LBLNET->setText(DisplayFormat::format(PreviewFormat, net));
    // With a KDV of 18, a net price of 180 gives 180 * 1.18 = 212.40 including tax.
    LABELKDV->setText(DisplayFormat::format(PreviewFormat, net * (1 + m_kdv / 100)));
}
