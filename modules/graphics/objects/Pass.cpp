/*
 * Stands between the API's pass object and an Ogre pass. Calls take one of two routes: typed
 * methods convert their values and hand them to Ogre, while the property table reads and writes
 * much of the same state as text, row by row. Both routes end in the same Ogre pass, so what one
 * sets the other reads. The object itself keeps API-side things: the wrappers of its texture units
 * and program parameters, and an entry in a locked list of live passes by technique. Unit wrappers
 * must be released before Ogre destroys their units.
 */
#include "graphics/objects/Pass.h"

#include "graphics/bridge/ApiLink.h"
#include "graphics/bridge/ApiSideLinks.h"
#include "graphics/bridge/Converters.h"
#include "graphics/bridge/FacadeLinks.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/GpuProgram.h"
#include "graphics/objects/GpuProgramParameters.h"
#include "graphics/objects/SceneObjects.h"
#include "graphics/objects/Technique.h"
#include "graphics/objects/TextureUnitState.h"

#include <Core/ApiError.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreHighLevelGpuProgram.h>
#include <OGRE/OgreTechnique.h>

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <cstdint>

namespace TorvaneApi
{

namespace
{

typedef Core::CPropertyTable T;
namespace Guard = Core::ValueGuard;
using Prismane::FixedText;

// Row writers share this one name in their refusals of numbers, colours and programs, and program
// readers share the one below, so an error tells the route taken but not the row.
const char* const kPassSet = "TorvaneApi::CPass::SetPropertyValue";
const char* const kPassGet = "TorvaneApi::CPass::GetPropertyValue";

/// The name an operation's refusal gives: the pass's class and the operation.
std::string PassFunction(const char* operation) { return Core::ApiFunction("TorvaneApi::CPass", operation); }

// ---- texts of rows ---------------------------------------------------------

std::string PassBool(bool value) { return Core::PropertyText::FromBool(value); }

// Narrower values (unsigned short, unsigned char) widen to int on the way in, so an alpha
// rejection value of 65 is written as the digits 65 and not as a character.
std::string PassInteger(int value) { return Core::PropertyText::FromNumber(value); }

/// A whole number of a row, cut to the width the pass keeps it in (as a
/// C cast does: 70000 becomes 4464 in 16 bits).
template <class N>
N CutPassInteger(const std::string& text)
{
    return static_cast<N>(Core::PropertyText::ToInteger<int>(text));
}

/// A real number of a row, finite and inside range (the row's refusal names
/// the setter only when it fails).
float PassReal(const std::string& text, const Guard::SRange& range = Guard::AnyFinite())
{
    // The default range lets negative numbers through; rows where a negative makes no sense, such
    // as point sizes and fog density, hand in NotNegative.
    return Guard::FiniteText<float>(text, kPassSet, range);
}

/// Colours travel as the decimal text of their packed form (no alpha).
std::string PassPacked(const Ogre::ColourValue& colour)
{
    // The alpha is left out by building the colour from three parts, so rows whose alpha matters
    // (specular, self illumination) have a second row for it and must keep the old alpha on a
    // write.
    return PassInteger(static_cast<int>(PackColour(CColourValue(colour.r, colour.g, colour.b))));
}

/// The packed colour of a row's text, opaque; a text that is no colour is refused.
Ogre::ColourValue PassUnpacked(const std::string& text)
{
    return Prismane::ToOgre(UnpackColourText(text, kPassSet));
}

/// The colour with its alpha replaced.
Ogre::ColourValue PassWithAlpha(Ogre::ColourValue colour, float alpha)
{
    colour.a = alpha;
    return colour;
}

/// An API colour for Ogre, every part finite, or refused naming the operation.
Ogre::ColourValue PassFiniteColour(const CColourValue& colour, const char* operation)
{
    // Handed over as a callable, so this code builds the operation's name only if the check asks
    // for it; a good colour costs no string.
    const auto function = [operation] { return PassFunction(operation); };
    // Alpha is tested as well, even for the callers that forward just red, green and blue: an
    // ambient colour with an infinite alpha is refused although its alpha goes nowhere.
    for (float part : {colour.r, colour.g, colour.b, colour.a})
        Guard::CheckFinite(part, function);
    return Prismane::ToOgre(colour);
}

/// A real number of an operation, finite and inside range.
float PassFiniteReal(float value, const char* operation, const Guard::SRange& range = Guard::AnyFinite())
{
    return Guard::CheckFinite(value, [operation] { return PassFunction(operation); }, range);
}

// ---- enumerations ------------------------------------------------------------
// The API's numbers are Ogre's where both have the value; what an API value
// outside its list gives is each kind's own fallback.

/// Culling as the API numbers it; any unknown value culls anticlockwise.
Ogre::CullingMode PassOgreCulling(int mode)
{
    // None and clockwise are matched by name and the rest falls through, so GCM_ANTICLOCKWISE and
    // a stray 99 both end as CULL_ANTICLOCKWISE.
    if (mode == GCM_NONE)
        return Ogre::CULL_NONE;
    return mode == GCM_CLOCKWISE ? Ogre::CULL_CLOCKWISE : Ogre::CULL_ANTICLOCKWISE;
}

/// The "Culling_mode" texts name Ogre's culling one step off ("Clockwise"
/// is Ogre's none, "Anticlockwise" Ogre's clockwise, "None" Ogre's
/// anticlockwise), as stored project files hold them. A text nobody knows
/// reads as "None", so it culls anticlockwise too.
Ogre::CullingMode PassCullingOfText(const std::string& text)
{
    // Ogre numbers none 1, clockwise 2 and anticlockwise 3, while the texts count from 0.
    // "Clockwise" reads as 1 and is cast to CULL_NONE; only 0 has no Ogre value and needs the
    // special case.
    const int number = GetCullingModeFromString(text);
    return number == 0 ? Ogre::CULL_ANTICLOCKWISE : static_cast<Ogre::CullingMode>(number);
}

// The way back from PassCullingOfText: Ogre's 1 and 2 are used as text numbers unchanged, and 3
// folds to 0, which is "None". A text read from here and written again therefore leaves the pass's
// culling as it was.
std::string PassTextOfCulling(Ogre::CullingMode mode)
{
    return GetStringFromCullingMode(mode == Ogre::CULL_NONE || mode == Ogre::CULL_CLOCKWISE ? mode : 0);
}

/// A compare function as the API numbers it (Ogre's order); any other value is equal.
Ogre::CompareFunction PassOgreCompare(int function)
{
    // Both ends of the range are tested because an int cast to the API enum can hold a number
    // outside the list, and Ogre would carry it on to the render system. The list runs from 0 to
    // 7, so an 8 or a -1 becomes CMPF_EQUAL.
    return function >= GCMPF_ALWAYS_FAIL && function <= GCMPF_GREATER ? static_cast<Ogre::CompareFunction>(function)
                                                                         : Ogre::CMPF_EQUAL;
}

/// Ogre's compare function for the API; `otherwise` for one outside the list.
COMPARE_FUNCTIONS PassApiCompare(Ogre::CompareFunction function, COMPARE_FUNCTIONS otherwise)
{
    // The fallback is the caller's choice since the two users differ: the depth test answers
    // always pass, the alpha rejection always fail.
    const int number = function;
    return number >= GCMPF_ALWAYS_FAIL && number <= GCMPF_GREATER ? static_cast<COMPARE_FUNCTIONS>(number)
                                                                    : otherwise;
}

Ogre::CompareFunction PassCompareOfText(const std::string& text)
{
    return static_cast<Ogre::CompareFunction>(GetCompareFunctionFromString(text));
}

/// A blend factor as the API numbers it (Ogre's order); any other value is one.
Ogre::SceneBlendFactor PassOgreFactor(int factor)
{
    // The test relies on the factors forming one unbroken run from GSBF_ONE to
    // GSBF_ONE_MINUS_SOURCE_ALPHA; a factor added to the API outside that run would quietly turn
    // into SBF_ONE.
    return factor >= GSBF_ONE && factor <= GSBF_ONE_MINUS_SOURCE_ALPHA ? static_cast<Ogre::SceneBlendFactor>(factor)
                                                                        : Ogre::SBF_ONE;
}

// A factor Ogre reports outside the API's list reads as zero, whereas an unknown factor written
// through PassOgreFactor becomes one; the two fallbacks are not mirror images.
SCENE_BLEND_FACTOR PassApiFactor(Ogre::SceneBlendFactor factor)
{
    const int number = factor;
    return number >= GSBF_ONE && number <= GSBF_ONE_MINUS_SOURCE_ALPHA ? static_cast<SCENE_BLEND_FACTOR>(number)
                                                                        : GSBF_ZERO;
}

Ogre::SceneBlendFactor PassFactorOfText(const std::string& text)
{
    return static_cast<Ogre::SceneBlendFactor>(GetSceneBlendFactorFromString(text));
}

/// The light type of an API value; false for one outside the list.
bool PassOgreLightType(LIGHT_TYPES type, Ogre::Light::LightTypes& ogre)
{
    // The output argument is written only on success, so a caller has to look at the answer before
    // it uses the type.
    if (type != GLT_POINT && type != GLT_DIRECTIONAL && type != GLT_SPOTLIGHT)
        return false;
    ogre = static_cast<Ogre::Light::LightTypes>(type);
    return true;
}

// ---- rows read and written through one Ogre getter and setter ---------------

typedef bool (Ogre::Pass::*PassBoolGetter)() const;
typedef void (Ogre::Pass::*PassBoolSetter)(bool);
typedef float (Ogre::Pass::*PassRealGetter)() const;
typedef void (Ogre::Pass::*PassRealSetter)(float);
// A pointer to member fits only when its signature matches exactly. That is why a getter of
// another width, such as the one byte alpha rejection value, has lambdas of its own in the table
// instead of these helpers.
typedef unsigned short (Ogre::Pass::*PassCountGetter)() const;
typedef void (Ogre::Pass::*PassCountSetter)(unsigned short);

// Turns a pointer to an Ogre getter into the reader of a row. The pointer is fixed when the table
// is built, and the pass comes in at each call, so one row serves every CPass.
auto ReadPassBool(PassBoolGetter get)
{
    return [get](CPass& pass) { return PassBool((pass.GetOgreObject()->*get)()); };
}

auto WritePassBool(PassBoolSetter set)
{
    return [set](CPass& pass, const std::string& text) {
        (pass.GetOgreObject()->*set)(Core::PropertyText::ToBool(text));
    };
}

auto ReadPassReal(PassRealGetter get)
{
    return [get](CPass& pass) { return FixedText((pass.GetOgreObject()->*get)()); };
}

// The range is copied into the lambda: the argument need not outlive this call, while the row
// lives as long as the table.
auto WritePassReal(PassRealSetter set, const Guard::SRange& range = Guard::AnyFinite())
{
    return [set, range](CPass& pass, const std::string& text) { (pass.GetOgreObject()->*set)(PassReal(text, range)); };
}

auto ReadPassCount(PassCountGetter get)
{
    return [get](CPass& pass) { return PassInteger((pass.GetOgreObject()->*get)()); };
}

// Counts are cut rather than refused: a row text of 65537 sets 1, since only the low 16 bits stay.
auto WritePassCount(PassCountSetter set)
{
    return [set](CPass& pass, const std::string& text) {
        (pass.GetOgreObject()->*set)(CutPassInteger<unsigned short>(text));
    };
}

// ---- point attenuation: one Ogre call takes all four --------------------------

/// The attenuation with one part replaced: 0 the enabled flag, 1 constant,
/// 2 linear, 3 quadratic.
void SetPassAttenuationPart(Ogre::Pass& pass, int part, const std::string& text)
{
    // The present values are read first because Ogre's setter replaces the flag and all three
    // terms together; without this, writing the linear row would wipe the constant and the
    // quadratic.
    bool enabled = pass.isPointAttenuationEnabled();
    float terms[3] = { pass.getPointAttenuationConstant(), pass.getPointAttenuationLinear(),
                       pass.getPointAttenuationQuadratic() };
    // Part numbers 1 to 3 sit one above the array: part 2, the linear term, goes to terms[1]. A
    // number outside 0 to 3 would index past the array, so the rows pass literals.
    if (part == 0)
        enabled = Core::PropertyText::ToBool(text);
    else
        terms[part - 1] = PassReal(text);
    // Reached only if the text was read without a refusal, so a bad number leaves the old
    // attenuation whole. The terms may be negative here; only finiteness is asked of them.
    pass.setPointAttenuation(enabled, terms[0], terms[1], terms[2]);
}

auto WritePassAttenuation(int part)
{
    return [part](CPass& pass, const std::string& text) { SetPassAttenuationPart(*pass.GetOgreObject(), part, text); };
}

// ---- light iteration: one Ogre call takes all three ---------------------------

/// The iteration with one part replaced: 0 per light, 1 one type only, 2 the type.
void SetPassIterationPart(Ogre::Pass& pass, int part, const std::string& text)
{
    // As with the attenuation, Ogre takes the three together, so the two not being written are
    // read back from the pass and handed in again.
    bool perLight = pass.getIteratePerLight();
    bool oneType = pass.getRunOnlyForOneLightType();
    Ogre::Light::LightTypes type = pass.getOnlyLightType();
    if (part == 0)
        perLight = Core::PropertyText::ToBool(text);
    else if (part == 1)
        oneType = Core::PropertyText::ToBool(text);
    else
        type = static_cast<Ogre::Light::LightTypes>(GetLightTypeFromString(text));
    pass.setIteratePerLight(perLight, oneType, type);
}

auto WritePassIteration(int part)
{
    return [part](CPass& pass, const std::string& text) { SetPassIterationPart(*pass.GetOgreObject(), part, text); };
}

// ---- programs ----------------------------------------------------------------

/// A program row: its name, empty without one; Ogre's failures become code 7.
template <class Has, class Name>
auto ReadPassProgram(Has has, Name name)
{
    return [has, name](CPass& pass) -> std::string {
        return Prismane::TranslateOgreErrorsNaming(Core::E_INVALID_OPERATION, [] { return kPassGet; },
                                                   [&]() -> std::string {
                                                       // The has test comes first, so the name is not asked
                                                       // for on a pass that has no such program.
                                                       const Ogre::Pass& ogre = *pass.GetOgreObject();
                                                       return (ogre.*has)() ? (ogre.*name)() : std::string();
                                                   });
    };
}

/// A program row's write; Ogre's failures (an unknown program) become code 5.
template <class Apply>
auto WritePassProgram(Apply apply)
{
    return [apply](CPass& pass, const std::string& text) {
        Prismane::TranslateOgreErrorsNaming(Core::E_ITEM_NOT_FOUND, [] { return kPassSet; },
                                            [&] { apply(*pass.GetOgreObject(), text); });
    };
}

// Ogre keeps the pass's own shadow programs for old material setups and
// marks their setters deprecated; the API still stands for them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
void SetPassShadowCasterVertex(Ogre::Pass& pass, const std::string& name) { pass.setShadowCasterVertexProgram(name); }
// The rows and the CPass methods of the same purpose both call these three functions, which keeps
// the deprecated calls inside the few lines where the warning is switched off.
void SetPassShadowReceiverVertex(Ogre::Pass& pass, const std::string& name) { pass.setShadowReceiverVertexProgram(name); }
void SetPassShadowReceiverFragment(Ogre::Pass& pass, const std::string& name)
{
    pass.setShadowReceiverFragmentProgram(name);
}
#pragma GCC diagnostic pop

// ---- fog: the six rows are applied together -----------------------------------

/// The kept text of a "Fog" row.
const std::string& PassFogText(CPass& pass, const char* name)
{
    // Both lookups are dereferenced untested, so the name has to be that of a row declared in the
    // table's "Fog" collection.
    return pass.GetCollection("Fog")->GetProperty(name)->GetValue();
}

/// Applies the six kept "Fog" texts at once. A row never set applies its
/// empty text (no override, linear fog, black, 0).
void ApplyPassFog(CPass& pass)
{
    // The texts, and not the Ogre pass, are the source here: a write to one row sends all six
    // again, because setFog has no way to change one value alone.
    Core::CPropertiesCollection& fog = *pass.GetCollection("Fog");
    const bool overrideScene = fog.GetProperty("Override")->GetValueAsBool();
    const auto mode = static_cast<Ogre::FogMode>(GetFogModeFromString(PassFogText(pass, "Mode")));
    const Ogre::ColourValue colour = PassUnpacked(PassFogText(pass, "Colour"));
    // Each text is read before setFog is called, so a negative density or an unreadable colour is
    // refused with the pass's old fog still in place.
    const float density = PassReal(PassFogText(pass, "Density"), Guard::NotNegative());
    // The linear range is kept in whole units: a fraction is dropped.
    const auto start = static_cast<float>(fog.GetProperty("Linear_start")->GetValueAsInt());
    const auto end = static_cast<float>(fog.GetProperty("Linear_end")->GetValueAsInt());
    pass.GetOgreObject()->setFog(overrideScene, mode, colour, density, start, end);
}

// The text argument goes unused: ApplyPassFog reads the written row back from the collection with
// the other five, which counts on the new text being kept there before this runs.
const auto kApplyPassFog = [](CPass& pass, const std::string&) { ApplyPassFog(pass); };

/// Code 5 for a unit index past the pass's `count` units. Out of line: the
/// lookup that checks is a step of every walk down to the units.
[[noreturn, gnu::noinline, gnu::cold]] void RefuseUnitIndex(unsigned short index, std::size_t count,
                                                            const char* function)
{
    // With 3 units and index 3 the message reads: Texture unit 3 is past the 3 units of the pass.
    // Indices count from 0, so 2 was the last good one.
    Core::ThrowApiError(Core::E_ITEM_NOT_FOUND,
                        "Texture unit " + std::to_string(index) + " is past the " + std::to_string(count) +
                            " units of the pass",
                        PassFunction(function), Core::kGraphicsApiSource, __LINE__);
}

/// The pass's unit at `index`; code 5 naming `function` past the last. Not
/// a member, so that it is inlined into the lookups of this file.
Ogre::TextureUnitState* UnitAt(const Ogre::Pass& pass, unsigned short index, const char* function)
{
    const Ogre::Pass::TextureUnitStates& all = pass.getTextureUnitStates();
    // This test has to stand before the subscript, as the vector's operator[] checks nothing. An
    // empty list refuses even index 0.
    if (index >= all.size())
        RefuseUnitIndex(index, all.size(), function);
    return all[index];
}

}

namespace
{

/// The Ogre passes that have an API object, under their technique. API
/// objects come and go on the graphics thread, but a pass can also go with
/// its Ogre object at shutdown: the lock keeps the list whole either way.
struct SLivePasses
{
    std::mutex lock;
    // A multimap, since a technique can have several passes with API objects. The technique's
    // address is used just as a key and is not followed here.
    std::unordered_multimap<const Ogre::Technique*, Ogre::Pass*> byTechnique;
};

SLivePasses& LivePasses()
{
    // Never destroyed: passes may go after the program's statics do.
    static SLivePasses* live = new SLivePasses;
    return *live;
}

}

// Enters the pass in the live list. The parent is asked for once and kept, because the destructor
// must find the entry under the very same key and does so without calling the Ogre pass. The pass
// must not be null, as its parent is read at once.
CPass::CPass(Ogre::Pass* pass, const FacadeRef& theFacade) : CWrapper(pass, theFacade), parentTechnique(pass->getParent())
{
    SLivePasses& live = LivePasses();
    std::lock_guard<std::mutex> hold(live.lock);
    live.byTechnique.emplace(parentTechnique, pass);
}

// Undoes the constructor in three steps: whoever watches the child token learns first that this
// object is ending, then the list entry goes, and the wrappers of the units are released last.
CPass::~CPass()
{
    childToken.End();
    {
        // The block ends the lock before the units are released. The mutex is not recursive, so a
        // release that came back to the live list while it was held would block forever.
        SLivePasses& live = LivePasses();
        std::lock_guard<std::mutex> hold(live.lock);
        const auto range = live.byTechnique.equal_range(parentTechnique);
        for (auto entry = range.first; entry != range.second; ++entry)
            if (entry->second == GetOgreObject())
            {
                // Erasing makes the iterator invalid, so the loop has to stop here instead of
                // stepping on. One entry is enough, as the constructor added one.
                live.byTechnique.erase(entry);
                break;
            }
    }
    ReleaseUnitWrappers();
}

// Gives the passes of a technique as a copy taken under the lock. The caller walks it without
// holding the lock, so it can release API objects on the way, each of which locks the list again
// in its destructor. The order is that of the hash map, not the order of the passes, and a
// technique with none gives an empty list.
std::vector<Ogre::Pass*> CPass::PassesWithApiObjects(const Ogre::Technique* technique)
{
    SLivePasses& live = LivePasses();
    std::lock_guard<std::mutex> hold(live.lock);
    std::vector<Ogre::Pass*> passes;
    const auto range = live.byTechnique.equal_range(technique);
    for (auto entry = range.first; entry != range.second; ++entry)
        passes.push_back(entry->second);
    return passes;
}


// Gives the one API object of a unit, making it on first demand and keeping it in the units list.
// Asking twice for the same unit yields the same pointer. The search runs in the order of first
// use, and the unit's address is the only key, so an entry has to go before its Ogre unit does.
CTextureUnitState* CPass::UnitWrapperOf(Ogre::TextureUnitState* unit)
{
    if (unit == nullptr)
        return nullptr;
    for (const auto& kept : units)
        if (kept.first == unit)
            return kept.second;
    // The new wrapper is held by plain pointer; it stays until ReleaseUnitWrapper or
    // ReleaseUnitWrappers gives it back through ReleaseApiObject.
    units.emplace_back(unit, new CTextureUnitState(unit, GetFacadeRef()));
    return units.back().second;
}

void CPass::ReleaseUnitWrapper(const Ogre::TextureUnitState* unit)
{
    const auto found = std::find_if(units.begin(), units.end(), [unit](const auto& kept) { return kept.first == unit; });
    // A unit nobody asked for has no wrapper, so finding nothing is an ordinary outcome and ends
    // the call.
    if (found == units.end())
        return;
    // The pointer is copied out and the entry erased before the release, for erasing invalidates
    // the iterator, and a release that reaches back into this pass must not meet the entry again.
    CTextureUnitState* released = found->second;
    units.erase(found);
    released->ReleaseApiObject();
}

void CPass::ReleaseUnitWrappers()
{
    // Emptied first: a unit's release reaching back into the pass finds
    // nothing left to release twice.
    UnitWrappers released;
    // After the swap the loop runs over a local list, so it stays valid whatever a release does to
    // the member.
    released.swap(units);
    for (const auto& unit : released)
        unit.second->ReleaseApiObject();
}

// Builds the table that lets properties be read and written by name and text. Linked rows with
// functions go straight to the Ogre pass; the Fog rows are Kept, so their texts are stored and
// applied as a group. Rows between Collection and EndCollection belong to a named group, and
// Options and DefaultOption belong to the row declared just before them, so their place in the
// chain matters.
const Core::CPropertyTable& CPass::ClassProperties()
{
    typedef CPass P;
    typedef Ogre::Pass O;
    // Captures nothing, so the rows can take a copy of it by value and outlive this function's
    // frame; a reference capture would dangle once the table is built.
    const auto ogre = [](P& pass) -> Ogre::Pass& { return *pass.GetOgreObject(); };
    const std::string componentNote = "Tells whether or not this object has a component attached. If it does then it "
                                      "can be attached to logical behaviors, actors and run scripted code";
    // Built on the first call and shared by all passes, which works because no row holds a pass:
    // each reader and writer receives it as an argument.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<P>("TorvaneApi::CPass", Core::kGraphicsApiSource)
            .Linked("Vertex_program", Core::CPT_SHADERPROGRAM, T::READ_ONLY,
                    "The name of the vertex program associated with this pass. There can be only one vertex program "
                    "associated with a pass",
                    ReadPassProgram(&O::hasVertexProgram, &O::getVertexProgramName),
                    WritePassProgram([](O& pass, const std::string& name) { pass.setVertexProgram(name, true); }))
            .Linked("Fragment_program", Core::CPT_SHADERPROGRAM, T::READ_ONLY,
                    "The name of the fragment program associated with this pass. There can be only one fragment "
                    "program associated with a pass",
                    ReadPassProgram(&O::hasFragmentProgram, &O::getFragmentProgramName),
                    WritePassProgram([](O& pass, const std::string& name) { pass.setFragmentProgram(name, true); }))
            .Linked("Shadow_caster_vertex_program", Core::CPT_SHADERPROGRAM, T::WRITABLE,
                    "The name of the shadow caster vertex program associated with this pass. If this program is "
                    "specified when rendering shadows for a mesh instance which uses this material then this program "
                    "will be used as shadow caster program instead of the default one",
                    ReadPassProgram(&O::hasShadowCasterVertexProgram, &O::getShadowCasterVertexProgramName),
                    WritePassProgram(SetPassShadowCasterVertex))
            .Linked("Shadow_receiver_vertex_program", Core::CPT_SHADERPROGRAM, T::WRITABLE,
                    "The name of the shadow receiver vertex program associated with this pass. If this program is "
                    "specified it is used instead of the default one when this pass receives shadows",
                    ReadPassProgram(&O::hasShadowReceiverVertexProgram, &O::getShadowReceiverVertexProgramName),
                    WritePassProgram(SetPassShadowReceiverVertex))
            .Linked("Shadow_receiver_fragment_program", Core::CPT_SHADERPROGRAM, T::WRITABLE,
                    "The name of the shadow receiver fragment program associated with this pass. If this program is "
                    "specified it is used instead of the default one when this pass receives shadows",
                    ReadPassProgram(&O::hasShadowReceiverFragmentProgram, &O::getShadowReceiverFragmentProgramName),
                    WritePassProgram(SetPassShadowReceiverFragment))
            .Linked("Name", Core::CPT_STRING, T::READ_ONLY, "The name of this pass",
                    [ogre](P& pass) { return ogre(pass).getName(); }, nullptr)
            .Linked("Transparent", Core::CPT_BOOL, T::READ_ONLY,
                    "Tells whether or not this pass blends with what is already rendered behind it",
                    ReadPassBool(&O::isTransparent), nullptr)
            .Collection("Point")
            .Linked("Point_size", Core::CPT_FLOAT, T::WRITABLE, "The size of the points rendered by this pass",
                    ReadPassReal(&O::getPointSize), WritePassReal(&O::setPointSize, Guard::NotNegative()))
            .Linked("Point_sprite", Core::CPT_BOOL, T::WRITABLE,
                    "Tells whether or not points are rendered as textured quads facing the camera",
                    ReadPassBool(&O::getPointSpritesEnabled), WritePassBool(&O::setPointSpritesEnabled))
            .DefaultOption(0)
            .Linked("Point_attenuation", Core::CPT_BOOL, T::WRITABLE,
                    "Tells whether or not the size of the points shrinks with their distance from the camera",
                    ReadPassBool(&O::isPointAttenuationEnabled), WritePassAttenuation(0))
            .DefaultOption(0)
            .Linked("Point_attenuation_liniar", Core::CPT_FLOAT, T::WRITABLE,
                    "The linear factor of the point size attenuation", ReadPassReal(&O::getPointAttenuationLinear),
                    WritePassAttenuation(2))
            .Linked("Point_attenuation_constant", Core::CPT_FLOAT, T::WRITABLE,
                    "The constant factor of the point size attenuation", ReadPassReal(&O::getPointAttenuationConstant),
                    WritePassAttenuation(1))
            .Linked("Point_attenuation_quadric", Core::CPT_FLOAT, T::WRITABLE,
                    "The quadratic factor of the point size attenuation",
                    ReadPassReal(&O::getPointAttenuationQuadratic), WritePassAttenuation(3))
            .Linked("Point_min_size", Core::CPT_FLOAT, T::WRITABLE,
                    "The size under which an attenuated point does not shrink", ReadPassReal(&O::getPointMinSize),
                    WritePassReal(&O::setPointMinSize, Guard::NotNegative()))
            .Linked("Point_max_size", Core::CPT_FLOAT, T::WRITABLE,
                    "The size over which an attenuated point does not grow", ReadPassReal(&O::getPointMaxSize),
                    WritePassReal(&O::setPointMaxSize, Guard::NotNegative()))
            .EndCollection()
            .Linked("Max_lights", Core::CPT_INT, T::WRITABLE,
                    "The maximum number or lights this pass can be executed for. We can specify for each pass for "
                    "how many lights can influence the rendering of that pass thus we can limit the draw calls on "
                    "each pass for optimization porposes",
                    ReadPassCount(&O::getMaxSimultaneousLights), WritePassCount(&O::setMaxSimultaneousLights))
            .Linked("Start_light_index", Core::CPT_INT, T::WRITABLE,
                    "The light index which is the first index taken into account for this pass. If the user wants to "
                    "start rendering this pass for a specific light index and also limit the number of lights to a "
                    "maximum amount he can do that from here",
                    ReadPassCount(&O::getStartLight), WritePassCount(&O::setStartLight))
            .Linked("Polygon_mode", Core::CPT_STRING, T::WRITABLE,
                    "How the polygons of this pass are rendered: as points, as wireframe or solid",
                    [ogre](P& pass) { return GetStringFromPolygonMode(ogre(pass).getPolygonMode()); },
                    [ogre](P& pass, const std::string& text) {
                        ogre(pass).setPolygonMode(static_cast<Ogre::PolygonMode>(GetPolygonModeFromString(text)));
                    })
            .Options({ "Points", "Wireframe", "Solid" })
            .DefaultOption(2)
            .Linked("Ambient_light", Core::CPT_COLOUR, T::WRITABLE,
                    "The ambient light factor for this pass. This will be taken into account automatically if this "
                    "pass doesn't use vertex or fragment program. For passes with vertex and fragment program this is "
                    "taken into account only if the user uses them into his shaders",
                    [ogre](P& pass) { return PassPacked(ogre(pass).getAmbient()); },
                    [ogre](P& pass, const std::string& text) { ogre(pass).setAmbient(PassUnpacked(text)); })
            .Linked("Diffuse_light", Core::CPT_COLOUR, T::WRITABLE,
                    "The diffuse light factor for this pass. Taken into account automatically without programs and "
                    "only if the shaders use it otherwise",
                    [ogre](P& pass) { return PassPacked(ogre(pass).getDiffuse()); },
                    [ogre](P& pass, const std::string& text) { ogre(pass).setDiffuse(PassUnpacked(text)); })
            .Linked("Specular_light", Core::CPT_COLOUR, T::WRITABLE,
                    "The specular light factor for this pass. Taken into account automatically without programs and "
                    "only if the shaders use it otherwise",
                    [ogre](P& pass) { return PassPacked(ogre(pass).getSpecular()); },
                    [ogre](P& pass, const std::string& text) {
                        // The row's text has no alpha and unpacks as opaque, so the pass's present
                        // alpha is put back: with an alpha of 0.25, writing a new colour leaves
                        // 0.25 and not 1.
                        ogre(pass).setSpecular(PassWithAlpha(PassUnpacked(text), ogre(pass).getSpecular().a));
                    })
            .Linked("Specular_light_alpha", Core::CPT_FLOAT, T::WRITABLE, "The alpha of the specular light factor",
                    [ogre](P& pass) { return FixedText(ogre(pass).getSpecular().a); },
                    [ogre](P& pass, const std::string& text) {
                        // The mirror of the colour row: red, green and blue are read back and only
                        // the alpha changes. It has to be finite but is not held to 0 to 1.
                        ogre(pass).setSpecular(PassWithAlpha(ogre(pass).getSpecular(), PassReal(text)));
                    })
            .Linked("Shininess", Core::CPT_FLOAT, T::WRITABLE,
                    "How sharp the specular highlights of this pass are", ReadPassReal(&O::getShininess),
                    WritePassReal(&O::setShininess))
            .Linked("Self_illumination", Core::CPT_COLOUR, T::WRITABLE,
                    "The colour this pass gives off by itself, whatever lights the scene has",
                    [ogre](P& pass) { return PassPacked(ogre(pass).getSelfIllumination()); },
                    [ogre](P& pass, const std::string& text) {
                        ogre(pass).setSelfIllumination(PassWithAlpha(PassUnpacked(text), ogre(pass).getSelfIllumination().a));
                    })
            .Linked("Self_illumination_alpha", Core::CPT_FLOAT, T::WRITABLE, "The alpha of the self illumination",
                    [ogre](P& pass) { return FixedText(ogre(pass).getSelfIllumination().a); },
                    [ogre](P& pass, const std::string& text) {
                        ogre(pass).setSelfIllumination(PassWithAlpha(ogre(pass).getSelfIllumination(), PassReal(text)));
                    })
            .Linked("Depth_check", Core::CPT_BOOL, T::WRITABLE,
                    "Tells whether or not this pass tests the depth of its pixels against the depth buffer",
                    ReadPassBool(&O::getDepthCheckEnabled), WritePassBool(&O::setDepthCheckEnabled))
            .DefaultOption(0)
            .Linked("Depth_write", Core::CPT_BOOL, T::WRITABLE,
                    "Tells whether or not this pass writes the depth of its pixels into the depth buffer",
                    ReadPassBool(&O::getDepthWriteEnabled), WritePassBool(&O::setDepthWriteEnabled))
            .DefaultOption(0)
            .Linked("Depth_function", Core::CPT_STRING, T::WRITABLE,
                    "The test the depth of a pixel of this pass must pass against the depth buffer to be rendered",
                    [ogre](P& pass) { return GetStringFromCompareFunction(ogre(pass).getDepthFunction()); },
                    [ogre](P& pass, const std::string& text) { ogre(pass).setDepthFunction(PassCompareOfText(text)); })
            .Options({ "Always fail", "Always pass", "Less", "Less equal", "Equal", "Not equal", "Greater equal",
                       "Greater" })
            .DefaultOption(6)
            .Linked("Colour_write", Core::CPT_BOOL, T::WRITABLE,
                    "Tells whether or not the colour of the pixels are updated. This is useful for early depth "
                    "filling when you can run a pass to only udapte the depth buffer future complex operations being "
                    "able to take advantage of this (in case the depth test fails shader program for some pixels will "
                    "never be ran saving alot of performance cycles)",
                    ReadPassBool(&O::getColourWriteEnabled), WritePassBool(&O::setColourWriteEnabled))
            .DefaultOption(0)
            .Linked("Culling_mode", Core::CPT_STRING, T::WRITABLE,
                    "Which winding of the triangles of this pass the hardware does not render",
                    [ogre](P& pass) { return PassTextOfCulling(ogre(pass).getCullingMode()); },
                    [ogre](P& pass, const std::string& text) { ogre(pass).setCullingMode(PassCullingOfText(text)); })
            .Options({ "None", "Clockwise", "Anticlockwise" })
            .DefaultOption(0)
            .Linked("Manual_culling_mode", Core::CPT_STRING, T::WRITABLE,
                    "Which faces of this pass the engine leaves out before they reach the hardware",
                    [ogre](P& pass) { return GetStringFromManualCullingMode(ogre(pass).getManualCullingMode()); },
                    [ogre](P& pass, const std::string& text) {
                        // Unlike "Culling_mode", this row needs no shift: the text's number is
                        // cast straight to Ogre's mode.
                        ogre(pass).setManualCullingMode(
                            static_cast<Ogre::ManualCullingMode>(GetManualCullingModeFromString(text)));
                    })
            .Options({ "None", "Back", "Front" })
            .DefaultOption(0)
            .Linked("Lighting", Core::CPT_BOOL, T::WRITABLE, "Tells whether or not the lights of the scene light this pass",
                    ReadPassBool(&O::getLightingEnabled), WritePassBool(&O::setLightingEnabled))
            .DefaultOption(0)
            .Linked("Shading_mode", Core::CPT_STRING, T::WRITABLE,
                    "How the lit colours are spread over the faces of this pass",
                    [ogre](P& pass) { return GetStringFromShadeOptions(ogre(pass).getShadingMode()); },
                    [ogre](P& pass, const std::string& text) {
                        ogre(pass).setShadingMode(static_cast<Ogre::ShadeOptions>(GetShadeOptionsFromString(text)));
                    })
            .Options({ "Flat", "Gouraud", "Phong" })
            .DefaultOption(1)
            .Collection("Fog")
            .Kept("Override", Core::CPT_BOOL, T::WRITABLE, "Whether or not to override the global fog parameters",
                  [ogre](P& pass, const std::string&) { return PassBool(ogre(pass).getFogOverride()); }, kApplyPassFog)
            .DefaultOption(0)
            .Kept("Mode", Core::CPT_STRING, T::WRITABLE, "The fog mode of this pass when it overrides the scene's",
                  [ogre](P& pass, const std::string&) { return GetStringFromFogMode(ogre(pass).getFogMode()); },
                  kApplyPassFog)
            .Options({ "None", "Exponential", "Exponential 2", "Linear" })
            .DefaultOption(0)
            .Kept("Colour", Core::CPT_COLOUR, T::WRITABLE, "The fog colour of this pass when it overrides the scene's",
                  [ogre](P& pass, const std::string&) { return PassPacked(ogre(pass).getFogColour()); }, kApplyPassFog)
            .Kept("Density", Core::CPT_FLOAT, T::WRITABLE,
                  "The density of the exponential fog of this pass when it overrides the scene's",
                  [ogre](P& pass, const std::string&) { return FixedText(ogre(pass).getFogDensity()); }, kApplyPassFog)
            .Kept("Linear_start", Core::CPT_FLOAT, T::WRITABLE,
                  "The distance the linear fog of this pass starts at when it overrides the scene's",
                  [ogre](P& pass, const std::string&) { return FixedText(ogre(pass).getFogStart()); }, kApplyPassFog)
            .Kept("Linear_end", Core::CPT_FLOAT, T::WRITABLE,
                  "The distance the linear fog of this pass is full at when it overrides the scene's",
                  [ogre](P& pass, const std::string&) { return FixedText(ogre(pass).getFogEnd()); }, kApplyPassFog)
            .EndCollection()
            .Linked("Depth_bias", Core::CPT_INT, T::WRITABLE,
                    "The constant bias added to the depth of this pass's pixels, so that coplanar passes do not fight",
                    ReadPassReal(&O::getDepthBiasConstant),
                    [ogre](P& pass, const std::string& text) {
                        // Ogre's setter takes the constant and the slope part together, so the
                        // slope part is read back to leave it alone.
                        ogre(pass).setDepthBias(PassReal(text), ogre(pass).getDepthBiasSlopeScale());
                    })
            .Linked("Depth_slope_scale", Core::CPT_INT, T::WRITABLE,
                    "The depth bias of this pass's pixels that grows with the slope of their faces",
                    ReadPassReal(&O::getDepthBiasSlopeScale),
                    [ogre](P& pass, const std::string& text) {
                        ogre(pass).setDepthBias(ogre(pass).getDepthBiasConstant(), PassReal(text));
                    })
            .Collection("Scene_blending")
            .Linked("Factor", Core::CPT_STRING, T::WRITABLE,
                    "A ready-made way of blending this pass with what is already rendered",
                    [](P&) { return std::string(); },
                    [ogre](P& pass, const std::string& text) {
                        // A ready-made type is a shorthand: Ogre turns it into a source and a
                        // destination factor, so a write here shows in the two rows below.
                        // "Transparent alpha" gives source alpha and one minus source alpha. The
                        // type itself is not read back, hence the empty text of the reader above.
                        ogre(pass).setSceneBlending(static_cast<Ogre::SceneBlendType>(GetSceneBlendTypeFromString(text)));
                    })
            .Options({ "Transparent alpha", "Transparent colour", "Add", "Modulate", "Replace" })
            .Linked("Source_factor", Core::CPT_STRING, T::WRITABLE,
                    "The factor the colours of this pass are multiplied by when blended",
                    [ogre](P& pass) { return GetStringFromSceneBlendFactor(ogre(pass).getSourceBlendFactor()); },
                    [ogre](P& pass, const std::string& text) {
                        // Ogre's two-factor setter replaces both, so the destination factor is
                        // read from the pass and handed back.
                        ogre(pass).setSceneBlending(PassFactorOfText(text), ogre(pass).getDestBlendFactor());
                    })
            .Options({ "One", "Zero", "Destination colour", "Source colour", "One minus destination colour",
                       "One minus source colour", "Destination alpha", "Source alpha", "One minus destination alpha",
                       "One minus source alpha" })
            .DefaultOption(0)
            .Linked("Destination_factor", Core::CPT_STRING, T::WRITABLE,
                    "The factor the colours already rendered are multiplied by when blended",
                    [ogre](P& pass) { return GetStringFromSceneBlendFactor(ogre(pass).getDestBlendFactor()); },
                    [ogre](P& pass, const std::string& text) {
                        ogre(pass).setSceneBlending(ogre(pass).getSourceBlendFactor(), PassFactorOfText(text));
                    })
            .Options({ "One", "Zero", "Destination colour", "Source colour", "One minus destination colour",
                       "One minus source colour", "Destination alpha", "Source alpha", "One minus destination alpha",
                       "One minus source alpha" })
            .DefaultOption(0)
            .EndCollection()
            .Collection("LOD")
            .Linked("Level", Core::CPT_INT, T::WRITABLE, "The level of detail index this pass is used for", nullptr,
                    nullptr)
            .Linked("Distance", Core::CPT_INT, T::WRITABLE, "The distance from which this level of detail is used",
                    nullptr, nullptr)
            .EndCollection()
            .Collection("Alpha_rejection")
            .Linked("Alpha_rejection_function", Core::CPT_STRING, T::WRITABLE,
                    "The test the alpha of a pixel of this pass must pass against the rejection value to be rendered",
                    [ogre](P& pass) { return GetStringFromCompareFunction(ogre(pass).getAlphaRejectFunction()); },
                    [ogre](P& pass, const std::string& text) { ogre(pass).setAlphaRejectFunction(PassCompareOfText(text)); })
            .Options({ "Always fail", "Always pass", "Less", "Less equal", "Equal", "Not equal", "Greater",
                       "Greater equal" })
            .Linked("Alpha_rejection_value", Core::CPT_FLOAT, T::WRITABLE,
                    "The value (0 to 255) the alpha of the pixels of this pass is tested against",
                    [ogre](P& pass) { return PassInteger(ogre(pass).getAlphaRejectValue()); },
                    [ogre](P& pass, const std::string& text) {
                        // Cut to 8 bits: 256 becomes 0 and 300 becomes 300 - 256 = 44, so a number
                        // past 255 wraps and is not refused.
                        ogre(pass).setAlphaRejectValue(CutPassInteger<unsigned char>(text));
                    })
            .EndCollection()
            .Collection("Iterations")
            .Linked("Iterate_per_light", Core::CPT_BOOL, T::WRITABLE,
                    "Tells whether or not this pass should cycle for lights affecting the material this pass is part "
                    "of. If this is true then we can specify how many lights we want to affect this pass and what "
                    "type of lights also",
                    ReadPassBool(&O::getIteratePerLight), WritePassIteration(0))
            .DefaultOption(0)
            .Linked("For_one_light_type", Core::CPT_BOOL, T::WRITABLE,
                    "Tells whether or not this pass should cycle for a light type. If true then we need to specify "
                    "the light type, otherwise the pass will run for all light types affecting the pass",
                    ReadPassBool(&O::getRunOnlyForOneLightType), WritePassIteration(1))
            .DefaultOption(0)
            .Linked("Light_type", Core::CPT_STRING, T::WRITABLE, "The one light type this pass cycles for",
                    [ogre](P& pass) { return GetStringFromLightType(ogre(pass).getOnlyLightType()); },
                    WritePassIteration(2))
            .Options({ "Point", "Directional", "Spot" })
            .DefaultOption(0)
            .Linked("Iteration_count", Core::CPT_INT, T::WRITABLE,
                    "Tells how many times the pass should run for each light. Useful in cases where you would want to "
                    "render the same pass in a row for a number of times",
                    ReadPassCount(&O::getLightCountPerIteration), WritePassCount(&O::setLightCountPerIteration))
            .EndCollection()
            .Stored("Component", Core::CPT_BOOL, T::READ_ONLY, componentNote)
            .DefaultOption(0)
            .Build();
    return table;
}

// Ogre's pass and the wrapper each hold a name, and both are set so that GetName finds them equal
// and has nothing to repair.
void CPass::SetName(const std::string& name)
{
    GetOgreObject()->setName(name);
    CWrapper::SetName(name);
}

std::string& CPass::GetName()
{
    // Ogre may rename the pass itself (a material script): its name counts.
    std::string& name = CWrapper::GetName();
    // The stored name is refreshed only on a difference, and the reference is asked for again
    // afterwards rather than reusing the one from before the change.
    if (name != GetOgreObject()->getName())
        CWrapper::SetName(GetOgreObject()->getName());
    return CWrapper::GetName();
}

// Makes a second pass in the same technique and gives back its API object, null once the facade is
// gone. Ogre adds the new pass after the existing ones, so nothing is replaced; the second
// parameter has no effect.
Core::CBase* CPass::Clone(const std::string& name, Core::CBase*)
{
    if (GetFacade() == nullptr)
        return nullptr;
    CPass* copy = Of(GetOgreObject()->getParent()->createPass(), GetFacadeRef());
    copy->SetName(name);
    Prismane::CopyCloneValues(*this, *copy);
    return copy;
}

// Asked from Ogre at each call rather than from parentTechnique, which is kept as the key of the
// live list. Without a facade the answer is null.
ITechnique* CPass::GetParent()
{
    if (GetFacade() == nullptr)
        return nullptr;
    return CTechnique::Of(GetOgreObject()->getParent(), GetFacadeRef());
}

bool CPass::IsProgrammable() { return GetOgreObject()->isProgrammable(); }

bool CPass::HasVertexProgram() { return GetOgreObject()->hasVertexProgram(); }

bool CPass::HasFragmentProgram() { return GetOgreObject()->hasFragmentProgram(); }

bool CPass::HasShadowCasterVertexProgram() { return GetOgreObject()->hasShadowCasterVertexProgram(); }

bool CPass::HasShadowReceiverVertexProgram() { return GetOgreObject()->hasShadowReceiverVertexProgram(); }

bool CPass::HasShadowReceiverFragmentProgram() { return GetOgreObject()->hasShadowReceiverFragmentProgram(); }

// The true asks Ogre for fresh parameters made for the new program, so values set for the previous
// program are not carried over.
void CPass::SetVertexProgram(const std::string& name) { GetOgreObject()->setVertexProgram(name, true); }

void CPass::SetFragmentProgram(const std::string& name) { GetOgreObject()->setFragmentProgram(name, true); }

// Goes through the helper above so that the deprecated Ogre call is compiled with the warning off.
// Ogre's exceptions leave here as they are, while the property row turns them into code 5.
void CPass::SetShadowCasterVertexProgram(const std::string& name) { SetPassShadowCasterVertex(*GetOgreObject(), name); }

void CPass::SetShadowReceiverVertexProgram(const std::string& name)
{
    SetPassShadowReceiverVertex(*GetOgreObject(), name);
}

void CPass::SetShadowReceiverFragmentProgram(const std::string& name)
{
    SetPassShadowReceiverFragment(*GetOgreObject(), name);
}

// Finds or makes the API object of a GPU program, null without a program or a facade. Passes can
// share a program, so its API object hangs in the facade's side links and not in this pass. The
// flag asks for the high-level class where the program is one; the shadow getters pass false and
// get the plain class if an object must be made.
IGPUProgram* CPass::ProgramWrapper(const Ogre::GpuProgramPtr& program, bool byKind)
{
    auto* graphics = GetFacadeLinks();
    if (!program || graphics == nullptr)
        return nullptr;
    Prismane::CApiSideLinks& links = graphics->GetSideLinks();
    // Whatever API object the program has already is the one handed out.
    if (auto* linked = dynamic_cast<IGPUProgram*>(links.Find(program.get(), program)))
        return linked;
    // Reached when the links hold no program object yet, so the flag decides the class once; while
    // that object lives, later lookups get it whichever way they ask.
    if (byKind)
        if (auto highLevel = std::dynamic_pointer_cast<Ogre::HighLevelGpuProgram>(program))
            return links.FindOrMake<CGPUHighLevelProgram>(highLevel, GetFacadeRef());
    return links.FindOrMake<CGPUProgram>(program, GetFacadeRef());
}

// Null on a pass without a vertex program. The fragment getter works alike, and both pass true, so
// a high-level program gets the high-level API class.
IGPUProgram* CPass::GetVertexProgram()
{
    Ogre::Pass& pass = *GetOgreObject();
    return pass.hasVertexProgram() ? ProgramWrapper(pass.getVertexProgram(), true) : nullptr;
}

IGPUProgram* CPass::GetFragmentProgram()
{
    Ogre::Pass& pass = *GetOgreObject();
    return pass.hasFragmentProgram() ? ProgramWrapper(pass.getFragmentProgram(), true) : nullptr;
}

IGPUProgram* CPass::GetShadowCasterVertexProgram()
{
    Ogre::Pass& pass = *GetOgreObject();
    return pass.hasShadowCasterVertexProgram() ? ProgramWrapper(pass.getShadowCasterVertexProgram(), false) : nullptr;
}

IGPUProgram* CPass::GetShadowReceiverVertexProgram()
{
    Ogre::Pass& pass = *GetOgreObject();
    return pass.hasShadowReceiverVertexProgram() ? ProgramWrapper(pass.getShadowReceiverVertexProgram(), false)
                                                 : nullptr;
}

IGPUProgram* CPass::GetShadowReceiverFragmentProgram()
{
    Ogre::Pass& pass = *GetOgreObject();
    return pass.hasShadowReceiverFragmentProgram() ? ProgramWrapper(pass.getShadowReceiverFragmentProgram(), false)
                                                   : nullptr;
}

unsigned short CPass::GetIndex() { return GetOgreObject()->getIndex(); }

// Three values go on to Ogre although four were checked: the API colour's alpha has no part in the
// ambient setting.
void CPass::SetAmbient(const CColourValue& colour)
{
    const Ogre::ColourValue ogre = PassFiniteColour(colour, "SetAmbient");
    GetOgreObject()->setAmbient(ogre.r, ogre.g, ogre.b);
}

// Delegates, so the finiteness check and the name in a refusal are the same for both forms.
void CPass::SetAmbient(float red, float green, float blue) { SetAmbient(CColourValue(red, green, blue)); }

void CPass::SetDiffuse(const CColourValue& colour) { GetOgreObject()->setDiffuse(PassFiniteColour(colour, "SetDiffuse")); }

void CPass::SetDiffuse(float red, float green, float blue, float alpha)
{
    SetDiffuse(CColourValue(red, green, blue, alpha));
}

void CPass::SetSpecular(const CColourValue& colour)
{
    GetOgreObject()->setSpecular(PassFiniteColour(colour, "SetSpecular"));
}

void CPass::SetSpecular(float red, float green, float blue, float alpha)
{
    SetSpecular(CColourValue(red, green, blue, alpha));
}

void CPass::SetShininess(float shininess) { GetOgreObject()->setShininess(PassFiniteReal(shininess, "SetShininess")); }

// Like SetAmbient, drops the alpha after checking it; the self illumination alpha is written
// through its own property row.
void CPass::SetSelfIllumination(const CColourValue& colour)
{
    const Ogre::ColourValue ogre = PassFiniteColour(colour, "SetSelfIllumination");
    GetOgreObject()->setSelfIllumination(ogre.r, ogre.g, ogre.b);
}

void CPass::SetSelfIllumination(float red, float green, float blue)
{
    SetSelfIllumination(CColourValue(red, green, blue));
}

float CPass::GetPointSize() { return GetOgreObject()->getPointSize(); }

void CPass::SetPointSize(float size)
{
    GetOgreObject()->setPointSize(PassFiniteReal(size, "SetPointSize", Guard::NotNegative()));
}

void CPass::SetPointSpritesEnabled(bool enabled) { GetOgreObject()->setPointSpritesEnabled(enabled); }

bool CPass::GetPointSpritesEnabled() { return GetOgreObject()->getPointSpritesEnabled(); }

void CPass::SetPointAttenuation(bool enabled, float constant, float linear, float quadratic)
{
    const char* const operation = "SetPointAttenuation";
    // The terms are checked while the arguments are built, so Ogre's setter runs with all of them
    // good or not at all. C++ leaves the order of these checks open.
    GetOgreObject()->setPointAttenuation(enabled, PassFiniteReal(constant, operation), PassFiniteReal(linear, operation),
                                         PassFiniteReal(quadratic, operation));
}

bool CPass::IsPointAttenuationEnabled() { return GetOgreObject()->isPointAttenuationEnabled(); }

float CPass::GetPointAttenuationConstant() { return GetOgreObject()->getPointAttenuationConstant(); }

float CPass::GetPointAttenuationLinear() { return GetOgreObject()->getPointAttenuationLinear(); }

float CPass::GetPointAttenuationQuadratic() { return GetOgreObject()->getPointAttenuationQuadratic(); }

// Checked by itself: the minimum is not compared with the maximum here or in SetPointMaxSize, so
// the two can be set in either order.
void CPass::SetPointMinSize(float size)
{
    GetOgreObject()->setPointMinSize(PassFiniteReal(size, "SetPointMinSize", Guard::NotNegative()));
}

float CPass::GetPointMinSize() { return GetOgreObject()->getPointMinSize(); }

void CPass::SetPointMaxSize(float size)
{
    GetOgreObject()->setPointMaxSize(PassFiniteReal(size, "SetPointMaxSize", Guard::NotNegative()));
}

float CPass::GetPointMaxSize() { return GetOgreObject()->getPointMaxSize(); }

CColourValue CPass::GetAmbient() { return Prismane::FromOgre(GetOgreObject()->getAmbient()); }

CColourValue CPass::GetDiffuse() { return Prismane::FromOgre(GetOgreObject()->getDiffuse()); }

CColourValue CPass::GetSpecular() { return Prismane::FromOgre(GetOgreObject()->getSpecular()); }

CColourValue CPass::GetSelfIllumination() { return Prismane::FromOgre(GetOgreObject()->getSelfIllumination()); }

float CPass::GetShininess() { return GetOgreObject()->getShininess(); }

// The wrapper is made only after Ogre has created the unit. If Ogre throws, the error leaves as
// E_INVALID_OPERATION under this operation's name and the list of wrappers stays as it was.
ITextureUnitState* CPass::CreateTextureUnitState(const std::string& textureName, unsigned short texCoordSet)
{
    Ogre::TextureUnitState* unit =
        Prismane::TranslateOgreErrorsNaming(Core::E_INVALID_OPERATION, [] { return PassFunction("CreateTextureUnitState"); },
                                            [&] { return GetOgreObject()->createTextureUnitState(textureName, texCoordSet); });
    return UnitWrapperOf(unit);
}

ITextureUnitState* CPass::CreateTextureUnitState()
{
    Ogre::TextureUnitState* unit =
        Prismane::TranslateOgreErrorsNaming(Core::E_INVALID_OPERATION, [] { return PassFunction("CreateTextureUnitState"); },
                                            [&] { return GetOgreObject()->createTextureUnitState(); });
    return UnitWrapperOf(unit);
}

// Always refused: units of a pass are made by CreateTextureUnitState, and a unit from elsewhere
// cannot be taken in.
void CPass::AddTextureUnitState(ITextureUnitState*)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Feature not supported", PassFunction("AddTextureUnitState"),
                        Core::kGraphicsApiSource, __LINE__);
}

