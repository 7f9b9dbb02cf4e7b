#pragma once

#include "ServerError.h"

namespace server {

/// A failure inside the server (database, driver, a missing column) whose text is for the
/// log only: it may hold SQL and driver messages. A caller is told a short text with the
/// number under which the detail was logged (CallLog::incident).
class InternalError : public ServerError
{
public:
    using ServerError::ServerError;
};

} // namespace server
