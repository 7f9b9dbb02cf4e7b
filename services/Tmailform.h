#pragma once

#include "BackgroundFetch.h"

#include <QDialog>
#include <QStringList>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace remote {
class RemoteConnection;
} // namespace remote

/// The mail window "Mail Gönder": the user writes a subject and a message, and the server
/// forwards them to the wholesaler together with the card of the account registered for
/// this workstation. The send runs in the background; until it has ended "Gönder" is
/// disabled and the window refuses to close. Several mails can be sent from one opening.
class Tmailform : public QDialog
{
    Q_OBJECT

public:
    /// `Ac`: the window over `AOwner`, with its own clone of the connection `_c`.
    Tmailform(QWidget* AOwner, const remote::RemoteConnection& _c);
    ~Tmailform() override;

    /// "Gönder": checks the fields, then sends in the background and says how it went.
    void Button2Click();
    /// "Kapat": closes the window unless a mail is being sent.
    void Button1Click();
    /// Subject, then message: the first one left blank is warned about and gets the focus.
    bool GirisKontrol();

    /// The send on `con`: the account card of this workstation, then the mail with subject
    /// `baslik` as typed and the message lines `satirlar` as comma text. Returns true when
    /// it failed (no connection, or an error of either call).
    static bool MailGonder(remote::RemoteConnection& con, const QString& baslik,
                           const QStringList& satirlar);

public slots:
    void reject() override;

private:
    void buildWindow();
    void gonderimSonu(bool hata);

    QLabel* Label1;
    QLineEdit* baslik;
    QLabel* Label2;
    QPlainTextEdit* konu;
    QWidget* Panel1;
    QPushButton* Button2;
    QPushButton* Button1;

    // The window's copy of the connection; each send works on a clone of it on a worker.
    std::unique_ptr<remote::RemoteConnection> con;
    remote::BackgroundFetch m_gonderim;
};
