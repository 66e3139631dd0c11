/*
 * Reads and sets one flag that says whether debug information is used.
 */
#include <Core/DebugInformation.h>

namespace Core
{

bool CDebugInformation::GetUseDebugInformation()
{
    return useDebugInformation;
}

void CDebugInformation::SetUseDebugInformation(bool use)
{
    useDebugInformation = use;
}

}
