/*
 * Exposes Ogre materials to API callers: a property table for editors and scene files, plus calls
 * that walk from a material to its techniques. The wrapper holds no material data of its own
 * beyond a copy of the name and a by-place cache of technique wrappers; the rest is read from or
 * written to the Ogre object. Wrappers come from the facade's side links for materials and from
 * CTechnique::Of for techniques, and are told the current facade before they are handed out. Calls
 * that replace or remove techniques first release the wrappers of their passes, then let Ogre
 * destroy the techniques. LOD values reach Ogre through ApplyLodLevels, whether they arrive as an
 * array or as property text.
 */
#include "graphics/objects/Material.h"

#include "graphics/bridge/ApiSideLinks.h"
#include "graphics/bridge/FacadeLinks.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/bridge/ValueLimits.h"
#include "graphics/objects/Technique.h"

#include <Core/ApiError.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreLodStrategy.h>
#include <OGRE/OgreMaterialManager.h>

#include <cmath>

namespace TorvaneApi
{

namespace
{

// Shortens the access flags in the property table, such as T::READ_ONLY.
typedef Core::CPropertyTable T;

// Shared by the lookups by name, by index and by LOD index, which raise it through
// ThrowNoTechnique.
const char* const kNoTechnique = "The technique doesnt exist";

std::string MaterialBool(bool value) { return Core::PropertyText::FromBool(value); }

/// "TorvaneApi::CMaterial::<operation>".
std::string MaterialFunction(const char* operation)
{
    return Core::ApiFunction(SMaterialSetters::kClassName, operation);
}

/// E_ITEM_NOT_FOUND "The technique doesnt exist" from the operation. Out
/// of line: the lookup by index that checks is a step of every walk down to
/// the units.
[[noreturn, gnu::noinline, gnu::cold]] void ThrowNoTechnique(const char* operation, int line)
{
    // The line is the caller's own __LINE__, so the error points at the lookup that failed and not
    // at this helper.
    Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, kNoTechnique, MaterialFunction(operation), Core::kGraphicsApiSource,
                        line);
}

/// The material's shared pointer, as the side links and Ogre's copies want it.
Ogre::MaterialPtr SharedMaterial(const Ogre::Material& material)
{
    // Asks the manager by handle because the wrapper holds a raw pointer. Building a new shared
    // pointer from that raw pointer would start a second reference count and end in a double
    // delete.
    return Ogre::static_pointer_cast<Ogre::Material>(
        Ogre::MaterialManager::getSingleton().getByHandle(material.getHandle()));
}

}

// Registers no link by itself: Clone calls SetLink for the wrapper it makes, while Of leaves that
// to FindOrMake.
CMaterial::CMaterial(Ogre::Material* material, const FacadeRef& theFacade) : CPassSettersWrapper(material, theFacade)
{
    SetSerializable(false);
}

