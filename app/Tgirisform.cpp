/*
 * A login dialog with fixed, absolutely placed controls: it loads the remembered name and
 * password, Enter in the name moves to the password, and Enter in the password starts the login.
 * The login runs two steps through m_giris. First it gets the external IP; then, on a connection
 * clone, it fetches the session record, and Karar judges the result on the dialog's thread.
 * m_calisiyor keeps a second login from starting while one runs. The dialog is accepted only when
 * the record exists, name and password match it, it is active, and a salesman has chosen a
 * customer.
 */
#include "Tgirisform.h"

#include "AnimatedPicture.h"
#include "AppConfig.h"
#include "AppError.h"
#include "BaglantiKontrol.h"
#include "LoginBackground.h"
#include "LoginSettings.h"
#include "MesajGoster.h"
#include "MessagePresenter.h"
#include "MessageSound.h"
#include "PixelFont.h"
#include "ProcessEnd.h"
#include "RemoteConnection.h"
#include "ShadowLabel.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "Tdosyaindir.h"
#include "Tformistekyeni.h"
#include "Tseccari.h"
#include "UiPictures.h"
#include "UpperCaseValidator.h"
#include "WorkstationIdentity.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWebEngineView>

using namespace platform;
using namespace remote;
using namespace ui;

namespace {

/// Sound type of the error sound (critical stop).
constexpr unsigned ErrorSound = 16;

bool isEnter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

/// A caption on the red field beside an edit.
QLabel* fieldLabel(const QString& text, QRect geometry, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A style sheet of its own, so that the program's style does not repaint it.
    label->setStyleSheet(QStringLiteral("background-color: rgb(226, 10, 23); color: white;"));
    return label;
}

QLineEdit* upperCaseEdit(QRect geometry, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(geometry);
    edit->setValidator(new UpperCaseValidator(edit));
    return edit;
}

} // namespace

