/*
 * A dialog counts as finished unless its stream exists and is not stopped.
 */
#include "game/world/modes/PlayedDialog.h"

#include <TorvaneApi/Sound.h>

namespace Ashgrave
{

bool CPlayedDialog::IsFinished() const
{
    // The null test comes first, so the state is only read from a real stream.
    return stream == nullptr || stream->GetState() == TorvaneApi::GSSS_STOPED;
}

}
