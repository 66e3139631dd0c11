// The facade's GPU program rows over Ogre's program managers, the
// registries of programs. A program is wrapped by its kind: a high-level
// one as CGPUHighLevelProgram, any other as CGPUProgram.

#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/facade/AnyResourceGroup.h"
#include "graphics/objects/GpuProgram.h"

#include <OGRE/OgreGpuProgramManager.h>
#include <OGRE/OgreHighLevelGpuProgramManager.h>

namespace TorvaneApi
{

namespace
{

/// The program manager; the render system makes it, so there is none
/// before the graphics are set up (E_ITEM_NOT_FOUND naming the operation).
Ogre::GpuProgramManager& Programs(const char* operation)
{
    return Prismane::OgreManager<Ogre::GpuProgramManager>(operation);
}

/// Fragment programs are asked for by 1; everything else is a vertex program.
Ogre::GpuProgramType OgreProgramType(GPU_PROGRAM_TYPE type)
{
    return type == GGPT_FRAGMENT_PROGRAM ? Ogre::GPT_FRAGMENT_PROGRAM : Ogre::GPT_VERTEX_PROGRAM;
}

/// Where a program's text comes from.
enum class ESource
{
    // The string names a file, which is read when the program is loaded.
    File,
    // The string is the program text itself.
    Text
};

/// A new program of that syntax. Ogre compiles shading languages (GLSL...)
/// through its high-level manager only; its low-level manager takes the
/// assembly syntaxes. Loaded when `load` is set.
Ogre::GpuProgramPtr MakeProgram(Ogre::GpuProgramManager& programs, const std::string& name, const std::string& group,
                                const std::string& fileOrText, ESource source, GPU_PROGRAM_TYPE type,
                                const std::string& syntaxCode, bool load)
{
    // Callers fetch `programs` through Programs() first, so a missing render system is reported
    // there, under the operation's name, before this point is reached.
    Ogre::HighLevelGpuProgramManager& highLevel = Ogre::HighLevelGpuProgramManager::getSingleton();
    // The syntax code alone picks the manager. With the GLSL plugin's factory registered, "glsl"
    // is a supported language and goes to the high-level manager below; "arbvp1" is an assembly
    // syntax rather than a language, so it takes this branch.
    if (!highLevel.isLanguageSupported(syntaxCode))
    {
        // The low-level manager takes name, source and type in one call, so each of the four cases
        // is a single call: file or text, loaded now or only registered.
        if (source == ESource::File)
            return load ? programs.load(name, group, fileOrText, OgreProgramType(type), syntaxCode)
                        : programs.createProgram(name, group, fileOrText, OgreProgramType(type), syntaxCode);
        return load ? programs.loadFromString(name, group, fileOrText, OgreProgramType(type), syntaxCode)
                    : programs.createProgramFromString(name, group, fileOrText, OgreProgramType(type), syntaxCode);
    }
    // The high-level manager registers the name before it knows any source, so the source has to
    // be set next and loading has to come last.
    Ogre::HighLevelGpuProgramPtr program = highLevel.createProgram(name, group, syntaxCode, OgreProgramType(type));
    if (source == ESource::File)
        program->setSourceFile(fileOrText);
    else
        program->setSource(fileOrText);
    if (load)
    {
        // The name is already registered at this point. Without the removal in the handler, a
        // failed load would leave the name taken, and a second try with corrected source would
        // collide with the leftover.
        try
        {
            program->load();
        }
        catch (const Ogre::Exception&)
        {
            // A program that cannot be read is not kept under its name.
            highLevel.remove(program);
            // Rethrows the same Ogre exception, so the Guarded call around MakeProgram sees the
            // original error and no API object is linked.
            throw;
        }
    }
    return program;
}

/// The low-level program of that name, never a high-level one: the base
/// lookup of the manager, without its detour through the high-level manager.
Ogre::ResourcePtr LowLevelProgram(Ogre::GpuProgramManager& programs, const std::string& name)
{
    // The explicit base class name switches off virtual dispatch. A plain call could return a
    // high-level program, which GpuProgramRemove would then hand to a manager that does not own
    // it. An unknown name gives null.
    return programs.Ogre::ResourceManager::getResourceByName(name, Prismane::AnyGroup());
}

/// The program's API object by its kind: the linked one when there is one,
/// else a new one.
IGPUProgram* FoundOrMadeByKind(Prismane::CApiSideLinks& links, const Ogre::ResourcePtr& program,
                               const FacadeRef& facade)
{
    // The high-level test has to come first: a high-level program is also a GpuProgram, so it
    // would pass for the general kind as well.
    if (auto highLevel = std::dynamic_pointer_cast<Ogre::HighLevelGpuProgram>(program))
        return links.FindOrMake<CGPUHighLevelProgram>(highLevel, facade);
    // Unchecked cast: `program` must come from one of the two program managers.
    return links.FindOrMake<CGPUProgram>(Ogre::static_pointer_cast<Ogre::GpuProgram>(program), facade);
}

}

// Makes the same choice as FoundOrMadeByKind, but for programs just made by MakeProgram; lookups
// of existing programs go through the other one.
IGPUProgram* CGraphicsAPIInterface::LinkNewProgram(const std::shared_ptr<Ogre::GpuProgram>& program)
{
    if (auto highLevel = std::dynamic_pointer_cast<Ogre::HighLevelGpuProgram>(program))
        return LinkNew<CGPUHighLevelProgram>(highLevel);
    return LinkNew<CGPUProgram>(program);
}

// The program is loaded before it is linked, so a program whose load throws never gets an API
// object.
IGPUProgram* CGraphicsAPIInterface::GpuProgramLoadFromFile(std::string name, std::string group, std::string file,
                                                           GPU_PROGRAM_TYPE type, std::string syntaxCode)
{
    return Guarded(Core::E_ALREADY_EXISTS, "GpuProgramLoadFromFile", [&] {
        return LinkNewProgram(MakeProgram(Programs("GpuProgramLoadFromFile"), name, group, file, ESource::File, type,
                                          syntaxCode, true));
    });
}

IGPUProgram* CGraphicsAPIInterface::GpuProgramLoadFromString(std::string name, std::string group, std::string source,
                                                             GPU_PROGRAM_TYPE type, std::string syntaxCode)
{
    return Guarded(Core::E_ALREADY_EXISTS, "GpuProgramLoadFromString", [&] {
        return LinkNewProgram(MakeProgram(Programs("GpuProgramLoadFromString"), name, group, source, ESource::Text,
                                          type, syntaxCode, true));
    });
}

std::set<std::string> CGraphicsAPIInterface::GetSupportedSyntax()
{
    // Declared first and so destroyed last: the context stays held until the returned set has been
    // built.
    CHeldGraphicsContext held(this);
    const Ogre::GpuProgramManager::SyntaxCodes& codes = Programs("GetSupportedSyntax").getSupportedSyntax();
    // `codes` refers to the manager's own set; the caller gets a copy that later changes there do
    // not reach.
    return std::set<std::string>(codes.begin(), codes.end());
}

bool CGraphicsAPIInterface::GpuProgramIsSyntaxSupported(std::string syntaxCode)
{
    CHeldGraphicsContext held(this);
    // This answer does not steer the creating methods: MakeProgram asks the high-level manager
    // whether it knows the language.
    return Programs("GpuProgramIsSyntaxSupported").isSyntaxSupported(syntaxCode);
}

// Registers the program without loading it, so a missing file does not show here but at the first
// load.
IGPUProgram* CGraphicsAPIInterface::GpuProgramCreate(std::string name, std::string group, std::string file,
                                                     GPU_PROGRAM_TYPE type, std::string syntaxCode)
{
    return Guarded(Core::E_ALREADY_EXISTS, "GpuProgramCreate", [&] {
        return LinkNewProgram(MakeProgram(Programs("GpuProgramCreate"), name, group, file, ESource::File, type,
                                          syntaxCode, false));
    });
}

IGPUProgram* CGraphicsAPIInterface::GpuProgramCreateFromString(std::string name, std::string group,
                                                               std::string source, GPU_PROGRAM_TYPE type,
                                                               std::string syntaxCode)
{
    return Guarded(Core::E_ALREADY_EXISTS, "GpuProgramCreateFromString", [&] {
        return LinkNewProgram(MakeProgram(Programs("GpuProgramCreateFromString"), name, group, source,
                                          ESource::Text, type, syntaxCode, false));
    });
}

void CGraphicsAPIInterface::GpuProgramPushSyntaxCode(const std::string&) {}

IGPUProgram* CGraphicsAPIInterface::GpuProgramGet(std::string name, bool preferHighLevel)
{
    return Guarded(Core::E_ALREADY_EXISTS, "GpuProgramGet", [&] {
        // With `preferHighLevel` set, Ogre searches the high-level manager first and falls back to
        // the low-level one. This matters when both hold a program of the same name.
        Ogre::GpuProgramPtr program =
            Programs("GpuProgramGet").getByName(name, Prismane::AnyGroup(), preferHighLevel);
        if (!program)
            Prismane::ThrowFacadeError(Core::E_ALREADY_EXISTS, "There is no shader with the specified name",
                                       "GpuProgramGet", __LINE__);
        return FoundOrMadeByKind(*sideLinks, program, facadeRef);
    });
}

void CGraphicsAPIInterface::GpuProgramSetMemoryBudget(std::size_t bytes)
{
    CHeldGraphicsContext held(this);
    // Counted in bytes. A budget below the current use can make Ogre unload programs at once.
    Programs("GpuProgramSetMemoryBudget").setMemoryBudget(bytes);
}

std::size_t CGraphicsAPIInterface::GpuProgramGetMemoryBudget()
{
    CHeldGraphicsContext held(this);
    return Programs("GpuProgramGetMemoryBudget").getMemoryBudget();
}

// Unloading frees the program's data but keeps it registered, so its side link stays, unlike in
// GpuProgramRemove.
void CGraphicsAPIInterface::GpuProgramUnload(std::string name)
{
    CHeldGraphicsContext held(this);
    Programs("GpuProgramUnload").unload(name, Prismane::AnyGroup());
}

void CGraphicsAPIInterface::GpuProgramUnloadAll(bool reloadableOnly)
{
    CHeldGraphicsContext held(this);
    // With `reloadableOnly` set, Ogre spares programs it could not load again. The flag means the
    // same in the three methods that follow.
    Programs("GpuProgramUnloadAll").unloadAll(reloadableOnly);
}

void CGraphicsAPIInterface::GpuProgramReloadAll(bool reloadableOnly)
{
    CHeldGraphicsContext held(this);
    Programs("GpuProgramReloadAll").reloadAll(reloadableOnly);
}

void CGraphicsAPIInterface::GpuProgramUnloadUnreferencedResources(bool reloadableOnly)
{
    CHeldGraphicsContext held(this);
    // Unreferenced programs are those held by nothing but Ogre's own resource system.
    Programs("GpuProgramUnloadUnreferencedResources").unloadUnreferencedResources(reloadableOnly);
}

void CGraphicsAPIInterface::GpuProgramReloadUnreferencedResources(bool reloadableOnly)
{
    CHeldGraphicsContext held(this);
    Programs("GpuProgramReloadUnreferencedResources").reloadUnreferencedResources(reloadableOnly);
}

void CGraphicsAPIInterface::GpuProgramRemove(std::string name)
{
    CHeldGraphicsContext held(this);
    Ogre::GpuProgramManager& programs = Programs("GpuProgramRemove");
    // Low-level programs only: the high-level manager keeps its own.
    if (Ogre::ResourcePtr program = LowLevelProgram(programs, name))
    {
        // The link is keyed by the program's address, so it is dropped before the manager lets go;
        // the local pointer keeps the program alive through both steps. A name that is not found
        // changes nothing.
        sideLinks->Forget(program.get());
        programs.remove(program);
    }
}

void CGraphicsAPIInterface::GpuProgramRemove(IGPUProgram* program)
{
    // Sends anything but a high-level program to the overload by name, which takes its own
    // context. A null pointer fails the cast too, so OgreObjectOf is what deals with it.
    if (dynamic_cast<CGPUHighLevelProgram*>(program) == nullptr)
    {
        GpuProgramRemove(Prismane::OgreObjectOf<CGPUProgram>(program, "GpuProgramRemove")->getName());
        return;
    }
    CHeldGraphicsContext held(this);
    Ogre::HighLevelGpuProgramManager& programs = Ogre::HighLevelGpuProgramManager::getSingleton();
    // Looked up in the high-level manager because the overload by name searches low-level programs
    // only. The name is read before Forget, while the API object is still linked.
    if (Ogre::ResourcePtr found = programs.getResourceByName(program->GetName(), Prismane::AnyGroup()))
    {
        sideLinks->Forget(found.get());
        programs.remove(found);
    }
}

void CGraphicsAPIInterface::GpuProgramRemoveAll()
{
    CHeldGraphicsContext held(this);
    Ogre::GpuProgramManager& programs = Programs("GpuProgramRemoveAll");
    // The links have to be dropped first, since after removeAll there is nothing left to walk.
    // Only this manager's programs are covered; high-level ones stay registered and linked.
    auto all = programs.getResourceIterator();
    while (all.hasMoreElements())
        sideLinks->Forget(all.getNext().get());
    programs.removeAll();
}

bool CGraphicsAPIInterface::GpuProgramResourceExists(std::string name)
{
    CHeldGraphicsContext held(this);
    // Looks at low-level programs only, so a name held just by a high-level program gives false.
    return LowLevelProgram(Programs("GpuProgramResourceExists"), name) != nullptr;
}

std::vector<IGPUProgram*> CGraphicsAPIInterface::GpuProgramGetAll()
{
    CHeldGraphicsContext held(this);
    std::vector<IGPUProgram*> list;
    // Walks the high-level manager only, so programs of assembly syntaxes are not in the list.
    // Programs without an API object get one here.
    auto all = Ogre::HighLevelGpuProgramManager::getSingleton().getResourceIterator();
    while (all.hasMoreElements())
        list.push_back(FoundOrMadeByKind(*sideLinks, all.getNext(), facadeRef));
    return list;
}

}
