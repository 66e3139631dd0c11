#include "graphics/input/KeyboardControlManager.h"

#include "graphics/input/ControlExecutionInfo.h"

namespace Prismane
{

std::int32_t CKeyboardControlManager::CodeOf(const CControlExecutionInfo& record) const
{
    return record.data ? *static_cast<const std::uint8_t*>(record.data) : -1;
}

}
