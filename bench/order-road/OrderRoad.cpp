/*
 * Drives one scripted client through search, cart add and order send against the server, opening a
 * fresh connection from the cloned settings for every call. `persist` retries connection errors so
 * the client outlasts a restarting server, while adds and sends go through `call` once and, when
 * broken, are settled by reading the server's cart. `m_cart` and `m_made` are the client's own
 * picture of the server and must match it for the check after the run. `prepare` must come before
 * `run`, and `newOrders` after it, since it skips the order ids noted by `prepare`.
 */
#include "OrderRoad.h"

#include "DataTable.h"
#include "RecordSetReader.h"
#include "RemoteConnection.h"
#include "RemoteError.h"
#include "TServerMethods1Client.h"

#include <QThread>
#include <algorithm>

using namespace remote;

namespace {

// A missing column throws a Protocol error rather than returning a bad index.
const DataColumn& column(const DataTable& table, const QString& name)
{
    const int i = table.indexOf(name);
    if (i < 0)
        throw RemoteError(RemoteError::Kind::Protocol, QStringLiteral("no column ") + name);
    return table.column(i);
}

OrderRoad::Lines linesOf(const DataTable& table)
{
    OrderRoad::Lines lines;
    const DataColumn& item = column(table, QStringLiteral("STOKNO"));
    const DataColumn& quantity = column(table, QStringLiteral("MIKTAR"));
    for (int r = 0; r < table.rowCount(); ++r)
        lines[item.valueAt(r).toInt()] += quantity.valueAt(r).toDouble();
    return lines;
}

} // namespace

OrderRoad::OrderRoad(const RemoteConnection& settings, const TSonucBilgisi& session, int account,
                     const QStringList& texts, unsigned seed)
    : m_settings(settings), m_session(session), m_account(account), m_texts(texts), m_random(seed)
{
    // Every session copy handed out later carries this account.
    m_session.SetCARINO(account);
}

std::unique_ptr<TSonucBilgisi> OrderRoad::session() const
{
    // A fresh copy for each call, because the proxy methods take the record by unique_ptr.
    return std::make_unique<TSonucBilgisi>(m_session);
}

template <class T> T OrderRoad::call(const std::function<T(TServerMethods1Client&)>& work)
{
    const std::unique_ptr<RemoteConnection> connection = m_settings.Clone();
    try {
        connection->Open();
        TServerMethods1Client proxy(*connection);
        return work(proxy);
    } catch (const RemoteError& e) {
        // Only connection errors are counted here; the error is rethrown either way, so the caller
        // decides what to do.
        if (e.kind() == RemoteError::Kind::Connection)
            ++m_tally.brokenCalls;
        throw;
    }
}

template <class T> T OrderRoad::persist(const std::function<T(TServerMethods1Client&)>& work)
{
    for (int attempt = 0;; ++attempt) {
        try {
            return call<T>(work);
        } catch (const RemoteError& e) {
            // Attempts 0 to 600 give up to 601 tries 100 ms apart, about a minute of waiting; any
            // other kind of error is rethrown at once.
            if (e.kind() != RemoteError::Kind::Connection || attempt == 600)
                throw;
            QThread::msleep(100);
        }
    }
}

void OrderRoad::prepare()
{
    persist<int>([&](TServerMethods1Client& p) { return p.SepetHepsiniSil(session()); });
    // Noted after the cart is emptied; `newOrders` later skips these ids.
    m_ordersBefore = orderIds();
}

std::vector<int> OrderRoad::orderIds()
{
    return persist<std::vector<int>>([&](TServerMethods1Client& p) {
        std::vector<int> ids;
        RecordSetReader& orders = p.OncekiSiparisler(m_account);
        while (orders.Next())
            ids.push_back(orders.Value(QStringLiteral("IDNO")).toInt());
        return ids;
    });
}

