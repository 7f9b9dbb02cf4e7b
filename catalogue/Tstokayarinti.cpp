/*
 * Shows one stock item in the "Sepete Ekle" dialog and keeps its price arithmetic current. The
 * constructor builds the widgets, and Doldur copies in a StokSatiri's texts, price, rates and
 * quantity, picks the captions for the row's source and opens the salesman's boxes. Showing the
 * dialog centres it, recomputes the totals and starts the web picture. From then on, quantity
 * changes and key releases in the amount boxes call Hesapla. Enter in the quantity box or "Sipariş
 * ekle" closes the dialog with OK only when the quantity box reports a valid count, and the caller
 * then reads miktar, fiyat and oranlar.
 */
#include "Tstokayarinti.h"

#include "AdetKutusu.h"
#include "AppConfig.h"
#include "PlainLabel.h"
#include "StokResimAl.h"
#include "TAsyncResim.h"
#include "TutarKutusu.h"
#include "UiPictures.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace platform;
using namespace remote;
using namespace ui;

namespace {

// The ratio used to remove 18 % VAT from a VAT-inclusive price, e.g. 118 / 1.18 = 100.
constexpr double KdvOrani = 1.18;

bool isEnter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel* valueLabel(QWidget* parent)
{
    auto* label = new PlainLabel(parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// Members are built in the header's declaration order, so GridPanel2 exists before the four rate
// boxes that are created as its children; reordering those fields would hand them a null parent.
Tstokayarinti::Tstokayarinti(QWidget* owner, int stokno)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), stokno(stokno),
      barkod(valueLabel(this)), adi(valueLabel(this)), finishkod(valueLabel(this)),
      marka(valueLabel(this)), model(valueLabel(this)), Image1(new PictureBox(this)),
      AsyncResim1(new TAsyncResim(this)), adet(new AdetKutusu(this)),
      Label2(caption(QStringLiteral("Fiyat:"), this)), birimfiyat(new TutarKutusu(this)),
      indirimoran(caption(QString(), this)), indtutar(new TutarKutusu(this)),
      kdvdahiltutar(new TutarKutusu(this)), geneltutar(new TutarKutusu(this)),
      GridPanel2(new QWidget(this)), edindirim1(new TutarKutusu(GridPanel2)),
      edindirim2(new TutarKutusu(GridPanel2)), edindirim3(new TutarKutusu(GridPanel2)),
      edindirim4(new TutarKutusu(GridPanel2)),
      ParcaliTus1(new QPushButton(QStringLiteral("Sipariş ekle"), this)),
      ParcaliTus2(new QPushButton(QStringLiteral("Vazgeç"), this))
{
    setObjectName(QStringLiteral("stokayarinti"));
    adlandir();
    setWindowTitle(QStringLiteral("Sepete Ekle"));
    setFixedSize(662, 631);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ustPanel());
    layout->addWidget(resimAlani(), 1);
    layout->addWidget(tutarlar());
    layout->addWidget(iskontolar());
    layout->addWidget(tuslar());

    // Every amount box starts read-only, so a customer can never edit them; haklar later unlocks
    // only what a salesman may change. The filter routes their key releases to birimfiyatKeyUp.
    for (TutarKutusu* box : tutarKutulari()) {
        box->setReadOnly(true);
        box->installEventFilter(this);
    }
    adet->installEventFilter(this);
    connect(adet, &AdetKutusu::yazildi, this, &Tstokayarinti::adetChange);
    // The rate panel stays hidden unless haklar shows it for a salesman.
    GridPanel2->hide();
    adet->setFocus();
}

Tstokayarinti::~Tstokayarinti() = default;

void Tstokayarinti::adlandir()
{
    // Gives each child the same object name as its member, so style sheets and findChild lookups
    // can find it.
    const std::pair<QObject*, const char*> parcalar[] = {{barkod, "barkod"},
                                                         {adi, "adi"},
                                                         {finishkod, "finishkod"},
                                                         {marka, "marka"},
                                                         {model, "model"},
                                                         {Image1, "Image1"},
                                                         {AsyncResim1, "AsyncResim1"},
                                                         {adet, "adet"},
                                                         {Label2, "Label2"},
                                                         {birimfiyat, "birimfiyat"},
                                                         {indirimoran, "indirimoran"},
                                                         {indtutar, "indtutar"},
                                                         {kdvdahiltutar, "kdvdahiltutar"},
                                                         {geneltutar, "geneltutar"},
                                                         {GridPanel2, "GridPanel2"},
                                                         {edindirim1, "edindirim1"},
                                                         {edindirim2, "edindirim2"},
                                                         {edindirim3, "edindirim3"},
                                                         {edindirim4, "edindirim4"},
                                                         {ParcaliTus1, "ParcaliTus1"},
                                                         {ParcaliTus2, "ParcaliTus2"}};
    for (const auto& [parca, ad] : parcalar)
        parca->setObjectName(QLatin1String(ad));
}

void Tstokayarinti::resimYukle(RemoteConnection& bagc)
{
    StokResimAl(bagc, stokno, *Image1);
}

QWidget* Tstokayarinti::ustPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("ustPanel"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("QWidget#ustPanel { background-color: #ffffff;"
                                        " border: 1px solid #c9ced6; }"));
    auto* grid = new QGridLayout(panel);
    const QList<std::pair<QString, QLabel*>> rows{{QStringLiteral("Barkod:"), barkod},
                                                  {QStringLiteral("Açıklama:"), adi},
                                                  {QStringLiteral("Finish Kod:"), finishkod},
                                                  {QStringLiteral("Marka:"), marka},
                                                  {QStringLiteral("Model:"), model}};
    for (int r = 0; r < rows.size(); ++r) {
        QLabel* label = caption(rows[r].first, panel);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        grid->addWidget(label, r, 0);
        grid->addWidget(rows[r].second, r, 1);
    }
    grid->setColumnStretch(1, 1);
    return panel;
}

