#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

namespace remote {
class ClientDataSet;
} // namespace remote

namespace ui {
class DataGrid;
} // namespace ui

/// The invoice window "Evrak Ayrıntısı": the lines of one invoice in `fatura`, its date,
/// kind, salesman, number and days to pay from the first line, and its totals from `alt`.
/// The lines can be saved as an Excel file. Its opener fills both data sets and calls
/// `EnIyile` before showing it.
class Tayrinti_fatura : public QDialog
{
    Q_OBJECT

public:
    explicit Tayrinti_fatura(QWidget* owner);

    /// The invoice lines and the invoice totals, for the opener to fill.
    remote::ClientDataSet& satirlar() { return *fatura; }
    remote::ClientDataSet& toplamlar() { return *alt; }

    /// The amount format on the lines, the columns fitted to their contents, then header
    /// and totals (`FaturaBilgiYaz`).
    void EnIyile();
    /// Header from the current line, totals from the current totals row (each left empty
    /// when its data set has no row), and the window's size for the screen.
    void FaturaBilgiYaz();
    /// "Kapat".
    void KapatClick();
    /// "Excel Kaydet": the lines as an Excel file where the user chooses.
    void Button2Click();

private:
    QGroupBox* buildHeader();
    QWidget* buildTotals();
    QLayout* buttonsRow();
    void fitToScreen();

    remote::ClientDataSet* fatura;
    remote::ClientDataSet* alt;
    ui::DataGrid* cxGrid2;
    QLabel* _tarih;
    QLabel* _evrakcinsi;
    QLabel* _saticiadi;
    QLabel* _evrakno;
    QLabel* _vadegun;
    QLabel* aratoplaml;
    QLabel* indiriml;
    QLabel* nettutarl;
    QLabel* vergil;
    QLabel* geneltoplaml;
    QPushButton* Kapat;
    QPushButton* Button2;
};
