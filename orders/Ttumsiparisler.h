#pragma once

#include "TSonucBilgisi.h"

#include <QDialog>
#include <memory>

class QPushButton;

namespace remote {
class ClientDataSet;
class RemoteConnection;
} // namespace remote

namespace ui {
class DataGrid;
} // namespace ui

/// "Sipariş Hareketleri": the order lines of the session's account with their delivered
/// quantities and remaining balances, of every stock item (`stokno` 0) or of one. Read
/// only; filled before it is shown; the lines can be saved as an Excel file.
class Ttumsiparisler : public QDialog
{
    Q_OBJECT

public:
    /// Works on a clone of `bagc` of its own.
    Ttumsiparisler(QWidget* owner, const remote::RemoteConnection& bagc,
                   const TSonucBilgisi& sbilgi, int stokno);
    ~Ttumsiparisler() override;

    /// Opens the order lines of stock item `stokno` (0: all) modally, with the columns of
    /// the session's user type. An error of the fetch reaches the caller and the window is
    /// not shown.
    static void SiparisHareketleriAc(QWidget* owner, const remote::RemoteConnection& bagc,
                                     const TSonucBilgisi& sbilgi, int stokno);

    /// Fetches the lines, opening `bagim` directly.
    void Getir();
    /// Size for showing.
    void Goster();
    /// "Excel Kaydet".
    void Button2Click();

    TSonucBilgisi bilgi;
    int stokno;
    std::unique_ptr<remote::RemoteConnection> bagim;

private:
    void kolonGoster(const QString& key, bool shown);

    remote::ClientDataSet* bakiyesepet;
    ui::DataGrid* cxGrid1;
    QPushButton* Button1;
    QPushButton* Button2;
};
