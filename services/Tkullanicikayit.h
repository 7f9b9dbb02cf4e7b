#pragma once

#include <QDialog>
#include <memory>

class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class TSonucBilgisi;

namespace remote {
class RemoteConnection;
} // namespace remote

/// The request dialog "Şifre Değiştirme İsteği": the account's data as the server holds it
/// for this workstation, the contact and user fields to complete, and "Gönder", which sends
/// everything as a request mail to the wholesaler. Calls run on the GUI thread over the
/// dialog's own clone of the connection; errors of the server are not caught here.
class Tkullanicikayit : public QDialog
{
    Q_OBJECT

public:
    /// `Ac`: the dialog over `AOwner` with its own clone of `_c`, the workstation identity,
    /// the user and company names of the session `_b`, and the account card from the server.
    Tkullanicikayit(QWidget* AOwner, const remote::RemoteConnection& _c, const TSonucBilgisi& _b);
    ~Tkullanicikayit() override;

    /// The address, phone, fax and tax fields from the account card of this workstation;
    /// they stay empty when the server cannot be reached.
    void CariBilgiDoldur();
    /// The required fields in order; the first one left blank is warned about and focused.
    bool GirisKontrol();
    /// Sends the request with the fields exactly as typed and confirms it.
    void SifreIstekGonder();
    /// "Gönder".
    void Button2Click();
    /// "Kapat".
    void Button1Click();

private:
    void buildWindow();
    QLayout* fieldRows();
    /// A one-line field named `name`.
    QLineEdit* field(const char* name);

    QString _idsi;
    std::unique_ptr<remote::RemoteConnection> con;

    QLabel* lblid;
    QLineEdit* firmaadi;
    QLineEdit* adres1;
    QLineEdit* adres2;
    QLineEdit* ilce;
    QLineEdit* sehir;
    QLineEdit* telefon;
    QLineEdit* fax;
    QLineEdit* vd;
    QLineEdit* vn;
    QLineEdit* yetkili;
    QLineEdit* kullaniciadi;
    QLineEdit* sifre;
    QLineEdit* mail;
    QLineEdit* kargoambar;
    QWidget* Panel1;
    QPushButton* Button2;
    QPushButton* Button1;
};
