/*
 * Reads a template's "Role" text and turns a Core exception from the lookup into an empty string.
 */
#include "game/world/units/TemplateRole.h"

#include <Core/CoreException.h>
#include <Core/PropertiesCollection.h>

namespace Ashgrave
{

std::string GetTemplateRole(Core::CPropertiesCollection& templateProperties)
{
    try
    {
        return templateProperties.GetPropertyValue("Role");
    }
    catch (const Core::CCoreException&)
    {
        return std::string();
    }
}

}