// Looks the unit up by Ogre's name for it and refuses an unknown name, so the result is not null.
// The quotes around the name in the message make an empty or padded name visible.
ITextureUnitState* CPass::GetTextureUnitState(const std::string& name)
{
    Ogre::TextureUnitState* unit = GetOgreObject()->getTextureUnitState(name);
    if (unit == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "The pass has no texture unit named '" + name + "'",
                            PassFunction("GetTextureUnitState"), Core::kGraphicsApiSource, __LINE__);
    return UnitWrapperOf(unit);
}

ITextureUnitState* CPass::GetTextureUnitState(unsigned short index)
{
    // Checked against Ogre's own list before the wrappers are looked at, since theirs may be
    // shorter: it holds just the units asked for so far.
    Ogre::TextureUnitState* unit = UnitAt(*GetOgreObject(), index, "GetTextureUnitState");
    // Units are mostly asked for in their order, so the one kept at the
    // unit's own place is looked at before the list is.
    if (index < units.size() && units[index].first == unit)
        return units[index].second;
    // The slow path, taken when the order of first use differs from the order of the units. If
    // unit 2 was asked for first, it sits at units[0]; a later call with index 0 finds a different
    // unit there and searches the list, or adds a wrapper.
    return UnitWrapperOf(unit);
}

