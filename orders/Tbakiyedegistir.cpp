#include "Tbakiyedegistir.h"

#include "FormSatiri.h"
#include "PixelFont.h"
#include "RowValues.h"

#include <QFormLayout>
#include <QHBoxLayout>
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
    barkod = FormSatiri::ekle(*form, QStringLiteral("Barkod:"), "barkod");
    adi = FormSatiri::ekle(*form, QStringLiteral("Açıklama:"), "adi");
    finishkod = FormSatiri::ekle(*form, QStringLiteral("Finish Kod:"), "finishkod");
    marka = FormSatiri::ekle(*form, QStringLiteral("Marka:"), "marka");
    model = FormSatiri::ekle(*form, QStringLiteral("Model:"), "model");
    alinansiparis = FormSatiri::ekle(*form, QStringLiteral("Alınan sipariş:"), "alinansiparis");
    teslimedilen = FormSatiri::ekle(*form, QStringLiteral("Teslim Edilen:"), "teslimedilen");
    elimizde = FormSatiri::ekle(*form, QStringLiteral("Elimizde:"), "elimizde");
    eskibakiye = FormSatiri::ekle(*form, QStringLiteral("Eski bakiye:"), "eskibakiye");
    adet->setObjectName(QStringLiteral("adet"));
    adet->setRange(1, 1000);
    adet->setValue(1);
    adet->setFont(pixelFont(QStringLiteral("Tahoma"), 16, true));
    adet->installEventFilter(this);
    form->addRow(QStringLiteral("Yeni bakiye:"), adet);

    barkod->setText(satir.text(QStringLiteral("BARKOD")));
    adi->setText(satir.text(QStringLiteral("ACIKLAMA")));
    finishkod->setText(satir.text(QStringLiteral("FINISHKOD")));
    marka->setText(satir.text(QStringLiteral("MARKA")));
    model->setText(satir.text(QStringLiteral("MODEL")));
    alinansiparis->setText(sayi(satir.number(QStringLiteral("MIKTAR"))));
    teslimedilen->setText(sayi(satir.number(QStringLiteral("TESLIMEDILEN"))));
    eskibakiye->setText(sayi(satir.number(QStringLiteral("KALAN"))));
    elimizde->setText(satir.text(QStringLiteral("ELDEKI")));
    form->setRowVisible(elimizde, elimizdeGoster);

    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addStretch(1);
    buttons->addWidget(Button2);
    for (QPushButton* button : {Button1, Button2})
        button->setAutoDefault(false);
    layout->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, &Tbakiyedegistir::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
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
    return true;
}

bool Tbakiyedegistir::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == adet && event->type() == QEvent::KeyPress)
        return adetKeyDown(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}
