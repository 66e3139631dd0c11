#include "graphics/objects/Technique.h"

#include "graphics/bridge/ApiLink.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/objects/Material.h"
#include "graphics/objects/Pass.h"
#include "graphics/objects/SceneObjects.h"

#include <Core/ApiError.h>
#include <Core/PropertyText.h>

#include <OGRE/OgreAny.h>
#include <OGRE/OgreMaterialManager.h>

namespace TorvaneApi
{

namespace
{

typedef Core::CPropertyTable T;

std::string TechniqueBool(bool value) { return Core::PropertyText::FromBool(value); }

/// "TorvaneApi::CTechnique::<operation>".
std::string TechniqueFunction(const char* operation)
{
    return Core::ApiFunction(STechniqueSetters::kClassName, operation);
}

/// E_ITEM_NOT_FOUND for a pass index past the count. Out of line: the
/// lookup that checks is a step of every walk down to the units.
[[noreturn, gnu::noinline, gnu::cold]] void RefusePassIndex(const char* operation)
{
    Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "The pass doesnt exist", TechniqueFunction(operation),
                        Core::kGraphicsApiSource, __LINE__);
}

/// The technique's pass at that index; E_ITEM_NOT_FOUND naming `operation`
/// past the count. Not a member, so that it is inlined into the lookups of
/// this file.
Ogre::Pass* PassAt(const Ogre::Technique& technique, unsigned short index, const char* operation)
{
    const Ogre::Technique::Passes& passes = technique.getPasses();
    if (index >= passes.size())
        RefusePassIndex(operation);
    return passes[index];
}

/// Releases the pass's API object (and through it its units') now, leaving
/// the pass unlinked.
void ReleasePassLink(Ogre::Pass& pass) { Prismane::ReleaseApiLink(pass.getUserObjectBindings()); }

}

CTechnique::CTechnique(Ogre::Technique* technique, const FacadeRef& theFacade)
    : CPassSettersWrapper(technique, theFacade)
{
}

CTechnique::~CTechnique()
{
    childToken.End();
    // The technique is being destroyed and its passes wait in Ogre's
    // graveyard: the API objects they still have go now, with their technique.
    // Only the pointer is used as the key.
    for (Ogre::Pass* pass : CPass::PassesWithApiObjects(GetOgreObject()))
        ReleasePassLink(*pass);
}


void CTechnique::ReleasePassWrappers(const Ogre::Technique& technique)
{
    for (Ogre::Pass* pass : technique.getPasses())
        ReleasePassLink(*pass);
}

const Core::CPropertyTable& CTechnique::ClassProperties()
{
    typedef CTechnique C;
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<C>(STechniqueSetters::kClassName, Core::kGraphicsApiSource)
            .Linked("Name", Core::CPT_STRING, T::READ_ONLY, "The name of the technique",
                    [](C& c) { return c.GetOgreObject()->getName(); }, nullptr)
            .Linked("Supported", Core::CPT_BOOL, T::READ_ONLY,
                    "Tells whether or not this technique is supported on the current hardware. This calculation "
                    "takes into account all passes part of this technique, if all shaders are supported, if the "
                    "number of texture units don't exceed the maximum supported and so on",
                    [](C& c) { return TechniqueBool(c.IsSupported()); }, nullptr)
            .DefaultOption(0)
            .Linked("Scheme", Core::CPT_STRING, T::WRITABLE,
                    "This is the name of the scheme for which this technique is developed. Usually complex "
                    "materials will have many specialized techniques each being specific for a scheme type (for LOW "
                    "scheme type the technique could be simple, for HIGH scheme the technique could incorporate all "
                    "the latest shader processing available)",
                    [](C& c) { return c.GetSchemeName(); },
                    [](C& c, const std::string& t) { c.SetSchemeName(t); })
            .Linked("Transparent", Core::CPT_BOOL, T::READ_ONLY, "Tells whether or not this technique has transparency",
                    [](C& c) { return TechniqueBool(c.IsTransparent()); }, nullptr)
            .Linked("Lod_index", Core::CPT_INT, T::WRITABLE,
                    "The LOD index this technique is associated with. Each technique will be associated with a LOD "
                    "index if the material defines many LOD levels. This way you can easily achieve material LOD",
                    [](C& c) { return Core::PropertyText::FromNumber(static_cast<int>(c.GetLodIndex())); },
                    // Cut to 16 bits, as the index is kept.
                    [](C& c, const std::string& t) {
                        c.SetLodIndex(static_cast<unsigned short>(Core::PropertyText::ToInteger<int>(t)));
                    })
            .Stored("Component", Core::CPT_BOOL, T::READ_ONLY,
                    "Tells whether or not this object has a component attached. If it does then it can attach to "
                    "logic behaviors, actors and run scripted code")
            .DefaultOption(0)
            .Build();
    return table;
}