unsigned short CPass::GetTextureUnitStateIndex(const ITextureUnitState*)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Feature not supported",
                        PassFunction("GetTextureUnitStateIndex"), Core::kGraphicsApiSource, __LINE__);
}

void CPass::RemoveTextureUnitState(unsigned short index)
{
    // The order matters: the wrapper goes while its unit still exists, as the unit's address is
    // the key of the entry. Left behind, the entry could match a later unit that Ogre allocates at
    // the same address and hand out the wrong wrapper. A bad index is refused in UnitAt before
    // anything is released.
    ReleaseUnitWrapper(UnitAt(*GetOgreObject(), index, "RemoveTextureUnitState"));
    GetOgreObject()->removeTextureUnitState(index);
}

void CPass::RemoveAllTextureUnitStates()
{
    // All wrappers first, then the units, for the same reason as with a single one.
    ReleaseUnitWrappers();
    GetOgreObject()->removeAllTextureUnitStates();
}

std::uint32_t CPass::GetNumTextureUnitStates() { return GetOgreObject()->getNumTextureUnitStates(); }

// Unknown factors turn into one on each side separately, so a bad source does not spoil a good
// destination.
void CPass::SetSceneBlending(SCENE_BLEND_FACTOR source, SCENE_BLEND_FACTOR destination)
{
    GetOgreObject()->setSceneBlending(PassOgreFactor(source), PassOgreFactor(destination));
}

