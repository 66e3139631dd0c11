// The scene's sound application, reached through the sound module's API
// object: the module's own rows, its listener, and its buffers, streams,
// sources, effects, filters and effect slots, one section each.
//
//   <Application>
//     (the module's rows, except in merge saves)
//     <Listener> rows </Listener>
//     <Buffers> <Buffer Name Instanced> rows </Buffer> ... </Buffers>
//     <Streams> <Stream Name Type Path Instanced> ... <Sources> <Source Name Buffer Instanced> ...
//     <Effects> ... <Filters> ... <EffectSlots> ...
//   </Application>
//
// The six kinds differ only in what their row below says. On load, the
// sections are taken in any order and as often as they come; any other
// element under the top one is a row of the module (skipped in prefab runs).
// One element failing (its creation or one of its rows) costs that element
// only: its line is logged and the next one is read.

#include "database/model/FileSystemDatabaseSerializerInterface.h"
#include "database/reading/PrefabMark.h"

#include "database/reading/DatabaseConverters.h"
#include "database/module/DatabaseLog.h"
#include "database/scene/SceneStage.h"
#include "database/reading/StageDocument.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <Core/os/Paths.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Sound.h>

#include <tinyxml.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vaultane
{

namespace
{

typedef std::vector<Core::CBase*> SoundObjects;

/// What one load or save of the stage works with.
struct SSoundRun
{
    TorvaneApi::ISoundInterface& sound;
    TorvaneApi::IQuernelInterface* editor; ///< null unless the editor runs
    std::uint16_t mode;
    const std::string& prefix; ///< the prefab instance name

    bool IsPrefab() const { return mode == SM_PREFAB; }
};

/// One kind of sound object: only what sets it apart.
struct SSoundKind
{
    typedef std::function<Core::CBase*(TorvaneApi::ISoundInterface&, const std::string&, const TiXmlElement&)> Direct;
    typedef std::function<Core::CBase*(TorvaneApi::ISoundEditor&, const std::string&, const TiXmlElement&)> Editor;

    const char* section;              ///< "Buffers" ...
    const char* element;              ///< "Buffer" ...
    const char* what;                 ///< "sound buffer": names the object in its lines
    const char* failureTail;          ///< follows the name in the failure line
    std::vector<const char*> linkAttributes; ///< written between "Name" and "Instanced"
    bool prefixedInPrefab;            ///< a prefab load puts the instance name before it
    bool editorEvenWhenInstanced;     ///< the editor makes it whatever its "Instanced"
    std::function<SoundObjects(TorvaneApi::ISoundInterface&)> getAll;
    Direct direct;                    ///< made through the sound module
    Editor throughEditor;             ///< made through the editor's sound view
};

template <class T>
using SoundLister = void (TorvaneApi::ISoundInterface::*)(std::vector<T*>&);

/// Every object of one kind, in the module's order.
template <class T, SoundLister<T> list>
SoundObjects ListSoundObjects(TorvaneApi::ISoundInterface& sound)
{
    std::vector<T*> objects;
    (sound.*list)(objects);
    return SoundObjects(objects.begin(), objects.end());
}

/// The buffer of that name, made when the module has none (its look-up
/// throws or answers null then).
Core::CBase* SoundBufferFor(TorvaneApi::ISoundInterface& sound, const std::string& name)
{
    try
    {
        if (TorvaneApi::ISoundBuffer* buffer = sound.BufferGet(name))
            return buffer;
    }
    catch (...)
    {
    }
    return sound.BufferAdd(name);
}

const char* const SoundSourcesTail = " ' failed. Some sound sources may not load correctly\n";
const char* const SoundsTail = " ' failed. Some sounds may not work correctly\n";

const std::vector<SSoundKind>& SoundKinds()
{
    using TorvaneApi::ISoundEditor;
    using TorvaneApi::ISoundInterface;
    static const std::vector<SSoundKind> kinds = {
        {"Buffers", "Buffer", "sound buffer", SoundSourcesTail, {}, false, true,
         ListSoundObjects<TorvaneApi::ISoundBuffer, &ISoundInterface::SoundBufferGetAll>,
         [](ISoundInterface& sound, const std::string& name, const TiXmlElement&) { return SoundBufferFor(sound, name); },
         [](ISoundEditor& editor, const std::string& name, const TiXmlElement&) -> Core::CBase* {
             return editor.SoundBufferCreate(name, true, 0, 0);
         }},
        {"Streams", "Stream", "sound stream", SoundSourcesTail, {"Type", "Path"}, true, false,
         ListSoundObjects<TorvaneApi::ISoundStream, &ISoundInterface::SoundStreamGetAll>,
         [](ISoundInterface& sound, const std::string& name, const TiXmlElement& element) -> Core::CBase* {
             const int type = GetSoundResourceTypeFromString(AttributeText(element, "Type"));
             return sound.SoundStreamAdd(name, AttributeText(element, "Path"), false,
                                         static_cast<TorvaneApi::SOUND_STREAM_CONTAINER>(type));
         },
         [](ISoundEditor& editor, const std::string& name, const TiXmlElement& element) -> Core::CBase* {
             return editor.SoundStreamCreate(name, AttributeText(element, "Path"), 0, 0);
         }},
        {"Sources", "Source", "sound source", SoundsTail, {"Buffer"}, true, false,
         ListSoundObjects<TorvaneApi::ISoundSource, &ISoundInterface::SoundSourceGetAll>,
         [](ISoundInterface& sound, const std::string& name, const TiXmlElement&) -> Core::CBase* {
             return sound.SourceAdd(name);
         },
         [](ISoundEditor& editor, const std::string& name, const TiXmlElement& element) -> Core::CBase* {
             return editor.SoundSourceCreate(name, AttributeText(element, "Buffer"), 0, 0);
         }},
        {"Effects", "Effect", "sound effect", SoundsTail, {}, true, false,
         ListSoundObjects<TorvaneApi::ISoundEffect, &ISoundInterface::SoundEffectGetAll>,
         [](ISoundInterface& sound, const std::string& name, const TiXmlElement&) -> Core::CBase* {
             return sound.EffectAdd(name);
         },
         [](ISoundEditor& editor, const std::string& name, const TiXmlElement&) -> Core::CBase* {
             return editor.SoundEffectCreate(name, 0);
         }},
        {"Filters", "Filter", "sound filter", SoundsTail, {}, true, false,
         ListSoundObjects<TorvaneApi::ISoundFilter, &ISoundInterface::SoundFilterGetAll>,
         [](ISoundInterface& sound, const std::string& name, const TiXmlElement&) -> Core::CBase* {
             return sound.FilterAdd(name);
         },
         [](ISoundEditor& editor, const std::string& name, const TiXmlElement&) -> Core::CBase* {
             return editor.SoundFilterCreate(name, 0, 0);
         }},
        {"EffectSlots", "EffectSlot", "sound effect slot", SoundsTail, {}, true, false,
         ListSoundObjects<TorvaneApi::ISoundEffectSlot, &ISoundInterface::SoundEffectSlotGetAll>,
         [](ISoundInterface& sound, const std::string& name, const TiXmlElement&) -> Core::CBase* {
             return sound.EffectSlotAdd(name);
         },
         [](ISoundEditor& editor, const std::string& name, const TiXmlElement&) -> Core::CBase* {
             return editor.SoundEffectSlotCreate(name, 0, 0);
         }},
    };
    return kinds;
}

/// The kind whose section has exactly that name, or null.
const SSoundKind* SoundKindOfSection(const std::string& name)
{
    for (const SSoundKind& kind : SoundKinds())
        if (name == kind.section)
            return &kind;
    return nullptr;
}

/// The object a module or editor call answered; a null one fails the element.
template <class T>
T& RequiredSoundObject(T* object, const char* what)
{
    if (object == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, std::string("No ") + what + " was given",
                            "CFileSystemDatabaseSerializerInterface::SerializeSoundApplication", __FILE__, __LINE__);
    return *object;
}

// ---- save ---------------------------------------------------------------------

/// The text of an identifying attribute. A module whose objects lack one of
/// these rows still has its scene saved: the name is the object's own, an
/// absent "Instanced" is "False" (made in the editor), any other absent row
/// reads empty, as the reader takes a missing attribute.
std::string SoundAttributeText(Core::CBase& object, const std::string& name)
{
    if (object.GetProperty(name) != nullptr)
        return object.GetPropertyValue(name);
    if (name == "Name")
        return object.GetName();
    return name == "Instanced" ? "False" : "";
}

/// The file name of a path: what follows its last folder separator.
std::string SoundFileNameOf(const std::string& path)
{
    const std::string::size_type separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

/// False when the object is not to be written in this run; a prefab save
/// leaves every object it writes at "Prefab_state" "False".
bool WritesSoundObject(const SSoundRun& run, Core::CBase& object)
{
    if (!object.IsSerializable())
        return false;
    if (!run.IsPrefab())
        return true;
    return TakePrefabMark(object);
}

void SaveSoundObject(const SSoundKind& kind, Core::CBase& object, TiXmlElement& section)
{
    TiXmlElement* element = section.InsertEndChild(TiXmlElement(kind.element))->ToElement();
    element->SetAttribute("Name", SoundAttributeText(object, "Name"));
    // A stream's file is found in the scene's sound folder wherever it was
    // opened from: its folder is not kept.
    for (const char* attribute : kind.linkAttributes)
    {
        const std::string text = SoundAttributeText(object, attribute);
        element->SetAttribute(attribute, std::string(attribute) == "Path" ? SoundFileNameOf(text) : text);
    }
    element->SetAttribute("Instanced", SoundAttributeText(object, "Instanced"));
    CFileSystemDatabaseSerializerInterface::WriteObjectRows(element, &object);
}

void SaveSoundApplication(const SSoundRun& run, CStageDocument& file)
{
    TiXmlElement* root = file.GetDocument().InsertEndChild(TiXmlElement("Application"))->ToElement();
    // A merge adds objects to a scene that keeps its own settings.
    if (run.mode != SM_MERGE)
        CFileSystemDatabaseSerializerInterface::WriteObjectRows(root, &run.sound);
    TiXmlElement* listenerElement = root->InsertEndChild(TiXmlElement("Listener"))->ToElement();
    if (TorvaneApi::ISoundListener* listener = run.sound.ListenerGet())
        CFileSystemDatabaseSerializerInterface::WriteObjectRows(listenerElement, listener);
    else
        LogDatabaseError("Database - The sound module has no listener: ' " + file.GetPath() +
                         " ' is saved with an empty one\n");
    for (const SSoundKind& kind : SoundKinds())
    {
        TiXmlElement* section = root->InsertEndChild(TiXmlElement(kind.section))->ToElement();
        for (Core::CBase* object : kind.getAll(run.sound))
            if (object != nullptr && WritesSoundObject(run, *object))
                SaveSoundObject(kind, *object, *section);
    }
}

// ---- load ---------------------------------------------------------------------

/// The editor's sound view, fetched anew for every call made on it.
TorvaneApi::ISoundEditor& SoundEditorOf(const SSoundRun& run)
{
    TorvaneApi::IEditorManager& tools = RequiredSoundObject(run.editor->GetEditorManager(), "editor manager");
    return RequiredSoundObject(tools.GetSoundEditor(), "sound editor");
}

/// The listener the file's rows go to: the editor's own while it runs.
Core::CBase& SoundListenerOf(const SSoundRun& run)
{
    TorvaneApi::ISoundListener* listener =
        run.editor != nullptr ? SoundEditorOf(run).SoundListenerGet("MainListener") : run.sound.ListenerGet();
    return RequiredSoundObject(listener, "listener");
}

// A row the listener refuses costs that row only; the next one goes to the
// listener fetched anew. Without a listener the element is one failure.
void LoadSoundListener(const SSoundRun& run, TiXmlElement& element, const std::string& rootName)
{
    const auto line = [&] {
        return "Database - Reading listener ' " + rootName + " ' failed. The application might not sound as expected\n";
    };
    Core::CBase* listener = nullptr;
    const auto obtain = [&] { listener = &SoundListenerOf(run); };
    TiXmlElement* first = element.FirstChildElement();
    if (first == nullptr || !TryObject(obtain, line))
        return;
    for (TiXmlElement* row = first; row != nullptr; row = row->NextSiblingElement())
        if (!TryObject([&] { CFileSystemDatabaseSerializerInterface::ReadObjectRow(row, listener); }, line) &&
            !TryObject(obtain, line))
            return;
}

/// Not instanced: no "Instanced" attribute, or exactly "False".
bool IsEditorSoundObject(const TiXmlElement& element)
{
    const char* instanced = element.Attribute("Instanced");
    return instanced == nullptr || std::string(instanced) == "False";
}

/// The element's object made through the editor's sound view; null (with a
/// Warning) in a run the editor takes no objects from.
Core::CBase* CreateSoundObjectInEditor(const SSoundRun& run, const SSoundKind& kind, const TiXmlElement& element,
                                       const std::string& name)
{
    // Prefab buffers are shared by name between the prefab's instances.
    if (run.IsPrefab() && !kind.prefixedInPrefab)
        return &RequiredSoundObject(kind.direct(run.sound, name, element), kind.what);
    if (!run.IsPrefab() && run.mode != SM_BY_PATH && run.mode != SM_SNAPSHOT)
    {
        LogDatabaseWarning("Database - The editor makes no " + std::string(kind.what) + " in this kind of load: ' " +
                           name + " ' is skipped\n");
        return nullptr;
    }
    const std::string objectName = run.IsPrefab() ? run.prefix + name : name;
    Core::CBase& object =
        RequiredSoundObject(kind.throughEditor(SoundEditorOf(run), objectName, element), kind.what);
    SoundEditorOf(run).NotifyObjectLoaded(objectName);
    return &object;
}

/// The element's object, or null when the element is skipped. An element
/// without a name is refused: its object could not be found again.
Core::CBase* CreateSoundObject(const SSoundRun& run, const SSoundKind& kind, const TiXmlElement& element)
{
    if (element.Attribute("Name") == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "Element without a name",
                            "CFileSystemDatabaseSerializerInterface::SerializeSoundApplication", __FILE__, __LINE__);
    const std::string name = AttributeText(element, "Name");
    if (run.editor != nullptr && (kind.editorEvenWhenInstanced || IsEditorSoundObject(element)))
        return CreateSoundObjectInEditor(run, kind, element, name);
    const std::string objectName = run.IsPrefab() && kind.prefixedInPrefab ? run.prefix + name : name;
    return &RequiredSoundObject(kind.direct(run.sound, objectName, element), kind.what);
}

void LoadSoundObject(const SSoundRun& run, const SSoundKind& kind, TiXmlElement& element)
{
    TryObject(
        [&] {
            if (Core::CBase* object = CreateSoundObject(run, kind, element))
                CFileSystemDatabaseSerializerInterface::ReadObjectRows(element.FirstChildElement(), object);
        },
        [&] { return "Database - Reading " + std::string(kind.what) + " ' " + AttributeText(element, "Name") +
                     kind.failureTail; });
}

/// A row of the module itself; a prefab brings objects, not settings.
void LoadSoundApplicationRow(const SSoundRun& run, TiXmlElement& element)
{
    if (run.IsPrefab())
        return;
    TryObject([&] { CFileSystemDatabaseSerializerInterface::ReadObjectRow(&element, &run.sound); },
              [&] {
                  return "Database - Reading sound application ' " + element.ValueStr() +
                         " ' failed. The application might not sound as expected\n";
              });
}

void LoadSoundApplication(const SSoundRun& run, const CStageDocument& file)
{
    for (TiXmlElement* root = file.FirstElement(); root != nullptr; root = root->NextSiblingElement())
        for (TiXmlElement* child = root->FirstChildElement(); child != nullptr; child = child->NextSiblingElement())
        {
            if (child->ValueStr() == "Listener")
                LoadSoundListener(run, *child, AttributeText(*root, "Name"));
            else if (const SSoundKind* kind = SoundKindOfSection(child->ValueStr()))
                for (TiXmlElement* element = child->FirstChildElement(); element != nullptr;
                     element = element->NextSiblingElement())
                    LoadSoundObject(run, *kind, *element);
            else
                LoadSoundApplicationRow(run, *child);
        }
}

}

void CFileSystemDatabaseSerializerInterface::SerializeSoundApplication()
{
    TorvaneApi::ISoundInterface* sound = modules.sound;
    CStageDocument file(Core::Os::JoinPath(paths.sceneSounds, "sounds.xml"));
    if (loading)
    {
        if (sound != nullptr && file.Load())
            LoadSoundApplication(SSoundRun{*sound, modules.editor, mode, names.prefabPrefix}, file);
        return;
    }
    // Without the sound module the scene's sounds are unknown, not absent:
    // an emptied file would lose them for good.
    if (sound == nullptr)
    {
        LogDatabaseWarning("Database - ' " + file.GetPath() + " ' is not saved: its module is absent\n");
        return;
    }
    SaveSoundApplication(SSoundRun{*sound, modules.editor, mode, names.prefabPrefix}, file);
    file.Save();
}

}
