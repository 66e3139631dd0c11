#ifndef VAULTANE_PHYSICSWORLDSRUN_H
#define VAULTANE_PHYSICSWORLDSRUN_H

// What one save or load of the physics worlds file works with, shared by
// the frame and every section: the run's mode and prefab names, the physics
// interface, the editor (when one runs), the current world, and the rules
// every object element follows (the name a load creates, the editor or
// direct path, the prefab rule of a save, the property block).
//
// Each object is read on its own: a failure while it is found, created or
// filled logs its line and the next element goes on, so one bad object
// costs that object, never the rest of the scene.

#include <cstdint>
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
class IGraphicsInterface;
class IPhysicsInterface;
class IPhysicsEditor;
class IQuernelInterface;
class IWorld;
}

namespace Vaultane
{

class CFileSystemDatabaseSerializerInterface;

/// The line a failed object element logs: `head`, the name, and the common tail.
std::string PhysicsFailureLine(const std::string& head, const std::string& name);

/// The state of one run of the physics worlds stage; lives for one call.
class CPhysicsWorldsRun
{
public:
    /// A run on the serializer's current state; physics must be present.
    CPhysicsWorldsRun(const CFileSystemDatabaseSerializerInterface& theSerializer,
                      TorvaneApi::IPhysicsInterface& thePhysics);

    /// The physics interface objects are made through.
    TorvaneApi::IPhysicsInterface& Physics() const { return physics; }
    /// The graphics interface meshes are found through, or null without one.
    TorvaneApi::IGraphicsInterface* Graphics() const;
    /// The run's mode (by path, snapshot, merge, prefab).
    std::uint16_t Mode() const;
    /// True in a prefab run (save or load).
    bool IsPrefab() const;
    /// True in a merge run.
    bool IsMerge() const;
    /// The prefab instance name a prefab load puts before every name.
    const std::string& Prefix() const;
    /// The prefab's name, as the prefab messages give it.
    const std::string& PrefabName() const;
    /// The prefab kind of a prefab save request ("geometry" matters).
    const std::string& PrefabKind() const;
    /// The prefab kind the prefab's scene file recorded, read before this stage.
    const std::string& StoredPrefabKind() const;

    /// The name an element's object takes in this run: prefixed in a prefab load.
    std::string LoadedName(const std::string& stored) const;
    /// True when the element is read through the editor: an editor runs and
    /// the element's "Instanced" is absent or "False".
    bool OnEditorPath(const TiXmlElement& element) const;
    /// The editor's physics views, fetched anew for every call; throws when
    /// the editor has none (the element then fails alone).
    TorvaneApi::IPhysicsEditor& PhysicsEditor() const;
    /// Tells the physics editor that the object of that name has been read.
    void Notify(const std::string& name) const;

    /// The world the sections of the "World" element being read go into.
    TorvaneApi::IWorld& World() const;
    /// Makes `world` the current world (the frame does, per "World" element).
    void SetWorld(TorvaneApi::IWorld* world) { current = world; }

    /// Save: true when the object is to be written. A not serializable
    /// object is not; in a prefab save only an object whose "Prefab_state"
    /// is other than "False" is, and it is left at "False".
    bool Writes(Core::CBase& object) const;
    /// Save: appends the object's "Instanced" attribute, "False" when the
    /// object declares none.
    static void WriteInstanced(TiXmlElement& element, const Core::CBase& object);
    /// Save: appends the object's property block (collections, then its own rows).
    static void WriteBlock(TiXmlElement& element, Core::CBase& object);
    /// Load: applies every child of `element` not named in `structural` to
    /// the object as its property block. Throws what the object throws.
    static void ApplyBlock(TiXmlElement& element, Core::CBase& object,
                           const std::vector<std::string>& structural = {});
    /// Load: reads one object element. `make` finds or creates the object
    /// (null: nothing to fill, e.g. a refused clash already logged); then the
    /// element's block (its children not in `structural`) is applied. A
    /// failure in either logs PhysicsFailureLine(`failureHead`, "Name") as
    /// an Error and answers false; the caller goes on with the next element.
    bool ReadObject(TiXmlElement& element, const std::string& failureHead, const std::function<Core::CBase*()>& make,
                    const std::vector<std::string>& structural = {}) const;

private:
    const CFileSystemDatabaseSerializerInterface& serializer;
    TorvaneApi::IPhysicsInterface& physics;
    TorvaneApi::IWorld* current = nullptr;
};

}

#endif
