#pragma once

// Stand-ins the input tests share: the module the actions and the API take
// for the graphics module, and a key press as a control manager hands it on.

#include "graphics/application/GraphicApplicationOwner.h"
#include "graphics/input/ControlExecutionInfo.h"

#include <Core/ChildModule.h>

#include <cstdint>

namespace InputFakes
{

/// The graphics module as the input layer sees it: a module that owns an
/// application manager (or none yet).
class CFakeGraphicsModule : public Core::CChildModule, public Prismane::IGraphicApplicationOwner
{
public:
    Prismane::CGraphicApplicationManager* GetApplicationManager() const override { return application; }
    Prismane::CGraphicApplicationManager* application = nullptr;
};

/// A press of the key `code` at `time`; the record points at `code`.
inline Prismane::CControlExecutionInfo KeyRecord(std::uint8_t& code, std::uint32_t time = 0)
{
    Prismane::CControlExecutionInfo record;
    record.state = Prismane::CES_PRESSED;
    record.data = &code;
    record.time = time;
    return record;
}

}
