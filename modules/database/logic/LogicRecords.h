#ifndef VAULTANE_LOGICRECORDS_H
#define VAULTANE_LOGICRECORDS_H

// The record every logic object (behavior, component, actor) is saved as:
// one element with the object's identity, its scripting link, "Instanced",
// a "Handlers" list and its rows. The three logic stages share it; each adds
// attributes of its own after "Type" or after "Instanced", child elements
// after the rows, and decides which failure line encloses each read.
//
//   save:  if (records.Selects(*object)) records.Write(*element, *object, ownAfterType, ownAfterInstanced);
//   load:  records.ReadScriptingLink(*record, object);          // once the object exists
//          records.ReadHandlers(*handlersElement, *object);      // "Handlers"
//          records.ReadRow(*rowElement, *object);                // every other child
//
// Reads throw Core::CCoreException and catch nothing: what was applied
// before the throw stays (an object keeps no half-made link; the handlers
// before a refused one stay in the blueprint). A record that lacks an
// attribute the read needs fails as a whole rather than hand an empty or
// null text on; a handler ID outside the blueprint's slots is refused with
// the ID in the message.

#include <array>
#include <functional>
#include <map>
#include <string>

class TiXmlElement;

namespace TorvaneApi
{
class IComponent;
class ILogicObjectEditor;
class ISceneEditor;
}

namespace Vaultane
{

class CFileSystemDatabaseSerializerInterface;

/// The attributes of an event-handler record, in the order a save writes
/// them; each is the handler's property of that name. The logic objects'
/// records and the factories' handler files write the same ones.
extern const std::array<const char*, 11> kHandlerAttributes;

/// Which of the editor's editing objects a stage's records go through.
enum class ELogicKind
{
    Behavior,
    Component,
    Actor
};

class CLogicRecords
{
public:
    /// Writes stage attributes of one object into its element.
    typedef std::function<void(TiXmlElement&, TorvaneApi::IComponent&)> CAttributeStep;

    /// The records of one run of a stage: the serializer's interfaces, mode
    /// and prefix; `operation` (the stage's qualified name) goes into the
    /// exceptions the records raise.
    CLogicRecords(const CFileSystemDatabaseSerializerInterface& theSerializer, ELogicKind theKind,
                  std::string theOperation);

    // ---- save
    /// True when the object is to be saved: it is serializable and, in a
    /// prefab run, its "Prefab_state" is present and not "False" (it is
    /// reset to "False" then, and stays so).
    bool Selects(TorvaneApi::IComponent& object) const;
    /// Writes the whole record into `element`: "Name", "Type", `afterType`,
    /// the scripting link, "Instanced", `afterInstanced`, "Handlers", the
    /// sub-collections and the own rows. The steps may be empty. An object
    /// a kept actor owns (see KeptRecords.h) has no live parent: its
    /// "Parent_actor" row names that actor, as the load read it.
    void Write(TiXmlElement& element, TorvaneApi::IComponent& object, const CAttributeStep& afterType = {},
               const CAttributeStep& afterInstanced = {}) const;

    // ---- load
    /// Links the object to the scripting object the record names; nothing
    /// without a scripting interface, an object or a "Scripting_process".
    void ReadScriptingLink(const TiXmlElement& record, TorvaneApi::IComponent* object) const;
    /// Adds the handler records under `handlers` to the object's blueprint,
    /// in file order (through the editor when one is attached).
    void ReadHandlers(const TiXmlElement& handlers, TorvaneApi::IComponent& object) const;
    /// Applies one row or sub-collection element to the object.
    void ReadRow(TiXmlElement& element, TorvaneApi::IComponent& object) const;

    // ---- shared by the stages
    /// The attribute's text; throws (naming the attribute) when it is absent.
    std::string Required(const TiXmlElement& element, const char* name) const;
    /// The prefab prefix of the run followed by `name` in a prefab run with
    /// an editor attached; `name` otherwise.
    std::string EditorName(const std::string& name) const;
    /// The name a loaded object of the file's `name` lives under: in a
    /// prefab run (archetypes included) the prefix followed by `name`, with
    /// or without an editor, so that every stage and pass creates, finds and
    /// links the same objects; `name` otherwise.
    std::string ObjectName(const std::string& name) const;
    /// True when the editor is attached.
    bool HasEditor() const;
    /// The editor's scene; throws when the editor has none.
    TorvaneApi::ISceneEditor& SceneEditor() const;
    /// The stage's qualified operation name, for its exceptions.
    const std::string& Operation() const { return operation; }
    /// Throws code 7 (E_INVALID_OPERATION) with `message`, from the stage's operation.
    [[noreturn]] void Fail(const std::string& message) const;

private:
    void WriteScriptingLink(TiXmlElement& element, TorvaneApi::IComponent& object) const;
    void WriteKeptOwner(TiXmlElement& element, TorvaneApi::IComponent& object) const;
    void WriteHandlers(TiXmlElement& element, TorvaneApi::IComponent& object) const;
    void ReadHandler(const TiXmlElement& record, TorvaneApi::IComponent& object) const;
    /// The editing object of the stage's kind, fetched anew.
    TorvaneApi::ILogicObjectEditor& KindEditor() const;
    /// The call-convention bits the handler record sets.
    static unsigned short CallConvention(const TiXmlElement& record, const CLogicRecords& records);

    const CFileSystemDatabaseSerializerInterface& serializer;
    ELogicKind kind;
    std::string operation;
    /// On a save: the objects of the stage's kind that kept actors list, by
    /// name, with the kept actor's name.
    std::map<std::string, std::string> keptOwners;
};

}

#endif
