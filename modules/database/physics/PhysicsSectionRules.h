#ifndef VAULTANE_PHYSICSSECTIONRULES_H
#define VAULTANE_PHYSICSSECTIONRULES_H

// What the bodies and geometries sections of the physics worlds file share
// beyond the common object rules of the run: the failure of a creation, and
// the reading of an object's rows with the prefab rule of the one row that
// names the object's scene node.

#include <TorvaneMath/Quaternion.h>

#include <functional>
#include <string>

class TiXmlElement;

namespace Core
{
class CBase;
}

namespace Vaultane
{

class CPhysicsWorldsRun;

/// Throws the stage's creation failure (code 7) with `message`.
[[noreturn]] void FailPhysicsCreation(const char* message);

/// `start` with the parts that `text` gives by index (0 to 3: x, y, z, w;
/// null keeps the part), read as decimal numbers. Throws unless every part
/// is finite (`row` names the failure).
TorvaneMath::CQuaternion ReadPhysicsQuaternion(TorvaneMath::CQuaternion start,
                                               const std::function<const char*(int part)>& text,
                                               const std::string& row);

/// How a section reads the row that names the object's scene node.
struct SPhysicsNodeRow
{
    const char* name; ///< the top-level row ("Node", "Node_link")
    bool keepsEmpty;  ///< in a prefab load an empty value is still set
};

/// Reads one collection element its own way; false leaves it to the common rows.
typedef std::function<bool(const TiXmlElement& collection)> PhysicsCollectionReader;

/// Applies every child of `element` to `object` as its property block, in
/// document order; `special` (may be empty) takes the collections it reads
/// its own way. In a prefab load the node row with a non-empty value names
/// a node of the prefab: the prefab prefix goes in front.
void ReadPhysicsRows(const CPhysicsWorldsRun& run, TiXmlElement& element, Core::CBase& object,
                     const SPhysicsNodeRow& nodeRow, const PhysicsCollectionReader& special = {});

}

#endif
