#pragma once

#include <QDialog>
#include <QUrl>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;

/// Self-update window "Dosya İndir": on its first activation it downloads the installer of
/// the version the server expects, shows the progress, checks it against the SHA-256 the
/// download server publishes beside it (the address and ".sha256"), saves it to the local
/// application-data folder, hands it to the system's installer through the shell and ends
/// the program. A failed download or a digest that does not match shows the error and ends
/// the program too; nothing but a complete answer with the published digest is ever saved
/// and started.
class Tdosyaindir : public QDialog
{
    Q_OBJECT

public:
    /// What is downloaded on a kind of system, and how it is installed.
    struct Package
    {
        QString folder;   // on the download server: "exe/", "deb/"
        QString fileName; // there and in the local application data
        bool debian = false;

        /// The Windows installer, started silently.
        static Package windows();
        /// The client's .deb, handed to the package manager.
        static Package debianPackage();
        static Package forThisSystem();

        QUrl address() const;
        /// Where the download server publishes the package's SHA-256 (hex, as sha256sum).
        QUrl digestAddress() const;
        QString targetPath() const;
    };

    /// The window for `serverVersion`, the client version the server expects.
    Tdosyaindir(QWidget* owner, int serverVersion, Package package = Package::forThisSystem());

    /// The client's own version, which the server's differed from.
    static constexpr int ClientVersion = 9;

    /// Starts the download the first time the window is shown or activated; later calls do
    /// nothing.
    void FormActivate();
    /// Progress of the transfer; an unknown length (not above 0) changes nothing.
    void NetHTTPClient1ReceiveData(qint64 contentLength, qint64 bytesRead);
    /// A failed download: the error message, then the end of the program.
    void NetHTTPClient1RequestError(const QString& errorText);

public slots:
    void reject() override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Components, named as the window was designed; tests find them by these names.
    QLabel* sLabel1;
    QWidget* Panel1;
    QLabel* bilgi;
    QProgressBar* ProgressBar1;
    QNetworkAccessManager* NetHTTPClient1;
    bool basladi = false;

    void buildWindow();
    void IndirmeBaslat();
    void finished(QNetworkReply* reply);
    /// Why the answer cannot be the installer; empty when it can, with the installer's
    /// bytes in `body`.
    static QString failure(QNetworkReply* reply, QByteArray& body);
    /// Fetches the published digest and goes on to save `installer` when it matches.
    void verify(const QByteArray& installer);
    void digestArrived(QNetworkReply* reply, const QByteArray& installer);
    void save(const QByteArray& installer);
    void KurulumCalistir(const QString& path);

    Package m_package;
    /// True while the transfer runs and the window must not close.
    bool m_running = false;
};
