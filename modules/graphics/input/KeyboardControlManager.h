#ifndef PRISMANE_KEYBOARDCONTROLMANAGER_H
#define PRISMANE_KEYBOARDCONTROLMANAGER_H

#include "input/BaseControlManager.h"
#include "input/ControlBinding.h"

namespace Prismane
{

/// The key bindings of one keyboard: 256 codes, a record's data is its key
/// code byte.
class CKeyboardControlManager : public CBindingControlManager<CKeyBinding, 256>
{
public:
    CKeyboardControlManager(const std::string& name, Core::IModule* owner)
        : CBindingControlManager<CKeyBinding, 256>(name, owner)
    {
    }

protected:
    std::int32_t CodeOf(const CControlExecutionInfo& record) const override;
};

}

#endif
