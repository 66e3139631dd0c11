/*
 * Gives an Ogre light two faces: typed methods for code, and a table of named text rows for scene
 * files and editors. Both end in the same Ogre light, which holds nearly all the state; the name
 * of the shadow camera setup, the kept setup values and the stored rows live outside it. Numbers
 * are checked before the light is changed, and a refusal names the row or method concerned. Shadow
 * camera setups and clones are made through the facade, so they yield null once it is gone. The
 * zone operations need a light of Ogre's portal connected zone scene manager and throw for other
 * lights.
 */
#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/Light.h"

#include "graphics/bridge/Converters.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/objects/DeprecatedOgreCalls.h"
#include "graphics/objects/SceneObjects.h"
#include "graphics/objects/SceneValueGuard.h"

#include <Core/ApiError.h>
#include <Core/PropertyTable.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreShadowCameraSetupFocused.h>
#include <OGRE/OgreShadowCameraSetupLiSPSM.h>
#include <OGRE/Plugins/PCZSceneManager/OgrePCZLight.h>
#include <OGRE/Plugins/PCZSceneManager/OgrePCZSceneManager.h>

#include <cstdint>

namespace TorvaneApi
{

namespace
{

using Prismane::FromOgre;
using Prismane::ToOgre;
using Prismane::FixedText;
using Prismane::kVectorAxes;

typedef Core::CPropertyTable T;

/// Most of the light's numbers are shown ten characters wide, five decimals.
std::string Padded(float value) { return FixedText(value, 5, 10); }

/// A float row's number, finite and inside range, or refused naming the row.
float LightReal(const std::string& text, const std::string& row,
                const Core::ValueGuard::SRange& range = Core::ValueGuard::AnyFinite())
{
    // The row name completes the name a refusal reports: "Power" gives
    // "TorvaneApi::CLight::Power". Without a range argument a negative number passes.
    return Core::ValueGuard::FiniteText<float>(text, "TorvaneApi::CLight::" + row, range);
}

/// The function a refusal of a light operation names.
std::string LightFunction(const char* operation) { return std::string("TorvaneApi::CLight::") + operation; }

/// A spotlight cone angle in degrees: from a closed cone to a half space.
Core::ValueGuard::SRange ConeDegrees() { return Core::ValueGuard::Between(0.0, 180.0); }

/// The attenuation range: a distance.
Core::ValueGuard::SRange AttenuationRange(int part)
{
    // Part 0 is the range itself and may not be negative. Parts 1 to 3 are factors and may be any
    // finite number, negative ones included.
    return part == 0 ? Core::ValueGuard::NotNegative() : Core::ValueGuard::AnyFinite();
}

/// The row names of the attenuation parts, in their order.
const char* const kAttenuationRows[4] = {"Attenuation_Range", "Attenuation_Constant", "Attenuation_Linear",
                                         "Attenuation_Quadric"};

std::string LightBool(bool value) { return Core::PropertyText::FromBool(value); }

/// Colours travel as the decimal text of their packed form (no alpha).
std::string Packed(const Ogre::ColourValue& colour)
{
    // The packed value goes through int, so one with its top bit set would be written as a
    // negative number.
    return Core::PropertyText::FromNumber(static_cast<int>(PackColour(CColourValue(colour.r, colour.g, colour.b))));
}

/// The colour of a packed text, refused unless it is one whole integer
/// ("abc" or "12abc" is no colour); the empty text is black, as it always was.
CColourValue Unpacked(const std::string& text, const char* row)
{
    return UnpackColourText(text, LightFunction(row));
}

/// The light's custom shadow camera setup as S, or null.
template <class S>
S* CustomSetup(const Ogre::Light& light)
{
    // Null means either that the light has no setup of its own or that its setup is of another
    // kind. The cast also accepts derived kinds: Ogre's LiSPSM setup derives from the focused one,
    // so asking for a focused setup finds a LiSPSM setup as well.
    return dynamic_cast<S*>(light.getCustomShadowCameraSetup().get());
}

/// Replaces one of range, constant, linear and quadratic (0-3).
void SetAttenuationPart(Ogre::Light& light, int part, float value)
{
    // Ogre sets the four numbers in one call, so the three that stay are read back first. With
    // (100, 1, 0.1, 0.01), part 2 and value 0.5 the light gets (100, 1, 0.5, 0.01). The part
    // indexes the array unchecked and must be 0 to 3.
    float values[4] = {light.getAttenuationRange(), light.getAttenuationConstant(), light.getAttenuationLinear(),
                       light.getAttenuationQuadric()};
    values[part] = value;
    light.setAttenuation(values[0], values[1], values[2], values[3]);
}

/// Reads and writes one component of a light vector (its own position or direction).
struct CVectorPart
{
    // The pair of functions decides which vector of the light is meant, so position and direction
    // share this code.
    Ogre::Vector3 (*get)(const Ogre::Light&);
    void (*set)(Ogre::Light&, const Ogre::Vector3&);
    int axis;
    // Kept as a bare pointer by rows that live as long as the static table, so it has to point to
    // text of the same lifetime, such as a string literal.
    const char* collection;

