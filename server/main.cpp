#include "FaultPlan.h"
#include "ServerApp.h"
#include "ServerOptions.h"

#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

using platform::CommandLine;
using server::app::ServerApp;
using server::app::ServerOptions;
using server::faults::FaultPlan;

int main(int argc, char* argv[])
{
    // The server draws pictures and PDF documents but has no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    CommandLine line = ServerOptions::commandLine();
    if (const auto outcome = line.parse(app.arguments()); outcome != CommandLine::Outcome::Run) {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return line.answer(outcome, out, err, 2);
    }
    QString error;
    const auto options =
        ServerOptions::gather(line.parser(), QProcessEnvironment::systemEnvironment(), error);
    // Faults are for tests: without --fault there is no plan, and nothing of it runs.
    std::unique_ptr<FaultPlan> faults;
    bool ok = options.has_value();
    if (ok && !options->faults.isEmpty()) {
        faults = FaultPlan::parse(options->faults, error);
        ok = faults != nullptr;
    }
    if (!ok) {
        std::fprintf(stderr, "otokorvel-server: %s\n(otokorvel-server --help lists the options)\n",
                     qPrintable(error));
        return 2;
    }
    return ServerApp(*options, std::move(faults)).run();
}
