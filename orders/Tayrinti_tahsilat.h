#pragma once

#include <QDialog>

class QPushButton;

namespace remote {
class ClientDataSet;
class RemoteConnection;
} // namespace remote

namespace ui {
class DataGrid;
} // namespace ui

/// The collection window "Evrak Ayrıntı": the lines of one collection or payment in `TAH`,
/// savable as an Excel file. A collection taken by virtual-POS card payment offers its
/// receipt ("PDF Al"): fetched from the server, saved as "sanalposodeme<N>.pdf" in the
/// user's Documents folder and opened with the desktop's PDF viewer.
class Tayrinti_tahsilat : public QDialog
{
    Q_OBJECT

public:
    /// The window fetching its receipt over `con`; without a payment number it offers none.
    Tayrinti_tahsilat(QWidget* owner, remote::RemoteConnection& con);

    /// The collection lines, for the opener to fill.
    remote::ClientDataSet& satirlar() { return *TAH; }

    /// The collection's virtual-POS payment number (0 when there is none): "PDF Al" is
    /// shown exactly when it is above 0.
    void setSirano(int sirano);

    /// The amount format on the lines.
    void EnIyile();
    /// "PDF Al": replaces the receipt's file with the server's copy and opens it. A receipt
    /// that does not arrive whole writes nothing; then an older file that could not be
    /// removed is opened, or nothing.
    void belgeyazClick();
    /// "Kapat".
    void KapatClick();
    /// "Excel Kaydet": the lines as an Excel file where the user chooses.
    void Button2Click();

    /// The receipt's file: "sanalposodeme<sirano>.pdf" in the Documents folder.
    static QString DekontYolu(int sirano);

private:
    /// Asks the server for the receipt and saves it; errors of the call are swallowed.
    void dekontGetir(const QString& yol);

    remote::RemoteConnection& con;
    int sirano = 0;
    remote::ClientDataSet* TAH;
    ui::DataGrid* cxGrid2;
    QPushButton* belgeyaz;
    QPushButton* Kapat;
    QPushButton* Button2;
};
