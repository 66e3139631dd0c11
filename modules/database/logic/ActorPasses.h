#ifndef VAULTANE_ACTORPASSES_H
#define VAULTANE_ACTORPASSES_H

// The three passes that load a scene's actors file. Each pass walks every
// actor element before the next one starts: all actors exist before any
// property is set, and all properties are set before any handler or link is
// made, so a child actor or component is found whatever its place in the
// file.
//
//   CActorPasses passes(logic, records, mode, kept);  // kept: what the logic files kept
//   passes.Create(root);      // the actors, linked to their scripting objects
//   passes.Properties(root);  // their rows and sub-collections
//   passes.Links(root);       // their handlers, components, behaviors, child actors
//
// Every failure costs one actor (or one of its lists) and its line; the
// next actor is read. In a prefab or archetype run every actor and every
// object it links is named with the run's prefix, with or without the
// editor, so the three passes and the archetype that started the run meet
// the same objects.

#include <cstdint>
#include <string>

class TiXmlElement;

namespace TorvaneApi
{
class IActor;
class ILogicInterface;
}

namespace Vaultane
{

class CKeptFile;
class CKeptList;
class CLogicRecords;

/// The records the scene's logic files kept (see KeptRecords.h) as the
/// actors' link lists meet them; any of them may be null (nothing kept).
struct SKeptLogic
{
    /// The actors file's own keep: its kept actors, and the kept entries of
    /// the live actors' lists.
    CKeptFile* actors = nullptr;
    /// The kept records of the components and behaviors files.
    const CKeptList* components = nullptr;
    const CKeptList* behaviors = nullptr;
};

class CActorPasses
{
public:
    /// The passes of one load run; `theMode` is the run's serialization
    /// mode. A list entry naming a record `theKept` holds is kept, not read.
    CActorPasses(TorvaneApi::ILogicInterface& theLogic, const CLogicRecords& theRecords, std::uint16_t theMode,
                 const SKeptLogic& theKept = {});

    /// Creates (or, on the editor's roads that reuse, finds) the actor of
    /// every element under `root` and links it to its scripting object.
    void Create(TiXmlElement& root) const;
    /// Applies every row and sub-collection element of each actor.
    void Properties(TiXmlElement& root) const;
    /// Rebuilds each actor's handlers and its four link lists.
    void Links(TiXmlElement& root) const;

    /// The line of an actor that could not be made, found or filled.
    static std::string ActorFailure(const std::string& name);

private:
    /// The actor an element stands for, made as the run's road says.
    TorvaneApi::IActor* CreateActor(const TiXmlElement& element) const;
    /// The actor of that name through the editor: an existing one when
    /// `reuse`, else one the editor creates and registers.
    TorvaneApi::IActor* EditorActor(const std::string& name, const std::string& type, const std::string& archetype,
                                    bool reuse) const;
    /// The actor an element was loaded as; throws when there is none.
    TorvaneApi::IActor& Loaded(const TiXmlElement& element) const;
    /// One link list (a child of an actor element) applied to the actor.
    void ReadList(const TiXmlElement& list, TorvaneApi::IActor& actor, const std::string& name) const;
    /// The kept records a link list of that element name may name, or null.
    const CKeptList* KeptTargets(const std::string& list) const;

    /// Each entry of one kind of link list, without and with the editor.
    void AttachBehavior(const std::string& name, TorvaneApi::IActor& actor) const;
    void AddComponent(const std::string& name, TorvaneApi::IActor& actor) const;
    void AddBehavior(const std::string& name, TorvaneApi::IActor& actor) const;
    void AddChildActor(const std::string& name, TorvaneApi::IActor& actor) const;

    TorvaneApi::ILogicInterface& logic;
    const CLogicRecords& records;
    std::uint16_t mode;
    SKeptLogic kept;
};

}

#endif
