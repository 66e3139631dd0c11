#ifndef VAULTANE_PHYSICSSECTIONRULES_H
#define VAULTANE_PHYSICSSECTIONRULES_H

// What the sections of the physics worlds file share beyond the common
// object rules of the run: the failure of a creation, the reading of an
// object's rows with the prefab rule of the one row that names the object's
// scene node, and the bounds the file is read within.
//
// A value past its bound (a step so fine the stepper never catches up, a
// count that makes ODE allocate or every step collide without end) is
// refused with one line naming the file, the record, the field, the value
// and the bound; of a list longer than its bound the first are read and the
// rest refused with one line. The physics module refuses the same values
// from scripts (with the caller's failure line).

#include <TorvaneMath/Quaternion.h>

#include <cstddef>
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

/// The bounds of the worlds file. They are the physics module's own: a
/// value past one would be refused by the module anyway, without naming it.
namespace PhysicsFileBounds
{
/// The smallest step of a world, in seconds: a frame's catch-up of a quarter
/// second is 2,500 steps of it; real projects step at 100 to 1000 Hz.
constexpr double kMinStep = 0.0001;
/// The most worlds of one file (a project uses one or a few).
constexpr long long kMostWorlds = 16;
/// The most contacts of one geometry in one collision (real projects use tens).
constexpr long long kMostContacts = 256;
/// The most geometries of one space (scenes hold hundreds).
constexpr long long kMostGeometriesInSpace = 4096;
/// The most bodies of one world.
constexpr long long kMostBodiesInWorld = 4096;
}

/// The file the refusal lines name.
extern const char* const kPhysicsWorldsFileName;

/// "<kind> ' <name> '": a record of the file as a refusal line names it.
std::string PhysicsRecord(const std::string& kind, const std::string& name);

/// Logs the Error line of a refused value: "pworlds.xml: <record> <field>
/// '<value>' <why>" (a file-wide value has no record: "").
void LogPhysicsRefusal(const std::string& record, const std::string& field, const std::string& value,
                       const std::string& why);

/// How many of `count` elements of a list are read: all up to `most`; past
/// it the first `most`, and one line refuses the rest ("<record> <field>
/// '<count>' is above the most <most> <noun>: the <n> past them are refused").
std::size_t PhysicsElementsRead(std::size_t count, long long most, const std::string& record, const std::string& field,
                                const std::string& noun);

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
