#pragma once

#include "Credentials.h"

#include <QString>

/// The demo users of the server's demo data, each with the workstation bound to him: what
/// a client proves in its handshake to speak for that user.
namespace DemoUsers {

/// The credentials of the demo user of `workstation` ("DEMO-BAYI", "DEMO-USTA",
/// "DEMO-SATICI", "DEMO-YONETICI", "DEMO-PASIF"); empty for any other.
inline remote::Credentials of(const QString& workstation)
{
    static const char* const users[][3] = {{"DEMO-SATICI", "MEHMET", "1111"},
                                           {"DEMO-YONETICI", "AYSE", "2222"},
                                           {"DEMO-BAYI", "BAYI", "3333"},
                                           {"DEMO-USTA", "USTA", "4444"},
                                           {"DEMO-PASIF", "PASIF", "5555"}};
    for (const auto& u : users) {
        if (workstation == QLatin1String(u[0]))
            return {workstation, QString::fromLatin1(u[1]), QString::fromLatin1(u[2])};
    }
    return {};
}

} // namespace DemoUsers