// Each Linked entry pairs a getter with a setter, and the read-only ones pass nullptr as the
// setter. Boolean setters parse their text with PropertyText::ToBool, and LOD_levels goes through
// LodLevelsText and SetLodLevelsText.
const Core::CPropertyTable& CMaterial::ClassProperties()
{
    typedef CMaterial M;
    // Built once, on the first call, and shared from then on. The lambdas capture nothing and get
    // the material as an argument, so one table serves every instance.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<M>(SMaterialSetters::kClassName, Core::kGraphicsApiSource)
            .Linked("Name", Core::CPT_STRING, T::READ_ONLY, "The name of the material",
                    [](M& m) { return m.GetOgreObject()->getName(); }, nullptr)
            .Linked("Serializable", Core::CPT_BOOL, T::WRITABLE,
                    "Tells whether or not this material will be saved when we save the project. By default materials "
                    "will not be serialized since we read them from the disk but if you want to change properties "
                    "you need to set this to true",
                    [](M& m) { return MaterialBool(m.IsSerializable()); },
                    [](M& m, const std::string& t) { m.SetSerializable(Core::PropertyText::ToBool(t)); })
            .Linked("Transparent", Core::CPT_BOOL, T::READ_ONLY,
                    "Tells whether or not this material is transparent or not",
                    [](M& m) { return MaterialBool(m.IsTransparent()); }, nullptr)
            .DefaultOption(0)
            .Linked("Receive_shadows", Core::CPT_BOOL, T::WRITABLE,
                    "Tells whether or not all mesh instances using this material will receive shadows or not. This "
                    "is one quick method of excluding mesh instances from receiving shadows",
                    [](M& m) { return MaterialBool(m.GetReceiveShadows()); },
                    [](M& m, const std::string& t) { m.SetReceiveShadows(Core::PropertyText::ToBool(t)); })
            .DefaultOption(0)
            .Linked("Transparency_cast_shadows", Core::CPT_BOOL, T::WRITABLE,
                    "By default transparent objects don't cast shadows into the rendering pipeline. Set this to true "
                    "if this material is transparent and you want it to cast shadows",
                    [](M& m) { return MaterialBool(m.GetTransparencyCastsShadows()); },
                    [](M& m, const std::string& t) { m.SetTransparencyCastsShadows(Core::PropertyText::ToBool(t)); })
            .DefaultOption(0)
            .Linked("LOD_levels", Core::CPT_STRING, T::WRITABLE, "", [](M& m) { return m.LodLevelsText(); },
                    [](M& m, const std::string& t) { m.SetLodLevelsText(t); })
            .Linked("Reloadable", Core::CPT_BOOL, T::READ_ONLY,
                    "Tells whether or not this material can be reloaded or not",
                    [](M& m) { return MaterialBool(m.IsReloadable()); }, nullptr)
            .DefaultOption(0)
            .Linked("Manually_loaded", Core::CPT_BOOL, T::READ_ONLY, "Tells if this material is manually loaded or not",
                    [](M& m) { return MaterialBool(m.IsManuallyLoaded()); }, nullptr)
            .DefaultOption(0)
            .Linked("Loaded", Core::CPT_BOOL, T::READ_ONLY, "Tells if this material is loaded yet",
                    [](M& m) { return MaterialBool(m.IsLoaded()); }, nullptr)
            .DefaultOption(0)
            .Linked("Size", Core::CPT_INT, T::READ_ONLY, "The size in bytes of the material",
                    [](M& m) { return Core::PropertyText::FromNumber(static_cast<int>(m.GetSize())); }, nullptr)
            .Stored("Category", Core::CPT_STRING, T::READ_ONLY, "The material category this material is part of")
            .Stored("Component", Core::CPT_BOOL, T::READ_ONLY,
                    "Tells whether or not this object has a component attached. If it does then it can be attached "
                    "to behaviors, actors and run scripted code")
            .DefaultOption(0)
            // Filled by whoever generates the material; nothing here reads it.
            .Collection("Generator")
            .EndCollection()
            .Build();
    return table;
}

// Refreshes objectName from Ogre on each call and returns a reference to that member. Writing
// through the reference does not rename the material, and the next call overwrites what was
// written.
std::string& CMaterial::GetName()
{
    objectName = GetOgreObject()->getName();
    return objectName;
}

// The facade is checked before Ogre is asked for the copy, so a facade that has gone leaves no
// unlinked material behind.
Core::CBase* CMaterial::Clone(const std::string& name, CBase* /*parent*/)
{
    return Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, MaterialFunction("Clone"), [&]() -> CBase* {
        auto* graphics = GetFacadeLinks();
        if (graphics == nullptr)
            Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "The graphics API object has gone",
                                MaterialFunction("Clone"), Core::kGraphicsApiSource, __LINE__);
        const Ogre::MaterialPtr copy = GetOgreObject()->clone(name);
        auto* made = new CMaterial(copy.get(), GetFacadeRef());
        // The link is keyed by the copy's raw pointer and also gets its shared pointer. Without
        // this step a later Of on the copy would not find this wrapper and would make a second
        // one.
        graphics->GetSideLinks().SetLink(copy.get(), made, copy);
        // The clone's own values are the copied material's; of this object's
        // own it takes only the flags (the property texts stay its own).
        made->SetOwnerFlags(GetOwnerFlags());
        // The flags are set after construction, so they replace whatever the constructor left in
        // them.
        made->SetAccessLevelFlags(GetAccessLevelFlags());
        made->SetPropertyValue("Component", "False");
        return made;
    });
}

