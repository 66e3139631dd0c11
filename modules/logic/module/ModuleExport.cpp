// The entry point the core library calls after loading the logic module
// library.

#include "logic/module/Axilane.h"

#include <Core/ModuleCreationStruct.h>

namespace
{

Core::CModule_Creation_Struct creationRecord;

}

extern "C" Core::CModule_Creation_Struct* CreateExternalModule()
{
    return Core::FillCreationRecord<Axilane::CAxilane>(creationRecord);
}
