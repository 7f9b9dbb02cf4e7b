// The whole order road under load, and a check that no order was lost or made twice:
// N scripted clients, each on an account of its own (1200, 1201, …) as the demo sales
// manager, search, add what they found to the cart and send the order, for S seconds. Then
// every order a client saw saved (or, when the answer never came, found saved by its empty
// cart) must be on the server exactly once with its lines, and the ordered quantities must
// balance item by item. The clients go through the client's own connection layer, so a
// writing call whose connection breaks is repeated with its request id; a call that cannot
// reach the server (a killed server restarting) is tried again until it does.
//   bench_order_road [--host H] [--port P] [--clients N] [--seconds S] [--first-account A]
// Prints one line of figures and one of the check; exit code 1 when the check fails.
#include "OrderRoad.h"
#include "RemoteConnection.h"
#include "RemoteError.h"
#include "TServerMethods1Client.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

using namespace remote;

namespace {

struct Options
{
    RemoteConnection settings;
    int clients = 64;
    double seconds = 600;
    int firstAccount = 1200;
};

bool parse(QStringList args, Options& o)
{
    o.settings.HostName = QStringLiteral("127.0.0.1");
    o.settings.Auth = {QStringLiteral("DEMO-YONETICI"), QStringLiteral("AYSE"),
                       QStringLiteral("2222")};
    while (args.size() > 1) {
        const QString option = args.takeFirst();
        const QString value = args.takeFirst();
        if (option == QStringLiteral("--host"))
            o.settings.HostName = value;
        else if (option == QStringLiteral("--port"))
            o.settings.Port = value;
        else if (option == QStringLiteral("--clients"))
            o.clients = value.toInt();
        else if (option == QStringLiteral("--seconds"))
            o.seconds = value.toDouble();
        else if (option == QStringLiteral("--first-account"))
            o.firstAccount = value.toInt();
        else
            return false;
    }
    return args.isEmpty() && o.clients > 0 && o.clients <= 200 && o.seconds > 0;
}

const QStringList texts = {
    QStringLiteral("BOSCH FREN"),     QStringLiteral("MANN FİLTRE"),
    QStringLiteral("VALEO DEBRİYAJ"), QStringLiteral("SACHS AMORTİSÖR"),
    QStringLiteral("NGK BUJİ"),       QStringLiteral("GATES TRİGER"),
    QStringLiteral("TRW ROT"),        QStringLiteral("MAHLE TERMOSTAT"),
};

TSonucBilgisi session(const RemoteConnection& settings)
{
    for (int attempt = 0;; ++attempt) {
        try {
            const std::unique_ptr<RemoteConnection> connection = settings.Clone();
            connection->Open();
            TServerMethods1Client proxy(*connection);
            return *proxy.BuyukGetir(settings.Auth.workstation);
        } catch (const RemoteError& e) {
            if (e.kind() != RemoteError::Kind::Connection || attempt == 100)
                throw;
            QThread::msleep(100);
        }
    }
}

/// How many of `a` have no partner in `b` (both sorted).
long unmatched(const std::vector<OrderRoad::Lines>& a, const std::vector<OrderRoad::Lines>& b)
{
    std::vector<OrderRoad::Lines> rest;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(rest));
    return long(rest.size());
}

void add(OrderRoad::Lines& total, const std::vector<OrderRoad::Lines>& orders, double sign)
{
    for (const auto& order : orders) {
        for (const auto& [item, quantity] : order)
            total[item] += sign * quantity;
    }
}

using Roads = std::vector<std::unique_ptr<OrderRoad>>;

Roads prepareRoads(const Options& o)
{
    const TSonucBilgisi manager = session(o.settings);
    Roads roads;
    for (int i = 0; i < o.clients; ++i) {
        roads.push_back(std::make_unique<OrderRoad>(o.settings, manager, o.firstAccount + i, texts,
                                                    unsigned(i + 1)));
        roads.back()->prepare();
    }
    return roads;
}

/// Runs every road on a thread of its own for `seconds`; the seconds it took.
double drive(Roads& roads, double seconds)
{
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    const auto start = std::chrono::steady_clock::now();
    for (auto& road : roads)
        threads.emplace_back([&road, &stop] { road->run(stop); });
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    stop = true;
    for (auto& t : threads)
        t.join();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Check
{
    long lost = 0;
    long duplicated = 0;
    bool balanced = true;
};

/// The orders each client made against those the server holds.
Check check(Roads& roads)
{
    Check c;
    OrderRoad::Lines balance;
    for (auto& road : roads) {
        std::vector<OrderRoad::Lines> made = road->madeOrders();
        std::vector<OrderRoad::Lines> found = road->newOrders();
        std::sort(made.begin(), made.end());
        std::sort(found.begin(), found.end());
        c.lost += unmatched(made, found);
        c.duplicated += unmatched(found, made);
        add(balance, made, 1);
        add(balance, found, -1);
    }
    c.balanced = std::all_of(balance.begin(), balance.end(),
                             [](const auto& line) { return line.second == 0; });
    return c;
}

void printFigures(const Roads& roads, double seconds)
{
    OrderRoad::Tally sum;
    QString lastError;
    for (const auto& road : roads) {
        sum += road->tally();
        if (!road->lastError().isEmpty())
            lastError = road->lastError();
    }
    std::printf("order road, %zu clients, %.0f s: %ld orders (%.1f/s), %ld searches, %ld adds, "
                "%ld sends unanswered (%ld of them saved), %ld broken calls, %ld errors%s%s\n",
                roads.size(), seconds, sum.orders(), double(sum.orders()) / seconds, sum.searches,
                sum.adds, sum.unanswered, sum.unansweredSaved, sum.brokenCalls, sum.errors,
                lastError.isEmpty() ? "" : ", last: ", qPrintable(lastError));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Options o;
    if (!parse(app.arguments().mid(1), o)) {
        std::fprintf(stderr, "usage: bench_order_road [--host H] [--port P] [--clients N] "
                             "[--seconds S] [--first-account A]\n");
        return 3;
    }
    try {
        Roads roads = prepareRoads(o);
        printFigures(roads, drive(roads, o.seconds));
        const Check c = check(roads);
        std::printf("check: %ld lost, %ld duplicated, quantities %s\n", c.lost, c.duplicated,
                    c.balanced ? "balance" : "DO NOT balance");
        return c.lost == 0 && c.duplicated == 0 && c.balanced ? 0 : 1;
    } catch (const platform::AppError& e) {
        std::fprintf(stderr, "bench_order_road: %s\n", qPrintable(e.text()));
        return 1;
    }
}