QWidget* Tstokayarinti::resimAlani()
{
    // The web picture lies over the server's picture and wins when it arrives.
    auto* area = new QWidget(this);
    auto* stack = new QStackedLayout(area);
    stack->setStackingMode(QStackedLayout::StackAll);
    // With StackAll both pictures are shown at once; the transparent web picture on top lets the
    // server picture or logo show through until its own image arrives.
    for (PictureBox* picture : {Image1, static_cast<PictureBox*>(AsyncResim1)}) {
        picture->setStretch(true);
        picture->setProportional(true);
        picture->setCenter(true);
        stack->addWidget(picture);
    }
    // The logo is the placeholder until resimYukle loads the item's stored picture into Image1.
    Image1->setPicture(UiPictures::logo().toImage());
    AsyncResim1->setTransparent(true);
    stack->setCurrentWidget(AsyncResim1);
    return area;
}

QWidget* Tstokayarinti::tutarlar()
{
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->addWidget(caption(QStringLiteral("Adet:"), panel), 0, 0);
    grid->addWidget(adet, 0, 1);
    grid->addWidget(Label2, 0, 2);
    grid->addWidget(birimfiyat, 0, 3);
    grid->addWidget(indirimoran, 1, 0);
    grid->addWidget(indtutar, 1, 1);
    grid->addWidget(caption(QStringLiteral("KDV Dahil:"), panel), 1, 2);
    grid->addWidget(kdvdahiltutar, 1, 3);
    grid->addWidget(caption(QStringLiteral("Tutar:"), panel), 2, 2);
    grid->addWidget(geneltutar, 2, 3);
    // Fixed caption columns, so the boxes keep their places whatever the captions say.
    grid->setColumnMinimumWidth(0, 170);
    grid->setColumnMinimumWidth(2, 130);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(20);
    adet->setFont(font);
    adet->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Arrow keys and the wheel step the quantity; the program's style draws no arrows.
    adet->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return panel;
}

QWidget* Tstokayarinti::iskontolar()
{
    // The panel built here is the GridPanel2 member itself, so haklar's visibility switch shows or
    // hides these captions and boxes together.
    auto* grid = new QGridLayout(GridPanel2);
    const QList<TutarKutusu*> boxes{edindirim1, edindirim2, edindirim3, edindirim4};
    for (int i = 0; i < boxes.size(); ++i) {
        // Captions run "İsk", "İsk2", "İsk3", "İsk4".
        const QString text = i == 0 ? QStringLiteral("İsk") : QStringLiteral("İsk%1").arg(i + 1);
        auto* label = new QLabel(text, GridPanel2);
        label->setAlignment(Qt::AlignCenter);
        grid->addWidget(label, 0, i);
        grid->addWidget(boxes[i], 1, i);
    }
    return GridPanel2;
}

