/*
 * Runs the order confirmation dialog, which collects three choices from server lists: a delivery
 * status, a cargo type and a carrier of that cargo type. The constructor lays out the window,
 * writes the summary and warning, wires the controls and loads the two type groups over a cloned
 * connection. Clicking a cargo type reloads the carrier combo over the kept connection, and
 * picking a carrier shows its warning text. "Evet" checks the three choices in order, stores the
 * carrier's `SIRANO` in `KN`, the delivery id in `td` and the cargo id in `kt`, then accepts.
 * "Hayır" rejects without storing anything.
 */
#include "TONAYSIP.h"

#include "CheckedConnection.h"
#include "ClientDataSet.h"
#include "MesajGoster.h"
#include "OptionGroup.h"
#include "PixelFont.h"
#include "PlainLabel.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace remote;
using namespace ui;

namespace {

// Delivery and cargo types come as rows of an identifier and a name, read by position.
constexpr int IdColumn = 0;
constexpr int NameColumn = 1;

/// Courier New, or another fixed-pitch face where it is missing: the summary's captions
/// line up by their width in characters.
QFont fixedPitch()
{
    QFont f = pixelFont(QStringLiteral("Courier New"), 16, true);
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    return f;
}

// The group is cleared first, so loading twice does not duplicate options. Each row adds its name
// as the caption and its id as the option's value. An empty reader leaves the group empty.
void fillOptions(OptionGroup& group, RecordSetReader& rows)
{
    group.clear();
    while (rows.Next())
        group.addOption(rows.Value(NameColumn).toString(), rows.Value(IdColumn).toInt());
}

} // namespace

