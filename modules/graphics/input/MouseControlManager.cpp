#include "graphics/input/MouseControlManager.h"

#include "graphics/input/ControlExecutionInfo.h"

namespace Prismane
{

std::int32_t CMouseControlManager::CodeOf(const CControlExecutionInfo& record) const
{
    // Mouse codes are bound as bytes; the table bounds the byte.
    return record.data ? static_cast<const CMouseControlStructure*>(record.data)->type & 0xFF : -1;
}

}