QWidget* Tstokayarinti::tuslar()
{
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    row->addStretch();
    for (QPushButton* button : {ParcaliTus1, ParcaliTus2}) {
        // Enter acts only where the handlers say, never through a default button.
        button->setAutoDefault(false);
        button->setMinimumSize(150, 40);
        row->addWidget(button);
    }
    connect(ParcaliTus1, &QPushButton::clicked, this, &Tstokayarinti::ParcaliTus1Click);
    connect(ParcaliTus2, &QPushButton::clicked, this, &Tstokayarinti::ParcaliTus2Click);
    return panel;
}

QList<TutarKutusu*> Tstokayarinti::tutarKutulari() const
{
    return {birimfiyat, indtutar,   kdvdahiltutar, geneltutar,
            edindirim1, edindirim2, edindirim3,    edindirim4};
}

void Tstokayarinti::Doldur(const StokSatiri& satir, StokKaynagi kaynak, bool satici)
{
    barkod->setText(satir.barkod);
    adi->setText(satir.adi);
    finishkod->setText(satir.finishkod);
    marka->setText(satir.marka);
    model->setText(satir.model);
    kdvoran = satir.kdv;
    // The server sends 0 or 1 as the stock list's campaign flag; prices follow either.
    if (kaynak != StokKaynagi::StokListesi || satir.k >= 0) {
        birimfiyat->setValue(satir.fiyat);
        const QList<TutarKutusu*> boxes{edindirim1, edindirim2, edindirim3, edindirim4};
        for (int i = 0; i < boxes.size(); ++i)
            boxes[i]->setValue(satir.oranlar[i]);
    }
    // The quantity is set after the price, and the captions and rights follow the values they
    // describe.
    adet->setValue(satir.miktar);
    captions(satir, kaynak);
    haklar(kaynak, satici);
}

void Tstokayarinti::captions(const StokSatiri& satir, StokKaynagi kaynak)
{
    // A cart line carries no campaign flag: its price is always "Fiyat:".
    const bool kampanya = satir.k > 0 || kaynak == StokKaynagi::Kampanyali;
    Label2->setText(kampanya ? QStringLiteral("Kampanyalı Fiyat:") : QStringLiteral("Fiyat:"));
    const QString kampanyali = QStringLiteral("Kampanyalı ") + satir.indirimYazi;
    // For a stock-list row with a negative flag, the discount caption keeps whatever text it had.
    // New stocks use a spaced "%" format, and campaign rows always use the campaign wording.
    switch (kaynak) {
    case StokKaynagi::StokListesi:
        if (satir.k > 0)
            indirimoran->setText(kampanyali);
        else if (satir.k == 0)
            indirimoran->setText(QStringLiteral("İndirim: %") + satir.indirimYazi);
        break;
    case StokKaynagi::YeniStoklar:
        indirimoran->setText(kampanya ? kampanyali
                                      : QStringLiteral("İndirim:  % ") + satir.indirimYazi);
        break;
    case StokKaynagi::Kampanyali:
        indirimoran->setText(kampanyali);
        break;
    case StokKaynagi::SepetSatiri:
        indirimoran->setText(QStringLiteral("İndirim:"));
        break;
    }
}

void Tstokayarinti::haklar(StokKaynagi kaynak, bool satici)
{
    // A customer keeps the all-read-only state set in the constructor, and the rate panel stays
    // hidden.
    if (!satici)
        return;
    birimfiyat->setReadOnly(false);
    // A changed cart line keeps its stored rates, so they are shown but not offered.
    const bool oranlarDegisir = kaynak != StokKaynagi::SepetSatiri;
    for (TutarKutusu* box : {edindirim1, edindirim2, edindirim3, edindirim4})
        box->setReadOnly(!oranlarDegisir);
    // Campaign rows hide the rate panel even for a salesman.
    GridPanel2->setVisible(kaynak != StokKaynagi::Kampanyali);
}

