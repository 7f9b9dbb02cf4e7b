/*
 * Window for sending a customer and user data request, titled as a password-change request. It
 * clones the given connection and fills the user and company names from the login result. It fills
 * the address and tax fields from the server's customer card for this computer's ID and lays
 * everything out in a three-column grid. Gönder checks the required fields in order and, only when
 * all are filled, sends every field through MailGonserCari and confirms; Kapat rejects.
 */
#include "Tkullanicikayit.h"

#include "ButtonPanel.h"
#include "CheckedConnection.h"
#include "MesajGoster.h"
#include "PlainLabel.h"
#include "RemoteConnection.h"
#include "RequiredField.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "WorkstationIdentity.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace remote;

namespace {

// Grid columns: labels, then the first field, then the second field of a paired row; a single
// field spans both field columns.
constexpr int LabelColumn = 0;
constexpr int FirstColumn = 1;
constexpr int SecondColumn = 2;

void addHeading(QGridLayout& grid, QLabel* heading)
{
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setAlignment(Qt::AlignCenter);
    // rowCount() gives the next free row, so headings and rows are appended in call order; a
    // heading spans all three columns.
    grid.addWidget(heading, grid.rowCount(), LabelColumn, 1, 3);
}

/// A labelled row: one field across both columns, or two fields side by side.
void addRow(QGridLayout& grid, const QString& label, QLineEdit* first, QLineEdit* second = nullptr)
{
    const int row = grid.rowCount();
    grid.addWidget(new QLabel(label), row, LabelColumn, Qt::AlignRight | Qt::AlignVCenter);
    // Example: the İlçe/Şehir row puts ilce in column 1 and sehir in column 2, while the Adres row
    // spans columns 1 and 2.
    grid.addWidget(first, row, FirstColumn, 1, second ? 1 : 2);
    if (second)
        grid.addWidget(second, row, SecondColumn);
}

} // namespace

// field() creates the edits in the initializer list with this dialog as parent, so they exist
// before buildWindow() places them.
Tkullanicikayit::Tkullanicikayit(QWidget* AOwner, const RemoteConnection& _c,
                                 const TSonucBilgisi& _b)
    : QDialog(AOwner), con(_c.Clone()), lblid(new ui::PlainLabel(this)),
      firmaadi(field("firmaadi")), adres1(field("adres1")), adres2(field("adres2")),
      ilce(field("ilce")), sehir(field("sehir")), telefon(field("telefon")), fax(field("fax")),
      vd(field("vd")), vn(field("vn")), yetkili(field("yetkili")),
      kullaniciadi(field("kullaniciadi")), sifre(field("sifre")), mail(field("mail")),
      kargoambar(field("kargoambar")), Panel1(new QWidget(this)),
      Button2(new QPushButton(QStringLiteral("Gönder"), Panel1)),
      Button1(new QPushButton(QStringLiteral("Kapat"), Panel1))
{
    buildWindow();
    connect(Button2, &QPushButton::clicked, this, &Tkullanicikayit::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &Tkullanicikayit::Button1Click);

    // The ID must be set before CariBilgiDoldur(), which looks the card up by it.
    _idsi = BilgisayarIdAl();
    lblid->setText(QStringLiteral("Bilgisayar ID: ") + _idsi);
    kullaniciadi->setText(_b.ADI());
    firmaadi->setText(_b.CariAdi());
    // Runs after the two name fields are set and changes only the address, phone, fax and tax
    // fields, so the names keep their login values.
    CariBilgiDoldur();
    setWindowTitle(QStringLiteral("Şifre Değiştirme İsteği"));
}

Tkullanicikayit::~Tkullanicikayit() = default;

QLineEdit* Tkullanicikayit::field(const char* name)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

