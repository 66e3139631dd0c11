#ifndef ASHGRAVE_TEMPLATEROLE_H
#define ASHGRAVE_TEMPLATEROLE_H

// The role a template gives the unit made from it, read by the loaders of
// the unit settings.

#include <string>

namespace Core
{
class CPropertiesCollection;
}

namespace Ashgrave
{

/// The template's "Role" text; "" when it has none.
std::string GetTemplateRole(Core::CPropertiesCollection& templateProperties);

}

#endif