void CPass::SetSceneBlending(SCENE_BLEND_TYPE type)
{
    // The test spans the API's list from first to last entry; a value outside it blends by adding.
    const bool known = type >= GSBT_TRANSPARENT_ALPHA && type <= GSBT_REPLACE;
    GetOgreObject()->setSceneBlending(known ? static_cast<Ogre::SceneBlendType>(type) : Ogre::SBT_ADD);
}

SCENE_BLEND_FACTOR CPass::GetSourceBlendFactor() { return PassApiFactor(GetOgreObject()->getSourceBlendFactor()); }

SCENE_BLEND_FACTOR CPass::GetDestBlendFactor() { return PassApiFactor(GetOgreObject()->getDestBlendFactor()); }

bool CPass::IsTransparent() { return GetOgreObject()->isTransparent(); }

void CPass::SetDepthCheckEnabled(bool enabled) { GetOgreObject()->setDepthCheckEnabled(enabled); }

bool CPass::GetDepthCheckEnabled() { return GetOgreObject()->getDepthCheckEnabled(); }

void CPass::SetDepthWriteEnabled(bool enabled) { GetOgreObject()->setDepthWriteEnabled(enabled); }

bool CPass::GetDepthWriteEnabled() { return GetOgreObject()->getDepthWriteEnabled(); }

