/*
 * Drives the cart tab. It puts the context menu, the selection strip and the bottom panel on the
 * page, wires their signals to handlers, and reloads the cart from the server. Showing the tab
 * starts a background fetch through m_fetch, whose start and end signals switch the data set
 * views, the grid and the buttons off and on. SepetYenile runs the same fetch on the GUI thread
 * after each change. Marks are written locally first and sent to the server line by line, and are
 * rolled back when the server refuses them.
 */
#include "CartTab.h"

#include "CartBottomPanel.h"
#include "CartCalls.h"
#include "CartSelectionStrip.h"
#include "CartTotals.h"
#include "ClientDataSet.h"
#include "DataGrid.h"
#include "DataSetHelpers.h"
#include "GridExcelExport.h"
#include "GridPrint.h"
#include "MesajGoster.h"
#include "OverdueWarning.h"
#include "RemoteConnection.h"
#include "TSonucBilgisi.h"
#include "TabSheet.h"

#include <QLayout>
#include <QMenu>

using namespace remote;
using namespace ui;

namespace {

// Deitir1Click compares the focused column's caption with this text to choose between toggling the
// mark and asking for the line to be opened.
const QString SecCaption = QStringLiteral("Seç");
const QString Sec = QStringLiteral("SEC");
const QString Sirano = QStringLiteral("SIRANO");

/// A question with Yes and No, No as default; true only for Yes.
bool evetMi(const QString& soru)
{
    return MesajGoster(soru, MessageKind::Confirmation, MessageButton::YesNo, MessageButton::No) ==
           MessageResult::Yes;
}

void bilgi(const QString& text)
{
    MesajGoster(text, MessageKind::Information, MessageButton::OkOnly, MessageButton::Ok);
}

} // namespace

CartTab::CartTab(const GridPage& sayfa, RemoteConnection& bagc, const TSonucBilgisi& sbilgi,
                 QObject* parent)
    : QObject(parent), m_ssepet(sayfa.sheet), m_grid(sayfa.grid), m_sepet(sayfa.data),
      panelsec(new CartSelectionStrip(sayfa.sheet)), Panel4(new CartBottomPanel(sayfa.sheet)),
      PopupMenu1(new QMenu(sayfa.grid)), m_bagc(bagc), m_sbilgi(sbilgi),
      m_uyari(new OverdueWarning(bagc, sbilgi, this)),
      m_siparis(sayfa.sheet->window(), bagc, sbilgi)
{
    buildPage();
    connectHandlers();
}

void CartTab::buildPage()
{
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Deitir1 = PopupMenu1->addAction(QStringLiteral("Satır Değiştir"));
    PopupMenu1->addSeparator();
    SatrSil1 = PopupMenu1->addAction(QStringLiteral("Satır Sil"));
    PopupMenu1->addSeparator();
    HepsiniSil1 = PopupMenu1->addAction(QStringLiteral("Hepsini Sil"));
    Deitir1->setObjectName(QStringLiteral("Deitir1"));
    SatrSil1->setObjectName(QStringLiteral("SatrSil1"));
    HepsiniSil1->setObjectName(QStringLiteral("HepsiniSil1"));
    m_grid->setPopupMenu(PopupMenu1);
    // Under the grid, which the main window has put on the page.
    m_ssepet->layout()->addWidget(panelsec);
    m_ssepet->layout()->addWidget(Panel4);
}

