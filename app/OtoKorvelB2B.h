#pragma once

#include <QApplication>
#include <optional>

/// The program `otokorvel`: the application object, which shows every error an event
/// handler lets escape through the standard display of uncaught errors and goes on, and
/// the start-up sequence of the program.
class OtoKorvelB2B : public QApplication
{
    Q_OBJECT

public:
    OtoKorvelB2B(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    /// Settings that must be in place before the application object exists: shared OpenGL
    /// contexts for the embedded browser, and no Chromium sandbox when running as root.
    static void prepare();
    /// The whole program: "--help", "--version" and "--workstation-id" print and end;
    /// otherwise Qt's Turkish texts, the program icon, the "Zircon" style, the message
    /// dialogs, the main window with its login, and the message loop. Returns the exit code.
    static int run(int argc, char** argv);
    /// Installs Qt's own Turkish translations (buttons, file dialogs, socket errors …) on the
    /// application; false, with a warning, when they are not installed.
    static bool loadQtTranslations();

private:
    /// The exit code when the command line asks only for printed information.
    static std::optional<int> answerWithoutWindows(const QStringList& arguments);
};
