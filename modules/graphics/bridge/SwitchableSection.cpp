#include "graphics/bridge/SwitchableSection.h"

namespace Prismane
{

void CSwitchableSection::Enter()
{
    ++entering;
    for (;;)
    {
        Core::Os::CCriticalSection* held = current.load();
        held->Enter();
        // The switch happens while the old section is held: whoever gets in
        // after it holds a section nobody uses any more, and tries again.
        if (held == current.load())
            break;
        held->Leave();
    }
    --entering;
}

}
