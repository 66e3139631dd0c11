#ifndef ASHGRAVE_INVENTORYTEMPLATES_H
#define ASHGRAVE_INVENTORYTEMPLATES_H

// How the inventory reads an item template (or a doctrine seen as one): by
// property name, a property the record does not declare reading as empty
// or 0, so that an item template and a doctrine manual go through the same
// steps.

#include <string>

namespace TorvaneApi
{
class IRPGItemsTemplate;
}

namespace Ashgrave
{

/// The property as text; "" without template or property.
std::string TemplateText(TorvaneApi::IRPGItemsTemplate* itemTemplate, const char* name);
/// The property as an int; 0 without template or property.
int TemplateInt(TorvaneApi::IRPGItemsTemplate* itemTemplate, const char* name);
/// The property as a float; 0 without template or property, or when it is no finite number.
float TemplateFloat(TorvaneApi::IRPGItemsTemplate* itemTemplate, const char* name);
/// The name an item shows: its "Alias", or its "Name" when the alias is empty.
std::string TemplateShownName(TorvaneApi::IRPGItemsTemplate* itemTemplate);

}

#endif
