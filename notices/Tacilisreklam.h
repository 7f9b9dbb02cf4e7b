#pragma once

#include "BackgroundFetch.h"
#include "ImageList.h"

#include <QDialog>
#include <QImage>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;

namespace remote {
class RemoteConnection;
} // namespace remote

namespace ui {
class AnimatedPicture;
class ZoomPicture;
} // namespace ui

/// The opening advertisement: a modal slide window showing the wholesaler's opening
/// screens one at a time with their titles and a "position / count" line. The arrow
/// buttons and keys page back and forth (each page is fetched afresh in the background over
/// the window's own clone of the main connection); any other key and "Kapat" close the
/// window with `Kapandi`; a click on a picture with an action closes it with `Tiklandi`,
/// the action then in `arama`.
class Tacilisreklam : public QDialog
{
    Q_OBJECT

public:
    /// Result codes of the window.
    static constexpr int Tiklandi = 1;
    static constexpr int Kapandi = 2;

    /// One page as the work fetched it: the count and the screen, each when it came.
    struct Sayfa
    {
        std::optional<int> adet;
        bool ekranVar = false;
        QString baslik;
        QString arama;
        QImage resim; // null when the picture did not decode
    };

    explicit Tacilisreklam(QWidget* AOwner);
    ~Tacilisreklam() override;

    /// Takes a clone of `_c`, centres the window over `AOwner` and shows the first screen.
    void Ac(QWidget* AOwner, const remote::RemoteConnection& _c);
    /// Shows the screen at 1-based position `i`: the paging buttons are disabled and the
    /// busy animation runs until it has been fetched.
    void REsimGoster(int i);
    /// The fetch's work on `klon` with the reporting connection check: the count and the
    /// screen at 1-based position `sira`. Errors of the calls are swallowed; what came
    /// before them is kept.
    static Sayfa EkranAl(remote::RemoteConnection& klon, int sira);

    /// Previous screen.
    void Button1Click();
    /// Next screen.
    void Button2Click();
    /// "Kapat".
    void Button1xxxClick();
    /// The picture: `Tiklandi` when the shown screen has an action, else `Kapandi`.
    void cxImage1Click();

    /// True while a screen is being fetched.
    bool yukleniyor() const { return m_fetch.running(); }

    /// The action of the shown screen.
    QString arama;

protected:
    /// `FormKeyDown`, seen before any control (none takes the focus): the arrows page (only
    /// while no screen loads), every other key closes the window.
    void keyPressEvent(QKeyEvent* event) override;
    /// The window's close box closes as "Kapat" does.
    void reject() override;

private:
    void buildWindow();
    QWidget* buildPanel();
    void sayfaGeldi(const Sayfa& sayfa);
    void yukleniyorGoster(bool yukleniyor);
    void sayacYaz();

    int adet = 0;
    int sirasi = 0;
    std::unique_ptr<remote::RemoteConnection> con;

    ui::ImageList cxImageList1;
    QLabel* Label1;
    ui::ZoomPicture* cxImage1;
    QWidget* Panel1xx;
    QPushButton* Button1;
    QPushButton* Button2;
    ui::AnimatedPicture* gifstokara;
    QLabel* Label2;
    QPushButton* Button1xxx;
    remote::BackgroundFetch m_fetch;
};