void CPass::SetDepthFunction(COMPARE_FUNCTIONS function) { GetOgreObject()->setDepthFunction(PassOgreCompare(function)); }

COMPARE_FUNCTIONS CPass::GetDepthFunction()
{
    return PassApiCompare(GetOgreObject()->getDepthFunction(), GCMPF_ALWAYS_PASS);
}

void CPass::SetColourWriteEnabled(bool enabled) { GetOgreObject()->setColourWriteEnabled(enabled); }

bool CPass::GetColourWriteEnabled() { return GetOgreObject()->getColourWriteEnabled(); }

// The API's numbers name Ogre's culling directly here, without the shift of the "Culling_mode"
// texts: after SetCullingMode(GCM_CLOCKWISE) that row reads "Anticlockwise".
void CPass::SetCullingMode(CULLING_MODE mode) { GetOgreObject()->setCullingMode(PassOgreCulling(mode)); }

// A mode that is neither clockwise nor anticlockwise reads as none, while SetCullingMode turns an
// unknown one into anticlockwise.
CULLING_MODE CPass::GetCullingMode()
{
    const Ogre::CullingMode mode = GetOgreObject()->getCullingMode();
    if (mode == Ogre::CULL_CLOCKWISE)
        return GCM_CLOCKWISE;
    return mode == Ogre::CULL_ANTICLOCKWISE ? GCM_ANTICLOCKWISE : GCM_NONE;
}

