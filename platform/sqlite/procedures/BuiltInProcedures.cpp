#include "platform/sqlite/procedures/BuiltInProcedures.h"

#include "platform/sqlite/procedures/ProcedureRegistry.h"

namespace procedures {

void registerBuiltInProcedures()
{
    // Each procedure of the branch database registers itself here.
}

} // namespace procedures
