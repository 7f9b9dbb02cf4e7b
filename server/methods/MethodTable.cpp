/*
 * Builds the server's single name-to-handler map by letting each method group register itself,
 * then answers lookups, lists catalogue methods no group registered, and lets a caller wrap every
 * handler.
 */
#include "MethodTable.h"

#include "AccountMethods.h"
#include "BalanceMethods.h"
#include "CartMethods.h"
#include "CatalogueMethods.h"
#include "MethodCatalogue.h"
#include "NoticeMethods.h"
#include "OrderMethods.h"
#include "SalesmanMethods.h"
#include "ServiceMethods.h"

using namespace remote;

namespace server::methods {

// QHash::insert replaces, so if two groups registered one name, the group called later would win.
MethodTable::MethodTable()
{
    CatalogueMethods::registerInto(m_handlers);
    CartMethods::registerInto(m_handlers);
    OrderMethods::registerInto(m_handlers);
    BalanceMethods::registerInto(m_handlers);
    AccountMethods::registerInto(m_handlers);
    SalesmanMethods::registerInto(m_handlers);
    NoticeMethods::registerInto(m_handlers);
    ServiceMethods::registerInto(m_handlers);
}

const MethodHandler* MethodTable::find(const QString& name) const
{
    const auto it = m_handlers.constFind(name);
    // The pointer points into m_handlers and stays valid only while no insert or removal changes
    // the hash.
    return it == m_handlers.constEnd() ? nullptr : &*it;
}

QStringList MethodTable::missing() const
{
    QStringList out;
    for (const auto& m : MethodCatalogue::all()) {
        if (!m_handlers.contains(QString::fromLatin1(m.name)))
            out << QString::fromLatin1(m.name);
    }
    return out;
}

bool MethodTable::allowedBeforeLogin(const QString& name)
{
    return name == u"BuyukGetir";
}

void MethodTable::decorate(const Decorator& decorator)
{
    // Writes every value in place, so it belongs to building the table, before workers read it.
    for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it)
        it.value() = decorator(it.key(), std::move(it.value()));
}

} // namespace server::methods
