// The entry point the core library calls after loading the game library.

#include "game/flow/module/AshgraveModule.h"

#include <Core/ModuleCreationStruct.h>

namespace
{

Core::CModule_Creation_Struct gameCreationRecord;

}

extern "C" Core::CModule_Creation_Struct* CreateExternalModule()
{
    return Core::FillCreationRecord<Ashgrave::CAshgraveModule>(gameCreationRecord);
}
