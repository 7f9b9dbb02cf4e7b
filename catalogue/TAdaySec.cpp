/*
 * A modal dialog that lists the candidate items for a quick order's code, one line per candidate
 * in the order given. OK, Enter or a double-click accepts. `secilen` maps the highlighted line
 * back to its position in the candidate list, or gives -1 when the dialog was not accepted.
 */
#include "TAdaySec.h"

#include "DisplayFormat.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TAdaySec::TAdaySec(QWidget* owner, const QString& kod, const QList<HizliUrun>& adaylar)
    : QDialog(owner), adaylist(new QListWidget(this))
{
    setObjectName(QStringLiteral("AdaySec"));
    setWindowTitle(QStringLiteral("Stok Seçimi"));
    adaylist->setObjectName(QStringLiteral("adaylist"));
    for (const HizliUrun& u : adaylar) {
        // Each line shows barcode, code, name, brand and net price, separated by three spaces.
        // Lines are added in the order of `adaylar`, so a row index is also an index into that
        // list.
        adaylist->addItem(
            u.satir.barkod + QStringLiteral("   ") + u.satir.finishkod + QStringLiteral("   ") +
            u.satir.adi + QStringLiteral("   ") + u.satir.marka + QStringLiteral("   ") +
            remote::DisplayFormat::format(QStringLiteral("#,###,##0.00"), u.netFiyat));
    }
    // The first candidate starts highlighted, so OK or Enter picks it without a click.
    adaylist->setCurrentRow(0);
    auto* dugmeler = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    dugmeler->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Seç"));
    dugmeler->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Vazgeç"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("\"%1\" koduna uyan stoklar:").arg(kod), this));
    layout->addWidget(adaylist);
    layout->addWidget(dugmeler);
    resize(720, 320);
    connect(dugmeler, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // `itemActivated` fires on a double-click or Enter, and accepts the highlighted item in the
    // same way as the "Seç" button.
    connect(adaylist, &QListWidget::itemActivated, this, &QDialog::accept);
}

int TAdaySec::secilen() const
{
    // `result()` is checked, so a cancelled or closed dialog gives -1 even though a row is still
    // current.
    return result() == QDialog::Accepted ? adaylist->currentRow() : -1;
}
