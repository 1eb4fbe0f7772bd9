#pragma once

#include "Classes/Common/Prelude.h"

/// Outside its own layer a lock that keeps its input shows none, as the player may have set another since; once it is
/// solved, the furniture shows the answer that opened it, in a child named after the lock. This sets every such child
/// of `furniture` from the saved progress.
void showSolvedCodes(Node& furniture);
