/*
 * Defines the shared defaults and sends text with a line break to the registered handler, or
 * nowhere while it is null.
 */
#include "game/base/ModuleValues.h"

#include <Core/Log.h>

namespace Ashgrave
{

float CModuleValues::mouseWheelFactor = 0.01f;
float CModuleValues::mouseRotationFactor = 0.5f;
float CModuleValues::mouseVehicleRotationFactor = 1.0f;
Core::ILog* CModuleValues::logHandler = nullptr;

void CModuleValues::WriteLog(const std::string& text, int type)
{
    if (logHandler != nullptr)
        logHandler->Write(text + "\n", type);
}

}
