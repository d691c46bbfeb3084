#pragma once

#include <QString>

namespace HostName {

// This computer's network name as the operating system reports it;
// empty when the system cannot tell.
QString local();

} // namespace HostName
