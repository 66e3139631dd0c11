#ifndef VAULTANE_PHYSICSOBJECTSECTION_H
#define VAULTANE_PHYSICSOBJECTSECTION_H

// The one engine behind the sections of a physics world whose objects stand
// alone in their world and are found by name: joints, forces, triggers,
// rays, vehicles and ragdolls. Each kind is a row of differences: its
// element and messages, its saved attributes, how its objects are listed,
// and how one is created through the editor and through the world. The
// engine does the rest alike:
//
//   save: every object the run writes (serializable; in a prefab save only
//         one whose "Prefab_state" is not "False") becomes one element with
//         the kind's attributes and the object's property block;
//   load: every child element of the section, whatever its name, creates
//         one object (through the editor when one runs and the element is
//         not instanced, else through the current world) and applies the
//         element's block to it.
//
// A name the world already holds is refused on both paths: the editor path
// of a merge (or, for kinds that take prefabs there, a prefab) load logs the
// kind's clash line; the direct path logs the element's failure line, since
// the world would hold an object it cannot find again. A failure while one
// element is created or filled costs that element only.

#include <functional>
#include <string>
#include <vector>

class TiXmlElement;

namespace Core
{
class CBase;
}

namespace TorvaneApi
{
class IWorld;
}

namespace Vaultane
{

class CPhysicsWorldsRun;

/// One kind of physics object as its section saves and loads it.
struct SPhysicsObjectKind
{
    /// Makes the object of one element under `name` (the name the run
    /// loads it under); throws when it cannot.
    typedef std::function<Core::CBase*(const CPhysicsWorldsRun& run, const TiXmlElement& element,
                                       const std::string& name)>
        Creator;
    /// Applies what the kind reads of the block itself, before the common
    /// block; `object` was made from `element`.
    typedef std::function<void(const CPhysicsWorldsRun& run, TiXmlElement& element, Core::CBase& object)> OwnRows;

    const char* objectElement = nullptr; ///< "Joint", "Force" ...
    const char* noun = nullptr;          ///< "joint": names the kind in its messages
    /// Follows the name when a merge load refuses a taken name.
    const char* mergeClashTail = " ' existing already. We cannot merge it into the current scene\n";
    /// Attributes in saved order, each the object's property of that name;
    /// "Instanced" reads "False" for an object without one, "Name" the
    /// object's own name.
    std::vector<const char*> attributes;

    /// Every object of the kind in the world, in the world's order.
    std::function<std::vector<Core::CBase*>(TorvaneApi::IWorld&)> getAll;
    /// True when the world holds an object of the kind of that name.
    std::function<bool(TorvaneApi::IWorld&, const std::string&)> has;
    Creator throughEditor; ///< the editor path; empty: the kind is written, never read
    Creator direct;        ///< the direct path, through the current world
    /// True when the editor path of a prefab load creates the object (under
    /// its prefixed name, refusing a taken one); otherwise such an element
    /// is skipped, as it would name no object to fill.
    bool editorTakesPrefabs = false;
    /// Top-level block rows the common block leaves out (OwnRows may read them).
    std::vector<std::string> structural;
    OwnRows ownRows; ///< may be empty
};

/// Appends an element of the kind to `section` for every object of the
/// world the run writes.
void SavePhysicsObjects(CPhysicsWorldsRun& run, TorvaneApi::IWorld& world, TiXmlElement& section,
                        const SPhysicsObjectKind& kind);

/// Reads every child of `section` as an object of the kind into the run's
/// current world.
void LoadPhysicsObjects(CPhysicsWorldsRun& run, TiXmlElement& section, const SPhysicsObjectKind& kind);

/// The list of a world's objects of one kind as engine objects.
template <class T>
std::vector<Core::CBase*> AsBaseObjects(const std::vector<T*>& objects)
{
    return std::vector<Core::CBase*>(objects.begin(), objects.end());
}

}

#endif
