/*
 * Presents one Ogre particle emitter as an API object, both through typed methods and through rows
 * of text. A shared table links the fixed rows to Ogre getters and setters, and rows for the
 * emitter's remaining parameters are added per object in the constructor. Property access sorts
 * the two kinds with IsTypeRow: added rows go through GetParameter and SetParameter, the others
 * through the base class. Numbers are checked on the way in, and the settings themselves stay in
 * the Ogre emitter. Changes that make Ogre rebuild emitted emitters must be followed by
 * ForgetEmittedEmitters on the parent system.
 */
#include "graphics/objects/ParticleEmitter.h"

#include "graphics/bridge/Converters.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/ParticleSystem.h"
#include "graphics/objects/SceneObjects.h"

#include <Core/ApiError.h>
#include <Core/PropertyTable.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreParticleSystem.h>

#include <cstdint>
#include <cstdio>

namespace TorvaneApi
{

namespace
{

using Prismane::FixedText;
using Prismane::FromOgre;
using Prismane::ToOgre;
using Prismane::kVectorAxes;

typedef Core::CPropertyTable EmT;
typedef CParticleEmitter EmE;
namespace EmVG = Core::ValueGuard;

/// The parameters the fixed rows already show.
const char* const EmkFixedParameters[] = {
    "position", "direction", "colour", "colour_range_start", "colour_range_end", "angle", "velocity",
    "velocity_min", "velocity_max", "time_to_live", "time_to_live_min", "time_to_live_max", "duration",
    "duration_min", "duration_max", "repeat_delay", "repeat_delay_min", "repeat_delay_max", "emission_rate",
    "name", nullptr};

/// Parameters whose change makes Ogre rebuild the emitted emitters.
bool EmRebuildsEmitted(const std::string& parameter) { return parameter == "name" || parameter == "emit_emitter"; }

std::string EmFunction(const std::string& operation) { return "TorvaneApi::CParticleEmitter::" + operation; }

// Gives the value back, so a check can stand right inside the argument of an Ogre setter. Without
// a range any finite number passes, negative ones included.
float EmReal(float value, const char* operation, const EmVG::SRange& range = EmVG::AnyFinite())
{
    // The name is made only for a refusal: rows are written in bulk at loads.
    return EmVG::CheckFinite(value, [operation] { return EmFunction(operation); }, range);
}

// Does the same for a row's text, which it also turns into a float; the row takes the operation's
// place in the refusal.
float EmRealText(const std::string& text, const char* row, const EmVG::SRange& range = EmVG::AnyFinite())
{
    return EmVG::FiniteText<float>(text, [row] { return EmFunction(row); }, range);
}

/// The same for a row whose name is put together.
float EmRealText(const std::string& text, const std::string& row, const EmVG::SRange& range = EmVG::AnyFinite())
{
    return EmVG::FiniteText<float>(text, [&row] { return EmFunction(row); }, range);
}

// Five decimals in a field of ten, so 1.5 becomes "1.50000" with three blanks before it.
std::string EmPadded(float value) { return FixedText(value, 5, 10); }

/// Degrees in one radian.
constexpr double kEmRadiansToDegrees = 57.29577951308232;

// Alpha is not part of the packed text; the matching "_alpha" row shows it.
std::string EmPacked(const Ogre::ColourValue& colour)
{
    return Core::PropertyText::FromNumber(static_cast<int>(PackColour(CColourValue(colour.r, colour.g, colour.b))));
}

/// The packed colour of `text` with the alpha of `keep`.
Ogre::ColourValue EmUnpacked(const std::string& text, const Ogre::ColourValue& keep)
{
    // The text has no alpha to give, so a colour that had alpha 0.25 keeps 0.25 after its packed
    // row is written.
    const CColourValue colour = UnpackColourText(text, EmFunction("SetPropertyValue"));
    return Ogre::ColourValue(colour.r, colour.g, colour.b, keep.a);
}

Ogre::ColourValue EmCheckedColour(const CColourValue& colour, const char* operation)
{
    // Each part has to be finite, but no range is set, so parts above 1 are accepted too.
    for (float part : {colour.r, colour.g, colour.b, colour.a})
        EmReal(part, operation);
    return ToOgre(colour);
}

/// One of the emitter's own vectors, by component.
struct EmCVectorRow
{
    // Pointers to members let the same struct serve the position and the direction.
    const Ogre::Vector3& (Ogre::ParticleEmitter::*get)() const;
    void (Ogre::ParticleEmitter::*set)(const Ogre::Vector3&);
    int axis;
    const char* collection;

