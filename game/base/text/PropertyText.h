#ifndef ASHGRAVE_PROPERTYTEXT_H
#define ASHGRAVE_PROPERTYTEXT_H

// Reading a property of a designer's object (a unit's template, a scene
// setting) as text, where the object may not carry the property at all.

#include <string>

namespace Core
{
class CPropertiesCollection;
}

namespace Ashgrave
{

/// The text of the object's property `name` into `value`; false when the
/// object has no such property.
bool ReadPropertyText(Core::CPropertiesCollection& object, const std::string& name, std::string& value);

}

#endif