// Expects a technique that is not null: the lookups that call it throw before they get here. The
// facade is adopted on every call because Of may return a wrapper made earlier, under an empty
// facade reference.
CTechnique* CMaterial::TechniqueWrapper(Ogre::Technique* technique) const
{
    CTechnique* wrapper = CTechnique::Of(technique, GetFacadeRef());
    wrapper->AdoptFacade(GetFacadeRef());
    return wrapper;
}

CMaterial* CMaterial::Of(const Ogre::MaterialPtr& material, const FacadeRef& theFacade)
{
    // An empty reference and a reference whose facade has gone both end as null here, so a single
    // test covers them together with the missing material.
    auto* graphics = theFacade ? theFacade->Links() : nullptr;
    if (!material || graphics == nullptr)
        return nullptr;
    CMaterial* wrapper = graphics->GetSideLinks().FindOrMake<CMaterial>(material, theFacade);
    wrapper->AdoptFacade(theFacade);
    return wrapper;
}

// Static, so a technique can be added to a bare Ogre material that has no CMaterial yet. Both
// creating the technique and wrapping it run inside the error translation.
CTechnique* CMaterial::NewTechnique(Ogre::Material& material, const FacadeRef& theFacade)
{
    return Prismane::TranslateOgreErrors(Core::E_INVALID_OPERATION, MaterialFunction("CreateTechnique"), [&] {
        CTechnique* wrapper = CTechnique::Of(material.createTechnique(), theFacade);
        wrapper->AdoptFacade(theFacade);
        return wrapper;
    });
}

ITechnique* CMaterial::CreateTechnique() { return NewTechnique(*GetOgreObject(), GetFacadeRef()); }

// Ogre answers an unknown name with null instead of throwing, hence the explicit test. When
// several techniques share a name, Ogre returns the first.
ITechnique* CMaterial::GetTechnique(const std::string& name)
{
    return Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, MaterialFunction("GetTechnique"), [&] {
        Ogre::Technique* technique = GetOgreObject()->getTechnique(name);
        if (technique == nullptr)
            ThrowNoTechnique("GetTechnique", __LINE__);
        return TechniqueWrapper(technique);
    });
}

// The fast path for walks down the tree: a wrapper found in techniqueLinks saves the call to
// CTechnique::Of.
ITechnique* CMaterial::GetTechnique(unsigned short index)
{
    const Ogre::Material::Techniques& techniques = GetOgreObject()->getTechniques();
    // With two techniques, indices 0 and 1 pass and 2 is refused. The test must come first, as
    // operator[] on the list does no range check.
    if (index >= techniques.size())
        ThrowNoTechnique("GetTechnique", __LINE__);
    Ogre::Technique* technique = techniques[index];
    // Looked up with the technique now at that index as well as the index itself, because places
    // shift. After index 0 of three is removed, the former technique 1 sits at place 0.
    CTechnique* wrapper = techniqueLinks.Find(index, technique);
    if (wrapper == nullptr)
    {
        wrapper = CTechnique::Of(technique, GetFacadeRef());
        techniqueLinks.Keep(index, technique, wrapper);
    }
    // Done for cached wrappers too, so a wrapper kept from an earlier call still gets the facade
    // this material holds now.
    wrapper->AdoptFacade(GetFacadeRef());
    return wrapper;
}

unsigned short CMaterial::GetNumTechniques()
{
    return static_cast<unsigned short>(GetOgreObject()->getTechniques().size());
}