Tgirisform::Tgirisform(RemoteConnection& bagim, TSonucBilgisi& Bilgim, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      Image1(new QLabel(this)), benihatirla(new QCheckBox(QStringLiteral("Beni hatırla"), this)),
      Label1(fieldLabel(QStringLiteral(" Kullanıcı Adı:"), {42, 303, 104, 24}, this)),
      adi(upperCaseEdit({152, 303, 171, 24}, this)),
      Label2(fieldLabel(QStringLiteral(" Şifre:"), {42, 333, 104, 24}, this)),
      sifre(upperCaseEdit({152, 334, 171, 24}, this)),
      Button1(new QPushButton(QStringLiteral("Giriş"), this)),
      RxGIFAnimator1(new AnimatedPicture(this)),
      Button2(new QPushButton(QStringLiteral("Vazgeç"), this)), RxLabel1(new ShadowLabel(this)),
      bagim(bagim), Bilgim(Bilgim)
{
    buildWindow();
    FormCreate();
}

Tgirisform::~Tgirisform() = default;

void Tgirisform::adlandir()
{
    const std::pair<QObject*, const char*> parcalar[] = {
        {Image1, "Image1"},   {benihatirla, "benihatirla"},
        {Label1, "Label1"},   {adi, "adi"},
        {Label2, "Label2"},   {sifre, "sifre"},
        {Button1, "Button1"}, {RxGIFAnimator1, "RxGIFAnimator1"},
        {Button2, "Button2"}, {RxLabel1, "RxLabel1"}};
    for (const auto& [parca, ad] : parcalar)
        parca->setObjectName(QLatin1String(ad));
}

void Tgirisform::buildWindow()
{
    adlandir();
    setWindowTitle(QStringLiteral("Giriş"));
    setFixedSize(368, 550);

    // setFixedSize runs first, so rect() is already 368 × 550 and the background covers the whole
    // dialog.
    Image1->setGeometry(rect());
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(LoginBackground::paint());

    benihatirla->setGeometry(32, 280, 97, 17);
    // Checked by default; AyarYukle then applies any saved choice.
    benihatirla->setChecked(true);
    benihatirla->setFont(pixelFont(QStringLiteral("Tahoma"), 12, true));
    benihatirla->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    sifre->setEchoMode(QLineEdit::Password);
    // The filter catches Enter in both edits, where eventFilter sends it to their handlers.
    adi->installEventFilter(this);
    sifre->installEventFilter(this);
    buildButtons();
    buildContactLines();

    setTabOrder(Button1, Button2);
    setTabOrder(Button2, benihatirla);
    setTabOrder(benihatirla, adi);
    setTabOrder(adi, sifre);
    adi->setFocus();

    // Set last, so that it reaches every control built above.
    setFont(pixelFont(QStringLiteral("Tahoma"), 13, true));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void Tgirisform::buildButtons()
{
    Button1->setGeometry(46, 364, 100, 41);
    Button2->setGeometry(223, 364, 100, 41);
    for (QPushButton* button : {Button1, Button2})
        button->setAutoDefault(false); // Enter in the edits does only what their handlers say
    connect(Button1, &QPushButton::clicked, this, &Tgirisform::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tgirisform::Button2Click);

    RxGIFAnimator1->setGeometry(168, 364, 28, 28);
    // Hidden and still until busy(true) shows and starts it.
    RxGIFAnimator1->setAnimate(false);
    RxGIFAnimator1->loadFromFile(UiPictures::busyAnimation());
    RxGIFAnimator1->hide();
}

void Tgirisform::buildContactLines()
{
    RxLabel1->setGeometry(24, 411, 336, 139);
    RxLabel1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    RxLabel1->setFont(pixelFont(QStringLiteral("Arial"), 15, true));
    RxLabel1->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    RxLabel1->setText(QStringLiteral("Oto Sanayi Sitesi 12. Blok No: 7\n"
                                     "Bayrampaşa / İSTANBUL\n"
                                     "siparis@otokorvel.com.tr\n"
                                     "Tel: 0212 555 00 00\n"
                                     "Gsm: 0532 555 00 00"));
}

void Tgirisform::FormCreate()
{
    // The ID is used both in the connection's credentials and in the record request.
    idsi = BilgisayarIdAl();
    AyarYukle();
}

void Tgirisform::AyarYukle()
{
    const std::optional<LoginSettings> ayar = LoginSettings::load();
    // Without saved settings the box stays checked and both edits stay empty.
    if (!ayar)
        return;
    benihatirla->setChecked(ayar->hatirla);
    if (benihatirla->isChecked()) {
        adi->setText(ayar->isim);
        sifre->setText(ayar->sifre);
    }
}

void Tgirisform::AyarKaydet()
{
    // Saved whether or not the box is checked, together with its state; AyarYukle fills the edits
    // only when it is checked.
    LoginSettings{adi->text(), sifre->text(), benihatirla->isChecked()}.save();
}

bool Tgirisform::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event))) {
        if (watched == adi)
            adiKeyDown();
        else if (watched == sifre)
            sifreKeyDown();
        // Enter is consumed in both edits, so QDialog never treats it as a default-button press.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Tgirisform::showEvent(QShowEvent* event)
{
    // The password shows "*" for each character. Set once the program's style has polished
    // the edit, which would otherwise bring back its own mask character.
    sifre->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    QDialog::showEvent(event);
}

void Tgirisform::keyPressEvent(QKeyEvent* event)
{
    // Escape does not close the window; "Vazgeç" and the close box do.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

bool Tgirisform::doluMu(QLineEdit* edit, const QString& warning)
{
    // Text made only of spaces counts as empty.
    if (!edit->text().trimmed().isEmpty())
        return true;
    MessageSound::current().play(ErrorSound);
    MessagePresenter::message(warning);
    edit->selectAll();
    edit->setFocus();
    return false;
}

void Tgirisform::adiKeyDown()
{
    if (!doluMu(adi, QStringLiteral("Lütfen kullanıcı adını giriniz !")))
        return;
    sifre->selectAll();
    sifre->setFocus();
}

void Tgirisform::sifreKeyDown()
{
    // An empty password gets its warning. Otherwise the login starts only if none is running.
    if (doluMu(sifre, QStringLiteral("Lütfen kullanıcı şifresini giriniz !")) && !m_calisiyor)
        Button1Click();
}

void Tgirisform::busy(bool on)
{
    RxGIFAnimator1->setVisible(on);
    RxGIFAnimator1->setAnimate(on);
}

void Tgirisform::Button1Click()
{
    if (m_calisiyor)
        return;
    m_calisiyor = true;
    Button1->setText(QStringLiteral("Bağlanıyor..."));
    Button1->setEnabled(false);
    busy(true);
    // The first step only gets the external IP. Its completion starts the second step in Devamet,
    // and the button stays disabled throughout.
    m_giris.start([] { return DisIpAl(); },
                  [this](std::optional<QString> disIp) {
                      Button1->setText(QStringLiteral("Giriş!"));
                      busy(false);
                      // A missing result goes on as an empty string.
                      Devamet(disIp.value_or(QString()));
                  });
}

void Tgirisform::Button2Click()
{
    ProcessEnd::now(0);
}

QString Tgirisform::DisIpAl()
{
    return QStringLiteral("127.0.0.1");
}

void Tgirisform::Devamet(const QString& disIp)
{
    Bilgim.SetDisip(disIp);
    bagim.HostName = AppConfig::serverHost();
    // Every clone of the connection proves who it speaks for with these.
    bagim.Auth = {idsi, adi->text(), sifre->text()};
    m_giris.start(
        bagim, [idsi = idsi](RemoteConnection& clone) { return GirisBilgisiAl(clone, idsi); },
        [this](std::optional<TSonucBilgisi> sonuc) {
            // The session record is written here, on the thread that owns it.
            if (sonuc)
                Bilgim.Kopyala(*sonuc);
            Karar(sonuc.has_value());
        });
}

std::optional<TSonucBilgisi> Tgirisform::GirisBilgisiAl(RemoteConnection& clone,
                                                        const QString& idsi)
{
    // A failed connection check gives no record, and Karar shows "Bağlantı Kurulamadı !".
    if (!BaglantiKontrol(clone, false))
        return std::nullopt;
    TSonucBilgisi kayit;
    try {
        TServerMethods1Client proxy(clone);
        const TSonucBilgisi* sonuc = proxy.BuyukGetir(idsi);
        if (sonuc == nullptr)
            throw AppError(QStringLiteral("BuyukGetir returned no record"));
        kayit.Kopyala(*sonuc);
    } catch (const std::exception&) {
        // The user is told "Bağlantı Kurulamadı !" by the decision.
        clone.Close();
        return std::nullopt;
    }
    clone.Close();
    // The workstation fields are filled on the copy before it reaches the dialog's thread.
    kayit.SetBilgiSayarAdi(BilgisayarAdiAl());
    kayit.SetBilgisayarKullanici(KullaniciAdiAl());
    kayit.SetIcip(YerelIpAl());
    kayit.SetBILGISAYARID(BilgisayarIdAl());
    kayit.SetDisip(DisIpAl());
    return kayit;
}

void Tgirisform::Karar(bool dogrusonuc)
{
    busy(false);
    if (!dogrusonuc) {
        Reddet(QStringLiteral("Bağlantı Kurulamadı !"), MessageKind::Error);
        return;
    }
    // A version other than ClientVersion opens the update window modally, and the login then goes
    // on.
    if (Bilgim.Version() != ClientVersion)
        GuncellemeAc();
    // When the server has no record for this workstation, the request form is shown and the
    // program ends.
    if (!Bilgim.Varmi()) {
        IstekFormuAc(AppConfig::webBase());
        ProcessEnd::now(0);
        return;
    }
    // The typed name and password are compared exactly with the record. A mismatch, or AKTIF other
    // than 1, falls through to the warning below.
    if (adi->text() == Bilgim.ADI() && sifre->text() == Bilgim.SIFRE()) {
        try {
            AyarKaydet();
        } catch (const AppError& e) {
            // Not remembering the login must not keep the user out.
            MessagePresenter::error(e.text());
        }
        if (Bilgim.AKTIF() == 1) {
            if ((Bilgim.MusteriTipi() == 1 || Bilgim.MusteriTipi() == 2) && !CariSecimAc())
                return; // the program has ended, or the login may be tried again
            m_calisiyor = false;
            accept();
            return;
        }
    }
    Reddet(QStringLiteral("Kullanıcı Adı ve Şifre Hatalı Lütfen Tekrar Deneyiniz !"),
           MessageKind::Warning);
}

void Tgirisform::Reddet(const QString& text, std::uint8_t kind)
{
    MesajGoster(text, kind, MessageButton::OkOnly, MessageButton::Ok);
    // After the message the login is idle again: the button is re-enabled and the name selected.
    bosta();
}

void Tgirisform::bosta()
{
    m_calisiyor = false;
    Button1->setEnabled(true);
    adi->selectAll();
    adi->setFocus();
}

void Tgirisform::GuncellemeAc()
{
    Tdosyaindir guncelleme(this, Bilgim.Version());
    guncelleme.exec();
}

void Tgirisform::IstekFormuAc(const QString& webBase)
{
    Tformistekyeni istek(this);
    istek.setWindowTitle(QStringLiteral("Oto Korvel B2B İstek Formu"));
    istek.SayfaAc(QUrl(webBase + QStringLiteral("formmailgonder.aspx?carino=0&kullanici= &id=") +
                       BilgisayarIdAl()));
    istek.exec();
}

bool Tgirisform::CariSecimAc()
{
    // Rejected is the default result, so an exception that leaves no result still ends the
    // program.
    int sonuc = QDialog::Rejected;
    try {
        sonuc = Tseccari::CariSecimAc(this, bagim, Bilgim);
    } catch (const std::exception& e) {
        // The window could not fetch its counters: the error is shown and the login is
        // idle again, rather than waiting with its button disabled.
        MessagePresenter::error(QString::fromUtf8(e.what()));
        bosta();
        return false;
    }
    // Only Accepted lets the login finish; any other result ends the program with code 0.
    if (sonuc == QDialog::Accepted)
        return true;
    ProcessEnd::now(0);
    return false;
}