void CPass::SetManualCullingMode(MANUAL_CULLING_MODE mode)
{
    // The start value is the fallback: back is what GMCM_BACK and any unknown number end up as.
    Ogre::ManualCullingMode ogre = Ogre::MANUAL_CULL_BACK;
    if (mode == GMCM_NONE)
        ogre = Ogre::MANUAL_CULL_NONE;
    else if (mode == GMCM_FRONT)
        ogre = Ogre::MANUAL_CULL_FRONT;
    GetOgreObject()->setManualCullingMode(ogre);
}

MANUAL_CULLING_MODE CPass::GetManualCullingMode()
{
    const Ogre::ManualCullingMode mode = GetOgreObject()->getManualCullingMode();
    if (mode == Ogre::MANUAL_CULL_NONE)
        return GMCM_NONE;
    return mode == Ogre::MANUAL_CULL_BACK ? GMCM_BACK : GMCM_FRONT;
}

void CPass::SetLightingEnabled(bool enabled) { GetOgreObject()->setLightingEnabled(enabled); }

bool CPass::GetLightingEnabled() { return GetOgreObject()->getLightingEnabled(); }

void CPass::SetMaxSimultaneousLights(unsigned short count) { GetOgreObject()->setMaxSimultaneousLights(count); }

unsigned short CPass::GetMaxSimultaneousLights() { return GetOgreObject()->getMaxSimultaneousLights(); }

