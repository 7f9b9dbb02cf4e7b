#pragma once

#include <QDate>
#include <QStringList>
#include <random>

namespace server::store {
class Database;
} // namespace server::store

namespace server::demo {

/// Fills a new database with the deterministic demo data set (fixed random seed, dates
/// relative to the day of seeding): catalogue, accounts, salesmen, users of every kind,
/// carts, orders in every state, invoices, collections with card receipts, the account
/// statements, announcements, ticker and banners.
class DemoSeeder
{
public:
    DemoSeeder(store::Database& db, int stockCount);
    /// Loads everything into an empty database as its first schema version, in one
    /// transaction, and takes it to the latest version; returns the steps taken.
    QStringList run();

private:
    void settings();
    void people();
    void catalogue();
    void shipping();
    void documents(int carino, int index);
    void orders(int carino, int index);
    void invoices(int carino, int index);
    void collections(int carino, int index);
    void cart(int carino, int lines);
    void notices();
    int randomStock();
    /// An item of the regular assortment of the account at `index`: twenty neighbouring
    /// items of the catalogue's first part (the dealer at index 0 buys items 1 to 20), so
    /// that an account's orders and invoices meet on the same items, which a search of the
    /// stock list shows first within their status.
    int regularStock(int index);
    int random(int from, int to);

    store::Database& m_db;
    int m_stockCount;
    QDate m_today;
    std::mt19937 m_rng{20240601};
    int m_nextOrder = 1;
    int m_nextOrderLine = 1;
    int m_nextInvoice = 1;
    int m_nextInvoiceLine = 1;
    int m_nextCollection = 1;
    int m_nextStatement = 1;
    int m_nextPos = 100;
};

} // namespace server::demo
