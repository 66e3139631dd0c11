#ifndef PRISMANE_MOUSECONTROLMANAGER_H
#define PRISMANE_MOUSECONTROLMANAGER_H

#include "graphics/input/BaseControlManager.h"
#include "graphics/input/ControlBinding.h"

namespace Prismane
{

/// The mouse bindings of one mouse: codes 0-9 (MOUSE_CONTROL_CODE), a
/// record's data is its CMouseControlStructure.
class CMouseControlManager : public CBindingControlManager<CMouseBinding, 10>
{
public:
    CMouseControlManager(const std::string& theName, Core::IModule* theOwner)
        : CBindingControlManager<CMouseBinding, 10>(theName, theOwner)
    {
    }

protected:
    std::int32_t CodeOf(const CControlExecutionInfo& record) const override;
};

}

#endif
