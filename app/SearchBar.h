#pragma once

#include "TarayiciOkuma.h"

#include <QWidget>

class QKeyEvent;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace ui {
class AnimatedPicture;
class PictureBox;
} // namespace ui

/// The main window's search bar `Panel2` (35 pixels high): the search box `araedit` with its
/// "Ara" and "Temizle" buttons, the salesman's "Başka Cari Seç" button, and the busy
/// animations of the tabs, each hidden except while its tab fetches.
///
/// It says what the user asked for (`searchRequested`, `clearRequested`) and leaves the
/// search itself (and the choice of another customer) to whoever listens; while a search runs the
/// box is disabled, and then "Ara" and "Temizle" ask for nothing.
class SearchBar : public QWidget
{
    Q_OBJECT

public:
    /// The busy animations, in their order on the bar.
    enum class Busy
    {
        StokAra,
        Yeniler,
        Kampanyali,
        Duyuru,
        Oncekiler,
        Sepet,
        Ekstre
    };

    explicit SearchBar(QWidget* parent = nullptr);

    /// The letter a typed character becomes in the search box (itself when not in the table).
    static QChar HarfDonustur(QChar typed);

    /// "Ara": asks for a search of the box's text, as Enter in the box does.
    void SpeedButton2Click();
    /// "Temizle": asks for the list to be cleared, then empties the box and focuses it.
    void SpeedButton1Click();
    /// Puts `text` into the box as it is and asks for its search as "Ara" does.
    void aramaYap(const QString& text);

    /// The box's text as it is.
    QString text() const;
    /// The clock that times the keys, to tell a scanner from a typist (tests set their own).
    void setKeyClock(TarayiciOkuma::Saat saat);

    /// False while a search runs.
    bool isSearchEnabled() const;
    /// A search runs (box disabled, its animation running), or has ended (box enabled, its
    /// text selected and focused, the animation hidden).
    void setSearching(bool searching);
    /// Selects the box's text and gives it the focus, unless a search runs.
    void focusSearch();
    /// Shows a tab's busy animation running, or hides and stops it.
    void setBusy(Busy which, bool busy);
    /// Shows or hides "Başka Cari Seç".
    void setCustomerChoiceVisible(bool visible);

signals:
    /// Enter in the box or "Ara", with the box's text as typed.
    void searchRequested(const QString& text);
    /// "Temizle".
    void clearRequested();
    /// "Başka Cari Seç".
    void customerChoiceRequested();
    /// Enter ended a code that a barcode scanner typed: a search of `text` like
    /// `searchRequested`, after which a single item found is opened at once.
    void scanned(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* speedButton(const QString& name, const QString& hint);
    ui::AnimatedPicture* busyAnimation(const QString& name);
    /// The box's key handler: Turkish letters become their plain forms, Enter asks for a
    /// search. True when the key was handled here.
    bool araeditKeyPress(QKeyEvent* event);

    ui::PictureBox* Image2;
    QLineEdit* araedit;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton1;
    QPushButton* musteritus;
    QList<ui::AnimatedPicture*> m_busy; // in the order of Busy
    TarayiciOkuma m_tarayici;
};