void CartTab::connectHandlers()
{
    connect(m_ssepet, &TabSheet::Show, this, &CartTab::ssepetShow);
    connect(&m_fetch, &BackgroundFetch::started, this, &CartTab::fetchStarted);
    connect(&m_fetch, &BackgroundFetch::finished, this, &CartTab::fetchEnded);
    connect(m_uyari, &OverdueWarning::uyariGeldi, panelsec, &CartSelectionStrip::setWarning);
    connect(m_grid, &DataGrid::doubleClicked, this, &CartTab::Deitir1Click);
    connect(Deitir1, &QAction::triggered, this, &CartTab::Deitir1Click);
    connect(SatrSil1, &QAction::triggered, this, &CartTab::SatrSil1Click);
    connect(HepsiniSil1, &QAction::triggered, this, &CartTab::HepsiniSil1Click);
    connect(panelsec, &CartSelectionStrip::selectAllClicked, this, &CartTab::Button4Click);
    connect(panelsec, &CartSelectionStrip::selectNoneClicked, this, &CartTab::Button5Click);
    connect(Panel4, &CartBottomPanel::sendClicked, this, &CartTab::Button1Click);
    connect(Panel4, &CartBottomPanel::exportClicked, this, &CartTab::Button2Click);
    connect(Panel4, &CartBottomPanel::quickOrderClicked, this, &CartTab::hizliSiparisIstendi);
    connect(Panel4, &CartBottomPanel::printClicked, this, &CartTab::YazdirClick);
}

void CartTab::ssepetShow()
{
    // The old warning is cleared first, so the strip stays empty until OverdueWarning emits
    // uyariGeldi for this showing.
    panelsec->setWarning(QString());
    m_uyari->CariBakiyeUyariBak();
    m_fetch.start(m_bagc, sepetVer(),
                  [this](std::optional<DataTable> cart) { sepetGeldi(std::move(cart)); });
}

std::function<std::optional<DataTable>(RemoteConnection&)> CartTab::sepetVer() const
{
    // The account number is captured by value, so the work reads neither the tab nor the session
    // while it runs on a clone of the connection.
    return [carino = m_sbilgi.CARINO()](RemoteConnection& clone) {
        return CartCalls::sepetVer(clone, carino);
    };
}

void CartTab::sepetGeldi(std::optional<DataTable> cart)
{
    // Without an answer the cart keeps its lines; the summary is written either way.
    if (cart) {
        m_sepet->SetData(std::move(*cart));
        TutarBicimlendir(*m_sepet);
    }
    // For example, a cart with 7 lines gets the caption "7=Sepet". It is also written after a
    // failed fetch, counting the lines that were kept.
    m_ssepet->setCaption(QString::number(m_sepet->RecordCount()) + QStringLiteral("=Sepet"));
    SepetToplamlari();
}

void CartTab::fetchStarted()
{
    emit mesgul(true);
    // The views stay detached while the data set may be replaced; fetchEnded attaches them again
    // and announces the end last.
    m_sepet->DisableControls();
    m_grid->setFetching(true);
    setButtonsEnabled(false);
}

void CartTab::fetchEnded()
{
    m_sepet->EnableControls();
    m_grid->setFetching(false);
    setButtonsEnabled(true);
    emit mesgul(false);
}

void CartTab::setButtonsEnabled(bool enabled)
{
    // While a fetch runs, what the buttons did to the lines could be overtaken by its answer.
    panelsec->setButtonsEnabled(enabled);
    Panel4->setButtonsEnabled(enabled);
}

void CartTab::SepetYenile()
{
    m_fetch.runNow(m_bagc, sepetVer(),
                   [this](std::optional<DataTable> cart) { sepetGeldi(std::move(cart)); });
}

void CartTab::SepetToplamlari()
{
    Panel4->showTotals(CartTotals::of(*m_sepet));
}

bool CartTab::SecimGonder(int sirano, int secim)
{
    return CartCalls::secimGonder(m_bagc, sirano, secim);
}

std::optional<int> CartTab::odaktakiSatir()
{
    const RowValues row = m_grid->focusedValues();
    if (!row.isValid())
        return std::nullopt;
    // Locate moves the data set cursor to the focused grid line, so the handlers' later
    // FieldByName reads see that line.
    const int sirano = row.value(Sirano).toInt();
    m_sepet->Locate(Sirano, sirano);
    return sirano;
}

void CartTab::Deitir1Click()
{
    const std::optional<int> sirano = odaktakiSatir();
    if (!sirano)
        return;
    const int column = m_grid->columnIndex(m_grid->focusedColumn());
    // A negative index means there is no focused column, and any column other than "Seç" asks for
    // the line to be changed.
    if (column < 0 || m_grid->columns()[column].caption != SecCaption) {
        emit satirDegistirIstendi(*sirano);
        return;
    }
    // A mark of 0 sends 1, and any other value sends 0. CartTotals counts only a value of 1 as
    // marked.
    isaretle(m_sepet->FieldByName(Sec).AsInteger() == 0 ? 1 : 0);
    SepetToplamlari();
}