void CPass::SetStartLight(unsigned short index) { GetOgreObject()->setStartLight(index); }

unsigned short CPass::GetStartLight() { return GetOgreObject()->getStartLight(); }

void CPass::SetShadingMode(SHADE_OPTIONS mode)
{
    // Starts at the fallback, Gouraud; flat and Phong are the only values that move it.
    Ogre::ShadeOptions ogre = Ogre::SO_GOURAUD;
    if (mode == GSO_FLAT)
        ogre = Ogre::SO_FLAT;
    else if (mode == GSO_PHONG)
        ogre = Ogre::SO_PHONG;
    GetOgreObject()->setShadingMode(ogre);
}

SHADE_OPTIONS CPass::GetShadingMode()
{
    const Ogre::ShadeOptions mode = GetOgreObject()->getShadingMode();
    if (mode == Ogre::SO_FLAT)
        return GSO_FLAT;
    return mode == Ogre::SO_PHONG ? GSO_PHONG : GSO_GOURAUD;
}

void CPass::SetPolygonMode(SCENE_DETAIL_LEVEL mode)
{
    // An unknown level is ignored and the pass keeps its mode, unlike the culling and shading
    // setters, which fall back to a fixed one.
    if (mode == GSDL_POINTS || mode == GSDL_WIREFRAME || mode == GSDL_SOLID)
        GetOgreObject()->setPolygonMode(static_cast<Ogre::PolygonMode>(mode));
}

