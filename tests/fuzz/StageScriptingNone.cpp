// No scripting module, for the stage programs whose stages need none.

#include "tests/fuzz/StageScripting.h"

std::unique_ptr<FuzzSupport::CStageScripting> FuzzSupport::MakeStageScripting() { return nullptr; }
