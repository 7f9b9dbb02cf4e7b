#pragma once

#include "TSonucBilgisi.h"

#include <QStringList>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <random>
#include <vector>

class TServerMethods1Client;

namespace remote {
class RemoteConnection;
} // namespace remote

/// One scripted client on the whole order road for an account of its own: search, add what
/// it found to the cart, send the order, again and again. It keeps what it knows the server
/// holds: the cart as it added to it, and every order it saw saved. When a call's connection
/// breaks (the server was killed, say) it waits for the server and learns the truth from it:
/// a send whose answer never came made an order exactly when the cart is empty afterwards.
class OrderRoad
{
public:
    /// Item number → quantity: a cart or an order.
    using Lines = std::map<int, double>;

    struct Tally
    {
        long searches = 0;
        long adds = 0;
        long sends = 0;      // orders sent and seen saved
        long unanswered = 0; // sends whose connection broke: the outcome was read afterwards
        long unansweredSaved = 0;
        long brokenCalls = 0; // calls that failed with a connection error
        long errors = 0;      // calls the server answered with an error

        /// Orders made: those seen saved and those found saved afterwards.
        long orders() const { return sends + unansweredSaved; }
        Tally& operator+=(const Tally& t)
        {
            searches += t.searches;
            adds += t.adds;
            sends += t.sends;
            unanswered += t.unanswered;
            unansweredSaved += t.unansweredSaved;
            brokenCalls += t.brokenCalls;
            errors += t.errors;
            return *this;
        }
    };

    /// `settings` gives the server and the user (a salesman who may work on `account`);
    /// `session` is his session record.
    OrderRoad(const remote::RemoteConnection& settings, const TSonucBilgisi& session, int account,
              const QStringList& texts, unsigned seed);

    /// Empties the account's cart and notes the orders it has already.
    void prepare();
    /// Runs the road until `stop` is set.
    void run(const std::atomic<bool>& stop);
    /// The orders made on the account since `prepare`, read from the server.
    std::vector<Lines> newOrders();
    /// The orders this client knows it made.
    const std::vector<Lines>& madeOrders() const { return m_made; }
    /// What the account's cart holds now, read from the server.
    Lines cart();
    const Tally& tally() const { return m_tally; }
    const QString& lastError() const { return m_lastError; }
    int account() const { return m_account; }

private:
    /// Runs `work` with a proxy on a fresh connection (as the client does per call path).
    template <class T> T call(const std::function<T(TServerMethods1Client&)>& work);
    /// Runs `work` until no connection error stops it (waiting for a killed server).
    template <class T> T persist(const std::function<T(TServerMethods1Client&)>& work);
    std::unique_ptr<TSonucBilgisi> session() const;
    /// The numbers of the account's orders.
    std::vector<int> orderIds();
    void oneRound();
    void sendOrder();

    const remote::RemoteConnection& m_settings;
    TSonucBilgisi m_session;
    int m_account;
    QStringList m_texts;
    std::mt19937 m_random;
    std::vector<int> m_ordersBefore;
    Lines m_cart;
    std::vector<Lines> m_made;
    Tally m_tally;
    QString m_lastError;
};
