/*
 * Builds a modal message box from a message kind, a bit set of button numbers and a default button
 * number. The constructor sets the font, caption, icon and plain text, then addButtons creates the
 * buttons and picks the Enter and Escape buttons. run plays the kind's sound, centres the dialog
 * and executes it. showEvent gives focus to the Enter button, keyPressEvent sends a bare Escape to
 * the Escape button, and reject answers Cancel.
 */
#include "MesajDialog.h"

#include "MesajGoster.h"
#include "MessageSound.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace ui {

namespace {

constexpr int buttonCount = 11;

// Shared by all dialogs; a change applies to dialogs built after it.
int pointSize = 0; // 0: the application's font size

QStyle::StandardPixmap iconOf(std::uint8_t kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return QStyle::SP_MessageBoxWarning;
    case MessageKind::Error:
        return QStyle::SP_MessageBoxCritical;
    case MessageKind::Information:
        return QStyle::SP_MessageBoxInformation;
    // Confirmation and any kind not listed above get the question icon.
    default:
        return QStyle::SP_MessageBoxQuestion;
    }
}

} // namespace

MesajDialog::MesajDialog(const QString& text, std::uint8_t kind, std::uint16_t buttons,
                         std::uint8_t defaultButton, QWidget* mainWindow)
    : QDialog(mainWindow), m_text(new QLabel(this)), m_mainWindow(mainWindow), m_kind(kind)
{
    setObjectName(QStringLiteral("MesajDialog"));
    QFont font = QApplication::font();
    if (messagePointSize() > 0)
        font.setPointSize(messagePointSize());
    setFont(font);
    const QString title = caption(kind);
    // A kind without a caption gets a null string, and the window title is left as Qt sets it.
    if (!title.isNull())
        setWindowTitle(title);

    m_text->setTextFormat(Qt::PlainText); // server texts are shown as written
    // CR LF line ends become single LF breaks.
    m_text->setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* icon = new QLabel(this);
    // Kinds above Confirmation get no pixmap, but the empty icon label still takes its place in
    // the row.
    if (kind <= MessageKind::Confirmation)
        icon->setPixmap(style()->standardIcon(iconOf(kind)).pixmap(48, 48));
    auto* body = new QHBoxLayout;
    body->addWidget(icon, 0, Qt::AlignTop);
    body->addWidget(m_text, 1);
    auto* layout = new QVBoxLayout(this);
    // The dialog takes exactly the size of its contents, so it grows with long text and the user
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(body);
    addButtons(buttons, defaultButton);
}

void MesajDialog::addButtons(std::uint16_t buttons, std::uint8_t defaultButton)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    QPushButton* first = nullptr;
    for (int number = 0; number < buttonCount; ++number) {
        // Bit n of buttons selects button n, so 0x0003 gives Evet and Hayır. Number 7 has an empty
        // caption and is skipped even when its bit is set.
        if (!(buttons >> number & 1) || buttonCaption(number).isEmpty())
            continue;
        auto* b = new QPushButton(buttonCaption(number), this);
        b->setObjectName(QStringLiteral("button%1").arg(number));
        row->addWidget(b);
        m_buttons << b;
        m_numbers << number;
        // If the default number is not among the shown buttons, first stays null and the tab order
        // stays in number order.
        if (number == defaultButton)
            first = b;
        // A button whose result is 0 (Yardım) gets no handler and does not close the dialog.
        if (const int result = resultOf(number))
            connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
    }
    row->addStretch();
    // layout() is the QVBoxLayout made in the constructor, which calls this method after adding
    // the body.
    static_cast<QBoxLayout*>(layout())->addLayout(row);

    m_enter = firstOf({MessageButton::Ok, MessageButton::Yes, MessageButton::Retry});
    m_escape = firstOf({MessageButton::Cancel, MessageButton::No, MessageButton::Ok});
    // Enter presses the focused button, which is the Enter button when the dialog opens.
    if (m_enter)
        m_enter->setDefault(true);
    // Tab order: the default button first, the others in number order after it.
    QList<QPushButton*> order = m_buttons;
    if (first)
        order.move(order.indexOf(first), 0);
    // Chains each button to the next one, so Tab moves through the list in this order.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

QPushButton* MesajDialog::firstOf(std::initializer_list<int> numbers) const
{
    for (int number : numbers) {
        // Returns the first listed number that has a shown button, in the order of the list.
        if (QPushButton* b = button(number))
            return b;
    }
    return nullptr;
}

QPushButton* MesajDialog::button(int number) const
{
    // m_numbers and m_buttons are appended together, so one index names the same button in both
    // lists.
    const int i = m_numbers.indexOf(number);
    return i < 0 ? nullptr : m_buttons[i];
}

QString MesajDialog::caption(std::uint8_t kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return QStringLiteral("Uyarı");
    case MessageKind::Error:
        return QStringLiteral("Hata");
    case MessageKind::Information:
        return QStringLiteral("Bilgi");
    case MessageKind::Confirmation:
        return QStringLiteral("Soru");
    }
    return {};
}

QString MesajDialog::buttonCaption(int number)
{
    static const char* const captions[buttonCount] = {
        "Evet", "Hayır", "Tamam",        "Vazgeç",      "İptal", "Tekrar",
        "Atla", "",      "Tümüne Hayır", "Tümüne Evet", "Yardım"};
    // A number outside the table gives a null string.
    return number >= 0 && number < buttonCount ? QString::fromUtf8(captions[number]) : QString();
}

int MesajDialog::resultOf(int number)
{
    // The index is the button number: Evet answers 6, Hayır 7, Tamam 1, Vazgeç 2, İptal 3, Tekrar
    // 4, Atla 5, Tümüne Hayır 13, Tümüne Evet 14.
    static const int results[buttonCount] = {6, 7, 1, 2, 3, 4, 5, 0, 13, 14, 0};
    return number >= 0 && number < buttonCount ? results[number] : 0;
}

void MesajDialog::setMessagePointSize(int points)
{
    pointSize = points;
}

int MesajDialog::messagePointSize()
{
    return pointSize;
}

void MesajDialog::centreOver(const QWidget* mainWindow)
{
    // The dialog is sized first, so the frame that gets centred has its final size.
    adjustSize();
    QRect area;
    // A hidden or null main window falls back to the available area of the primary screen.
    if (mainWindow && mainWindow->isVisible())
        area = mainWindow->frameGeometry();
    else if (const QScreen* screen = QApplication::primaryScreen())
        area = screen->availableGeometry();
    QRect frame = frameGeometry();
    // An area at 0,0 of 1000×800 and a 300×200 frame put the frame's top left at 350,300.
    frame.moveCenter(area.center());
    move(frame.topLeft());
}

int MesajDialog::run()
{
    // A kind whose sound type is 0 plays nothing.
    if (const unsigned sound = MessageSound::typeOf(m_kind))
        MessageSound::current().play(sound);
    centreOver(m_mainWindow);
    return exec();
}

void MesajDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs after the base show, so the Enter button holds focus when the dialog opens, whatever
    // the tab order starts with.
    if (m_enter)
        m_enter->setFocus(Qt::OtherFocusReason);
}

void MesajDialog::keyPressEvent(QKeyEvent* event)
{
    // A bare Escape is accepted here even when there is no Escape button. QDialog's own Escape
    // handling, which would call reject, therefore never runs.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (m_escape)
            m_escape->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MesajDialog::reject()
{
    done(MessageResult::Cancel); // the close box
}

} // namespace ui
