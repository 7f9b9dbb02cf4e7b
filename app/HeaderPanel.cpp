#include "HeaderPanel.h"

#include "AnimatedPicture.h"
#include "PictureBox.h"
#include "PlainLabel.h"
#include "UiPictures.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

using namespace ui;

namespace {

constexpr int Height = 100;
constexpr int LogoWidth = 412;
constexpr int BannerWidth = 409;
/// On a narrow screen the logo and the banner give way, down to these widths, so that the
/// session's names keep the room they need.
constexpr int NarrowLogoWidth = 230;
constexpr int NarrowBannerWidth = 180;
constexpr int LabelsWidth = 400;

} // namespace

HeaderPanel::HeaderPanel(QWidget* parent)
    : QWidget(parent), Image1(new PictureBox(this)), GridPanel1(buildLabels()),
      RxGIFAnimator1(new AnimatedPicture(this)), Button3(new QToolButton(this)),
      Genelmenu(new QMenu(this))
{
    setObjectName(QStringLiteral("Panel1"));
    setProperty("header", true);
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(Height);

    Image1->setMinimumWidth(NarrowLogoWidth);
    Image1->setMaximumWidth(LogoWidth);
    Image1->setFixedHeight(Height);
    Image1->setPicture(UiPictures::logo().toImage());
    Image1->setCenter(true);
    // Scaled down whole when the logo has less room than its picture. The three parts share
    // what the window gives beyond their least widths; logo and banner stop at their own.
    Image1->setProportional(true);
    Image1->setTransparent(true);

    RxGIFAnimator1->setObjectName(QStringLiteral("RxGIFAnimator1"));
    RxGIFAnimator1->setMinimumWidth(NarrowBannerWidth);
    RxGIFAnimator1->setMaximumWidth(BannerWidth);
    RxGIFAnimator1->setFixedHeight(Height);
    RxGIFAnimator1->setCenter(true);
    RxGIFAnimator1->setStretch(true);
    RxGIFAnimator1->setTransparent(true);

    buildMenu();
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setIcon(QIcon(UiPictures::menuIcon()));
    Button3->setIconSize(QSize(48, 48));
    Button3->setPopupMode(QToolButton::MenuButtonPopup);
    // Drawn into the dark header: no frame of its own, a white drop-down arrow.
    Button3->setStyleSheet(QStringLiteral(
        "QToolButton { background: transparent; border: none; color: white; padding: 2px; }"
        "QToolButton:hover { background-color: #4e535e; }"
        "QToolButton::menu-button { border: none; border-left: 1px solid #5a5f69;"
        " width: 16px; }"));
    Button3->setMenu(Genelmenu);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 6, 0);
    layout->setSpacing(6);
    layout->addWidget(Image1, 1);
    layout->addWidget(GridPanel1, 1);
    layout->addWidget(RxGIFAnimator1, 1);
    layout->addWidget(Button3);
}

QWidget* HeaderPanel::buildLabels()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("GridPanel1"));
    auto* grid = new QGridLayout(panel);
    panel->setMinimumWidth(LabelsWidth);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setVerticalSpacing(0);
    grid->setColumnStretch(0, 18);
    grid->setColumnStretch(1, 82);
    const QStringList captions{QStringLiteral("Kullanıcı: "), QStringLiteral("Firma: "),
                               QStringLiteral("Temsilci: ")};
    QList<QLabel*> values;
    for (int row = 0; row < captions.size(); ++row) {
        grid->addWidget(new QLabel(captions[row], panel), row, 0);
        values << new PlainLabel(panel);
        // Long names are cut at the panel's edge rather than widening the window.
        values.constLast()->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        grid->addWidget(values.constLast(), row, 1);
    }
    kullanicilbl = values[0];
    cariadilbl = values[1];
    saticilbl = values[2];
    kullanicilbl->setObjectName(QStringLiteral("kullanicilbl"));
    cariadilbl->setObjectName(QStringLiteral("cariadilbl"));
    saticilbl->setObjectName(QStringLiteral("saticilbl"));
    // The salesman's name, telephone and mail take a second line where the header is narrow.
    saticilbl->setWordWrap(true);
    return panel;
}

void HeaderPanel::buildMenu()
{
    Genelmenu->setObjectName(QStringLiteral("Genelmenu"));
    M1 = addItem(QStringLiteral("M1"), QStringLiteral("Mail Gönder"));
    N4 = addItem(QStringLiteral("N4"), QStringLiteral("Şifre Değiştirme İsteği"));
    WebSitesi1 = addItem(QStringLiteral("WebSitesi1"), QString());
    G1 = addItem(QStringLiteral("G1"), QStringLiteral("Çıkış"));
    R1 = addItem(QStringLiteral("R1"), QStringLiteral("Raporlar"));
    R1->setVisible(false); // until the user type offers it
    HizliSiparis1 = addItem(QStringLiteral("HizliSiparis1"), QStringLiteral("Hızlı Sipariş"));
    KisayolTuslari1 =
        addItem(QStringLiteral("KisayolTuslari1"), QStringLiteral("Kısayol Tuşları"));
    connect(M1, &QAction::triggered, this, &HeaderPanel::mailRequested);
    connect(N4, &QAction::triggered, this, &HeaderPanel::passwordChangeRequested);
    connect(G1, &QAction::triggered, this, &HeaderPanel::exitRequested);
    connect(WebSitesi1, &QAction::triggered, this, &HeaderPanel::webSiteRequested);
    connect(R1, &QAction::triggered, this, &HeaderPanel::reportsRequested);
    connect(HizliSiparis1, &QAction::triggered, this, &HeaderPanel::quickOrderRequested);
    connect(KisayolTuslari1, &QAction::triggered, this, &HeaderPanel::keysRequested);
}

QAction* HeaderPanel::addItem(const QString& name, const QString& caption)
{
    if (!Genelmenu->actions().isEmpty())
        Genelmenu->addSeparator();
    QAction* item = Genelmenu->addAction(caption);
    item->setObjectName(name);
    return item;
}

void HeaderPanel::showSession(const QString& user, const QString& company, const QString& salesman)
{
    kullanicilbl->setText(user);
    cariadilbl->setText(company);
    saticilbl->setText(salesman);
}

void HeaderPanel::setWebSiteAddress(const QString& address)
{
    WebSitesi1->setText(address);
}

void HeaderPanel::setReportsVisible(bool visible)
{
    R1->setVisible(visible);
}
