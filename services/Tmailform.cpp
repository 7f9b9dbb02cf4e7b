/*
 * Drives the mail window: it lays out a subject line and a message box over a button panel, checks
 * that both are filled, and sends them through a background fetch. Button2Click copies the fields
 * on the GUI thread and hands them to a worker lambda that calls the static MailGonder on a
 * connection clone. gonderimSonu receives the outcome, shows the matching message and re-enables
 * "Gönder". The disabled "Gönder" is also what reject reads to refuse closing, so disabling and
 * re-enabling must stay paired around every send.
 */
#include "Tmailform.h"

#include "ButtonPanel.h"
#include "CheckedConnection.h"
#include "CommaText.h"
#include "MesajGoster.h"
#include "RemoteConnection.h"
#include "RequiredField.h"
#include "TServerMethods1Client.h"
#include "WorkstationIdentity.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

using namespace remote;

namespace {

// Shown for every failed send, whatever the cause: no open connection, an error from either server
// call, or an error that escaped the worker.
const QString SendFailed = QStringLiteral("Mail Göndermede Hata\r\nLütfen Tekrar Deneyin !");

} // namespace

// Members are built in declaration order, so Panel1 exists before the two buttons that are
// parented to it; `con` is the window's own clone, not the caller's connection.
Tmailform::Tmailform(QWidget* AOwner, const RemoteConnection& _c)
    : QDialog(AOwner), Label1(new QLabel(QStringLiteral("Konu:"), this)),
      baslik(new QLineEdit(this)), Label2(new QLabel(QStringLiteral("Mail:"), this)),
      konu(new QPlainTextEdit(this)), Panel1(new QWidget(this)),
      Button2(new QPushButton(QStringLiteral("Gönder"), Panel1)),
      Button1(new QPushButton(QStringLiteral("Kapat"), Panel1)), con(_c.Clone())
{
    buildWindow();
    connect(Button2, &QPushButton::clicked, this, &Tmailform::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &Tmailform::Button1Click);
}

Tmailform::~Tmailform() = default;

void Tmailform::buildWindow()
{
    setObjectName(QStringLiteral("mailform"));
    setWindowTitle(QStringLiteral("Mail Gönder"));
    resize(671, 451);
    // Each part gets the object name it can be looked up by.
    const std::pair<QObject*, const char*> parcalar[] = {
        {Label1, "Label1"}, {baslik, "baslik"},   {Label2, "Label2"},  {konu, "konu"},
        {Panel1, "Panel1"}, {Button2, "Button2"}, {Button1, "Button1"}};
    for (const auto& [parca, ad] : parcalar)
        parca->setObjectName(QLatin1String(ad));

    baslik->setMinimumWidth(560);
    konu->setMinimumSize(560, 324);
    // Lines stay whole; long ones scroll sideways.
    konu->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab leaves the message box instead of inserting a tab character, so the tab order set below
    // takes effect.
    konu->setTabChangesFocus(true);
    konu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    konu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* fields = new QGridLayout;
    fields->setContentsMargins(20, 15, 20, 15);
    fields->setHorizontalSpacing(10);
    fields->setVerticalSpacing(10);
    fields->addWidget(Label1, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    fields->addWidget(baslik, 0, 1);
    fields->addWidget(Label2, 1, 0, Qt::AlignRight | Qt::AlignTop);
    fields->addWidget(konu, 1, 1);
    // Only column 1 and row 1 stretch, so extra space goes to the message box while the labels
    // keep their size.
    fields->setColumnStretch(1, 1);
    fields->setRowStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(fields, 1);
    layout->addWidget(ButtonPanel::arrange(Panel1, Button2, Button1));
    setTabOrder(baslik, konu);
    setTabOrder(konu, Button2);
    setTabOrder(Button2, Button1);
    baslik->setFocus();
}

bool Tmailform::GirisKontrol()
{
    // The && stops at the first blank field, so only one warning is shown: for the subject if it
    // is blank, otherwise for the message.
    return RequiredField::filled(*baslik, QStringLiteral("Lütfen Başlık Giriniz !")) &&
           RequiredField::filled(*konu, QStringLiteral("Lütfen Konu Giriniz !"));
}

void Tmailform::Button2Click()
{
    if (!GirisKontrol())
        return;
    // Disabled before the send starts: this blocks a second send, and reject refuses to close
    // until gonderimSonu enables the button again.
    Button2->setEnabled(false);
    // Values are copied here, on the GUI thread, and the lambda captures them by value for the
    // worker.
    const QString konuBasligi = baslik->text();
    // The split is on '\n' only, so a trailing newline keeps an empty last line: "a\nb\n" gives
    // ["a", "b", ""].
    const QStringList satirlar = konu->toPlainText().split(u'\n');
    m_gonderim.start(
        *con,
        [konuBasligi, satirlar](RemoteConnection& klon) {
            return MailGonder(klon, konuBasligi, satirlar);
        },
        // Nothing comes back when an error escaped the send: that counts as failed too.
        [this](std::optional<bool> hata) { gonderimSonu(hata.value_or(true)); });
}

void Tmailform::gonderimSonu(bool hata)
{
    // `hata` is true on failure, including the case where the worker returned nothing.
    if (hata)
        MesajGoster(SendFailed, MessageKind::Error, MessageButton::OkOnly, MessageButton::Ok);
    else
        MesajGoster(QStringLiteral("Mail Gönderildi !"), MessageKind::Information,
                    MessageButton::OkOnly, MessageButton::Ok);
    // Enabling the button again ends the send state: the window may now close, and another mail
    // may be sent.
    Button2->setEnabled(true);
}

bool Tmailform::MailGonder(RemoteConnection& con, const QString& baslik,
                           const QStringList& satirlar)
{
    const CheckedConnection baglanti(con, true);
    // Without an open connection, no server call is made and the send counts as failed.
    if (!baglanti.isOpen())
        return true;
    try {
        const QString idsi = BilgisayarIdAl();
        TServerMethods1Client kartProxy(con);
        TMobilCariBilgisi kart;
        // When the server returns no card, the default-constructed `kart` is used, and the mail
        // still goes out with that card's fields.
        if (const TMobilCariBilgisi* gelen = kartProxy.MobilCariBilgisiGetir(0, idsi))
            kart.Kopyala(*gelen);
        TServerMethods1Client proxy(con);
        // The order is: workstation id, subject, the card's fields, an empty string, and the
        // message lines joined as comma text.
        proxy.MailGonserCariNormal(
            idsi, baslik, kart.CARIADI(), kart.ADRES1(), kart.ADRES2(), kart.ILCE(), kart.SEHIR(),
            kart.TEL1(), kart.FAX1(), kart.VERGIDAIRESI(), kart.VERGINO(), kart.YETKILI(),
            kart.KULLANICIADI(), kart.SIFRE(), kart.MAIL(), QString(), CommaText::join(satirlar));
    } catch (const std::exception&) {
        // Any std::exception from either call becomes a plain failure instead of leaving the
        // worker.
        return true;
    }
    return false;
}

void Tmailform::Button1Click()
{
    close();
}

void Tmailform::reject()
{
    // The window stays while its mail is being sent: the close box, Escape and "Kapat" alike.
    if (!Button2->isEnabled())
        return;
    QDialog::reject();
}