TONAYSIP::TONAYSIP(QWidget* owner, RemoteConnection& bagc, const QString& uyari,
                   const TSonucBilgisi& sbilgi, const QString& toplam)
    : QDialog(owner), bagc(bagc), sbilgi(sbilgi), toplam(toplam),
      teslimbox(new OptionGroup(QStringLiteral("Teslim Durumu"), this)),
      boxkargo(new OptionGroup(QStringLiteral("Kargo Türleri"), this)),
      GroupBox1(new QGroupBox(QStringLiteral("Kargo"), this)),
      kargocombo(new QComboBox(GroupBox1)), uyarikargo(new PlainLabel(GroupBox1)),
      GroupBox2(new QGroupBox(QStringLiteral("Mesaj"), this)),
      aciklamagir(new QPlainTextEdit(GroupBox2)), Label2(new PlainLabel(this)),
      Label3(new PlainLabel(this)),
      Label1(new QLabel(QStringLiteral("Yukarıda bilgileri verilen siparişi onaylıyor musunuz ?"),
                        this)),
      Button1(new QPushButton(QStringLiteral("Evet"), this)),
      Button2(new QPushButton(QStringLiteral("Hayır"), this)), kargo(new ClientDataSet(this))
{
    buildWindow();
    Label3->setText(uyari);
    // Each caption is padded to nine characters ("Kullanıcı", "Cari" plus five spaces, "Tutar"
    // plus four), so with the fixed-pitch font the colons line up.
    Label2->setText(QStringLiteral("Kullanıcı: ") + sbilgi.ADI() + u'\n' +
                    QStringLiteral("Cari     : ") + sbilgi.CariAdi() + u'\n' +
                    QStringLiteral("Tutar    : ") + toplam);
    connect(boxkargo, &OptionGroup::optionClicked, this, &TONAYSIP::boxkargoClick);
    // `activated` comes only from the user's own choice, which is why `KargolariGetir` calls
    // `kargocomboChange` itself after selecting a lone carrier.
    connect(kargocombo, &QComboBox::activated, this, &TONAYSIP::kargocomboChange);
    connect(Button1, &QPushButton::clicked, this, &TONAYSIP::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // The lists are loaded last, once every widget they fill exists.
    ListeleriGetir();
}

void TONAYSIP::adlandir()
{
    const std::pair<QObject*, const char*> parcalar[] = {{teslimbox, "teslimbox"},
                                                         {boxkargo, "boxkargo"},
                                                         {GroupBox1, "GroupBox1"},
                                                         {kargocombo, "kargocombo"},
                                                         {uyarikargo, "uyarikargo"},
                                                         {GroupBox2, "GroupBox2"},
                                                         {aciklamagir, "aciklamagir"},
                                                         {Label2, "Label2"},
                                                         {Label3, "Label3"},
                                                         {Label1, "Label1"},
                                                         {Button1, "Button1"},
                                                         {Button2, "Button2"},
                                                         {kargo, "kargo"}};
    for (const auto& [parca, ad] : parcalar)
        parca->setObjectName(QLatin1String(ad));
}

void TONAYSIP::buildWindow()
{
    setObjectName(QStringLiteral("ONAYSIP"));
    adlandir();
    setWindowTitle(QStringLiteral("Sipariş Onay"));
    setWindowFlag(Qt::Tool);
    setFixedSize(894, 526);

    Label2->setFont(fixedPitch());
    Label3->setFont(fixedPitch());
    // The warning text from the caller is shown in red and wraps within the window's width.
    Label3->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    Label3->setWordWrap(true);
    Label1->setFont(pixelFont(QStringLiteral("Tahoma"), 20, true));
    Label1->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    // Stretch factor 1 gives the choices row all the spare height.
    layout->addLayout(choicesRow(), 1);
    layout->addWidget(Label2);
    layout->addWidget(Label3);
    layout->addWidget(Label1);
    layout->addLayout(buttonsRow());
}

QLayout* TONAYSIP::choicesRow()
{
    // At least their designed widths; wider where a face draws the names wider.
    teslimbox->setMinimumWidth(135);
    boxkargo->setMinimumWidth(208);
    kargocombo->setEditable(false);
    // The fixed size keeps a long carrier warning wrapping inside the carrier box instead of
    // widening it.
    uyarikargo->setFixedSize(210, 59);
    uyarikargo->setWordWrap(true);
    uyarikargo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* carrier = new QVBoxLayout(GroupBox1);
    carrier->addWidget(kargocombo);
    carrier->addWidget(uyarikargo);
    carrier->addStretch(1);

    aciklamagir->setFont(pixelFont(QStringLiteral("Tahoma"), 11, true));
    aciklamagir->setStyleSheet(QStringLiteral("background-color: rgb(246, 249, 251);"));
    auto* note = new QVBoxLayout(GroupBox2);
    note->addWidget(aciklamagir);

    auto* row = new QHBoxLayout;
    for (QWidget* part : std::initializer_list<QWidget*>{teslimbox, boxkargo, GroupBox1})
        row->addWidget(part);
    // The note box takes the row's spare width; the three option boxes keep their own widths.
    row->addWidget(GroupBox2, 1);
    return row;
}

QLayout* TONAYSIP::buttonsRow()
{
    auto* row = new QHBoxLayout;
    for (QPushButton* button : {Button1, Button2}) {
        button->setFixedWidth(128);
        // With auto-default off, neither button becomes the dialog's default, so Enter does not
        // confirm or cancel the order.
        button->setAutoDefault(false);
    }
    row->addWidget(Button1);
    row->addStretch(1);
    row->addWidget(Button2);
    return row;
}

void TONAYSIP::ListeleriGetir()
{
    // One clone serves both lists and is released when the function returns.
    const std::unique_ptr<RemoteConnection> clone = bagc.Clone();
    CheckedConnection call(*clone, true);
    // On a failed check neither group is filled and no delivery status is chosen.
    if (!call.isOpen())
        return;
    {
        TServerMethods1Client proxy(*clone);
        fillOptions(*teslimbox, proxy.TeslimVer());
    }
    // The second delivery type is the usual one; a lone one is chosen all the same.
    teslimbox->setItemIndex(std::min(1, teslimbox->count() - 1));
    TServerMethods1Client proxy(*clone);
    fillOptions(*boxkargo, proxy.KargoVer());
}

void TONAYSIP::boxkargoClick()
{
    uyarikargo->clear();
    // A negative index means no cargo type is selected, and the carrier list stays as it was.
    if (boxkargo->itemIndex() >= 0)
        KargolariGetir(boxkargo->selectedId());
}

void TONAYSIP::KargolariGetir(int kargoTuru)
{
    // Emptied first: carriers of another cargo type must not stay offered when this
    // cargo type's carriers cannot be loaded.
    kargocombo->clear();
    kargo->Close();
    {
        // Unlike `ListeleriGetir`, the carriers are fetched over the kept connection itself, not a
        // clone.
        CheckedConnection call(bagc, true);
        if (!call.isOpen())
            return;
        TServerMethods1Client proxy(bagc);
        kargo->CopyFrom(proxy.KargolarVer(kargoTuru).Table());
    }
    // A blank first item makes index 0 mean "no carrier", so carrier row n sits at combo index n +
    // 1.
    kargocombo->addItem(QStringLiteral(" "));
    const int adi = kargo->FieldIndex(QStringLiteral("ADI"));
    for (int row = 0; row < kargo->RecordCount(); ++row)
        kargocombo->addItem(kargo->value(row, adi).toString());
    // A count of 2 means exactly one carrier; it is chosen, and its warning is shown by a direct
    // call.
    if (kargocombo->count() == 2) {
        kargocombo->setCurrentIndex(1);
        kargocomboChange();
    }
}

void TONAYSIP::kargocomboChange()
{
    // The list holds the carriers in the order received, after the blank first item.
    const int row = kargocombo->currentIndex() - 1;
    const int uyari = kargo->FieldIndex(QStringLiteral("UYARI"));
    // A negative field index is taken as "no `UYARI` column" and clears the warning, as do the
    // blank item and an out-of-range row.
    if (row >= 0 && row < kargo->RecordCount() && uyari >= 0)
        uyarikargo->setText(kargo->value(row, uyari).toString());
    else
        uyarikargo->clear();
}

void TONAYSIP::Button1Click()
{
    // Checks run from left to right, delivery, cargo type, carrier, and only the first missing
    // choice is reported.
    if (teslimbox->itemIndex() < 0) {
        uyar(QStringLiteral("Lütfen Teslim Durumu Seçiniz !"));
        return;
    }
    if (boxkargo->itemIndex() < 0) {
        uyar(QStringLiteral("Lütfen Kargo Türünü Seçiniz !"));
        return;
    }
    const int row = kargocombo->currentIndex() - 1;
    // Both the blank item and an empty carrier list fail here, and focus moves to the combo.
    if (row < 0 || row >= kargo->RecordCount()) {
        uyar(QStringLiteral("Lütfen Kargo  Seçiniz !"));
        kargocombo->setFocus();
        return;
    }
    KN = kargo->value(row, kargo->FieldIndex(QStringLiteral("SIRANO"))).toInt();
    td = teslimbox->selectedId();
    kt = boxkargo->selectedId();
    // Accepted only after all three values are stored, so an OK result always comes with `KN`,
    // `td` and `kt` filled.
    accept();
}

QString TONAYSIP::aciklama() const
{
    return aciklamagir->toPlainText();
}

void TONAYSIP::uyar(const QString& text)
{
    // A warning box with only an OK button.
    MesajGoster(text, MessageKind::Warning, MessageButton::OkOnly, MessageButton::Ok);
}
