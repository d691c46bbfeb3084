#include "platform/HostName.h"

#include <unistd.h>

namespace HostName {

QString local()
{
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0)
        return {};
    return QString::fromLocal8Bit(name); // stops at the terminating NUL
}

} // namespace HostName
