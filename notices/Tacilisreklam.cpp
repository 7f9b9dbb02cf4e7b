/*
 * A modal window that pages through the opening advertisement screens one at a time. `Ac` takes a
 * clone of the connection and asks for the first screen; each paging step starts a background
 * fetch whose work, `EkranAl`, reads the screen count and one screen, and whose result reaches
 * `sayfaGeldi` on the GUI side. While a fetch runs the started and finished signals disable the
 * paging buttons and run the busy animation, and the arrow keys check those buttons, so only one
 * fetch at a time is started by paging. The window closes with `Tiklandi` or `Kapandi`, the
 * clicked screen's action being left in `arama`.
 */
#include "Tacilisreklam.h"

#include "AnimatedPicture.h"
#include "AppError.h"
#include "CheckedConnection.h"
#include "PixelFont.h"
#include "PlainLabel.h"
#include "TServerMethods1Client.h"
#include "TextHelpers.h"
#include "UiPictures.h"
#include "ZoomPicture.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace platform;
using namespace remote;
using namespace ui;

namespace {

/// Indexes of the icons in `cxImageList1`.
enum Simge
{
    // These values are the positions used with `cxImageList1`, so `simgeler` and `buildPanel` must
    // use the same ones.
    SonrakiSimgesi = 0,
    OncekiSimgesi = 1,
    KapatSimgesi = 2,
};

ImageList simgeler(const QStyle* style)
{
    ImageList list;
    // Each icon is taken from the current style at 16 by 16 pixels.
    list.set(SonrakiSimgesi, style->standardIcon(QStyle::SP_ArrowRight).pixmap(16, 16));
    list.set(OncekiSimgesi, style->standardIcon(QStyle::SP_ArrowLeft).pixmap(16, 16));
    list.set(KapatSimgesi, style->standardIcon(QStyle::SP_DialogCloseButton).pixmap(16, 16));
    return list;
}

QPushButton* dugme(const QString& ad, const QIcon& simge, int genislik, QWidget* parent)
{
    auto* button = new QPushButton(simge, QString(), parent);
    button->setObjectName(ad);
    button->setFixedSize(genislik, 35);
    // No button takes the focus, so every key press reaches the window's own `keyPressEvent`.
    button->setFocusPolicy(Qt::NoFocus);
    // With auto-default off no button becomes the default that Enter would press.
    button->setAutoDefault(false);
    return button;
}

} // namespace

Tacilisreklam::Tacilisreklam(QWidget* AOwner)
    : QDialog(AOwner), cxImageList1(simgeler(style())), m_fetch(BackgroundFetch::Failure::Silent)
{
    buildWindow();
    connect(Button1, &QPushButton::clicked, this, &Tacilisreklam::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tacilisreklam::Button2Click);
    connect(Button1xxx, &QPushButton::clicked, this, &Tacilisreklam::Button1xxxClick);
    connect(cxImage1, &ZoomPicture::clicked, this, &Tacilisreklam::cxImage1Click);
    // The busy state follows the fetch itself, not the button clicks.
    connect(&m_fetch, &BackgroundFetch::started, this, [this] { yukleniyorGoster(true); });
    connect(&m_fetch, &BackgroundFetch::finished, this, [this] { yukleniyorGoster(false); });
}

Tacilisreklam::~Tacilisreklam() = default;

void Tacilisreklam::buildWindow()
{
    setObjectName(QStringLiteral("acilisreklam"));
    setFocusPolicy(Qt::StrongFocus);
    Label1 = new PlainLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(pixelFont(QStringLiteral("Tahoma"), 18, true));
    cxImage1 = new ZoomPicture(this);
    cxImage1->setObjectName(QStringLiteral("cxImage1"));
    cxImage1->setCursor(Qt::PointingHandCursor);
    cxImage1->setMinimumSize(600, 400);
    Panel1xx = buildPanel();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 10, 3, 0);
    layout->setSpacing(10);
    layout->addWidget(Label1);
    // The picture takes all spare height, keeping the title and the button panel at their own
    // sizes.
    layout->addWidget(cxImage1, 1);
    layout->addWidget(Panel1xx);
    resize(606, 480);
}

QWidget* Tacilisreklam::buildPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1xx"));
    panel->setFixedHeight(41);
    Button1 = dugme(QStringLiteral("Button1"), cxImageList1.at(OncekiSimgesi), 49, panel);
    Button2 = dugme(QStringLiteral("Button2"), cxImageList1.at(SonrakiSimgesi), 49, panel);
    gifstokara = new AnimatedPicture(panel);
    gifstokara->setObjectName(QStringLiteral("gifstokara"));
    gifstokara->setFixedSize(35, 41);
    // The busy animation is loaded but kept still and hidden until a fetch starts.
    gifstokara->setAnimate(false);
    gifstokara->loadFromFile(UiPictures::busyAnimation());
    gifstokara->hide();
    Label2 = new QLabel(panel);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Button1xxx = dugme(QStringLiteral("Button1xxx"), cxImageList1.at(KapatSimgesi), 131, panel);
    Button1xxx->setText(QStringLiteral("Kapat"));

    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(3);
    layout->addWidget(Button1);
    layout->addWidget(Button2);
    layout->addWidget(gifstokara);
    // The counter label takes the spare width between the paging buttons and "Kapat".
    layout->addWidget(Label2, 1);
    layout->addWidget(Button1xxx);
    return panel;
}