bool CartTab::isaretle(int secim)
{
    Field sec = m_sepet->FieldByName(Sec);
    // The old value is kept as a QVariant, so a null mark is restored as null and not as 0.
    const QVariant onceki = sec.Value();
    m_sepet->Edit();
    sec.SetAsInteger(secim);
    m_sepet->Post();
    // SIRANO is read from the current record after Post, which is the line that was just changed.
    if (SecimGonder(m_sepet->FieldByName(Sirano).AsInteger(), secim))
        return true;
    // The server keeps the old mark, and the order would be made of the server's marks.
    m_sepet->Edit();
    sec.SetValue(onceki);
    m_sepet->Post();
    return false;
}

void CartTab::Button4Click()
{
    hepsiniIsaretle(1);
}

void CartTab::Button5Click()
{
    hepsiniIsaretle(0);
}

void CartTab::hepsiniIsaretle(int secim)
{
    if (VeriVarmi(*m_sepet)) {
        // After a failure the remaining lines stay as the server has them.
        for (m_sepet->First(); !m_sepet->Eof() && isaretle(secim); m_sepet->Next()) {
        }
    }
    // The totals are written even when the cart is empty or a mark failed.
    SepetToplamlari();
    emit aramayaDon();
}

void CartTab::SatrSil1Click()
{
    const std::optional<int> sirano = odaktakiSatir();
    if (!sirano)
        return;
    // The note is read while odaktakiSatir's Locate holds the cursor on the focused line, and has
    // the form barcode, hyphen, stock name.
    const QString aciklama = m_sepet->FieldByName(QStringLiteral("BARKOD")).DisplayText() + u'-' +
                             m_sepet->FieldByName(QStringLiteral("STOKADI")).DisplayText();
    if (!evetMi(QStringLiteral("Satırı silmek istiyor musunuz ")))
        return;
    if (!CartCalls::satirSil(m_bagc, m_sbilgi, *sirano, aciklama))
        return;
    // Here the cart is reloaded before the message appears; HepsiniSil1Click shows its message
    // first and reloads afterwards.
    SepetYenile();
    bilgi(QStringLiteral("Satır silindi !"));
}

void CartTab::HepsiniSil1Click()
{
    // Short-circuit evaluation skips the question when VeriVarmi reports no data.
    if (!VeriVarmi(*m_sepet) || !evetMi(QStringLiteral("Tüm Sepeti Silmek İstiyor musunuz ")))
        return;
    if (!CartCalls::hepsiniSil(m_bagc, m_sbilgi))
        return;
    bilgi(QStringLiteral("Sepet Silindi !"));
    SepetYenile();
}

void CartTab::Button1Click()
{
    // OrderSender gets the warning and the grand total as they are shown on screen; the cart is
    // reloaded only when it returns true.
    if (m_siparis.Button1Click(*m_sepet, panelsec->warning(), Panel4->grandTotalText()))
        SepetYenile();
}

void CartTab::Button2Click()
{
    GridExcelExport::saveWithDialog(*m_grid, m_grid->window());
}

void CartTab::YazdirClick()
{
    // A heading with an empty value comes first, then the five pairs from yazilar, which makes six
    // total lines in the preview.
    QList<GridPrint::Total> toplamlar{{QStringLiteral("Seçili satırların toplamları"), {}}};
    toplamlar << CartTotals::of(*m_sepet).yazilar(QStringLiteral("#,###,##0.00"));
    GridPrint::preview(m_grid->window(), *m_grid, QStringLiteral("Sepet"),
                       {QStringLiteral("Firma: ") + m_sbilgi.CariAdi(),
                        QStringLiteral("Kullanıcı: ") + m_sbilgi.ADI()},
                       toplamlar);
}