SCENE_DETAIL_LEVEL CPass::GetPolygonMode()
{
    const Ogre::PolygonMode mode = GetOgreObject()->getPolygonMode();
    if (mode == Ogre::PM_POINTS)
        return GSDL_POINTS;
    return mode == Ogre::PM_WIREFRAME ? GSDL_WIREFRAME : GSDL_SOLID;
}

// Sets the whole fog in one call. A mode outside the three fog kinds becomes no fog, and each
// number is checked before the pass is touched. Density may not be negative, while start and end
// may be any finite distance and are not compared with each other.
void CPass::SetFog(bool overrideScene, FOG_MODE mode, const CColourValue& colour, float density, float linearStart,
                   float linearEnd)
{
    const char* const operation = "SetFog";
    const bool known = mode == FOG_EXP || mode == FOG_EXP2 || mode == FOG_LINEAR;
    GetOgreObject()->setFog(overrideScene, known ? static_cast<Ogre::FogMode>(mode) : Ogre::FOG_NONE,
                            PassFiniteColour(colour, operation), PassFiniteReal(density, operation, Guard::NotNegative()),
                            PassFiniteReal(linearStart, operation), PassFiniteReal(linearEnd, operation));
}

bool CPass::GetFogOverride() { return GetOgreObject()->getFogOverride(); }

FOG_MODE CPass::GetFogMode()
{
    const int mode = GetOgreObject()->getFogMode();
    return mode == FOG_EXP || mode == FOG_EXP2 || mode == FOG_LINEAR ? static_cast<FOG_MODE>(mode) : FOG_NONE;
}

CColourValue CPass::GetFogColour() { return Prismane::FromOgre(GetOgreObject()->getFogColour()); }

float CPass::GetFogStart() { return GetOgreObject()->getFogStart(); }

float CPass::GetFogEnd() { return GetOgreObject()->getFogEnd(); }

float CPass::GetFogDensity() { return GetOgreObject()->getFogDensity(); }

void CPass::SetDepthBias(float constantBias, float slopeScaleBias)
{
    GetOgreObject()->setDepthBias(PassFiniteReal(constantBias, "SetDepthBias"), PassFiniteReal(slopeScaleBias, "SetDepthBias"));
}

float CPass::GetDepthBiasConstant() { return GetOgreObject()->getDepthBiasConstant(); }

float CPass::GetDepthBiasSlopeScale() { return GetOgreObject()->getDepthBiasSlopeScale(); }

void CPass::SetAlphaRejectSettings(COMPARE_FUNCTIONS function, unsigned char value)
{
    // The false switches Ogre's alpha to coverage off, so a call to this method also clears that
    // setting; the two setters below, for the function or the value alone, do not pass it.
    GetOgreObject()->setAlphaRejectSettings(PassOgreCompare(function), value, false);
}

void CPass::SetAlphaRejectFunction(COMPARE_FUNCTIONS function)
{
    GetOgreObject()->setAlphaRejectFunction(PassOgreCompare(function));
}

void CPass::SetAlphaRejectValue(unsigned char value) { GetOgreObject()->setAlphaRejectValue(value); }

// An unlisted function reads as always fail, whereas SetAlphaRejectSettings and
// SetAlphaRejectFunction write equal for one.
COMPARE_FUNCTIONS CPass::GetAlphaRejectFunction()
{
    return PassApiCompare(GetOgreObject()->getAlphaRejectFunction(), GCMPF_ALWAYS_FAIL);
}

unsigned char CPass::GetAlphaRejectValue() { return GetOgreObject()->getAlphaRejectValue(); }

void CPass::SetIteratePerLight(bool enabled, bool onlyForOneLightType, LIGHT_TYPES lightType)
{
    Ogre::Light::LightTypes type = Ogre::Light::LT_POINT;
    // An unknown light type drops the whole call, so the two flags are not changed either.
    if (PassOgreLightType(lightType, type))
        GetOgreObject()->setIteratePerLight(enabled, onlyForOneLightType, type);
}

bool CPass::GetIteratePerLight() { return GetOgreObject()->getIteratePerLight(); }

bool CPass::GetRunOnlyForOneLightType() { return GetOgreObject()->getRunOnlyForOneLightType(); }

LIGHT_TYPES CPass::GetOnlyLightType()
{
    const Ogre::Light::LightTypes type = GetOgreObject()->getOnlyLightType();
    if (type == Ogre::Light::LT_DIRECTIONAL)
        return GLT_DIRECTIONAL;
    return type == Ogre::Light::LT_SPOTLIGHT ? GLT_SPOTLIGHT : GLT_POINT;
}

void CPass::SetLightCountPerIteration(unsigned short count) { GetOgreObject()->setLightCountPerIteration(count); }

unsigned short CPass::GetLightCountPerIteration() { return GetOgreObject()->getLightCountPerIteration(); }

// Gives the API object of one program slot's parameters, reusing the kept one while it still fits.
// It fits only if both the shared Ogre parameters and the program's API object are the ones it was
// made with; changing either makes a new object. Without a program the answer is null and the kept
// object is left untouched.
IGPUProgramParameters* CPass::ParametersWrapper(std::unique_ptr<CGPUProgramParameters>& kept,
                                                const Ogre::GpuProgramParametersSharedPtr& parameters,
                                                IGPUProgram* program)
{
    if (program == nullptr)
        return nullptr;
    // Calling twice with nothing changed returns the same pointer. After SetVertexProgram the
    // reset gives the pass new parameters, the comparison fails and the old object is set aside.
    if (kept && kept->GetOgreReference() == parameters && kept->GetParent() == program)
        return kept.get();
    // A new program or new parameters: whoever holds the old API object may
    // still use it, so it stays until the pass's goes.
    if (kept)
        replacedParameters.push_back(std::move(kept));
    // The slot is empty here, either from the start or after the move, so the assignment destroys
    // no object a caller may still hold.
    kept = std::make_unique<CGPUProgramParameters>(parameters, program);
    return kept.get();
}

IGPUProgramParameters* CPass::GetFragmentProgramParameters()
{
    Ogre::Pass& pass = *GetOgreObject();
    if (!pass.hasFragmentProgram())
        return nullptr;
    // GetFragmentProgram is called for its API object, which becomes the parent of the parameters;
    // it is null once the facade is gone, and so is the answer.
    return ParametersWrapper(fragmentParameters, pass.getFragmentProgramParameters(), GetFragmentProgram());
}

IGPUProgramParameters* CPass::GetVertexProgramParameters()
{
    Ogre::Pass& pass = *GetOgreObject();
    if (!pass.hasVertexProgram())
        return nullptr;
    // Vertex and fragment parameters are kept in separate members, so changing one program does
    // not replace the other's parameters object.
    return ParametersWrapper(vertexParameters, pass.getVertexProgramParameters(), GetVertexProgram());
}

}