void Tacilisreklam::Ac(QWidget* AOwner, const RemoteConnection& _c)
{
    // The window keeps its own clone, so its background fetches do not share the main connection.
    con = _c.Clone();
    if (AOwner != nullptr)
        move(AOwner->geometry().center() - rect().center());
    // Paging starts at position 1, matching the first screen asked for next.
    sirasi = 1;
    REsimGoster(1);
}

void Tacilisreklam::REsimGoster(int i)
{
    // `i` is copied into the work so it still refers to the requested screen if `sirasi` changes
    // before the work runs.
    m_fetch.start(
        *con, [i](RemoteConnection& klon) { return EkranAl(klon, i); },
        [this](std::optional<Sayfa> sayfa) {
            // When the fetch gives no value the window keeps the screen it showed.
            if (sayfa)
                sayfaGeldi(*sayfa);
        });
}

Tacilisreklam::Sayfa Tacilisreklam::EkranAl(RemoteConnection& klon, int sira)
{
    Sayfa sayfa;
    CheckedConnection call(klon, true);
    if (!call.isOpen())
        return sayfa;
    try {
        TServerMethods1Client proxy(klon);
        // The count is read before the screen, so it is kept in `sayfa` even when the screen call
        // raises.
        sayfa.adet = proxy.AcilisReklamAdet();
        // The server counts from 0.
        const TAcilisEkran* ekran = proxy.AcilisREklamVer(sira - 1);
        // With no screen at that position only the count is passed on.
        if (ekran == nullptr)
            return sayfa;
        sayfa.ekranVar = true;
        sayfa.baslik = ekran->Baslik();
        sayfa.arama = ekran->Arama();
        // The picture text goes through `HexCoz` and is decoded as JPEG; a failed decode leaves a
        // null image.
        sayfa.resim = QImage::fromData(HexCoz(ekran->Resim()), "JPEG");
    } catch (const AppError&) {
        // The window stays as it was; the next page may do better.
    }
    return sayfa;
}

void Tacilisreklam::sayfaGeldi(const Sayfa& sayfa)
{
    // A count arrives with each page, so a change on the server shows up in the counter at the
    // next page.
    if (sayfa.adet)
        adet = *sayfa.adet;
    // Without a screen the title, picture and action all stay as they were.
    if (!sayfa.ekranVar)
        return;
    // Title, picture and action always belong to the same screen, so a click never does
    // what another screen's picture promises.
    arama = sayfa.arama;
    Label1->setText(sayfa.baslik);
    cxImage1->setPicture(sayfa.resim);
    // Written again here because the count may have changed with this page.
    sayacYaz();
}

void Tacilisreklam::yukleniyorGoster(bool yukleniyor)
{
    // Disabling the paging buttons also blocks the arrow keys, which check `isEnabled`.
    Button1->setEnabled(!yukleniyor);
    Button2->setEnabled(!yukleniyor);
    gifstokara->setAnimate(yukleniyor);
    gifstokara->setVisible(yukleniyor);
}

void Tacilisreklam::sayacYaz()
{
    // For example, position 3 of 7 reads "3 / 7".
    Label2->setText(QStringLiteral("%1 / %2").arg(sirasi).arg(adet));
}

void Tacilisreklam::Button1Click()
{
    // Position 1 is the first screen, so there is nothing before it.
    if (sirasi == 1)
        return;
    --sirasi;
    REsimGoster(sirasi);
    // The counter shows the new position at once, before the screen arrives; with 4 of 5 shown,
    // "Next" shows "5 / 5" right away.
    sayacYaz();
}

void Tacilisreklam::Button2Click()
{
    // Stops at the last screen as the current count gives it.
    if (sirasi == adet)
        return;
    ++sirasi;
    REsimGoster(sirasi);
    sayacYaz();
}

void Tacilisreklam::Button1xxxClick()
{
    done(Kapandi);
}

void Tacilisreklam::cxImage1Click()
{
    // An action of only blanks counts as none, so clicking that picture just closes the window.
    done(arama.trimmed().isEmpty() ? Kapandi : Tiklandi);
}

void Tacilisreklam::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        // Arrows page only while no fetch runs, as the buttons' enabled state shows.
        if (Button1->isEnabled())
            Button1Click();
        break;
    case Qt::Key_Right:
        if (Button2->isEnabled())
            Button2Click();
        break;
    default:
        // Every other key, Escape and Enter included, closes the window as "Kapat" does.
        done(Kapandi);
        break;
    }
    // The key is accepted so it goes no further up the parent chain.
    event->accept();
}

void Tacilisreklam::reject()
{
    // The result is `Kapandi` rather than QDialog's own rejected code, so callers see a single
    // closing code.
    done(Kapandi);
}
