#pragma once

#include "AppError.h"

namespace server {

/// A failure of a remote method while it runs on the server. Its text goes back to the
/// client as the call's error text; the connection stays usable.
class ServerError : public platform::AppError
{
public:
    using platform::AppError::AppError;
};

} // namespace server
