#pragma once

#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QToolButton;

namespace ui {
class AnimatedPicture;
class PictureBox;
} // namespace ui

/// The main window's header `Panel1` (100 pixels high): the logo, the session's user,
/// customer and salesman in a three-row grid, the animated header banner, and the button
/// whose drop-down is the general menu `Genelmenu`. Its menu items say what the user chose
/// through signals; items whose windows do not exist yet are hidden.
class HeaderPanel : public QWidget
{
    Q_OBJECT

public:
    explicit HeaderPanel(QWidget* parent = nullptr);

    /// The three lines after "Kullanıcı: ", "Firma: " and "Temsilci: ".
    void showSession(const QString& user, const QString& company, const QString& salesman);
    /// The caption of the web site item: the site's address.
    void setWebSiteAddress(const QString& address);
    /// Shows or hides "Raporlar".
    void setReportsVisible(bool visible);
    /// The place of the animated header banner, which the banner loader fills.
    ui::AnimatedPicture* banner() const { return RxGIFAnimator1; }

signals:
    /// "Mail Gönder".
    void mailRequested();
    /// "Şifre Değiştirme İsteği".
    void passwordChangeRequested();
    /// "Çıkış".
    void exitRequested();
    /// The web site item.
    void webSiteRequested();
    /// "Raporlar".
    void reportsRequested();
    /// "Hızlı Sipariş".
    void quickOrderRequested();
    /// "Kısayol Tuşları".
    void keysRequested();

private:
    QWidget* buildLabels();
    void buildMenu();
    /// A general-menu item after a separator.
    QAction* addItem(const QString& name, const QString& caption);

    ui::PictureBox* Image1;
    QWidget* GridPanel1;
    QLabel* kullanicilbl;
    QLabel* cariadilbl;
    QLabel* saticilbl;
    ui::AnimatedPicture* RxGIFAnimator1;
    QToolButton* Button3;

    // The general menu, items in order with separators between them.
    QMenu* Genelmenu;
    QAction* M1;
    QAction* N4;
    QAction* WebSitesi1;
    QAction* G1;
    QAction* R1;
    QAction* HizliSiparis1;
    QAction* KisayolTuslari1;
};
