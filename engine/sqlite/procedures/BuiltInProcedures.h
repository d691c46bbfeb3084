#pragma once

namespace procedures {

// Registers every stored procedure of the branch database; the registry
// calls it at its first use.
void registerBuiltInProcedures();

} // namespace procedures
