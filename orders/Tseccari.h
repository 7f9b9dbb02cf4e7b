#pragma once

#include <QDate>
#include <QDialog>
#include <optional>
#include <utility>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class TSonucBilgisi;

namespace remote {
class ClientDataSet;
class DataTable;
class RemoteConnection;
} // namespace remote

namespace ui {
class DataGrid;
} // namespace ui

/// "Cari Seçimi": where a salesman picks the customer account he works for. It searches
/// the accounts, lists those with something waiting in one of seven order states (the
/// number of waiting orders on each state button), shows the focused account's master
/// data, opens that account's order balances and fetches three account reports as PDF
/// documents. Choosing an account writes it into the opener's session record in place, so
/// every later call of the program works for that customer.
///
/// Every call opens the given connection directly on the GUI thread; a failure to connect
/// reaches the standard display of errors and leaves the window as it was.
class Tseccari : public QDialog
{
    Q_OBJECT

public:
    /// The window over `bag` for the session `bilgim` (the opener's own record, which a
    /// choice changes).
    Tseccari(QWidget* owner, remote::RemoteConnection& bag, TSonucBilgisi& bilgim);

    /// Fills the state buttons, shows the window modally and returns its result: Accepted
    /// after a choice, Rejected when closed by its close box. "Vazgeç" ends the program.
    static int CariSecimAc(QWidget* owner, remote::RemoteConnection& bag, TSonucBilgisi& bilgim);

    /// The cart button's counter: the number of accounts with a cart, empty below 1.
    void SepetSayisiYaz();
    /// The six order-state counters.
    void TusSonuclari();

    /// The search text as it is sent: every dotless "ı" becomes "i", blanks around go.
    static QString AramaMetniDuzelt(const QString& text);
    /// The report's file in the Documents folder: "rapor" followed by the report number and
    /// the account number added together.
    static QString RaporYolu(int raporno, int carino);

    /// Searches the accounts for the text of `NEdit1`.
    void CariListele();
    /// Lists the accounts in state `n`: 1 with a cart, 2 received, 3 approved, 4 seen,
    /// 5 partly prepared, 6 prepared, 7 shipped.
    void CariDurumListele(int n);
    /// "Tüm Carileri Listeler": the search with an empty text.
    void sBitBtn2Click();
    /// "Seç" and a double-click: takes the focused account; a row without a real account
    /// number is ignored.
    void CariSec();
    /// "Vazgeç": ends the program.
    void Button2Click();
    /// The account panel from the focused row, hidden without one.
    void cxGrid1DBTableView1FocusedRecordChanged();
    /// "Bakiyelerini Göster": the focused account's order balances.
    void B1Click();
    /// "Cari Özeti Göster", "Cari Alış Satış Tablosu (Satıcılı)", "Cari Toplu Alacak
    /// Vadeleri": the reports, after their dates.
    void C1Click();
    void CariAlSatTablosuSatcl1Click();
    void CariTopluAlacakVadeleri1Click();
    /// Fetches report `raporno` for account `carino` and the salesman `saticiadi` over the
    /// dates into its file, and opens the file; errors of the fetch are swallowed.
    void RaporPdfAc(int raporno, int carino, const QString& saticiadi, const QDate& tarih1,
                    const QDate& tarih2);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Durum
    {
        const char* ad;
        const char* ipucu;
        int n;
    };
    static const Durum Durumlar[7];

    QWidget* buildTop();
    QWidget* buildPanel();
    QWidget* buildBottom();
    void buildMenu();
    void FormShow();
    void NEdit1KeyDown();
    /// Copies an account list into `CARILER`, then best fit and the first row focused.
    void listeYukle(const remote::DataTable& liste);
    /// The focused row's account number and salesman, when the row has a real account.
    std::optional<std::pair<int, QString>> odaktakiCari() const;
    /// Asks for one date (both ends the same) or two; nothing when the dialog is cancelled.
    std::optional<std::pair<QDate, QDate>> tarihSor(bool ikiTarih);
    void aramayaDon();
    QLabel* deger(const char* name);

    remote::RemoteConnection& bag;
    TSonucBilgisi& bilgim;

    QToolButton* sBitBtn2;
    QList<QToolButton*> m_durumTuslari; // in the order of Durumlar
    QLineEdit* NEdit1;
    remote::ClientDataSet* CARILER;
    ui::DataGrid* cxGrid1;
    QMenu* PopupMenu1;
    QAction* C1;
    QAction* B1;
    QAction* CariAlSatTablosuSatcl1;
    QAction* CariTopluAlacakVadeleri1;
    QGroupBox* GroupBox1;
    QPushButton* Button1;
    QPushButton* Button2;
};