OrderRoad::Lines OrderRoad::cart()
{
    // A table's cells may live in the answer of its call: read them while the proxy lives.
    return persist<Lines>(
        [&](TServerMethods1Client& p) { return linesOf(p.SepetVer2(m_account)); });
}

void OrderRoad::run(const std::atomic<bool>& stop)
{
    while (!stop.load()) {
        try {
            oneRound();
        } catch (const platform::AppError& e) {
            // An error answer changed nothing; the cart says where the road stands.
            ++m_tally.errors;
            m_lastError = e.text();
            // Whatever AppError ends a round is counted, its text kept, and the local cart
            // replaced by what the server holds.
            m_cart = cart();
        }
    }
}

void OrderRoad::oneRound()
{
    // `m_texts` must not be empty, since the index is taken modulo its size.
    const QString text = m_texts[int(m_random() % unsigned(m_texts.size()))];
    const std::vector<int> found = persist<std::vector<int>>([&](TServerMethods1Client& p) {
        const DataTable table = p.StokAraGetir(text, session());
        const DataColumn& item = column(table, QStringLiteral("STOK_STOKNO"));
        std::vector<int> items;
        for (int r = 0; r < table.rowCount(); ++r)
            items.push_back(item.valueAt(r).toInt());
        return items;
    });
    ++m_tally.searches;
    // One to three lines, each with a quantity of 1 to 5.
    const int lines = 1 + int(m_random() % 3);
    for (int i = 0; i < lines && !found.empty(); ++i) {
        const int stokno = found[m_random() % found.size()];
        const double quantity = 1 + m_random() % 5;
        try {
            // An add is made only once, not persisted. Only an answer of 1 enters the local cart,
            // though every answered add is tallied.
            if (call<int>([&](TServerMethods1Client& p) {
                    return p.SepetEkle2(session(), m_account, stokno, {}, {}, quantity, 20, 10, 0,
                                        m_session.Sirano(), 0, 0, 0, 0);
                }) == 1)
                m_cart[stokno] += quantity;
            ++m_tally.adds;
        } catch (const RemoteError& e) {
            if (e.kind() != RemoteError::Kind::Connection)
                throw;
            m_cart = cart(); // whether the line went in, the cart tells
        }
    }
    // Lines left over from earlier rounds are sent too.
    if (!m_cart.empty())
        sendOrder();
}

void OrderRoad::sendOrder()
{
    try {
        const bool saved = call<bool>([&](TServerMethods1Client& p) {
            return p.SiparisKaydet(session(), m_account, 1, 1, QStringLiteral("yük"),
                                   m_session.Sirano(), 1);
        });
        // A false answer is raised as a Server error, which is not a Connection error, so the
        // catch below rethrows it to `run`.
        if (!saved)
            throw RemoteError(RemoteError::Kind::Server,
                              QStringLiteral("SiparisKaydet answered false for a full cart"));
        ++m_tally.sends;
        m_made.push_back(m_cart);
        m_cart.clear();
    } catch (const RemoteError& e) {
        if (e.kind() != RemoteError::Kind::Connection)
            throw;
        ++m_tally.unanswered;
        const Lines left = cart();
        // An empty server cart means the unanswered send saved the order. Otherwise the server's
        // cart becomes the next send.
        if (left.empty()) {
            ++m_tally.unansweredSaved;
            m_made.push_back(m_cart);
        }
        m_cart = left;
    }
}

std::vector<OrderRoad::Lines> OrderRoad::newOrders()
{
    std::vector<Lines> out;
    for (const int id : orderIds()) {
        // Orders present before `prepare` are not this run's.
        if (std::find(m_ordersBefore.begin(), m_ordersBefore.end(), id) != m_ordersBefore.end())
            continue;
        out.push_back(persist<Lines>([&](TServerMethods1Client& p) {
            return linesOf(p.SiparisAyrintisi2(m_account, id).Table());
        }));
    }
    return out;
}
