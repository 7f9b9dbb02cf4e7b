#include "FaultPlan.h"
#include "ServerApp.h"
#include "ServerOptions.h"

#include <QGuiApplication>
#include <cstdio>

using server::app::ServerApp;
using server::app::ServerOptions;
using server::faults::FaultPlan;

int main(int argc, char* argv[])
{
    // The server draws pictures and PDF documents but has no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString error;
    const auto options = ServerOptions::parse(app.arguments(), error);
    // Faults are for tests: without --fault there is no plan, and nothing of it runs.
    std::unique_ptr<FaultPlan> faults;
    bool ok = options.has_value();
    if (ok && !options->faults.isEmpty()) {
        faults = FaultPlan::parse(options->faults, error);
        ok = faults != nullptr;
    }
    if (!ok) {
        std::fprintf(stderr, "otokorvel-server: %s\n%s", qPrintable(error),
                     qPrintable(ServerOptions::usage()));
        return 2;
    }
    return ServerApp(*options, std::move(faults)).run();
}