    // Reads the vector from Ogre each time, so a change made through SetPosition or SetDirection
    // shows at once.
    std::string Read(EmE& e) const { return EmPadded((e.GetOgreObject()->*get)()[axis]); }
    void Write(EmE& e, const std::string& text) const
    {
        // Ogre's setter takes the whole vector, so the current one is copied and one axis
        // replaced: writing "5" to the second axis of (1, 2, 3) sets (1, 5, 3).
        Ogre::Vector3 vector = (e.GetOgreObject()->*get)();
        // The axis letter alone would not tell position from direction in a refusal, so the
        // collection's name is put before it.
        vector[axis] = EmRealText(text, std::string(collection) + "_" + kVectorAxes[axis]);
        (e.GetOgreObject()->*set)(vector);
    }
};

/// A float of the emitter through a getter and a setter, "%10.5f".
struct EmCRealRow
{
    // Serves both as the row's name in the table and as the name given when its text is refused.
    const char* name;
    Ogre::Real (Ogre::ParticleEmitter::*get)() const;
    void (Ogre::ParticleEmitter::*set)(Ogre::Real);
    const char* description;
};

/// One start or end colour of the range (its packed colour or its alpha).
struct EmCColourRow
{
    // Both rows made from this struct, colour and alpha, use the same getter and setter, and each
    // replaces just its own part.
    const Ogre::ColourValue& (Ogre::ParticleEmitter::*get)() const;
    void (Ogre::ParticleEmitter::*set)(const Ogre::ColourValue&);
};

// The collection name is kept as a bare pointer inside the row functions, so it must outlive the
// table. The callers pass string literals.
void EmVectorRows(Core::CPropertyTableBuilder<EmE>& builder, const char* collection,
                const Ogre::Vector3& (Ogre::ParticleEmitter::*get)() const,
                void (Ogre::ParticleEmitter::*set)(const Ogre::Vector3&), const char* what)
{
    builder.Collection(collection);
    for (int axis = 0; axis < 3; ++axis)
    {
        // The row functions capture this by value, because they are called long after the loop
        // variable is gone.
        const EmCVectorRow row{get, set, axis, collection};
        builder.Linked(kVectorAxes[axis], Core::CPT_FLOAT, EmT::WRITABLE,
                       std::string("The ") + (axis == 0 ? "x" : axis == 1 ? "y" : "z") + " component of the emitter's " +
                           what,
                       [row](EmE& e) { return row.Read(e); }, [row](EmE& e, const std::string& text) { row.Write(e, text); });
    }
    builder.EndCollection();
}

// Adds one collection of floats that may not be negative. A value that may be negative, such as
// the initial velocity, needs a row of its own.
void EmRealRows(Core::CPropertyTableBuilder<EmE>& builder, const char* collection, std::initializer_list<EmCRealRow> rows)
{
    builder.Collection(collection);
    for (const EmCRealRow& row : rows)
    {
        // The list's elements last no longer than the call, so the functions capture a copy and
        // not the reference.
        const EmCRealRow r = row;
        builder.Linked(r.name, Core::CPT_FLOAT, EmT::WRITABLE, r.description,
                       [r](EmE& e) { return EmPadded((e.GetOgreObject()->*r.get)()); },
                       [r](EmE& e, const std::string& text) {
                           (e.GetOgreObject()->*r.set)(EmRealText(text, r.name, EmVG::NotNegative()));
                       });
    }
    builder.EndCollection();
}

// Adds two rows for one colour. Each reads the current colour before it writes, so they can be
// written in either order without undoing one another. The name is captured as a pointer and must
// be a literal or live as long.
void EmColourRows(Core::CPropertyTableBuilder<EmE>& builder, const char* name, const EmCColourRow& row,
                const char* description, const char* alphaDescription)
{
    builder
        .Linked(name, Core::CPT_COLOUR, EmT::WRITABLE, description,
                [row](EmE& e) { return EmPacked((e.GetOgreObject()->*row.get)()); },
                [row](EmE& e, const std::string& text) {
                    // The current colour is read for its alpha before the setter replaces the
                    // whole colour.
                    Ogre::ParticleEmitter& emitter = *e.GetOgreObject();
                    (emitter.*row.set)(EmUnpacked(text, (emitter.*row.get)()));
                })
        .Linked(std::string(name) + "_alpha", Core::CPT_FLOAT, EmT::WRITABLE, alphaDescription,
                [row](EmE& e) { return FixedText((e.GetOgreObject()->*row.get)().a); },
                [row, name](EmE& e, const std::string& text) {
                    Ogre::ParticleEmitter& emitter = *e.GetOgreObject();
                    // A copy is needed: the getter returns a constant reference, and red, green
                    // and blue have to go back unchanged.
                    Ogre::ColourValue colour = (emitter.*row.get)();
                    colour.a = EmRealText(text, std::string(name) + "_alpha");
                    (emitter.*row.set)(colour);
                });
}

}

const Core::CPropertyTable& CParticleEmitter::ClassProperties()
{
    // One table serves all emitters, because its functions receive the emitter as an argument and
    // hold no object of their own.
    static const Core::CPropertyTable table = BuildPropertyTable();
    return table;
}

Core::CPropertyTable CParticleEmitter::BuildPropertyTable()
{
    // The short name keeps the member pointers readable; they fill the row structs that the
    // helpers above turn into functions.
    typedef Ogre::ParticleEmitter O;
    Core::CPropertyTableBuilder<EmE> builder("TorvaneApi::CParticleEmitter", "APIGraphicsInterface");
    builder
        .Linked("Type", Core::CPT_STRING, EmT::READ_ONLY, "The type of the emitter",
                [](EmE& e) { return e.GetOgreObject()->getType(); }, nullptr)
        .Stored("Name", Core::CPT_STRING, EmT::READ_ONLY, "The name of the emitter");
    EmVectorRows(builder, "Position", &O::getPosition, &O::setPosition, "position in local coordinates");
    EmVectorRows(builder, "Direction", &O::getDirection, &O::setDirection, "direction");
    // This row goes through AngleText and SetAngleText instead of straight to Ogre, so that the
    // degrees written are the degrees read back.
    builder.Linked(
        "Angle", Core::CPT_INT, EmT::WRITABLE,
        "The angle under witch the emitter creates particles. The particles will be emitted in the direction of the "
        "emitter randomly between 0 and the specified angle",
        [](EmE& e) { return e.AngleText(); }, [](EmE& e, const std::string& text) { e.SetAngleText(text); });
    // Initial_velocity is linked by hand because it takes any finite speed, while the rows made by
    // EmRealRows refuse negative ones.
    builder.Collection("Velocity")
        .Linked("Initial_velocity", Core::CPT_FLOAT, EmT::WRITABLE,
                "The initial velocity of a particle in this system. This velocity will change if we use affectors "
                "witch change it",
                [](EmE& e) { return EmPadded(e.GetOgreObject()->getParticleVelocity()); },
                [](EmE& e, const std::string& text) {
                    e.GetOgreObject()->setParticleVelocity(EmRealText(text, "Initial_velocity"));
                })
        .EndCollection();
    EmRealRows(builder, "Velocity",
             {{"Velocity_min", &O::getMinParticleVelocity, &O::setMinParticleVelocity,
               "The minimum velocity under witch this system emits particles. The emitter will set a random value "
               "between min and max velocity to each particle at creation"},
              {"Velocity_max", &O::getMaxParticleVelocity, &O::setMaxParticleVelocity,
               "The maximum velocity under witch this system emits particles. The emitter will set a random value "
               "between min and max velocity to each particle at creation"}});
    builder.Linked(
        "Emission_rate", Core::CPT_INT, EmT::WRITABLE,
        "This is telling how many particles are emitter per second. New particles will be created until the system's "
        "quota is reached",
        [](EmE& e) { return FixedText(e.GetOgreObject()->getEmissionRate()); },
        [](EmE& e, const std::string& text) {
            // The rate is checked as in SetEmissionRate: finite and not negative.
            e.GetOgreObject()->setEmissionRate(EmRealText(text, "Emission_rate", EmVG::NotNegative()));
        });
    // Picks the one-argument overload by its parameter type. setTimeToLive, setDuration and
    // setRepeatDelay also have a form that takes a minimum and a maximum.
    const auto single = [](void (O::*set)(Ogre::Real)) { return set; };
    // Ogre's one-argument setter sets both ends of the range, so the order of writing matters.
    // Writing initial 5, then minimum 2 and maximum 8 leaves 2 to 8, while writing the initial
    // value last leaves 5 to 5. The velocity, duration and repeat rows behave alike.
    EmRealRows(builder, "Time_to_live",
             {{"Initial_time_to_live", &O::getTimeToLive, single(&O::setTimeToLive),
               "The initial time in seconds each particle emitter by this emitter is visible in the scene"},
              {"Time_to_live_min", &O::getMinTimeToLive, &O::setMinTimeToLive,
               "The minimum time in seconds this particle can be visible in the scene. The emitter will assign a "
               "random value between min and max time to live values at each particle creation"},
              {"Time_to_live_max", &O::getMaxTimeToLive, &O::setMaxTimeToLive,
               "The maximum time in seconds this particle can be visible in the scene. The emitter will assign a "
               "random value between min and max time to live values at each particle creation"}});
    // The collection stays open across both calls below, so the start and end colours and their
    // alphas end up side by side in it.
    builder.Collection("Colour");
    EmColourRows(builder, "Colour_start", {&O::getColourRangeStart, &O::setColourRangeStart},
               "The starting colour of each particle emitted by this emitter. The emitter will emit particles using "
               "random values between start and end colour to initialize each particle at creation",
               "The alpha component of the starting colour");
    EmColourRows(builder, "Colour_end", {&O::getColourRangeEnd, &O::setColourRangeEnd},
               "The ending colour of each particle emitted by this emitter. The emitter will emit particles using "
               "random values between start and end colour to initialize each particle at creation",
               "The alpha component of the ending colour");
    builder.EndCollection();
    // A duration of 0 passes the check; Ogre takes it as no time limit.
    EmRealRows(builder, "Duration",
             {{"Initial_duration", &O::getDuration, single(&O::setDuration),
               "The initial duration of a this emitter. After this period the emitter will get disabled. Use repeat "
               "delay to restart the emitter"},
              {"Duration_min", &O::getMinDuration, &O::setMinDuration,
               "The minimum duration for this emitter. The system will generate a random value between min and max "
               "duration value to set the disabling point each time the emitter is enabled"},
              {"Duration_max", &O::getMaxDuration, &O::setMaxDuration,
               "The maximum duration for this emitter. The system will generate a random value between min and max "
               "duration value to set the disabling point each time the emitter is enabled"}});
    // A delay of 0 passes too; Ogre then does not enable the emitter again by itself.
    EmRealRows(builder, "Repeat",
             {{"Initial_repeat", &O::getRepeatDelay, single(&O::setRepeatDelay),
               "The initial repeat time in seconds for this emitter. Only applicable if the emitter was disabled "
               "using duration properties"},
              {"Repeat_min", &O::getMinRepeatDelay, &O::setMinRepeatDelay,
               "The minimum repeat time in seconds for this emitter. The system will generate a random value between "
               "min and max repeat time each time the emitter is disabled"},
              {"Repeat_max", &O::getMaxRepeatDelay, &O::setMaxRepeatDelay,
               "The maximum repeat time in seconds for this emitter. The system will generate a random value between "
               "min and max repeat time each time the emitter is disabled"}});
    builder
        .Linked("Start_time", Core::CPT_FLOAT, EmT::WRITABLE,
                "This tells how many seconds the emitter waits until it is emitting again. Is applicable when the "
                "particle system was just created or the emitter was disabled",
                [](EmE& e) { return EmPadded(e.GetOgreObject()->getStartTime()); },
                [](EmE& e, const std::string& text) {
                    // The waiting time is checked like the durations, so a negative text is
                    // refused before Ogre sees it.
                    e.GetOgreObject()->setStartTime(EmRealText(text, "Start_time", EmVG::NotNegative()));
                })
        .Linked("Enabled", Core::CPT_BOOL, EmT::WRITABLE,
                "Tells weather or not this emitter is enabled. You can manually disable an emitter to just enable it "
                "again from code at any given time",
                [](EmE& e) { return Core::PropertyText::FromBool(e.GetOgreObject()->getEnabled()); },
                [](EmE& e, const std::string& text) { e.GetOgreObject()->setEnabled(Core::PropertyText::ToBool(text)); })
        .Stored("Component", Core::CPT_BOOL, EmT::READ_ONLY,
                "Tells whether or not this object has a component attached. If it does then it can be attached to "
                "logical behaviors, actors and run scripted code",
                "False")
        .DefaultOption(0)
        .Stored("Prefab_state", Core::CPT_STRING, EmT::HIDDEN | EmT::NOT_SERIALIZED, "", "False");
    return builder.Build();
}

// Expects the emitter to be in the system already, since the number shown is taken from the
// system's count. Both pointers are used at once and must not be null.
CParticleEmitter::CParticleEmitter(Ogre::ParticleEmitter* theEmitter, CParticleSystem* system)
    : emitter(theEmitter), parent(system)
{
    // The name operation answers the type: a system's clone re-creates its
    // emitters by it.
    SetName(emitter->getType());
    char number[64];
    // The count includes this emitter, so the third one, of type "Point", is shown as "2(Point)".
    // The buffer holds 63 characters and a longer text is cut.
    std::snprintf(number, sizeof(number), "%d(%s)", static_cast<int>(parent->GetNumEmiters()) - 1,
                  emitter->getType().c_str());
    // The base version is named outright, so the text goes to the table's row without passing
    // through IsTypeRow.
    CParticleSide<IParticleEmitter>::SetPropertyValue("Name", number);
    // Parameters in the list get no second row. A parameter that gains a fixed row in the table
    // should be added to that list as well, or it would show twice.
    typeRows = AddParameterRows(*this, emitter->getParameters(), SParameterRowStyle{EmkFixedParameters, false});
}

bool CParticleEmitter::IsTypeRow(const std::string& name, Core::CPropertiesCollection* collection) const
{
    if (collection == nullptr || collection == this)
        return typeRows.rows.count(name) != 0;
    // The components of a vector parameter reach the parameter interface
    // under their own letters, which no emitter parameter bears.
    return collection->GetParentCollection() == this && typeRows.collections.count(collection->GetCollectionName()) != 0;
}

// Finding a name is not enough: the row also has to be one of the added ones. The name may be
// filled even when the answer is false, so callers use it only on true.
bool CParticleEmitter::TypeRowAt(int index, Core::CPropertiesCollection* collection, std::string& name) const
{
    return AddedRowName(*this, ClassProperties().GetNumRows(), index, collection, name) && IsTypeRow(name, collection);
}

// An added row goes through SetParameter and so gets its text check and its handling of emitted
// emitters. Nothing may touch this object after that call, which can release it.
void CParticleEmitter::SetPropertyValue(int index, const std::string& value, Core::CPropertiesCollection* collection)
{
    std::string name;
    if (TypeRowAt(index, collection, name))
        SetParameter(name, value);
    else
        CParticleSide<IParticleEmitter>::SetPropertyValue(index, value, collection);
}

void CParticleEmitter::SetPropertyValue(const std::string& name, const std::string& value,
                                        Core::CPropertiesCollection* collection)
{
    // The same choice as by index, but the name is already known, so it can be looked up directly.
    if (IsTypeRow(name, collection))
        SetParameter(name, value);
    else
        CParticleSide<IParticleEmitter>::SetPropertyValue(name, value, collection);
}

std::string CParticleEmitter::GetPropertyValue(int index, Core::CPropertiesCollection* collection)
{
    std::string name;
    // An added row answers the parameter's text as GetParameter gives it, without the padding the
    // fixed float rows use.
    if (TypeRowAt(index, collection, name))
        return GetParameter(name);
    return CParticleSide<IParticleEmitter>::GetPropertyValue(index, collection);
}

std::string CParticleEmitter::GetPropertyValue(const std::string& name, Core::CPropertiesCollection* collection)
{
    if (IsTypeRow(name, collection))
        return GetParameter(name);
    return CParticleSide<IParticleEmitter>::GetPropertyValue(name, collection);
}

// The name passed in is not used; the copy is named by the system it is added to. The target
// decides where it goes, and null stands for this emitter's own system.
Core::CBase* CParticleEmitter::Clone(const std::string&, Core::CBase* target)
{
    CParticleSystem* system = target != nullptr ? dynamic_cast<CParticleSystem*>(target) : parent;
    // Reached when the target is an object of another class, for which the cast gives null.
    if (system == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "The target is no particle system", EmFunction("Clone"),
                            Core::kGraphicsApiSource, __LINE__);
    // GetName() answers the type set in the constructor, so the new emitter is of the same type,
    // as the copying below needs.
    CParticleEmitter* copy = static_cast<CParticleEmitter*>(system->AddEmitter(GetName()));
    // Ogre copies every setting of one emitter onto another of its type;
    // the copied emitter names may make it rebuild the emitted emitters.
    emitter->copyParametersTo(copy->GetOgreObject());
    // The copy went straight to Ogre and not through SetParameter, so the API objects of rebuilt
    // emitters have to be dropped here.
    system->ForgetEmittedEmitters();
    // Brings over the values held on the API side, which Ogre's own copy does not know.
    Prismane::CopyCloneValues(*this, *copy);
    return copy;
}

IParticleSystem* CParticleEmitter::GetParent() { return parent; }

void CParticleEmitter::SetPosition(const TorvaneMath::CVector3& position)
{
    // All three parts are checked before the set, so a vector with one bad part leaves the old
    // position in place.
    for (float part : {position.x, position.y, position.z})
        EmReal(part, "SetPosition");
    emitter->setPosition(ToOgre(position));
}

TorvaneMath::CVector3 CParticleEmitter::GetPosition() { return FromOgre(emitter->getPosition()); }

void CParticleEmitter::SetDirection(const TorvaneMath::CVector3& direction)
{
    // Only finiteness is checked here; the length of the vector is not.
    for (float part : {direction.x, direction.y, direction.z})
        EmReal(part, "SetDirection");
    emitter->setDirection(ToOgre(direction));
}

TorvaneMath::CVector3 CParticleEmitter::GetDirection() { return FromOgre(emitter->getDirection()); }

std::string CParticleEmitter::AngleText() const
{
    // Degrees and radians in float would move the angle by a last digit at
    // each save and load: a saved file would never read back the same.
    const float radians = emitter->getAngle().valueRadians();
    // The exact comparison is meant: equal radians show that the angle is still the one
    // SetAngleText left, so its remembered degrees are answered. Otherwise the radians are
    // converted, so 1 radian reads "57.295780".
    return FixedText(radians == angleRadians ? angleDegrees : double(radians) * kEmRadiansToDegrees);
}

void CParticleEmitter::SetAngleText(const std::string& text)
{
    // Parsed as a double so that the remembered degrees keep digits a float would lose.
    const double degrees = EmVG::FiniteText<double>(text, [] { return EmFunction("Angle"); }, EmVG::AnyFinite());
    emitter->setAngle(Ogre::Radian(static_cast<Ogre::Real>(degrees / kEmRadiansToDegrees)));
    angleDegrees = degrees;
    // Read back from the emitter and not taken from the division, because AngleText compares with
    // what the emitter's getter returns.
    angleRadians = emitter->getAngle().valueRadians();
}

void CParticleEmitter::SetAngle(const TorvaneMath::CRadian& angle)
{
    // The remembered degrees are left alone: once the emitter's radians differ from the remembered
    // ones, AngleText stops using them.
    emitter->setAngle(Ogre::Radian(EmReal(angle.valueRadians(), "SetAngle")));
}

TorvaneMath::CRadian CParticleEmitter::GetAngle() { return TorvaneMath::CRadian(emitter->getAngle().valueRadians()); }

void CParticleEmitter::SetParticleInitialVelocity(float speed)
{
    // Sets one speed for all new particles, as Ogre stores it as both the minimum and the maximum.
    // It replaces a range set earlier.
    emitter->setParticleVelocity(EmReal(speed, "SetParticleInitialVelocity"));
}

void CParticleEmitter::SetParticleVelocity(float min, float max)
{
    // Both speeds may be any finite number, and both checks run before Ogre is called.
    emitter->setParticleVelocity(EmReal(min, "SetParticleVelocity"), EmReal(max, "SetParticleVelocity"));
}

void CParticleEmitter::SetEmissionRate(float rate)
{
    // Zero is accepted; negative and non-finite rates are refused.
    emitter->setEmissionRate(EmReal(rate, "SetEmissionRate", EmVG::NotNegative()));
}

void CParticleEmitter::SetInitialTimeToLive(float time)
{
    // Replaces both ends of the lifetime range, unlike the two-argument SetTimeToLive.
    emitter->setTimeToLive(EmReal(time, "SetInitialTimeToLive", EmVG::NotNegative()));
}

void CParticleEmitter::SetTimeToLive(float min, float max)
{
    // Each end is checked by itself; the two are passed on in the order given, without being
    // compared.
    emitter->setTimeToLive(EmReal(min, "SetTimeToLive", EmVG::NotNegative()), EmReal(max, "SetTimeToLive", EmVG::NotNegative()));
}

void CParticleEmitter::SetInitialColour(const CColourValue& colour)
{
    // Ogre stores a single colour as both the start and the end of the range, so a range set
    // earlier is lost.
    emitter->setColour(EmCheckedColour(colour, "SetInitialColour"));
}

void CParticleEmitter::SetColour(const CColourValue& start, const CColourValue& end)
{
    emitter->setColour(EmCheckedColour(start, "SetColour"), EmCheckedColour(end, "SetColour"));
}

// Ogre answers the start of the range here, so this equals GetStartColour even when the end colour
// differs.
CColourValue CParticleEmitter::GetColour() { return FromOgre(emitter->getColour()); }
CColourValue CParticleEmitter::GetStartColour() { return FromOgre(emitter->getColourRangeStart()); }
CColourValue CParticleEmitter::GetEndColour() { return FromOgre(emitter->getColourRangeEnd()); }

void CParticleEmitter::SetStartTime(float time) { emitter->setStartTime(EmReal(time, "SetStartTime", EmVG::NotNegative())); }

void CParticleEmitter::SetInitialDuration(float duration)
{
    // Fixes the minimum and the maximum duration to the same value; 0 means the emitter runs
    // without a time limit.
    emitter->setDuration(EmReal(duration, "SetInitialDuration", EmVG::NotNegative()));
}

void CParticleEmitter::SetDuration(float min, float max)
{
    // Both ends must be finite and not negative, as for the duration rows.
    emitter->setDuration(EmReal(min, "SetDuration", EmVG::NotNegative()), EmReal(max, "SetDuration", EmVG::NotNegative()));
}

void CParticleEmitter::SetInitialRepeatDelay(float delay)
{
    // Fixes both ends of the delay; 0 leaves a disabled emitter off until it is enabled by other
    // means.
    emitter->setRepeatDelay(EmReal(delay, "SetInitialRepeatDelay", EmVG::NotNegative()));
}

void CParticleEmitter::SetRepeatDelay(float min, float max)
{
    emitter->setRepeatDelay(EmReal(min, "SetRepeatDelay", EmVG::NotNegative()),
                            EmReal(max, "SetRepeatDelay", EmVG::NotNegative()));
}

void CParticleEmitter::SetParameter(const std::string& name, const std::string& value)
{
    // The text is checked against the type's parameters before Ogre gets it, so a refused one
    // changes nothing and drops no API objects.
    GuardParameterText(emitter->getParameters(), name, value, EmFunction("SetParameter"));
    emitter->setParameter(name, value);
    if (EmRebuildsEmitted(name))
        parent->ForgetEmittedEmitters();  // last: it may release this object
}

IParticleSystem* CParticleEmitter::GetParentSystem()
{
    // Only the API object of the emitter's own system makes emitter API
    // objects, and it releases them before the system goes.
    return parent;
}

}
