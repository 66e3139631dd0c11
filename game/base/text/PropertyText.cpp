/*
 * Checks that the property exists before reading it, so a missing one leaves `value` as it was.
 */
#include "game/base/text/PropertyText.h"

#include <Core/PropertiesCollection.h>

namespace Ashgrave
{

bool ReadPropertyText(Core::CPropertiesCollection& object, const std::string& name, std::string& value)
{
    if (object.GetProperty(name) == nullptr)
        return false;
    value = object.GetPropertyValue(name);
    return true;
}

}