// An index past the count throws before anything is released, so a refused call leaves the
// material as it was.
void CMaterial::RemoveTechnique(unsigned short index)
{
    const Ogre::Material::Techniques& techniques = GetOgreObject()->getTechniques();
    if (index >= techniques.size())
        ThrowNoTechnique("RemoveTechnique", __LINE__);
    Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, MaterialFunction("RemoveTechnique"), [&] {
        // The technique's own API object goes with it; its passes would
        // linger in Ogre's graveyard.
        CTechnique::ReleasePassWrappers(*techniques[index]);
        // Has to follow the release above. `techniques` refers to Ogre's live list, so after this
        // call techniques[index] is the next technique or lies past the end.
        GetOgreObject()->removeTechnique(index);
    });
}

// The same order as RemoveTechnique, for the whole list: the loop reads techniques that the last
// call destroys. A material with no techniques passes through without error.
void CMaterial::RemoveAllTechniques()
{
    Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, MaterialFunction("RemoveAllTechniques"), [&] {
        for (const Ogre::Technique* technique : GetOgreObject()->getTechniques())
            CTechnique::ReleasePassWrappers(*technique);
        GetOgreObject()->removeAllTechniques();
    });
}

// Counts in Ogre's list of supported techniques, not in the full list. If a material has
// techniques A and B and only B is supported, index 0 gives B here but A in GetTechnique. The
// by-place cache is therefore not used, as its places are those of the full list.
ITechnique* CMaterial::GetSupportedTechnique(unsigned short index)
{
    return Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, MaterialFunction("GetSupportedTechnique"), [&] {
        const Ogre::Material::Techniques& supported = GetOgreObject()->getSupportedTechniques();
        if (index >= supported.size())
            ThrowNoTechnique("GetSupportedTechnique", __LINE__);
        return TechniqueWrapper(supported[index]);
    });
}

// The bound for GetSupportedTechnique; GetNumTechniques is the bound for GetTechnique and
// RemoveTechnique.
unsigned short CMaterial::GetNumSupportedTechniques()
{
    return static_cast<unsigned short>(GetOgreObject()->getSupportedTechniques().size());
}

unsigned short CMaterial::GetNumLodLevels(const std::string& schemeName)
{
    return GetOgreObject()->getNumLodLevels(schemeName);
}

unsigned short CMaterial::GetNumLodLevels(unsigned short schemeIndex)
{
    return GetOgreObject()->getNumLodLevels(schemeIndex);
}

// Ogre returns null when it has no supported technique to offer, and that becomes the same error
// as a bad index.
ITechnique* CMaterial::GetBestTechnique(unsigned short lodIndex)
{
    return Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, MaterialFunction("GetBestTechnique"), [&] {
        Ogre::Technique* best = GetOgreObject()->getBestTechnique(lodIndex);
        if (best == nullptr)
            ThrowNoTechnique("GetBestTechnique", __LINE__);
        return TechniqueWrapper(best);
    });
}

void CMaterial::CopyDetailsTo(IMaterial* target)
{
    // The cast gives null both for a null target and for another implementation of IMaterial, so
    // both end in the error below.
    auto* other = dynamic_cast<CMaterial*>(target);
    if (other == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Not a material of the graphics module",
                            MaterialFunction("CopyDetailsTo"), Core::kGraphicsApiSource, __LINE__);
    if (other == this)
        return;   // Ogre would empty the material before copying it onto itself
    // The target's techniques are replaced: their API objects, and their
    // passes', go with them.
    for (const Ogre::Technique* technique : other->GetOgreObject()->getTechniques())
        CTechnique::ReleasePassWrappers(*technique);
    // A named variable is needed because copyDetailsTo takes the shared pointer by non-const
    // reference.
    Ogre::MaterialPtr shared = SharedMaterial(*other->GetOgreObject());
    GetOgreObject()->copyDetailsTo(shared);
}

void CMaterial::Compile(bool autoManageTextureUnits)
{
    Prismane::TranslateOgreErrors(Core::E_INVALID_OPERATION, MaterialFunction("Compile"),
                                  [&] { GetOgreObject()->compile(autoManageTextureUnits); });
}