    std::string Read(CLight& light) const { return Padded(get(*light.GetOgreObject())[axis]); }
    void Write(CLight& light, const std::string& text) const
    {
        // Ogre takes the whole vector, so the other two axes are read and written back unchanged.
        // The text is parsed before the write, and a refused number leaves the vector as it was.
        Ogre::Vector3 vector = get(*light.GetOgreObject());
        vector[axis] = LightReal(text, std::string(collection) + "_" + kVectorAxes[axis]);
        set(*light.GetOgreObject(), vector);
    }
};

/// The spotlight cone with one angle (0 inner, 1 outer) replaced, in degrees.
void SetConeAngle(Ogre::Light& light, int which, const std::string& degrees)
{
    const char* row = which == 0 ? "Spotlight_range_Inner_angle" : "Spotlight_range_Outer_angle";
    // The text is in degrees and Ogre wants radians: "90" passes the check and becomes about
    // 1.5708. The range is checked while the number is still in degrees.
    const Ogre::Radian angle(LightReal(degrees, row, ConeDegrees()) * Ogre::Math::fDeg2Rad);
    // Ogre sets both angles and the falloff together, so the two values that are not being
    // replaced are read from the light and handed back.
    light.setSpotlightRange(which == 0 ? angle : light.getSpotlightInnerAngle(),
                            which == 1 ? angle : light.getSpotlightOuterAngle(), light.getSpotlightFalloff());
}

// The way back from SetConeAngle: about 0.7854 radians is shown as 45 degrees with five decimals.
std::string ConeAngle(const Ogre::Radian& angle) { return Padded(angle.valueRadians() * Ogre::Math::fRad2Deg); }

const char* const kNoZones = "The current project deosn't use a Portal connected zone scene manager";

}

const Core::CPropertyTable& CLight::ClassProperties()
{
    // The rows hold no light; each getter and setter is handed the light it works on. One table,
    // built on the first call, therefore serves every light.
    static const Core::CPropertyTable table = BuildPropertyTable();
    return table;
}

Core::CPropertyTable CLight::BuildPropertyTable()
{
    typedef CLight L;
    // Adds one collection of three rows, one for each axis, and closes it again, so calls for
    // different vectors can follow each other on the same builder.
    const auto vectorRows = [](Core::CPropertyTableBuilder<L>& builder, const char* collection,
                               Ogre::Vector3 (*get)(const Ogre::Light&),
                               void (*set)(Ogre::Light&, const Ogre::Vector3&), const char* what) {
        builder.Collection(collection);
        for (int axis = 0; axis < 3; ++axis)
        {
            // Both functions below capture this value by copy. A reference would dangle, as the
            // loop variable is gone long before a row is read or written.
            const CVectorPart part{get, set, axis, collection};
            builder.Linked(kVectorAxes[axis], Core::CPT_FLOAT, T::WRITABLE,
                           std::string("The ") + kVectorAxes[axis] + " axis value of the light " + what,
                           [part](L& light) { return part.Read(light); },
                           [part](L& light, const std::string& text) { part.Write(light, text); });
        }
        builder.EndCollection();
    };
    // Makes the setter for one attenuation part, with the part number captured by value. The text
    // is parsed and checked as an argument, before SetAttenuationPart runs, so a refused text
    // changes none of the four numbers.
    const auto attenuationRow = [](int part) {
        return [part](L& light, const std::string& text) { 
            SetAttenuationPart(*light.GetOgreObject(), part,
                               LightReal(text, kAttenuationRows[part], AttenuationRange(part)));
        };
    };

    // Linked rows read and write the light through their two functions. A read-only row passes a
    // null setter.
    Core::CPropertyTableBuilder<L> builder("TorvaneApi::CLight", "APIGraphicsInterface");
    builder
        .Linked("Name", Core::CPT_STRING, T::READ_ONLY, "The name of the light",
                [](L& light) { return light.GetOgreObject()->getName(); }, nullptr)
        .Linked("Type", Core::CPT_STRING, T::WRITABLE,
                "The type of the light. Each type of light affects mesh instances in a certain way. In fixed "
                "function the light generation algorithms are the ones defined by the driver but when using shaders "
                "you are in total control on how each light influences the scene",
                [](L& light) { return GetStringFromLightType(light.GetOgreObject()->getType()); },
                [](L& light, const std::string& text) {
                    // The type crosses over by its number, so what GetLightTypeFromString returns
                    // has to carry the same numeric value as the Ogre type it stands for.
                    light.GetOgreObject()->setType(static_cast<Ogre::Light::LightTypes>(GetLightTypeFromString(text)));
                })
        .Options({"Point", "Directional", "Spot"})
        .Linked("Rendering_distance", Core::CPT_FLOAT, T::WRITABLE,
                "The distance at which the light will not be rendered anymore. If the distance between the current "
                "camera and the light is greater that this value then the light will not be part of the rendered "
                "scene and will not influence the rendering image. Useful in cases when you want to render only "
                "close lights",
                [](L& light) { return Padded(light.GetOgreObject()->getRenderingDistance()); },
                [](L& light, const std::string& text) {
                    light.GetOgreObject()->setRenderingDistance(
                        LightReal(text, "Rendering_distance", Core::ValueGuard::NotNegative()));
                })
        .Linked("LightMask", Core::CPT_INT, T::WRITABLE,
                "The light mask set for this light. This will filter objects affected by this light",
                [](L& light) { return Core::PropertyText::FromNumber(static_cast<int>(light.GetLightMask())); },
                [](L& light, const std::string& text) {
                    // The mask travels as a signed number: with 32-bit integers a mask with all
                    // bits set reads as "-1", and writing "-1" sets all the bits again.
                    light.SetLightMask(static_cast<unsigned int>(Core::PropertyText::ToInteger<int>(text)));
                })
        // The diffuse alpha tells shaders whether the light casts shadows
        // ("Cast_shadows"): a new colour keeps it.
        .Linked("Diffuse_colour", Core::CPT_COLOUR, T::WRITABLE,
                "The diffuse colour of the light. This will be taken into account automatically when using fixed "
                "function and will only be taken into account when using shaders if the shader uses it",
                [](L& light) { return Packed(light.GetOgreObject()->getDiffuseColour()); },
                [](L& light, const std::string& text) {
                    Ogre::Light& ogre = *light.GetOgreObject();
                    // Parsed before the light is changed, so a text that is no colour leaves the
                    // old colour in place.
                    const CColourValue colour = Unpacked(text, "Diffuse_colour");
                    ogre.setDiffuseColour(Ogre::ColourValue(colour.r, colour.g, colour.b, ogre.getDiffuseColour().a));
                })
        .Linked("Specular_colour", Core::CPT_COLOUR, T::WRITABLE,
                "The specular colour of the light. This will be taken into account automatically when using fixed "
                "function and will only be taken into account when using shaders if the shader uses it",
                [](L& light) { return Packed(light.GetOgreObject()->getSpecularColour()); },
                [](L& light, const std::string& text) {
                    const CColourValue colour = Unpacked(text, "Specular_colour");
                    // The text carries no alpha, and unlike the diffuse alpha this one holds no
                    // shadow flag to preserve, so it is set to 1.
                    light.GetOgreObject()->setSpecularColour(Ogre::ColourValue(colour.r, colour.g, colour.b, 1.0f));
                })
        .Collection("Attenuation")
        .Linked("Range", Core::CPT_FLOAT, T::WRITABLE,
                "The attenuation range of the light. This is the maximum distance at which this light will affect "
                "any object in the scene",
                [](L& light) { return Padded(light.GetOgreObject()->getAttenuationRange()); }, attenuationRow(0))
        .Linked("Constant", Core::CPT_FLOAT, T::WRITABLE,
                "This is the attenuation factor used to linearly attenuate this light. Higher values means more "
                "attenuation",
                [](L& light) { return Padded(light.GetOgreObject()->getAttenuationConstant()); }, attenuationRow(1))
        .Linked("Linear", Core::CPT_FLOAT, T::WRITABLE,
                "This parameter is used only in fixed function mode. Default shader mode is not using it",
                [](L& light) { return Padded(light.GetOgreObject()->getAttenuationLinear()); }, attenuationRow(2))
        .Linked("Quadric", Core::CPT_FLOAT, T::WRITABLE,
                "This parameter is used only in fixed function mode. Default shader mode is not using it",
                [](L& light) { return Padded(light.GetOgreObject()->getAttenuationQuadric()); }, attenuationRow(3))
        .EndCollection();
    // These rows use the same helper functions as GetPosition, SetPosition, GetDirection and
    // SetDirection, so a value set by a method reads back the same way through its row.
    vectorRows(builder, "Position", Prismane::LightPosition, Prismane::SetLightPosition, "position");
    vectorRows(builder, "Direction", Prismane::LightDirection, Prismane::SetLightDirection, "direction");
    // These setters act on any type of light. The limit to spotlights sits in SetPropertyValue,
    // which drops such a write before it gets here.
    builder.Collection("Spotlight_range")
        .Linked("Inner_angle", Core::CPT_INT, T::WRITABLE,
                "The inner angle of the spot light type. This defines the starting of the spot light attenuation "
                "area",
                [](L& light) { return ConeAngle(light.GetOgreObject()->getSpotlightInnerAngle()); },
                [](L& light, const std::string& text) { SetConeAngle(*light.GetOgreObject(), 0, text); })
        .Linked("Outer_angle", Core::CPT_INT, T::WRITABLE,
                "The outer angle of the spot light type. This defines the ending of the spot light attenuation "
                "area. Between inner and outer angles the light is attenuated using the falloff parameter",
                [](L& light) { return ConeAngle(light.GetOgreObject()->getSpotlightOuterAngle()); },
                [](L& light, const std::string& text) { SetConeAngle(*light.GetOgreObject(), 1, text); })
        .Linked("Falloff", Core::CPT_FLOAT, T::WRITABLE,
                "The falloff parameter used to attenuate the spot light inner to outer area",
                [](L& light) { return Padded(light.GetOgreObject()->getSpotlightFalloff()); },
                [](L& light, const std::string& text) {
                    Ogre::Light& ogre = *light.GetOgreObject();
                    // No range is given: any finite falloff is accepted, negative ones included.
                    const float falloff = LightReal(text, "Spotlight_range_Falloff");
                    ogre.setSpotlightRange(ogre.getSpotlightInnerAngle(), ogre.getSpotlightOuterAngle(), falloff);
                })
        .EndCollection()
        .Collection("Shadows")
        .Linked("Cast_shadows", Core::CPT_BOOL, T::WRITABLE,
                "Tells whether or not this light is casting shadows. In order for a mesh instance to cast shadows "
                "you need to check whether or not the mesh has the cast shadow parameter set to true, the material "
                "using it is not transparent or if it is it needs to have transparency casts shadow set to true and "
                "the shader used by the mesh instance has shadow algorithms embeded",
                [](L& light) { return LightBool(light.GetOgreObject()->getCastShadows()); },
                [](L& light, const std::string& text) {
                    Ogre::Light& ogre = *light.GetOgreObject();
                    // The flag is set before it is read back for the alpha below. "True" gives a
                    // diffuse alpha of 1 and "False" one of 0, while red, green and blue stay as
                    // they are. Setting the flag without the alpha would leave shaders with the
                    // old answer.
                    ogre.setCastShadows(Core::PropertyText::ToBool(text));
                    Ogre::ColourValue diffuse = ogre.getDiffuseColour();
                    diffuse.a = ogre.getCastShadows() ? 1.0f : 0.0f;
                    ogre.setDiffuseColour(diffuse);
                })
        .Linked("Shadow_camera_setup", Core::CPT_STRING, T::WRITABLE,
                "This tells which projection method do we use for the shadow method. Some projections are good in "
                "some situations while others in other situations. This overrides the default graphics application "
                "projection type for shadows",
                [](L& light) { return light.shadowCameraSetupName; },
                [](L& light, const std::string& text) { light.SelectShadowCameraSetup(text); })
        .Options({"Default", "Uniform", "Uniform focused", "Plane optimal", "LISPSM"})
        // The three setup values act on the light's own setup when it is of
        // a kind that has them; otherwise they are only kept.
        .Kept("Agressive_focus_region", Core::CPT_BOOL, T::WRITABLE,
              "Tells whether or not this light shadow casting projection type uses aggressive algorithm to "
              "calculate the focus region",
              [](L& light, const std::string& kept) {
                  // A setup that has the value is the authority, so a change made directly on it
                  // shows here. The kept text answers only while there is no such setup. A LISPSM
                  // setup counts as a focused one and is read here too.
                  auto* setup = CustomSetup<Ogre::FocusedShadowCameraSetup>(*light.GetOgreObject());
                  return setup ? LightBool(setup->getUseAggressiveFocusRegion()) : kept;
              },
              [](L& light, const std::string& text) {
                  if (auto* setup = CustomSetup<Ogre::FocusedShadowCameraSetup>(*light.GetOgreObject()))
                      setup->setUseAggressiveFocusRegion(Core::PropertyText::ToBool(text));
              })
        .DefaultOption(0)
        .Kept("Simple_optimal_adjust", Core::CPT_BOOL, T::WRITABLE,
              "Tells whether or not this light shadow casting projection type uses simple optimal adjust algorithm "
              "to calculate the focus region",
              [](L& light, const std::string& kept) {
                  // Narrower than the row above: a plain focused setup does not have this value,
                  // so the kept text is shown for it.
                  auto* setup = CustomSetup<Ogre::LiSPSMShadowCameraSetup>(*light.GetOgreObject());
                  return setup ? LightBool(setup->getUseSimpleOptimalAdjust()) : kept;
              },
              [](L& light, const std::string& text) {
                  if (auto* setup = CustomSetup<Ogre::LiSPSMShadowCameraSetup>(*light.GetOgreObject()))
                      setup->setUseSimpleOptimalAdjust(Core::PropertyText::ToBool(text));
              })
        .DefaultOption(0)
        .Kept("Optimal_adjust_factor", Core::CPT_FLOAT, T::WRITABLE,
              "The optimal adjust factor of this light shadow casting projection type",
              [](L& light, const std::string& kept) {
                  auto* setup = CustomSetup<Ogre::LiSPSMShadowCameraSetup>(*light.GetOgreObject());
                  return setup ? FixedText(setup->getOptimalAdjustFactor()) : kept;
              },
              [](L& light, const std::string& text) {
                  // Parsed before looking for a setup, so a text that is no finite number is
                  // refused even when the light has no setup to take it.
                  const float factor = LightReal(text, "Shadows_Optimal_adjust_factor");
                  if (auto* setup = CustomSetup<Ogre::LiSPSMShadowCameraSetup>(*light.GetOgreObject()))
                      setup->setOptimalAdjustFactor(factor);
              })
        .Linked("Shadow_far_distance", Core::CPT_FLOAT, T::WRITABLE,
                "Tells the distance from the camera at which we can see the shadows casted by this light",
                [](L& light) { return FixedText(light.GetOgreObject()->getShadowFarDistance()); },
                [](L& light, const std::string& text) {
                    // No distance (0, negative, not a number) means the scene's.
                    const float distance = LightReal(text, "Shadows_Shadow_far_distance");
                    // "250" gives the light its own distance, while "0" or "-5" drops that
                    // distance again.
                    if (distance > 0)
                        light.GetOgreObject()->setShadowFarDistance(distance);
                    else
                        light.GetOgreObject()->resetShadowFarDistance();
                })
        .EndCollection()
        .Linked("Attached", Core::CPT_BOOL, T::READ_ONLY,
                "Tells whether or not this light is attached to a node in the scene",
                [](L& light) { return LightBool(light.GetOgreObject()->isAttached()); }, nullptr)
        .Linked("Visible", Core::CPT_BOOL, T::WRITABLE, "Tells whether or not this light is visible in the scene or not",
                [](L& light) { return LightBool(light.GetOgreObject()->isVisible()); },
                [](L& light, const std::string& text) {
                    // Sets the light's own flag and leaves its parent node alone.
                    light.GetOgreObject()->setVisible(Core::PropertyText::ToBool(text));
                })
        .Linked("Parent_node", Core::CPT_STRING, T::READ_ONLY,
                "The name of the parent node to which this light is attached",
                [](L& light) -> std::string {
                    // A tag point is no scene node: a light on a bone names none.
                    auto* node = dynamic_cast<Ogre::SceneNode*>(light.GetOgreObject()->getParentNode());
                    // A detached light has no parent node, so the cast gives null and the row
                    // reads as empty text as well.
                    return node ? node->getName() : std::string();
                },
                nullptr)
        .Linked("Power", Core::CPT_FLOAT, T::WRITABLE,
                "The power of this light. This power can be used in user defined shaders to increase the "
                "illumination results of this light above usual values",
                [](L& light) { return Padded(light.GetOgreObject()->getPowerScale()); },
                [](L& light, const std::string& text) {
                    // Any finite number passes, with no lower limit, as in SetPowerScale.
                    light.GetOgreObject()->setPowerScale(LightReal(text, "Power"));
                })
        .Stored("Prefab_state", Core::CPT_STRING, T::HIDDEN | T::NOT_SERIALIZED, "", "False")
        .Stored("Component", Core::CPT_BOOL, T::READ_ONLY,
                "Tells whether or not this object has a componenet attached. If it has then it can be atached to "
                "logical behaviors, actors and run scripted code",
                "False")
        .DefaultOption(0);
    return builder.Build();
}

void CLight::SetPropertyValue(const std::string& name, const std::string& value,
                              Core::CPropertiesCollection* collection)
{
    // Scene files and editors write by name: there the cone is taken only by
    // a spotlight, the one type it shapes.
    const bool coneRow = name == "Inner_angle" || name == "Outer_angle" || name == "Falloff";
    // The collection is compared with this light's own cone collection, so a row of the same name
    // elsewhere is not caught. Writing "30" to Inner_angle of a point light returns quietly,
    // without a refusal and without storing the value. The type must therefore be written before
    // the cone values when a light is filled by name. A write without a collection goes on to the
    // base class.
    if (coneRow && collection != nullptr && collection == GetCollection("Spotlight_range") &&
        GetOgreObject()->getType() != Ogre::Light::LT_SPOTLIGHT)
        return;
    CMovableWrapper::SetPropertyValue(name, value, collection);
}

Core::CBase* CLight::Clone(const std::string& name, Core::CBase*)
{
    // The copy is made by the facade under the new name. Without a facade there is nothing to make
    // it, and the caller gets null.
    IGraphicsInterface* graphics = GetFacade();
    if (graphics == nullptr)
        return nullptr;
    ILight* copy = graphics->LightAdd(name);
    // The values are copied only after the new light exists, from this light to the copy. The
    // second parameter of Clone plays no part.
    Prismane::CopyCloneValues(*this, *copy);
    return copy;
}

void CLight::SetType(LIGHT_TYPES type)
{
    // Any other value is ignored and the light keeps its type. The cast relies on the three
    // constants having the same numbers as Ogre's.
    if (type == GLT_POINT || type == GLT_DIRECTIONAL || type == GLT_SPOTLIGHT)
        GetOgreObject()->setType(static_cast<Ogre::Light::LightTypes>(type));
}

LIGHT_TYPES CLight::GetType()
{
    // Mapped case by case rather than cast. Directional is the default, so an Ogre type other than
    // point or spotlight reads as directional as well.
    switch (GetOgreObject()->getType())
    {
    case Ogre::Light::LT_POINT:
        return GLT_POINT;
    case Ogre::Light::LT_SPOTLIGHT:
        return GLT_SPOTLIGHT;
    default:
        return GLT_DIRECTIONAL;
    }
}

/// The Ogre colour of colour, every part finite, or refused naming function.
static Ogre::ColourValue LightFiniteColour(const CColourValue& colour, const std::string& function)
{
    // The four parts are checked while the colour is being built, so a refusal comes before any
    // setter of the light is called. Only finiteness is asked for: parts above 1 pass.
    return Ogre::ColourValue(Core::ValueGuard::CheckFinite(colour.r, function),
                             Core::ValueGuard::CheckFinite(colour.g, function),
                             Core::ValueGuard::CheckFinite(colour.b, function),
                             Core::ValueGuard::CheckFinite(colour.a, function));
}

void CLight::SetDiffuseColour(const CColourValue& colour)
{
    // The caller's alpha is written too, unlike in the Diffuse_colour row, which keeps the old
    // one. As shaders read the shadow flag from it, a caller that changes just the colour should
    // pass on the alpha from GetDiffuseColour.
    GetOgreObject()->setDiffuseColour(LightFiniteColour(colour, LightFunction("SetDiffuseColour")));
}

CColourValue CLight::GetDiffuseColour()
{
    const Ogre::ColourValue& colour = GetOgreObject()->getDiffuseColour();
    return CColourValue(colour.r, colour.g, colour.b, colour.a);
}

void CLight::SetSpecularColour(const CColourValue& colour)
{
    // The alpha is taken from the caller here, where the Specular_colour row writes 1.
    GetOgreObject()->setSpecularColour(LightFiniteColour(colour, LightFunction("SetSpecularColour")));
}

CColourValue CLight::GetSpecularColour()
{
    const Ogre::ColourValue& colour = GetOgreObject()->getSpecularColour();
    return CColourValue(colour.r, colour.g, colour.b, colour.a);
}

void CLight::SetAttenuation(float range, float constant, float linear, float quadratic)
{
    // The limits are those of the attenuation rows. All four numbers are checked before the single
    // Ogre call, so the light takes the whole set or none of it: a range of -1 is refused, a
    // constant of -1 is not.
    const std::string function = LightFunction("SetAttenuation");
    Core::ValueGuard::CheckFinite(range, function, Core::ValueGuard::NotNegative());
    Core::ValueGuard::CheckFinite(constant, function);
    Core::ValueGuard::CheckFinite(linear, function);
    Core::ValueGuard::CheckFinite(quadratic, function);
    GetOgreObject()->setAttenuation(range, constant, linear, quadratic);
}

void CLight::SetPosition(const TorvaneMath::CVector3& position)
{
    // The function name is handed over as a callable, so this call builds no string for it up
    // front.
    Prismane::SetLightPosition(*GetOgreObject(), Prismane::FiniteVector(position, [&] { return LightFunction("SetPosition"); }));
}

void CLight::SetDirection(const TorvaneMath::CVector3& direction)
{
    // The check concerns finite parts; the length of the direction is passed on as given.
    Prismane::SetLightDirection(*GetOgreObject(), Prismane::FiniteVector(direction, [&] { return LightFunction("SetDirection"); }));
}

void CLight::SetPowerScale(float power)
{
    GetOgreObject()->setPowerScale(Core::ValueGuard::CheckFinite(power, [&] { return LightFunction("SetPowerScale"); }));
}

void CLight::SetShadowFarDistance(float distance)
{
    // The distance goes to Ogre as given, zero and negative ones included. Going back to the
    // scene's distance is done by the Shadow_far_distance row.
    GetOgreObject()->setShadowFarDistance(
        Core::ValueGuard::CheckFinite(distance, [&] { return LightFunction("SetShadowFarDistance"); }));
}

// The light's own position, as SetPosition takes it. GetAbsolutePosition gives the one that
// includes the parent node.
TorvaneMath::CVector3 CLight::GetPosition() { return FromOgre(Prismane::LightPosition(*GetOgreObject())); }

TorvaneMath::CVector3 CLight::GetDirection() { return FromOgre(Prismane::LightDirection(*GetOgreObject())); }

void CLight::SetSpotlightRange(const TorvaneMath::CRadian& innerAngle, const TorvaneMath::CRadian& outerAngle,
                               float falloff)
{
    const std::string function = LightFunction("SetSpotlightRange");
    // The same limits as the cone rows, but in radians: 0 to pi here, 0 to 180 degrees there.
    const Core::ValueGuard::SRange cone = Core::ValueGuard::Between(0.0, Ogre::Math::PI);
    const float inner = Core::ValueGuard::CheckFinite(innerAngle.valueRadians(), function, cone);
    const float outer = Core::ValueGuard::CheckFinite(outerAngle.valueRadians(), function, cone);
    // The falloff is checked as an argument, so it too is refused before Ogre's setter runs. The
    // type of the light is not asked here, so the cone can be prepared before the light becomes a
    // spotlight.
    GetOgreObject()->setSpotlightRange(Ogre::Radian(inner), Ogre::Radian(outer),
                                       Core::ValueGuard::CheckFinite(falloff, function));
}

TorvaneMath::CRadian CLight::GetSpotlightInnerAngle()
{
    // In radians, as SetSpotlightRange takes it; the Inner_angle row shows the same angle in
    // degrees.
    return TorvaneMath::CRadian(GetOgreObject()->getSpotlightInnerAngle().valueRadians());
}

TorvaneMath::CRadian CLight::GetSpotlightOuterAngle()
{
    return TorvaneMath::CRadian(GetOgreObject()->getSpotlightOuterAngle().valueRadians());
}

// The false asks Ogre for the plain world position, not the one relative to the camera that
// camera-relative rendering would use.
TorvaneMath::CVector3 CLight::GetAbsolutePosition() { return FromOgre(GetOgreObject()->getDerivedPosition(false)); }

TorvaneMath::CVector3 CLight::GetAbsoluteDirection() { return FromOgre(GetOgreObject()->getDerivedDirection()); }

IUniformCameraSetup* CLight::SetUniformShadowCameraSetup()
{
    // The facade makes the setup and puts it on this light. The result is null when the facade is
    // gone, so callers have to check it before use; the other setup methods below follow the same
    // pattern.
    IGraphicsInterface* graphics = GetFacade();
    return graphics ? graphics->ShadowCameraSetupSetUniformForLight(this) : nullptr;
}

IUniformFocusedCameraSetup* CLight::SetUniformFocusedShadowCameraSetup()
{
    IGraphicsInterface* graphics = GetFacade();
    return graphics ? graphics->ShadowCameraSetupSetUniformFocusedForLight(this) : nullptr;
}

IPlaneOptimalCameraSetup* CLight::SetPlaneOptimalShadowCameraSetup(IPlane* plane)
{
    // The plane is handed to the facade unchecked here, a null one included.
    IGraphicsInterface* graphics = GetFacade();
    return graphics ? graphics->ShadowCameraSetupSetPlaneOptimalForLight(this, plane) : nullptr;
}

ILISPSMCameraSetup* CLight::SetLISPSMShadowCameraSetup()
{
    IGraphicsInterface* graphics = GetFacade();
    return graphics ? graphics->ShadowCameraSetupSetLISPSMForLight(this) : nullptr;
}

IPSSMCameraSetup* CLight::SetPSSMShadowCameraSetup()
{
    IGraphicsInterface* graphics = GetFacade();
    return graphics ? graphics->ShadowCameraSetupSetPSSMForLight(this) : nullptr;
}

void CLight::SelectShadowCameraSetup(const std::string& name)
{
    // Any text is remembered (scene files read back what they wrote); only
    // the known ones change the setup.
    shadowCameraSetupName = name;
    // The names are the options of the Shadow_camera_setup row and are compared exactly: "uniform"
    // in lower case is remembered but leaves the current setup in place.
    if (name == "Default")
        ResetShadowCameraSetup();
    else if (name == "Uniform")
        SetUniformShadowCameraSetup();
    else if (name == "Uniform focused")
        SetUniformFocusedShadowCameraSetup();
    else if (name == "Plane optimal")
    {
        // A name carries no plane, so one is made here: normal (0, 1, 0) at distance 0, the
        // horizontal plane through the origin. The facade is needed to add it, so without one
        // nothing happens beyond remembering the name.
        if (IGraphicsInterface* graphics = GetFacade())
            SetPlaneOptimalShadowCameraSetup(graphics->PlaneAdd(TorvaneMath::CVector3(0.0f, 1.0f, 0.0f), 0.0f));
    }
    else if (name == "LISPSM")
        SetLISPSMShadowCameraSetup();
}

Ogre::PCZLight& CLight::ZoneLight(const char* operation) const
{
    // The light's real class tells whether it belongs to a zone scene manager. Any other light
    // ends in E_INVALID_OPERATION naming the operation, so callers can use the returned reference
    // without a check.
    auto* light = dynamic_cast<Ogre::PCZLight*>(GetOgreObject());
    if (light == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, kNoZones, std::string("TorvaneApi::CLight::") + operation,
                            Core::kGraphicsApiSource, __LINE__);
    return *light;
}

Ogre::PCZone* CLight::ZoneOf(IZone* zone, const char* operation) const
{
    // The zone's name finds it in the light's zone scene manager.
    auto* scene = dynamic_cast<Ogre::PCZSceneManager*>(GetOgreObject()->_getManager());
    // A null zone, a light of another kind of scene manager and an unknown name all end in the
    // same E_ITEM_NOT_FOUND. As the name alone decides, the zone found is the one this light's
    // manager holds under it, and the result is not null.
    Ogre::PCZone* found = zone != nullptr && scene != nullptr ? scene->getZoneByName(zone->GetName()) : nullptr;
    if (found == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Zone not found", std::string("TorvaneApi::CLight::") + operation,
                            Core::kGraphicsApiSource, __LINE__);
    return found;
}

void CLight::ClearAffectedZones() { ZoneLight("ClearAffectedZones").clearAffectedZones(); }

void CLight::AddZoneToAffectedZonesList(IZone* zone)
{
    // The light is checked before the zone. On an ordinary light the error is therefore
    // E_INVALID_OPERATION, even when the zone is null as well; the other methods that take a zone
    // keep this order.
    Ogre::PCZLight& light = ZoneLight("AddZoneToAffectedZonesList");
    light.addZoneToAffectedZonesList(ZoneOf(zone, "AddZoneToAffectedZonesList"));
}

bool CLight::AffectsZone(IZone* zone)
{
    Ogre::PCZLight& light = ZoneLight("AffectsZone");
    // An unknown zone throws instead of giving false, so false means a known zone that the light
    // does not affect.
    return light.affectsZone(ZoneOf(zone, "AffectsZone"));
}

bool CLight::AffectsVisibleZone() { return ZoneLight("AffectsVisibleZone").affectsVisibleZone(); }

void CLight::SetAffectsVisibleZone(bool affects) { ZoneLight("SetAffectsVisibleZone").setAffectsVisibleZone(affects); }

void CLight::UpdateZones(IZone* defaultZone, long frameCount)
{
    Ogre::PCZLight& light = ZoneLight("UpdateZones");
    // Ogre counts frames unsigned, so a negative count wraps to a very large one: -1 becomes the
    // largest unsigned long.
    light.updateZones(ZoneOf(defaultZone, "UpdateZones"), static_cast<unsigned long>(frameCount));
}

void CLight::RemoveZoneFromAffectedZonesList(IZone* zone)
{
    Ogre::PCZLight& light = ZoneLight("RemoveZoneFromAffectedZonesList");
    // The zone must still be known to the scene manager by its name: once it has gone from there,
    // this throws before the list is touched.
    light.removeZoneFromAffectedZonesList(ZoneOf(zone, "RemoveZoneFromAffectedZonesList"));
}

}
