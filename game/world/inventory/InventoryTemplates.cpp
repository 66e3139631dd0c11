/*
 * Turns a null template, or a Core exception thrown by a property lookup, into an empty string or
 * zero, so callers need no checks of their own; other exception types still pass through.
 */
#include "game/world/inventory/InventoryTemplates.h"

#include <Core/CoreException.h>
#include <TorvaneApi/AshgraveRpg/IRPGItemsTemplate.h>

#include <cmath>

namespace Ashgrave
{

std::string TemplateText(TorvaneApi::IRPGItemsTemplate* itemTemplate, const char* name)
{
    if (itemTemplate == nullptr)
        return std::string();
    try
    {
        return itemTemplate->GetPropertyValue(name);
    }
    catch (const Core::CCoreException&)
    {
        return std::string();
    }
}

int TemplateInt(TorvaneApi::IRPGItemsTemplate* itemTemplate, const char* name)
{
    if (itemTemplate == nullptr)
        return 0;
    try
    {
        return itemTemplate->GetPropertyValueAsInt(name);
    }
    catch (const Core::CCoreException&)
    {
        // Callers cannot tell this from a declared 0: HasRoomForItem, reading "Stackable", then
        // treats the item as not stackable.
        return 0;
    }
}

float TemplateFloat(TorvaneApi::IRPGItemsTemplate* itemTemplate, const char* name)
{
    if (itemTemplate == nullptr)
        return 0.0f;
    try
    {
        const float value = itemTemplate->GetPropertyValueAsFloat(name);
        // NaN or infinity would otherwise spread through any arithmetic done with the value.
        return std::isfinite(value) ? value : 0.0f;
    }
    catch (const Core::CCoreException&)
    {
        return 0.0f;
    }
}

std::string TemplateShownName(TorvaneApi::IRPGItemsTemplate* itemTemplate)
{
    const std::string alias = TemplateText(itemTemplate, "Alias");
    // A null template gives "" from both reads, so the shown name is empty too.
    return alias.empty() ? TemplateText(itemTemplate, "Name") : alias;
}

}
