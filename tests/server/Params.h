#pragma once

#include "WireValue.h"

#include <QString>

/// Short names for the parameter values the server tests send.
namespace Params {

inline remote::WireValue i32(int v)
{
    return remote::WireValue::int32(v);
}
inline remote::WireValue dbl(double v)
{
    return remote::WireValue::real(v);
}
inline remote::WireValue str(const QString& v)
{
    return remote::WireValue::string(v);
}

} // namespace Params