void Tkullanicikayit::buildWindow()
{
    setObjectName(QStringLiteral("kullanicikayit"));
    lblid->setObjectName(QStringLiteral("lblid"));
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1->setObjectName(QStringLiteral("Button1"));
    resize(705, 514);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The field grid takes all extra height, and the button panel stays at its fixed height below
    // it.
    layout->addLayout(fieldRows(), 1);
    layout->addWidget(ButtonPanel::arrange(Panel1, Button2, Button1));

    const QList<QWidget*> order{firmaadi, adres1,     adres2,  ilce,    sehir,        telefon,
                                fax,      vd,         vn,      yetkili, kullaniciadi, sifre,
                                mail,     kargoambar, Button2, Button1};
    // Each step links one widget to the next, so Tab walks the fields in form order and ends on
    // Gönder, then Kapat; lblid is not in the chain.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

QLayout* Tkullanicikayit::fieldRows()
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(20, 12, 20, 12);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(9);
    // lblid takes row 0, so the first heading lands in row 1 and Firma Adı in row 2.
    grid->addWidget(lblid, 0, LabelColumn, 1, 3);
    addHeading(*grid, new QLabel(QStringLiteral("Firma Bilgileri"), this));
    addRow(*grid, QStringLiteral("Firma Adı:"), firmaadi);
    addRow(*grid, QStringLiteral("Adres:"), adres1);
    addRow(*grid, QStringLiteral("Adres2:"), adres2);
    addRow(*grid, QStringLiteral("İlçe/Şehir:"), ilce, sehir);
    addRow(*grid, QStringLiteral("Telefon/Fax:"), telefon, fax);
    addRow(*grid, QStringLiteral("Vergi Dairesi / No:"), vd, vn);
    addRow(*grid, QStringLiteral("Yetkili:"), yetkili);
    addHeading(*grid, new QLabel(QStringLiteral("Kullanıcı Bilgileri"), this));
    addRow(*grid, QStringLiteral("Kullanıcı Adı:"), kullaniciadi);
    addRow(*grid, QStringLiteral("Şifre:"), sifre);
    addRow(*grid, QStringLiteral("Mail:"), mail);
    addRow(*grid, QStringLiteral("Kargo Ambar:"), kargoambar);
    grid->setColumnStretch(FirstColumn, 1);
    grid->setColumnStretch(SecondColumn, 1);
    // An empty stretching row below the last one keeps the rows packed at the top when the dialog
    // grows.
    grid->setRowStretch(grid->rowCount(), 1);
    return grid;
}

void Tkullanicikayit::CariBilgiDoldur()
{
    const CheckedConnection baglanti(*con, true);
    // Without an open connection, or without a card for this ID, the fields stay as they are and
    // no message appears.
    if (!baglanti.isOpen())
        return;
    TServerMethods1Client proxy(*con);
    const TMobilCariBilgisi* kart = proxy.MobilCariBilgisiGetir(0, _idsi);
    if (kart == nullptr)
        return;
    adres1->setText(kart->ADRES1());
    adres2->setText(kart->ADRES2());
    ilce->setText(kart->ILCE());
    sehir->setText(kart->SEHIR());
    telefon->setText(kart->TEL1());
    fax->setText(kart->FAX1());
    vd->setText(kart->VERGIDAIRESI());
    vn->setText(kart->VERGINO());
}

bool Tkullanicikayit::GirisKontrol()
{
    // Fields are checked in this order; adres2, fax, vd, vn and kargoambar may stay empty.
    const std::pair<QLineEdit*, const char*> zorunlu[] = {
        {firmaadi, "Firma Adı boş olamaz !"},
        {adres1, "Adres boş olamaz !"},
        {ilce, "İlçe Adı boş olamaz !"},
        {sehir, "Şehir Adı boş olamaz !"},
        {telefon, "Telefon  boş olamaz !"},
        {yetkili, "Yetkili  boş olamaz !"},
        {kullaniciadi, "Kullanıcı  boş olamaz !"},
        {sifre, "Şifre  boş olamaz !"},
        {mail, "Mail  boş olamaz !"}};
    for (const auto& [alan, uyari] : zorunlu) {
        // Stops at the first empty field, so only one warning appears and the focus lands there.
        // fromUtf8 is needed because the messages hold Turkish letters.
        if (!RequiredField::filled(*alan, QString::fromUtf8(uyari)))
            return false;
    }
    return true;
}

void Tkullanicikayit::SifreIstekGonder()
{
    {
        const CheckedConnection baglanti(*con, true);
        if (!baglanti.isOpen())
            return;
        TServerMethods1Client proxy(*con);
        proxy.MailGonserCari(_idsi, QStringLiteral("Şifre Değiştirme İsteği"), firmaadi->text(),
                             adres1->text(), adres2->text(), ilce->text(), sehir->text(),
                             telefon->text(), fax->text(), vd->text(), vn->text(), yetkili->text(),
                             kullaniciadi->text(), sifre->text(), mail->text(),
                             kargoambar->text());
    }
    MesajGoster(QStringLiteral("İsteğiniz Gönderildi!"), MessageKind::Information,
                MessageButton::OkOnly, MessageButton::Ok);
}

void Tkullanicikayit::Button2Click()
{
    // The request is sent only after every required field passes its check.
    if (GirisKontrol())
        SifreIstekGonder();
}

void Tkullanicikayit::Button1Click()
{
    reject();
}