void CTechnique::SetName(const std::string& name)
{
    GetOgreObject()->setName(name);
    CBase::SetName(name);
}

std::string& CTechnique::GetName()
{
    objectName = GetOgreObject()->getName();
    return objectName;
}

Core::CBase* CTechnique::Clone(const std::string& name, CBase* /*parent*/)
{
    // A new technique of the same material, as its material makes them: no
    // pass and no render state of this one goes with it.
    CTechnique* made = CMaterial::NewTechnique(*GetOgreObject()->getParent(), GetFacadeRef());
    made->SetName(name);
    Prismane::CopyCloneValues(*this, *made);
    return made;
}

IMaterial* CTechnique::GetParent()
{
    // The material's shared pointer, as its side link is kept under; none
    // for a material the manager no longer lists.
    const Ogre::MaterialPtr material = Ogre::static_pointer_cast<Ogre::Material>(
        Ogre::MaterialManager::getSingleton().getByHandle(GetOgreObject()->getParent()->getHandle()));
    return CMaterial::Of(material, GetFacadeRef());
}

IPass* CTechnique::CreatePass()
{
    return Prismane::TranslateOgreErrors(Core::E_INVALID_OPERATION, TechniqueFunction("CreatePass"), [&] {
        CPass* pass = CPass::Of(GetOgreObject()->createPass(), GetFacadeRef());
        pass->AdoptFacade(GetFacadeRef());
        return pass;
    });
}

IPass* CTechnique::GetPass(const std::string& name)
{
    return Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, TechniqueFunction("GetPass"), [&] {
        Ogre::Pass* pass = GetOgreObject()->getPass(name);
        if (pass == nullptr)
            Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "The pass doesnt exist", TechniqueFunction("GetPass"),
                                Core::kGraphicsApiSource, __LINE__);
        CPass* wrapper = CPass::Of(pass, GetFacadeRef());
        wrapper->AdoptFacade(GetFacadeRef());
        return wrapper;
    });
}

IPass* CTechnique::GetPass(unsigned short index)
{
    Ogre::Pass* pass = PassAt(*GetOgreObject(), index, "GetPass");
    CPass* wrapper = passLinks.Find(index, pass);
    if (wrapper == nullptr)
    {
        wrapper = CPass::Of(pass, GetFacadeRef());
        passLinks.Keep(index, pass, wrapper);
    }
    wrapper->AdoptFacade(GetFacadeRef());
    return wrapper;
}

void CTechnique::RemovePass(unsigned short index)
{
    ReleasePassLink(*PassAt(*GetOgreObject(), index, "RemovePass"));
    GetOgreObject()->removePass(index);
}

void CTechnique::RemoveAllPasses()
{
    ReleasePassWrappers(*GetOgreObject());
    GetOgreObject()->removeAllPasses();
}

bool CTechnique::MovePass(unsigned short sourceIndex, unsigned short destinationIndex)
{
    const std::size_t count = GetOgreObject()->getPasses().size();
    if (sourceIndex >= count || destinationIndex >= count)
        return false;
    return GetOgreObject()->movePass(sourceIndex, destinationIndex);
}

}
