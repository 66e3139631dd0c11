#ifndef PRISMANE_KEYBOARDCONTROLMANAGER_H
#define PRISMANE_KEYBOARDCONTROLMANAGER_H

#include "graphics/input/BaseControlManager.h"
#include "graphics/input/ControlBinding.h"

namespace Prismane
{

/// The key bindings of one keyboard: 256 codes, a record's data is its key
/// code byte.
class CKeyboardControlManager : public CBindingControlManager<CKeyBinding, 256>
{
public:
    CKeyboardControlManager(const std::string& theName, Core::IModule* theOwner)
        : CBindingControlManager<CKeyBinding, 256>(theName, theOwner)
    {
    }

protected:
    std::int32_t CodeOf(const CControlExecutionInfo& record) const override;
};

}

#endif