bool Tstokayarinti::IndirimVarmi() const
{
    const FiyatHesabi::Oranlar o = oranlar();
    // Adds the four rates and compares the sum with 1, e.g. rates 1, 0, 0, 0 give false and 2, 0,
    // 0, 0 give true.
    return o[0] + o[1] + o[2] + o[3] > 1;
}

void Tstokayarinti::KdvCikar()
{
    // Works on the box's current value, so each F4 divides again: 118 becomes 100, then about
    // 84.75.
    birimfiyat->setValue(birimfiyat->value() / KdvOrani);
}

void Tstokayarinti::Hesapla()
{
    // Uses the current box values and the kdvoran stored by Doldur, so Doldur must run first for
    // the VAT to be right.
    const FiyatHesabi sonuc =
        FiyatHesabi::Hesapla(birimfiyat->value(), adet->hesapAdedi(), kdvoran, oranlar());
    indtutar->setValue(sonuc.indirimTutar);
    kdvdahiltutar->setValue(sonuc.kdvDahil);
    geneltutar->setValue(sonuc.genelTutar);
}

std::optional<int> Tstokayarinti::miktar() const
{
    // Empty when the quantity box holds no valid count; ParcaliTus1Click relies on this to refuse
    // the close.
    return adet->gecerliAdet();
}

double Tstokayarinti::fiyat() const
{
    return birimfiyat->value();
}

FiyatHesabi::Oranlar Tstokayarinti::oranlar() const
{
    return {edindirim1->value(), edindirim2->value(), edindirim3->value(), edindirim4->value()};
}

void Tstokayarinti::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, e.g. restoring a minimized window; only a
    // show requested by code centres the dialog and resets the picture and focus.
    if (!event->spontaneous())
        FormShow();
}

void Tstokayarinti::FormShow()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // The discount caption and amount are hidden when the rates add up to 1 or less, as
    // IndirimVarmi decides.
    const bool indirim = IndirimVarmi();
    indirimoran->setVisible(indirim);
    indtutar->setVisible(indirim);
    Hesapla();
    // The URL is built from stokno on each non-spontaneous show; the picture is requested only
    // here.
    AsyncResim1->SetUrl(AppConfig::webBase() + QStringLiteral("resimgoster.ashx?id=") +
                        QString::number(stokno));
    FormActivate();
}

void Tstokayarinti::FormActivate()
{
    // Typing replaces the quantity.
    adet->setFocus();
    adet->selectAll();
}

bool Tstokayarinti::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the quantity box acts as "Sipariş ekle". Enter in the unit price box is swallowed
    // so it does nothing; in the other amount boxes it passes on.
    if (event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event))) {
        if (watched == adet) {
            adetKeyDown();
            return true;
        }
        if (watched == birimfiyat)
            return true;
    }
    // Every watched object except the quantity box is an amount box, so a key release in any of
    // them recomputes the totals. F4 also strips VAT from the unit price, whichever box has the
    // focus.
    if (event->type() == QEvent::KeyRelease && watched != adet) {
        birimfiyatKeyUp(static_cast<QKeyEvent*>(event)->key());
        // Only the F4 release is consumed; other releases still reach the box.
        return static_cast<QKeyEvent*>(event)->key() == Qt::Key_F4;
    }
    return QDialog::eventFilter(watched, event);
}

void Tstokayarinti::adetChange()
{
    // Connected to the quantity box's yazildi signal, so the totals follow each change of
    // quantity.
    Hesapla();
}

void Tstokayarinti::adetKeyDown()
{
    // Reached only through the event filter's Enter handling.
    ParcaliTus1Click();
}

void Tstokayarinti::birimfiyatKeyUp(int key)
{
    if (key == Qt::Key_F4)
        KdvCikar();
    // Runs on every key release, so typed prices and rates update the totals at once.
    Hesapla();
}

void Tstokayarinti::ParcaliTus1Click()
{
    // Closes with OK only when miktar holds a value.
    if (miktar()) {
        accept();
        return;
    }
    // An empty or impossible quantity is never sent.
    adet->setFocus();
    adet->selectAll();
}

void Tstokayarinti::ParcaliTus2Click()
{
    reject();
}
