// The entry point the core library calls after loading the graphics module
// library.

#include "graphics/module/GraphicEngineModule.h"

#include <Core/ModuleCreationStruct.h>

namespace
{

Core::CModule_Creation_Struct creationRecord;

}

extern "C" Core::CModule_Creation_Struct* CreateExternalModule()
{
    return Core::FillCreationRecord<Prismane::CGraphicEngineModule>(creationRecord);
}
