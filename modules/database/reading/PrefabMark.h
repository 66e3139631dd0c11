#ifndef VAULTANE_PREFABMARK_H
#define VAULTANE_PREFABMARK_H

// The one rule of a prefab save: it writes the objects marked for the
// prefab ("Prefab_state" present and not "False"), and each loses its mark
// as it is written, so the next prefab save starts from none.

namespace Core
{
class CBase;
}

namespace Vaultane
{

/// Whether the object carries the prefab mark (its own row, not a
/// sub-collection's).
bool HasPrefabMark(Core::CBase& object);

/// True when the object carries the prefab mark, which it then loses.
bool TakePrefabMark(Core::CBase& object);

}

#endif
