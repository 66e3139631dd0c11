#include "game/world/things/ActorWater.h"

#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/console/Colour.h"
#include "game/base/text/TextFunctions.h"

#include <Core/CoreException.h>
#include <Core/PropertyTable.h>
#include <Core/PropertyText.h>
#include <TorvaneApi/ColourValue.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/HeldContext.h>

#include <cmath>
#include <cstdint>

namespace Ashgrave
{

const char* const kWaterMaterial = "Water/Ocean";

/// What a look row's value is and how it reaches its constant.
enum class EWaterValue
{
    Float,        ///< one float
    BumpSpeedX,   ///< the first of the two floats of "bumpSpeed"
    BumpSpeedY,   ///< the second
    Colour        ///< a packed colour 0x00BBGGRR, sent as red, green, blue, alpha 1
};

/// One look property: its row, its shader constant and its program.
struct SWaterLookRow
{
    const char* property;
    const char* constant;
    bool vertexProgram;   ///< else the fragment program
    EWaterValue value;
    const char* initial;
};

namespace
{

const char* const kWaterBumpSpeedX = "Wave_bump_speed_X";
const char* const kWaterBumpSpeedY = "Wave_bump_speed_Y";

}

// The table of the look, in the order the editor shows it.
static const SWaterLookRow kWaterLookRows[] = {
    {"Wave_bump_scale", "BumpScale", true, EWaterValue::Float, "0.05"},
    {kWaterBumpSpeedX, "bumpSpeed", true, EWaterValue::BumpSpeedX, "0.015"},
    {kWaterBumpSpeedY, "bumpSpeed", true, EWaterValue::BumpSpeedY, "0.005"},
    {"Wave_frequency", "waveFreq", true, EWaterValue::Float, "0.05"},
    {"Wave_amplitude", "waveAmp", true, EWaterValue::Float, "0.1"},
    {"Reflection_amount", "reflectionAmount", false, EWaterValue::Float, "1"},
    {"Reflection_blur", "reflectionBlur", false, EWaterValue::Float, "0"},
    {"Water_amount", "waterAmount", false, EWaterValue::Float, "0.3"},
    {"Fresnel_power", "fresnelPower", false, EWaterValue::Float, "5"},
    {"Fresnel_bias", "fresnelBias", false, EWaterValue::Float, "0.328"},
    {"HDR_multiplier", "hdrMultiplier", false, EWaterValue::Float, "0.471"},
    {"Deep_colour", "deepColor", false, EWaterValue::Colour, "8342528"},          // red 0, green 76, blue 127
    {"Shallow_colour", "shallowColor", false, EWaterValue::Colour, "16776960"},   // red 0, green 255, blue 255
    {"Reflection_colour", "reflectionColor", false, EWaterValue::Colour, "16777087"},   // red 127, green 255, blue 255
    {"Transparency", "transparency", false, EWaterValue::Float, "0.5"},
};

namespace
{

float WaterFloatOf(const std::string& text) { return Core::PropertyText::ToFloating<float>(text); }

/// A colour text as the shader takes it ("abc" reads 0, black).
TorvaneApi::CColourValue WaterColourOf(const std::string& text)
{
    TorvaneApi::CColourValue colour;
    return UnpackColour(colour, static_cast<int>(Core::PropertyText::ToInteger<std::uint32_t>(text)));
}

}

CActorWater::CActorWater(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                         const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CActor(name, theScriptingObject, theTypeName, theFactory)
{
    // The defaults stay in the rows: the material keeps its own until a value is set.
    FindParameters();
}

CActorWater::~CActorWater() = default;

const Core::CPropertyTable& CActorWater::ClassProperties()
{
    static const Core::CPropertyTable table = [] {
        Core::CPropertyTableBuilder<CActorWater> builder("CActorWater", "ActorWater", &CActor::ClassProperties());
        for (const SWaterLookRow& row : kWaterLookRows)
        {
            const bool colour = row.value == EWaterValue::Colour;
            builder.Kept(
                row.property, colour ? Core::CPT_COLOUR : Core::CPT_FLOAT, Core::CPropertyTable::WRITABLE, "",
                [colour](CActorWater&, const std::string& kept) {
                    return colour ? IntToString(static_cast<int>(Core::PropertyText::ToInteger<std::uint32_t>(kept)))
                                  : FloatToString(WaterFloatOf(kept), false);
                },
                [&row](CActorWater& water, const std::string& text) { water.SendConstant(row, text); });
            builder.Initial(row.initial);
        }
        return builder.Build();
    }();
    return table;
}

const Core::CPropertyTable* CActorWater::GetClassPropertyTable() const { return &ClassProperties(); }

void CActorWater::FindParameters()
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (graphics == nullptr)
        return;
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
    try
    {
        TorvaneApi::IMaterial* material = graphics->MaterialGet(kWaterMaterial);
        TorvaneApi::ITechnique* technique =
            material != nullptr ? material->GetTechnique(static_cast<unsigned short>(0)) : nullptr;
        TorvaneApi::IPass* pass = technique != nullptr ? technique->GetPass(static_cast<unsigned short>(0)) : nullptr;
        if (pass == nullptr)
            return;
        TorvaneApi::IGPUProgramParameters* vertex = pass->GetVertexProgramParameters();
        TorvaneApi::IGPUProgramParameters* fragment = pass->GetFragmentProgramParameters();
        vertexParameters = vertex;
        fragmentParameters = fragment;
    }
    catch (const Core::CCoreException&)
    {
        // No such material (or technique, or pass): the look is kept only.
        vertexParameters = nullptr;
        fragmentParameters = nullptr;
    }
}

void CActorWater::SendConstant(const SWaterLookRow& row, const std::string& text)
{
    TorvaneApi::IGPUProgramParameters* parameters = row.vertexProgram ? GetVertexParameters() : GetFragmentParameters();
    if (parameters == nullptr)
        return;
    // The render thread reads the constants while it draws.
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
    try
    {
        switch (row.value)
        {
        case EWaterValue::Colour:
            parameters->SetNamedConstant(row.constant, WaterColourOf(text));
            break;
        case EWaterValue::BumpSpeedX:
        case EWaterValue::BumpSpeedY:
        {
            // One constant of two floats, X first: the other half is the other row's current value.
            const bool first = row.value == EWaterValue::BumpSpeedX;
            const float other = GetPropertyValueAsFloat(first ? kWaterBumpSpeedY : kWaterBumpSpeedX);
            const float speed[2] = {first ? WaterFloatOf(text) : other, first ? other : WaterFloatOf(text)};
            if (std::isfinite(speed[0]) && std::isfinite(speed[1]))
                parameters->SetNamedConstant(row.constant, speed, 1, 2);
            break;
        }
        case EWaterValue::Float:
        {
            // A scene file's "nan" or "inf" is kept as written but never handed to the GPU.
            const float value = WaterFloatOf(text);
            if (std::isfinite(value))
                parameters->SetNamedConstant(row.constant, value);
            break;
        }
        }
    }
    catch (const Core::CCoreException& refusal)
    {
        // A material whose program lacks the constant keeps the value in the
        // row; the scene's load goes on.
        WriteGameLogOnce(std::string("The water material \"") + kWaterMaterial + "\" takes no constant \"" +
                             row.constant + "\": " + refusal.GetDescription(),
                         Core::LMT_WARNING);
    }
}

void CActorWater::OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection* siblings)
{
    if (component != nullptr && component->GetTypeName() == "MeshInstance")
        meshComponent = component;
    else if (component != nullptr && component->GetTypeName() == "Node")
        nodeComponent = component;
    CActor::OnComponentAttached(component, siblings);
}

void CActorWater::OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* siblings)
{
    if (component != nullptr && component == meshComponent.Get())
    {
        component->OnComponentDetached(component, siblings);
        meshComponent = nullptr;
    }
    else if (component != nullptr && component == nodeComponent.Get())
    {
        component->OnComponentDetached(component, siblings);
        nodeComponent = nullptr;
    }
    CActor::OnComponentDetached(component, siblings);
}

}
