#include "OtoKorvelB2B.h"

#include "CommandLine.h"
#include "DialogPresenter.h"
#include "Folders.h"
#include "MessagePresenter.h"
#include "TAsyncResim.h"
#include "TForm1.h"
#include "UiPictures.h"
#include "VisualStyle.h"
#include "WorkstationIdentity.h"

#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>
#include <unistd.h>

using namespace platform;
using namespace ui;

namespace {

const QCommandLineOption
    WorkstationIdOption(QStringLiteral("workstation-id"),
                        QStringLiteral("Bu bilgisayarın istasyon kimliğini yazar ve çıkar."));

CommandLine commandLine()
{
    CommandLine line(QStringLiteral("otokorvel"),
                     QStringLiteral("Oto Korvel B2B Programı: bayi ve satıcıların sipariş "
                                    "programı.\nSunucu adresleri ortam değişkenleriyle "
                                    "değiştirilebilir: OTOKORVEL_SERVER_HOST, "
                                    "OTOKORVEL_SERVER_PORT, OTOKORVEL_WEB_BASE, "
                                    "OTOKORVEL_DOWNLOAD_BASE."),
                     QStringLiteral("Bu yardımı gösterir ve çıkar."),
                     QStringLiteral("Sürümü gösterir ve çıkar."));
    line.parser().addOption(WorkstationIdOption);
    return line;
}

QStringList argumentList(int argc, char** argv)
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

} // namespace

OtoKorvelB2B::OtoKorvelB2B(int& argc, char** argv) : QApplication(argc, argv) {}

bool OtoKorvelB2B::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) { // AppError included: its what() is its text
        MessagePresenter::error(QString::fromUtf8(e.what()));
    } catch (...) {
        MessagePresenter::error(QStringLiteral("Bilinmeyen hata"));
    }
    return false;
}

void OtoKorvelB2B::prepare()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Fonts set on a window reach its controls also under the program's style sheet.
    QCoreApplication::setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles);
    // Where the windows' narrow Tahoma is missing, a condensed face keeps the designed widths.
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"));
    if (geteuid() == 0) {
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (!flags.contains("--no-sandbox"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --no-sandbox").trimmed());
    }
}

bool OtoKorvelB2B::loadQtTranslations()
{
    // A Turkish program: Qt's own dialogs and texts in Turkish whatever the system's language.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qt"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qWarning("Qt's Turkish translations (qt_tr.qm) are not installed; Qt's own texts "
                 "stay English");
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

int OtoKorvelB2B::run(int argc, char** argv)
{
    const QStringList arguments = argumentList(argc, argv);
    // Help, version and the workstation identity are answered before the window system is
    // reached, so they also work where there is no display.
    if (const auto code = answerWithoutWindows(arguments))
        return *code;
    prepare();
    OtoKorvelB2B app(argc, argv);
    loadQtTranslations();
    // The desktop finds the program's launcher and icon (otokorvel.desktop) by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("otokorvel"));
    QApplication::setWindowIcon(UiPictures::programIcon());
    // Qt has taken its own options (-platform, -style …) out; whatever is left must be ours.
    CommandLine line = commandLine();
    if (const auto outcome = line.parse(app.arguments()); outcome != CommandLine::Outcome::Run) {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return line.answer(outcome, out, err, 2);
    }
    VisualStyle::apply(QStringLiteral("Zircon")); // the default look stays if it fails
    TAsyncResim::setCacheFolder(cacheFolder() + QStringLiteral("/resimler"));
    DialogPresenter presenter;
    MessagePresenter::install(&presenter);
    TForm1 form;
    if (!form.FormCreate())
        return 0;
    presenter.setMainWindow(&form);
    form.acilisGoster();
    const int exitCode = app.exec();
    MessagePresenter::install(nullptr);
    return exitCode;
}

std::optional<int> OtoKorvelB2B::answerWithoutWindows(const QStringList& arguments)
{
    CommandLine line = commandLine();
    const auto outcome = line.parse(arguments);
    // An error here may be an option of Qt's own; it is judged once Qt has taken those.
    if (outcome == CommandLine::Outcome::Error ||
        (outcome == CommandLine::Outcome::Run && !line.parser().isSet(WorkstationIdOption)))
        return std::nullopt;
    int argc = 1;
    char name[] = "otokorvel";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    if (outcome == CommandLine::Outcome::Run) {
        out << BilgisayarIdAl() << '\n';
        return 0;
    }
    loadQtTranslations();
    QTextStream err(stderr);
    return line.answer(outcome, out, err, 2);
}