// The last step of both LOD setters. `operation` names the public call in the error, so a bad
// LOD_levels text is reported under SetPropertyValue.
void CMaterial::ApplyLodLevels(const Ogre::Material::LodValueList& values, const char* operation)
{
    Core::ValueGuard::CheckCount(values.size(), Prismane::Limits::kMaxMaterialLodLevels,
                                 [operation] { return MaterialFunction(operation); });
    // Replaces the earlier levels. Ogre puts the base level's own value in front, so two values
    // handed over give three entries in getUserLodValues.
    GetOgreObject()->setLodLevels(values);
}

// A count of 0 is valid, even with a null pointer: it hands over an empty list and leaves just the
// base level.
void CMaterial::SetLodLevels(const float* values, unsigned int count)
{
    const auto name = [] { return MaterialFunction("SetLodLevels"); };
    // Comes before the loop, so an oversized count is refused before a single value is read from
    // the caller's array.
    Core::ValueGuard::CheckCount(count, Prismane::Limits::kMaxMaterialLodLevels, name);
    if (count > 0 && values == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "No LOD values", name(), Core::kGraphicsApiSource, __LINE__);
    Ogre::Material::LodValueList list;
    for (unsigned int i = 0; i < count; ++i)
        list.push_back(Core::ValueGuard::CheckFinite(values[i], name));
    ApplyLodLevels(list, "SetLodLevels");
}

// Stored values 0, 100 and 250 give "100.000000 250.000000 ". The trailing space matters:
// SetLodLevelsText would drop the last value without it. A material with just its base level gives
// an empty text.
std::string CMaterial::LodLevelsText() const
{
    // Ogre keeps the base level's value first; the levels set follow it.
    const Ogre::Material::LodValueList& values = GetOgreObject()->getUserLodValues();
    std::string text;
    for (std::size_t i = 1; i < values.size(); ++i)
        text += Prismane::FixedText(values[i]) + " ";
    return text;
}

// Traced on "100 250 ": the first space is at 3, so "100" is taken and start becomes 4; the next
// is at 7, so "250" is taken and start becomes 8, where no space is left. "100 250" would set 100
// alone, and a text without spaces sets an empty list.
void CMaterial::SetLodLevelsText(const std::string& text)
{
    // Each value ends at a space: a last value without one is not taken.
    const auto name = [] { return MaterialFunction("SetPropertyValue"); };
    Ogre::Material::LodValueList list;
    std::string::size_type start = 0;
    for (std::string::size_type space = text.find(' '); space != std::string::npos; space = text.find(' ', start))
    {
        // Tested before the next piece is parsed, so a very long text stops at the limit instead
        // of filling the list first.
        if (list.size() >= static_cast<std::size_t>(Prismane::Limits::kMaxMaterialLodLevels))
            Core::ValueGuard::CheckCount(list.size() + 1, Prismane::Limits::kMaxMaterialLodLevels, name);
        list.push_back(Core::ValueGuard::FiniteText<float>(text.substr(start, space - start), name));
        start = space + 1;
    }
    ApplyLodLevels(list, "SetPropertyValue");
}

// The value must already be in the strategy's own form. Under a distance strategy, which squares
// distances, a distance of 10 is asked for as 100.
unsigned short CMaterial::GetLodIndex(float value)
{
    return GetOgreObject()->getLodIndex(Checked(value, "GetLodIndex"));
}

// The range check comes before the root, since a negative input would give NaN. For 25 the depth
// is 5, which a distance strategy turns back into 25, while another strategy gets to transform the
// plain 5.
unsigned short CMaterial::GetLodIndexSquaredDepth(float squaredDepth)
{
    // Ogre looks LOD values up as its strategy transforms them; the squared
    // distance is a distance's square, whatever the strategy makes of it.
    const float depth = std::sqrt(Checked(squaredDepth, "GetLodIndexSquaredDepth", Core::ValueGuard::NotNegative()));
    const Ogre::LodStrategy* strategy = GetOgreObject()->getLodStrategy();
    return GetOgreObject()->getLodIndex(strategy != nullptr ? strategy->transformUserValue(depth) : squaredDepth);
}

}
