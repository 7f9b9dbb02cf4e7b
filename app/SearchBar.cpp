/*
 * Builds the search bar and turns the user's actions in it into signals. Keys in the box pass
 * through an event filter, which converts Turkish letters, feeds the scanner detector m_tarayici,
 * and turns Enter into scanned or searchRequested. The buttons ask for anything only while the box
 * is enabled. setSearching disables the box during a search and gives it back the focus
 * afterwards. The seven busy animations sit in m_busy in the order of Busy, and setBusy indexes
 * them directly.
 */
#include "SearchBar.h"

#include "AnimatedPicture.h"
#include "PictureBox.h"
#include "UiPictures.h"
#include "UpperCaseValidator.h"

#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace ui;

SearchBar::SearchBar(QWidget* parent)
    : QWidget(parent), Image2(new PictureBox(this)), araedit(new QLineEdit(this)),
      SpeedButton2(speedButton(QStringLiteral("SpeedButton2"), QStringLiteral("Ara"))),
      SpeedButton1(speedButton(QStringLiteral("SpeedButton1"), QStringLiteral("Temizle"))),
      musteritus(new QPushButton(QStringLiteral("Başka Cari Seç"), this))
{
    setObjectName(QStringLiteral("Panel2"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(35);

    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setFixedSize(32, 32);
    Image2->setPicture(UiPictures::searchIcon().toImage());
    Image2->setCenter(true);
    Image2->setTransparent(true);

    araedit->setObjectName(QStringLiteral("araedit"));
    araedit->setFixedWidth(340);
    araedit->setValidator(new UpperCaseValidator(araedit));
    QFont searchFont(QStringLiteral("Tahoma"));
    searchFont.setPixelSize(20);
    araedit->setFont(searchFont);
    // The filter sees each key press before the box does, so letter conversion and Enter are
    // decided there.
    araedit->installEventFilter(this);
    SpeedButton2->setIcon(QIcon(UiPictures::searchIcon()));
    musteritus->setObjectName(QStringLiteral("musteritus"));
    musteritus->hide();
    // This order must match Busy, because setBusy uses the enum's value as the index into m_busy.
    for (const char* name : {"gifstokara", "gifyeniler", "gifkampanyali", "gifduyuru",
                             "gifoncekiler", "gifsepet", "gifekstre"})
        m_busy << busyAnimation(QString::fromLatin1(name));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 1, 4, 1);
    layout->setSpacing(4);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Image2, araedit, SpeedButton2, SpeedButton1, musteritus})
        layout->addWidget(w);
    for (AnimatedPicture* busy : std::as_const(m_busy))
        layout->addWidget(busy);
    layout->addStretch();

    connect(SpeedButton2, &QToolButton::clicked, this, &SearchBar::SpeedButton2Click);
    connect(musteritus, &QPushButton::clicked, this, &SearchBar::customerChoiceRequested);
    connect(SpeedButton1, &QToolButton::clicked, this, &SearchBar::SpeedButton1Click);
}

QToolButton* SearchBar::speedButton(const QString& name, const QString& hint)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setText(hint);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    // NoFocus keeps a click on these buttons from taking the focus away from the search box.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

AnimatedPicture* SearchBar::busyAnimation(const QString& name)
{
    auto* busy = new AnimatedPicture(this);
    busy->setObjectName(name);
    busy->setFixedSize(28, 27);
    busy->setAnimate(false); // runs only while its tab fetches
    busy->loadFromFile(UiPictures::busyAnimation());
    busy->setTransparent(true);
    busy->hide();
    return busy;
}

QChar SearchBar::HarfDonustur(QChar typed)
{
    // Dotless ı maps to capital I, not to lowercase i. For example 'ş' gives 's', while 'x' is not
    // in the table and comes back unchanged.
    static const QHash<QChar, QChar> harfler{
        {u'ğ', u'g'}, {u'ü', u'u'}, {u'ş', u's'}, {u'ö', u'o'}, {u'ç', u'c'}, {u'Ğ', u'G'},
        {u'Ü', u'U'}, {u'Ş', u'S'}, {u'İ', u'I'}, {u'Ö', u'O'}, {u'Ç', u'C'}, {u'ı', u'I'}};
    return harfler.value(typed, typed);
}

bool SearchBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == araedit && event->type() == QEvent::KeyPress)
        return araeditKeyPress(static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

bool SearchBar::araeditKeyPress(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // m_tarayici judges from the keys it has timed and the text's length whether a scanner
        // typed the code. Either way Enter is consumed, so the box does nothing more with it.
        if (m_tarayici.enter(araedit->text().size()))
            emit scanned(araedit->text());
        else
            emit searchRequested(araedit->text());
        return true;
    }
    const int key = event->key();
    // A scanner holds Shift for capitals: modifiers alone neither add to nor end a burst.
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
        key == Qt::Key_AltGr || key == Qt::Key_Meta)
        return false;
    const QString text = event->text();
    // A single printable character adds to a burst; anything else, such as Backspace or an arrow
    // key with empty text, breaks it.
    if (text.size() == 1 && text.front().isPrint())
        m_tarayici.harf();
    else
        m_tarayici.kes();
    // Returning false lets the box insert the character itself. Only a character the table changes
    // is inserted here, and the original key is swallowed.
    if (text.size() != 1 || HarfDonustur(text.front()) == text.front())
        return false;
    // Typed letters only; pasted text reaches the box unchanged.
    araedit->insert(HarfDonustur(text.front()));
    return true;
}

void SearchBar::SpeedButton2Click()
{
    // A disabled box means a search is already running, so nothing is asked for.
    if (araedit->isEnabled())
        emit searchRequested(araedit->text());
}

void SearchBar::aramaYap(const QString& text)
{
    araedit->setText(text);
    SpeedButton2Click();
}

void SearchBar::SpeedButton1Click()
{
    if (!araedit->isEnabled())
        return;
    emit clearRequested();
    araedit->clear();
    araedit->selectAll();
    araedit->setFocus();
}

QString SearchBar::text() const
{
    return araedit->text();
}

void SearchBar::setKeyClock(TarayiciOkuma::Saat saat)
{
    m_tarayici.setSaat(std::move(saat));
}

bool SearchBar::isSearchEnabled() const
{
    return araedit->isEnabled();
}

void SearchBar::setSearching(bool searching)
{
    araedit->setEnabled(!searching);
    // Selection and focus come back only when the search ends, so the next typed or scanned code
    // replaces the old text.
    if (!searching) {
        araedit->selectAll();
        araedit->setFocus();
    }
    setBusy(Busy::StokAra, searching);
}

void SearchBar::focusSearch()
{
    if (!araedit->isEnabled())
        return;
    araedit->selectAll();
    araedit->setFocus();
}

void SearchBar::setBusy(Busy which, bool busy)
{
    // The enum's value is the list index: Busy::Sepet is 5, the sixth animation, "gifsepet".
    AnimatedPicture* animation = m_busy.at(static_cast<int>(which));
    animation->setAnimate(busy);
    animation->setVisible(busy);
}

void SearchBar::setCustomerChoiceVisible(bool visible)
{
    musteritus->setVisible(visible);
}
