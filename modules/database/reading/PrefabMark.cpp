/*
 * Tests an object's prefab mark, and takes it by resetting it.
 */
#include "database/reading/PrefabMark.h"

#include <Core/Base.h>

namespace Vaultane
{

bool HasPrefabMark(Core::CBase& object)
{
    // Any value but the exact "False" counts as marked.
    return object.GetProperty("Prefab_state") != nullptr && object.GetPropertyValue("Prefab_state") != "False";
}

bool TakePrefabMark(Core::CBase& object)
{
    if (!HasPrefabMark(object))
        return false;
    object.SetPropertyValue("Prefab_state", "False");
    return true;
}

}
