// The API objects of the extended particle systems through the facade on a
// headless scene: the operations of systems, techniques, emitters and
// affectors, one API object per engine object, what destroying frees, and
// the failures.

#include "tests/support/HeadlessFacade.h"
#include "tests/support/ThrownException.h"

#include "graphics/objects/ParticleAffectorEx.h"
#include "graphics/objects/ParticleEmitterEx.h"
#include "graphics/objects/ParticleSystemEx.h"
#include "graphics/objects/ParticleTechniqueEx.h"
#include "graphics/particleuniverse/DynamicAttributeRandom.h"

#include <Core/CoreException.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using TorvaneApi::CColourValue;
using TorvaneApi::IParticleAffectorEx;
using TorvaneApi::IParticleEmitterEx;
using TorvaneApi::IParticleSystemEx;
using TorvaneApi::IParticleTechniqueEx;
using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

// Compares exactly, which suits values expected to be a plain zero and not the result of
// arithmetic. A NaN component makes it false.
bool IsZero(const CVector3& v) { return v.x == 0 && v.y == 0 && v.z == 0; }

// Default stream formatting keeps six significant digits, so 0.1f prints as "0.1" and the tables
// below can compare floats as text. Differences beyond those digits go unnoticed.
std::string Text(const CVector3& v)
{
    std::ostringstream out;
    out << v.x << "," << v.y << "," << v.z;
    return out.str();
}

// Prints w first, so the identity rotation reads "1,0,0,0".
std::string Text(const CQuaternion& q)
{
    std::ostringstream out;
    out << q.w << "," << q.x << "," << q.y << "," << q.z;
    return out.str();
}

std::string Text(const CColourValue& c)
{
    std::ostringstream out;
    out << c.r << "," << c.g << "," << c.b << "," << c.a;
    return out.str();
}

/// One setting through the API: written, then read back as text.
template <class I>
struct SRow
{
    const char* what;
    // May do nothing, for a setting that is just read, such as the movable type.
    std::function<void(I&)> write;
    std::function<std::string(I&)> read;
    // What `read` must give after `write`. It need not equal the value written: some settings
    // ignore a write or build on an earlier row.
    std::string expected;
};

// Applies the rows one after another to the same object without resetting it, so a row sees what
// the earlier ones left. Reordering a table can therefore change what its rows should expect.
template <class I>
void ExpectRows(I& api, const std::vector<SRow<I>>& rows)
{
    for (const SRow<I>& row : rows)
    {
        row.write(api);
        EXPECT_EQ(row.expected, row.read(api)) << row.what;
    }
}

// Booleans come out as "0" and "1" because boolalpha is not set, which is how the tables spell
// them.
template <class T>
std::string Str(const T& value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// Starts each test with a system "Plume" made from the template "Puff", and with that system's
// first technique at hand.
class ParticleSystemExTest : public ::testing::Test
{
protected:
    // The template has to be registered before the system that is built from it, and the technique
    // can be fetched only once the system exists.
    ParticleSystemExTest()
    {
        // Ogre singletons may exist only once, so a controller manager is made and owned here just
        // when there is none yet.
        if (Ogre::ControllerManager::getSingletonPtr() == nullptr)
            controllers = std::make_unique<Ogre::ControllerManager>();
        Ogre::ParticleSystemManager::getSingleton().createTemplate("Puff", Ogre::RGN_DEFAULT);
        system = facade.ParticleSystemExAdd("Plume", "Puff");
        technique = system->GetTechnique(0u);
    }
    // The destructor's body runs before the members are destroyed, so the harness is still up when
    // the template manager is asked to drop "Puff".
    ~ParticleSystemExTest() override { Ogre::ParticleSystemManager::getSingleton().removeAllTemplates(); }

    // Steps from the API object to the engine object behind it, so a test can run updates and
    // check states without going through the wrapper under test. The downcast needs an object made
    // by the facade.
    ParticleUniverse::ParticleSystem& Engine(IParticleSystemEx* api)
    {
        return *static_cast<TorvaneApi::CParticleSystemEx*>(api)->GetOgreObject();
    }
    Ogre::SceneManager& Scene() { return *harness.ogre.Scene(); }

    // Declared before the harness so that it is destroyed after it.
    std::unique_ptr<Ogre::ControllerManager> controllers;
    TestSupport::CHeadlessFacade harness;
    // Bound to a member of harness, so it has to be declared after it: members are initialised in
    // the order of declaration.
    TorvaneApi::CGraphicsAPIInterface& facade = harness.facade;
    // Not owned by the fixture. A test that removes "Plume" must not use this pointer or
    // `technique` afterwards.
    IParticleSystemEx* system = nullptr;
    IParticleTechniqueEx* technique = nullptr;
};

// Covers the settings of a system that can be written and read back through the interface alone,
// without attaching it to a node or running it.
TEST_F(ParticleSystemExTest, SystemOperationsReadBackWhatTheyWrite)
{
    typedef IParticleSystemEx S;
    // The three visibility rows build on each other: 0x0f is 15, adding 0x30 gives 0x3f or 63, and
    // removing 0x03 leaves 0x3c or 60. The system option has no getter in its row; it is read
    // through the system flag, which must still be 1.
    const std::vector<SRow<S>> rows{
        {"rendering distance", [](S& s) { s.SetRenderingDistance(40); },
         [](S& s) { return Str(s.GetRenderingDistance()); }, "40"},
        {"visibility flags", [](S& s) { s.SetVisibilityFlags(0x0f); }, [](S& s) { return Str(s.GetVisibilityFlags()); },
         "15"},
        {"added visibility flags", [](S& s) { s.AddVisibilityFlags(0x30); },
         [](S& s) { return Str(s.GetVisibilityFlags()); }, "63"},
        {"removed visibility flags", [](S& s) { s.RemoveVisibilityFlags(0x03); },
         [](S& s) { return Str(s.GetVisibilityFlags()); }, "60"},
        {"cast shadows", [](S& s) { s.SetCastShadows(false); }, [](S& s) { return Str(s.GetCastShadows()); }, "0"},
        {"render queue group", [](S& s) { s.SetRenderQueueGroup(70); },
         [](S& s) { return Str(s.GetRenderQueueGroup()); }, "70"},
        {"system flag", [](S& s) { s.SetSystemFlag(true); }, [](S& s) { return Str(s.GetSystemFlag()); }, "1"},
        {"system option", [](S& s) { s.SetSystemOption(3); }, [](S& s) { return Str(s.GetSystemFlag()); }, "1"},
        {"resource group", [](S& s) { s.SetResourceGroupName("Effects"); },
         [](S& s) { return s.GetResourceGroupName(); }, "Effects"},
        {"iteration interval", [](S& s) { s.SetIterationInterval(0.25f); },
         [](S& s) { return Str(s.GetIterationInterval()); }, "0.25"},
        {"fixed timeout", [](S& s) { s.SetFixedTimeout(6); }, [](S& s) { return Str(s.GetFixedTimeout()); }, "6"},
        {"scale", [](S& s) { s.SetScale(CVector3(1, 2, 3)); }, [](S& s) { return Text(s.GetScale()); }, "1,2,3"},
        {"scale velocity", [](S& s) { s.SetScaleVelocity(1.5f); }, [](S& s) { return Str(s.GetScaleVelocity()); },
         "1.5"},
        {"scale time", [](S& s) { s.SetScaleTime(0.5f); }, [](S& s) { return Str(s.GetScaleTime()); }, "0.5"},
        {"main camera", [](S& s) { s.SetMainCameraName("Eye"); }, [](S& s) { return s.GetMainCameraName(); }, "Eye"},
        {"visible", [](S& s) { s.SetVisible(false); }, [](S& s) { return Str(s.GetVisible()); }, "0"},
        {"movable type", [](S&) {}, [](S& s) { return s.GetMovableType(); }, "ePUParticleSystem"},
    };
    ExpectRows(*system, rows);
    // Compares addresses, not numbers: GetScaleTime has to return a reference to the engine's
    // value, and a copy kept by the wrapper would fail here even with the same 0.5.
    EXPECT_EQ(&Engine(system).getScaleTime(), &system->GetScaleTime()) << "the system's own value";
    EXPECT_EQ(1u, system->GetNumTechniques());
    // The technique that comes with the template bears the template's name, which is why a look-up
    // by "Puff" finds it in a later test.
    EXPECT_EQ("Puff", technique->GetName());
}

// First the system's place, which comes from the node it is attached to, then its run through
// start, delayed stop, timed and open pause, resume and prepare.
TEST_F(ParticleSystemExTest, TheRunAndItsPlaceFollowTheSystem)
{
    Ogre::SceneNode* node = Scene().getRootSceneNode()->createChildSceneNode("Roof", Ogre::Vector3(1, 2, 3));
    EXPECT_EQ(nullptr, system->GetParentNode());
    EXPECT_FALSE(system->GetMovableFlag());
    // Attached through the engine and not the API, so the wrapper's answers below must come from
    // the engine's present state and not from something noted by an API call.
    node->attachObject(&Engine(system));
    // The parent is handed out as the same API object the facade gives for that node's name.
    EXPECT_EQ(facade.NodeGet("Roof"), system->GetParentNode());
    EXPECT_EQ(nullptr, system->GetParentTagPoint());
    EXPECT_TRUE(system->GetMovableFlag());
    // The node sits at (1,2,3) without a rotation, so the system derives exactly that position and
    // the identity, and its technique follows the system.
    EXPECT_EQ("1,2,3", Text(system->GetDerivedPosition()));
    EXPECT_EQ("1,0,0,0", Text(system->GetDerivedOrientation()));
    EXPECT_EQ("1,2,3", Text(technique->GetDerivedPosition()));

    const ParticleUniverse::ParticleSystem& engine = Engine(system);
    // Two seconds are run through in steps of 0.5 when the system starts, so its time already
    // stands at 2 before the first _update.
    system->SetFastForward(2, 0.5f);
    system->Start();
    EXPECT_EQ(ParticleUniverse::ParticleSystem::PSS_STARTED, engine.getState());
    EXPECT_FLOAT_EQ(2, system->GetSystemValue()) << "started fast-forwarded";
    // The stop is due after 1.5 s of running. One second passes here and 0.6 s after the pause,
    // 1.6 s in sum, so the system stops in the last update even without counting the 0.2 s it was
    // paused.
    system->Stop(1.5f);
    Engine(system)._update(1);
    EXPECT_EQ(ParticleUniverse::ParticleSystem::PSS_STARTED, engine.getState()) << "the stop waits 1.5 s";
    system->Pause(0.25f);
    Engine(system)._update(0.2f);
    EXPECT_EQ(ParticleUniverse::ParticleSystem::PSS_PAUSED, engine.getState()) << "the pause lasts 0.25 s";
    // Only 0.2 of the 0.25 s have passed, so it is this call and not the timer that ends the
    // pause.
    system->Resume();
    Engine(system)._update(0.6f);
    EXPECT_EQ(ParticleUniverse::ParticleSystem::PSS_STOPPED, engine.getState());
    system->Prepare();
    EXPECT_EQ(ParticleUniverse::ParticleSystem::PSS_PREPARED, engine.getState());
    system->Start();
    // Without a time the pause has no end of its own: five seconds later the system must still be
    // paused, unlike after Pause(0.25f).
    system->Pause();
    Engine(system)._update(5);
    EXPECT_EQ(ParticleUniverse::ParticleSystem::PSS_PAUSED, engine.getState()) << "a pause without a time lasts";
    // Without a time the stop takes effect at once, even out of a pause and without a further
    // update.
    system->Stop();
    EXPECT_EQ(ParticleUniverse::ParticleSystem::PSS_STOPPED, engine.getState());
}

// Quotas, default sizes and material are written through the interface. The quotas get different
// numbers so that a setter wired to the wrong one is noticed.
TEST_F(ParticleSystemExTest, TechniqueOperationsReadBackWhatTheyWrite)
{
    typedef IParticleTechniqueEx T;
    const std::vector<SRow<T>> rows{
        {"visual quota", [](T& t) { t.SetVisualParticleQuota(300); }, [](T& t) { return Str(t.GetVisualParticleQuota()); },
         "300"},
        {"emitter quota", [](T& t) { t.SetEmittedEmitterQuota(4); }, [](T& t) { return Str(t.GetEmittedEmitterQuota()); },
         "4"},
        {"technique quota", [](T& t) { t.SetEmittedTechniqueQuota(5); },
         [](T& t) { return Str(t.GetEmittedTechniqueQuota()); }, "5"},
        {"affector quota", [](T& t) { t.SetEmittedAffectorQuota(6); },
         [](T& t) { return Str(t.GetEmittedAffectorQuota()); }, "6"},
        {"system quota", [](T& t) { t.SetEmittedSystemQuota(7); }, [](T& t) { return Str(t.GetEmittedSystemQuota()); },
         "7"},
        {"width", [](T& t) { t.SetDefaultWidth(1.5f); }, [](T& t) { return Str(t.GetDefaultWidth()); }, "1.5"},
        {"height", [](T& t) { t.SetDefaultHeight(2.5f); }, [](T& t) { return Str(t.GetDefaultHeight()); }, "2.5"},
        {"depth", [](T& t) { t.SetDefaultDepth(3.5f); }, [](T& t) { return Str(t.GetDefaultDepth()); }, "3.5"},
        {"material", [](T& t) { t.SetMaterialName("BaseWhite"); }, [](T& t) { return t.GetMaterialName(); },
         "BaseWhite"},
    };
    ExpectRows(*technique, rows);
    const auto* wrapper = static_cast<TorvaneApi::CParticleTechniqueEx*>(technique);
    // Looks past the technique into its inner system: a quota that was merely remembered by the
    // wrapper would read back correctly above but fail here.
    EXPECT_EQ(300u, wrapper->GetOgreObject()->getInnerSystem()->getParticleQuota());
    EXPECT_EQ(facade.MaterialGet("BaseWhite"), technique->GetMaterial());
    // An unknown material name is accepted without an exception, and it is GetMaterial that shows
    // the problem by returning null. Callers have to check for that.
    technique->SetMaterialName("Nowhere");
    EXPECT_EQ(nullptr, technique->GetMaterial()) << "a material the facade does not know";
}

// These operations do not depend on the emitter's type; "Circle" merely serves as an example. The
// type-specific ones have their own test below.
TEST_F(ParticleSystemExTest, EmitterOperationsEveryTypeHasReadBackWhatTheyWrite)
{
    IParticleEmitterEx* emitter = technique->CreateEmitter("Circle");
    typedef IParticleEmitterEx E;
    // A unit quaternion, as 4 * 0.25 = 1, so it reads back unchanged even if it is normalised on
    // the way.
    const CQuaternion turn(0.5f, 0.5f, 0.5f, 0.5f);
    // The attributes get different numbers so that mixed-up slots show. Attribute 8 ignores the 12
    // written to it and reads 10, and the emitter type stays empty although the emitter was
    // created as "Circle" and is then set to "Line". "Emitting" writes nothing and checks the
    // initial state.
    const std::vector<SRow<E>> rows{
        {"attribute 1", [](E& e) { e.SetDynAttribute1(5); }, [](E& e) { return Str(e.GetDynAttribute1()); }, "5"},
        {"attribute 2", [](E& e) { e.SetDynAttribute2(6); }, [](E& e) { return Str(e.GetDynAttribute2()); }, "6"},
        {"attribute 3", [](E& e) { e.SetDynAttribute3(7); }, [](E& e) { return Str(e.GetDynAttribute3()); }, "7"},
        {"attribute 4", [](E& e) { e.SetDynAttribute4(8); }, [](E& e) { return Str(e.GetDynAttribute4()); }, "8"},
        {"attribute 5", [](E& e) { e.SetDynAttribute5(9); }, [](E& e) { return Str(e.GetDynAttribute5()); }, "9"},
        {"attribute 6", [](E& e) { e.SetDynAttribute6(10); }, [](E& e) { return Str(e.GetDynAttribute6()); }, "10"},
        {"attribute 7", [](E& e) { e.SetDynAttribute7(11); }, [](E& e) { return Str(e.GetDynAttribute7()); }, "11"},
        {"attribute 8 is never written", [](E& e) { e.SetDynAttribute8(12); },
         [](E& e) { return Str(e.GetDynAttribute8()); }, "10"},
        {"attribute 9", [](E& e) { e.SetDynAttribute9(13); }, [](E& e) { return Str(e.GetDynAttribute9()); }, "13"},
        {"attribute 10", [](E& e) { e.SetDynAttribute10(14); }, [](E& e) { return Str(e.GetDynAttribute10()); }, "14"},
        {"attribute 11", [](E& e) { e.SetDynAttribute11(15); }, [](E& e) { return Str(e.GetDynAttribute11()); }, "15"},
        {"emitter type stays empty", [](E& e) { e.SetEmitterType("Line"); }, [](E& e) { return e.GetEmitterType(); },
         ""},
        {"emits", [](E& e) { e.SetEmitsName("Sparks"); }, [](E& e) { return e.GetEmitsName(); }, "Sparks"},
        {"direction", [](E& e) { e.SetEmitterVector(CVector3(0, 0, 1)); }, [](E& e) { return Text(e.GetEmitterVector()); },
         "0,0,1"},
        {"emitting", [](E&) {}, [](E& e) { return Str(e.QueryEmitter()); }, "1"},
        {"orientation", [&](E& e) { e.SetParticleOrientation(turn); },
         [](E& e) { return Text(e.GetParticleOrientation()); }, "0.5,0.5,0.5,0.5"},
        {"orientation from", [](E& e) { e.SetParticleOrientationRangeStart(CQuaternion(0, 1, 0, 0)); },
         [](E& e) { return Text(e.GetParticleOrientationRangeStart()); }, "0,1,0,0"},
        {"orientation to", [](E& e) { e.SetParticleOrientationRangeEnd(CQuaternion(0, 0, 0, 1)); },
         [](E& e) { return Text(e.GetParticleOrientationRangeEnd()); }, "0,0,0,1"},
        {"auto direction", [](E& e) { e.SetAutoDirection(true); }, [](E& e) { return Str(e.IsAutoDirection()); }, "1"},
        {"force emission", [](E& e) { e.SetForceEmission(true); }, [](E& e) { return Str(e.IsForceEmission()); }, "1"},
        {"colour", [](E& e) { e.SetParticleColour(CColourValue(0.1f, 0.2f, 0.3f, 0.4f)); },
         [](E& e) { return Text(e.GetParticleColour()); }, "0.1,0.2,0.3,0.4"},
        {"colour from", [](E& e) { e.SetParticleColourRangeStart(CColourValue(1, 0, 0, 1)); },
         [](E& e) { return Text(e.GetParticleColourRangeStart()); }, "1,0,0,1"},
        {"colour to", [](E& e) { e.SetParticleColourRangeEnd(CColourValue(0, 0, 1, 0.5f)); },
         [](E& e) { return Text(e.GetParticleColourRangeEnd()); }, "0,0,1,0.5"},
        {"texture cell", [](E& e) { e.SetParticleTextureCoords(2); },
         [](E& e) { return Str(e.GetParticleTextureCoords()); }, "2"},
        {"texture cells from", [](E& e) { e.SetParticleTextureCoordsRangeStart(3); },
         [](E& e) { return Str(e.GetParticleTextureCoordsRangeStart()); }, "3"},
        {"texture cells to", [](E& e) { e.SetParticleTextureCoordsRangeEnd(9); },
         [](E& e) { return Str(e.GetParticleTextureCoordsRangeEnd()); }, "9"},
        {"keep local", [](E& e) { e.SetKeepLocal(true); }, [](E& e) { return Str(e.IsKeepLocal()); }, "1"},
    };
    ExpectRows(*emitter, rows);
}

// The attribute setters replace fixed values only. An attribute that varies, such as a random one,
// is left alone without an exception.
TEST_F(ParticleSystemExTest, AnAttributeThatIsNoFixedValueKeepsItsValue)
{
    IParticleEmitterEx* emitter = technique->CreateEmitter("Line");
    // Puts a random attribute where attribute 1 lives, through the engine because the interface
    // call used here takes a plain number. With 2 as both minimum and maximum, the random value is
    // still predictable.
    static_cast<TorvaneApi::CParticleEmitterEx*>(emitter)->GetOgreObject()->setDynAttribute(
        ParticleUniverse::ParticleEmitter::DA_EMISSION_RATE, std::make_unique<ParticleUniverse::DynamicAttributeRandom>(2, 2));
    emitter->SetDynAttribute1(5);
    // Still the 2 from the random range: the 5 was dropped.
    EXPECT_EQ(2, emitter->GetDynAttribute1());
}

// Tries each group of type-specific operations on an emitter of each type. On its own type the
// values arrive; on another type the writes do nothing and the reads give zero, false or empty.
TEST_F(ParticleSystemExTest, EachEmitterTypesOperationsReachOnlyEmittersOfThatType)
{
    typedef IParticleEmitterEx E;
    struct SGroup
    {
        // The type name that CreateEmitter takes; the group's operations belong to this type.
        const char* type;
        std::function<void(E&)> write;
        std::function<std::string(E&)> read;
        // The group's settings joined as text after `write` on the matching type.
        std::string written;
        // The text expected from an emitter of another type, although the same `write` ran on it.
        // It shows zeros, not the defaults an emitter of the right type might have.
        std::string zero;
    };
    const std::vector<SGroup> groups{
        {"Circle",
         [](E& e) {
             // The random flag is written as false and so reads "0" on either kind of emitter; the
             // other circle values tell the two cases apart.
             e.SetCircleRadius(4);
             e.SetCircleAngle(0.5f);
             e.SetCircleStep(0.25f);
             e.SetCircleRandom(false);
             e.SetCircleNormal(CVector3(0, 0, 1));
         },
         [](E& e) {
             // The normal (0,0,1) turns the circle by 90 degrees, and w is then cos 45, about
             // 0.7071, which gives 71 after scaling and rounding. Another type answers 0, not the
             // 100 an identity rotation would give.
             const CQuaternion q = e.GetCircleOrientation();
             return Str(e.GetCircleRadius()) + " " + Str(e.GetCircleAngle()) + " " + Str(e.GetCircleStep()) + " " +
                    Str(e.IsCircleRandom()) + " " + Text(e.GetCircleNormal()) + " " + Str(std::round(q.w * 100));
         },
         "4 0.5 0.25 0 0,0,1 71", "0 0 0 0 0,0,0 0"},
        {"Line",
         [](E& e) {
             e.SetLineMaxDeviation(1);
             e.SetLineMaxIncrement(2);
             e.SetLineMinIncrement(0.5f);
             e.SetLineEnd(CVector3(3, 4, 5));
         },
         [](E& e) {
             return Str(e.GetLineMaxDeviation()) + " " + Str(e.GetLineMaxIncrement()) + " " +
                    Str(e.GetLineMinIncrement()) + " " + Text(e.GetLineEnd());
         },
         "1 2 0.5 3,4,5", "0 0 0 0,0,0"},
        {"MeshSurface",
         [](E& e) {
             // The mesh name is only stored and read back. The flag set to 1 in the next line
             // reads back as 0 even on this type.
             e.SetMeshSurfaceMeshName("Rock.mesh", false);
             e.SetMeshSurfaceFlag(1);
             e.SetMeshSurfaceScale(CVector3(2, 2, 2));
         },
         [](E& e) {
             // The name comes first, so the text for another type begins with a space: the name is
             // empty there.
             return e.GetMeshSurfaceMeshName() + " " + Str(e.GetMeshSurfaceFlag()) + " " + Text(e.GetMeshSurfaceScale());
         },
         "Rock.mesh 0 2,2,2", " 0 0,0,0"},
        {"Position",
         [](E& e) {
             e.SetPositionRandomized(false);
             // Deliberately unsorted, so the expected "3,0,0 1,0,0 2,0,0" proves that the
             // positions keep the order in which they were added.
             for (float x : {3.0f, 1.0f, 2.0f})
                 e.AddPosition(CVector3(x, 0, 0));
         },
         [](E& e) {
             // The positions are appended after the flag, so an emitter of another type, whose
             // list is empty, gives just "0".
             std::string text = Str(e.IsPositionRandomized());
             for (const CVector3& position : e.GetPositions())
                 text += " " + Text(position);
             return text;
         },
         "0 3,0,0 1,0,0 2,0,0", "0"},
        {"Slave", [](E& e) { e.SetSlaveMasterTechniqueName("Lead"); },
         [](E& e) { return e.GetSlaveMasterTechniqueName() + "/" + e.GetSlaveMasterEmitterName(); }, "Lead/", "/"},
        {"SphereSurface", [](E& e) { e.SetSphereSurfaceRadius(6); },
         [](E& e) { return Str(e.GetSphereSurfaceRadius()); }, "6", "0"},
        {"Vertex",
         [](E& e) {
             e.SetVertexIterations(2);
             e.SetVertexSegments(3);
             e.SetVertexStep(4);
             e.SetVertexMeshName("Ogre.mesh");
         },
         [](E& e) {
             // The mesh name comes last here, so the text for another type ends in a space after
             // its three zeros.
             return Str(e.GetVertexIterations()) + " " + Str(e.GetVertexSegments()) + " " + Str(e.GetVertexStep()) +
                    " " + e.GetVertexMeshName();
         },
         "2 3 4 Ogre.mesh", "0 0 0 "},
    };
    // Seven groups against seven types make 49 pairs, 7 of them matching.
    for (const SGroup& group : groups)
        for (const SGroup& other : groups)
        {
            // A fresh emitter for each pair, destroyed again below, so that nothing written by one
            // group can be read by the next.
            IParticleEmitterEx* emitter = technique->CreateEmitter(other.type);
            group.write(*emitter);
            // Compares addresses, which works because both loops take references into the same
            // vector. With copies no pair would ever match.
            const bool own = &group == &other;
            EXPECT_EQ(own ? group.written : group.zero, group.read(*emitter)) << group.type << " on " << other.type;
            technique->DestroyEmitter(emitter);
        }
    // Separate from the table because it needs a filled list first: removing all positions has to
    // leave an empty list on the type that really has one.
    IParticleEmitterEx* positions = technique->CreateEmitter("Position");
    positions->AddPosition(CVector3(1, 1, 1));
    positions->RemoveAllPositions();
    EXPECT_TRUE(positions->GetPositions().empty());
}

// Name, type and the list of excluded emitters are kept. The operations of the specific affector
// types accept a value and still answer zero, false or a zero vector.
TEST_F(ParticleSystemExTest, AffectorsKeepNameTypeAndExclusionsAndAnswerZeroForTheRest)
{
    IParticleAffectorEx* affector = technique->CreateAffector("Gravity");
    EXPECT_EQ("Gravity", affector->GetAffectorType());
    // The type reads back as last set, whereas an emitter's type stays empty after the same kind
    // of call.
    affector->SetAffectorType("Vortex");
    EXPECT_EQ("Vortex", affector->GetAffectorType());
    affector->SetName("Pull");
    EXPECT_EQ("Pull", affector->GetName());
    // Renaming must also change what the technique finds by name.
    EXPECT_EQ(affector, technique->GetAffector("Pull"));
    // "a" is added twice, and a single removal must leave just "b", so no second "a" may remain
    // after it.
    for (const char* name : {"a", "b", "a"})
        affector->AddEmitterToExclude(name);
    affector->RemoveEmitterToExclude("a");
    EXPECT_EQ((std::list<std::string>{"b"}), affector->GetEmittersToExclude());
    affector->RemoveAllEmittersToExclude();
    EXPECT_TRUE(affector->GetEmittersToExclude().empty());
    // The system hangs on no node in this test, so the derived position is the origin.
    EXPECT_EQ("0,0,0", Text(affector->GetDerivedPosition()));

    // Every number written from here on is non-zero and every flag true. A getter that did return
    // what was stored would therefore fail the zero checks below.
    IParticleAffectorEx& a = *affector;
    a.SetScaleX(9.5f);
    a.SetScaleY(9.5f);
    a.SetScaleZ(9.5f);
    a.SetScaleXYZ(9.5f);
    a.SetScaleRange(9.5f, 10.5f);
    a.ResetScale();
    // There is no getter for this number in the table; the call shows that it is accepted, and
    // GetGravityPosition is the gravity value that is read.
    a.SetGravity(9.5f);
    a.SetJetMode(9);
    a.SetJetAcceleration(9.5f);
    a.SetVortexRandom(true);
    a.SetVortexRotationVector(CVector3(9, 9, 9));
    a.SetVortexRotationSpeed(9.5f);
    a.SetSineForceFrequencyMin(9.5f);
    a.SetSineForceFrequencyMax(9.5f);
    a.SetForceVector(CVector3(9, 9, 9));
    a.SetTimeStep(9.5f);
    a.SetDamping(9.5f);
    a.SetFriction(9.5f);
    a.SetBouncyness(9.5f);
    a.SetIntersectionType(9);
    a.SetPlaneNormal(CVector3(9, 9, 9));
    a.SetBoxWidth(9.5f);
    a.SetBoxHeight(9.5f);
    a.SetBoxDepth(9.5f);
    a.SetSphereRadius(9.5f);
    a.SetInnerCollision(true);
    a.SetRotationSpeed(9.5f);
    a.SetRotation(9.5f);
    a.SetTextureAnimationTimeStep(9.5f);
    a.SetMinDistance(9.5f);
    a.SetMaxDistance(9.5f);
    a.SetMaxDeviation(9.5f);
    a.SetTimeFraction(9.5f);
    a.SetTextureCoordsStart(9);
    a.SetTextureCoordsEnd(9);
    a.SetRandomStart(true);
    a.SetAlignToDirection(true);
    a.SetMaxDeviationX(9.5f);
    a.SetMaxDeviationY(9.5f);
    a.SetMaxDeviationZ(9.5f);
    a.SetAttractorPosition(CVector3(9, 9, 9));
    a.SetAttractorStrength(9.5f);
    // Each getter is paired with its name because the interface returns floats, integers, flags
    // and vectors: wrapping them as yes-or-no questions lets one loop ask them all.
    // GetPathPoint(3) is asked although no point was added and must answer zero, not fail.
    const std::vector<std::pair<const char*, std::function<bool(IParticleAffectorEx&)>>> zeroes{
        {"GetScaleX", [](IParticleAffectorEx& z) { return z.GetScaleX() == 0.0f; }},
        {"GetScaleY", [](IParticleAffectorEx& z) { return z.GetScaleY() == 0.0f; }},
        {"GetScaleZ", [](IParticleAffectorEx& z) { return z.GetScaleZ() == 0.0f; }},
        {"GetScaleXYZ", [](IParticleAffectorEx& z) { return z.GetScaleXYZ() == 0.0f; }},
        {"GetGravityPosition", [](IParticleAffectorEx& z) { return IsZero(z.GetGravityPosition()); }},
        {"GetJetMode", [](IParticleAffectorEx& z) { return z.GetJetMode() == 0; }},
        {"GetJetAcceleration", [](IParticleAffectorEx& z) { return z.GetJetAcceleration() == 0.0f; }},
        {"IsVortexRandom", [](IParticleAffectorEx& z) { return !z.IsVortexRandom(); }},
        {"GetVortexRotationVector", [](IParticleAffectorEx& z) { return IsZero(z.GetVortexRotationVector()); }},
        {"GetVortexRotationSpeed", [](IParticleAffectorEx& z) { return z.GetVortexRotationSpeed() == 0.0f; }},
        {"GetSineForceFrequencyMin", [](IParticleAffectorEx& z) { return z.GetSineForceFrequencyMin() == 0.0f; }},
        {"GetSineForceFrequencyMax", [](IParticleAffectorEx& z) { return z.GetSineForceFrequencyMax() == 0.0f; }},
        {"GetForceVector", [](IParticleAffectorEx& z) { return IsZero(z.GetForceVector()); }},
        {"GetTimeStep", [](IParticleAffectorEx& z) { return z.GetTimeStep() == 0.0f; }},
        {"GetDamping", [](IParticleAffectorEx& z) { return z.GetDamping() == 0.0f; }},
        {"GetFriction", [](IParticleAffectorEx& z) { return z.GetFriction() == 0.0f; }},
        {"GetBouncyness", [](IParticleAffectorEx& z) { return z.GetBouncyness() == 0.0f; }},
        {"GetIntersectionType", [](IParticleAffectorEx& z) { return z.GetIntersectionType() == 0; }},
        {"GetPathPoint", [](IParticleAffectorEx& z) { return IsZero(z.GetPathPoint(3)); }},
        {"GetPlaneNormal", [](IParticleAffectorEx& z) { return IsZero(z.GetPlaneNormal()); }},
        {"GetBoxWidth", [](IParticleAffectorEx& z) { return z.GetBoxWidth() == 0.0f; }},
        {"GetBoxHeight", [](IParticleAffectorEx& z) { return z.GetBoxHeight() == 0.0f; }},
        {"GetBoxDepth", [](IParticleAffectorEx& z) { return z.GetBoxDepth() == 0.0f; }},
        {"GetSphereRadius", [](IParticleAffectorEx& z) { return z.GetSphereRadius() == 0.0f; }},
        {"IsInnerCollision", [](IParticleAffectorEx& z) { return !z.IsInnerCollision(); }},
        {"GetRotationSpeed", [](IParticleAffectorEx& z) { return z.GetRotationSpeed() == 0.0f; }},
        {"GetRotation", [](IParticleAffectorEx& z) { return z.GetRotation() == 0.0f; }},
        {"GetTextureAnimationTimeStep", [](IParticleAffectorEx& z) { return z.GetTextureAnimationTimeStep() == 0.0f; }},
        {"GetMinDistance", [](IParticleAffectorEx& z) { return z.GetMinDistance() == 0.0f; }},
        {"GetMaxDistance", [](IParticleAffectorEx& z) { return z.GetMaxDistance() == 0.0f; }},
        {"GetMaxDeviation", [](IParticleAffectorEx& z) { return z.GetMaxDeviation() == 0.0f; }},
        {"GetTimeFraction", [](IParticleAffectorEx& z) { return z.GetTimeFraction() == 0.0f; }},
        {"GetTextureCoordsStart", [](IParticleAffectorEx& z) { return z.GetTextureCoordsStart() == 0; }},
        {"GetTextureCoordsEnd", [](IParticleAffectorEx& z) { return z.GetTextureCoordsEnd() == 0; }},
        {"IsRandomStart", [](IParticleAffectorEx& z) { return !z.IsRandomStart(); }},
        {"IsAlignToDirection", [](IParticleAffectorEx& z) { return !z.IsAlignToDirection(); }},
        {"GetMaxDeviationX", [](IParticleAffectorEx& z) { return z.GetMaxDeviationX() == 0.0f; }},
        {"GetMaxDeviationY", [](IParticleAffectorEx& z) { return z.GetMaxDeviationY() == 0.0f; }},
        {"GetMaxDeviationZ", [](IParticleAffectorEx& z) { return z.GetMaxDeviationZ() == 0.0f; }},
        {"GetAttractorPosition", [](IParticleAffectorEx& z) { return IsZero(z.GetAttractorPosition()); }},
        {"GetAttractorStrength", [](IParticleAffectorEx& z) { return z.GetAttractorStrength() == 0.0f; }},    };
    for (const auto& zero : zeroes)
        EXPECT_TRUE(zero.second(a)) << zero.first;
}

// Techniques, emitters and affectors must come back as the same API object by index, by name and
// as a child's parent. An unknown name or index gives null instead of an exception.
TEST_F(ParticleSystemExTest, EachObjectHasOneApiObjectAndUnknownNamesGiveNull)
{
    IParticleTechniqueEx* made = system->CreateTechnique();
    // Index 0 belongs to the technique from the template, so the first one created by hand gets
    // index 1.
    EXPECT_EQ(made, system->GetTechnique(1u));
    EXPECT_EQ(technique, system->GetTechnique(0u));
    EXPECT_EQ(technique, system->GetTechnique("Puff"));
    IParticleEmitterEx* emitter = made->CreateEmitter("SphereSurface");
    IParticleAffectorEx* affector = made->CreateAffector("Jet");
    EXPECT_EQ(emitter, made->GetEmitter(0u));
    EXPECT_EQ(affector, made->GetAffector(0u));
    EXPECT_EQ(made, emitter->GetParentTechnique());
    EXPECT_EQ(made, affector->GetParentTechnique());
    EXPECT_EQ(system, made->GetParentSystem());

    // The wrapped functions return the common base so that look-ups of three kinds fit one table.
    // The indices asked are the first ones past the end: 2 for the two techniques, 1 for the
    // single emitter and affector.
    const std::vector<std::pair<const char*, std::function<Core::CBase*()>>> unknown{
        {"technique name", [&] { return system->GetTechnique("Missing"); }},
        {"technique index", [&] { return system->GetTechnique(2u); }},
        {"emitter name", [&] { return made->GetEmitter("Missing"); }},
        {"emitter index", [&] { return made->GetEmitter(1u); }},
        {"affector name", [&] { return made->GetAffector("Missing"); }},
        {"affector index", [&] { return made->GetAffector(1u); }},
    };
    for (const auto& ask : unknown)
        EXPECT_EQ(nullptr, ask.second()) << ask.first;
}

// Moving a child changes who holds it but not whom it names as parent: that stays the first one,
// and becomes null when the first parent's API object is gone.
TEST_F(ParticleSystemExTest, ChildrenKeepTheirFirstParentUntilItGoes)
{
    IParticleSystemEx* other = facade.ParticleSystemExAdd("Other", "Puff");
    IParticleTechniqueEx* moved = system->CreateTechnique();
    IParticleEmitterEx* emitter = moved->CreateEmitter("Line");
    // Adding also takes the technique out of its old system. "Other" has one from its template and
    // now this one, so two; the same happens to the emitter in the next line.
    other->AddTechnique(moved);
    technique->AddEmitter(emitter);
    EXPECT_EQ(2u, other->GetNumTechniques());
    EXPECT_EQ(moved, other->GetTechnique(1u)) << "the same API object in its new system";
    // Still the first system, although "Other" holds the technique now. Code that needs the
    // present holder cannot rely on GetParentSystem after a move.
    EXPECT_EQ(system, moved->GetParentSystem());
    EXPECT_EQ(1u, technique->GetNumEmitters());
    EXPECT_EQ(0u, moved->GetNumEmitters());
    EXPECT_EQ(moved, emitter->GetParentTechnique());

    // `system`, `technique` and the emitter now held by `technique` go here and must not be used
    // below. `moved` survives because "Other" holds it.
    facade.ParticleSystemExRemove(system);
    EXPECT_EQ(nullptr, moved->GetParentSystem()) << "its first system's API object went with that system";
    // The present holder can destroy the technique although it was not its first parent; what
    // remains is the one from the template.
    other->DestroyTechnique(moved);
    EXPECT_EQ(1u, other->GetNumTechniques());
}

// Freed API objects cannot be asked directly, so a surviving child stands witness: its parent
// answer turns null once the parent's object has been freed.
TEST_F(ParticleSystemExTest, DestroyingChildrenFreesTheirApiObjects)
{
    // A child moved elsewhere outlives the API object of its first parent,
    // and answers null for it once that has been freed.
    IParticleTechniqueEx* keeper = facade.ParticleSystemExAdd("Keeper", "Puff")->GetTechnique(0u);
    // Creates the emitter in `parent` and then moves it to `keeper`. Its first parent, which
    // GetParentTechnique reports, remains `parent`.
    const auto orphan = [&](IParticleTechniqueEx* parent) {
        IParticleEmitterEx* emitter = parent->CreateEmitter("Vertex");
        keeper->AddEmitter(emitter);
        return emitter;
    };
    // The three ways to destroy a technique. The first one uses the fixed index 1 and so depends
    // on exactly one technique standing before the doomed one.
    const std::vector<std::pair<const char*, std::function<void(IParticleTechniqueEx*)>>> removals{
        {"by index", [&](IParticleTechniqueEx*) { system->DestroyTechnique(1u); }},
        {"by object", [&](IParticleTechniqueEx* t) { system->DestroyTechnique(t); }},
        {"all", [&](IParticleTechniqueEx*) { system->DestroyAllTechniques(); }},
    };
    for (const auto& removal : removals)
    {
        // Makes sure one technique precedes the doomed one, which puts that at index 1. It matters
        // when a removal that empties the system is followed by another.
        while (system->GetNumTechniques() < 1)
            system->CreateTechnique();
        IParticleTechniqueEx* doomed = system->CreateTechnique();
        // Stays with the technique, so that the removal has a child to free as well.
        doomed->CreateAffector("Scale");
        IParticleEmitterEx* emitter = orphan(doomed);
        removal.second(doomed);
        // Null here shows that the API object was freed; had it been kept, the emitter would still
        // name the destroyed technique.
        EXPECT_EQ(nullptr, emitter->GetParentTechnique()) << removal.first;
    }
    // The loop above left three emitters in `keeper`, and these make three affectors, so that
    // destroying by index, by object and all at once each find something to remove.
    for (unsigned int i = 0; i < 3; ++i)
        keeper->CreateAffector("Colour");
    keeper->DestroyAffector(0u);
    keeper->DestroyAffector(keeper->GetAffector(0u));
    keeper->DestroyAllAffectors();
    keeper->DestroyEmitter(0u);
    keeper->DestroyEmitter(keeper->GetEmitter(0u));
    keeper->DestroyAllEmitters();
    // The counts are unsigned, so a sum of 0 means that both are 0.
    EXPECT_EQ(0u, keeper->GetNumEmitters() + keeper->GetNumAffectors());
    IParticleEmitterEx* parked = keeper->CreateEmitter("Slave");
    // Removing differs from destroying: the emitter leaves the technique but lives on, and adding
    // it again below brings back the same API object.
    keeper->RemoveEmitter(parked);
    keeper->RemoveAffector(keeper->CreateAffector("Jet"));
    EXPECT_EQ(0u, keeper->GetNumEmitters() + keeper->GetNumAffectors());
    keeper->AddEmitter(parked);
    EXPECT_EQ(parked, keeper->GetEmitter(0u));
    // Removes both systems by name while `keeper` still holds the emitter. The fixture's `system`
    // and `technique` are not used after that.
    facade.ParticleSystemExRemove("Keeper");
    facade.ParticleSystemExRemove("Plume");
}

// Unlike the null answers for unknown children, these calls throw. Properties cannot be read or
// written on the four kinds of object, and a refused creation reports the same code and text.
TEST_F(ParticleSystemExTest, EngineFailuresAndMissingPropertiesGiveCodeFiveNamingTheOperation)
{
    IParticleEmitterEx* emitter = technique->CreateEmitter("Circle");
    IParticleAffectorEx* affector = technique->CreateAffector("Gravity");
    // Properties are asked for partly by name and partly by index, as both forms must be refused.
    // "Box" and "Wind" are types the engine does not accept.
    const std::vector<std::pair<std::string, std::function<void()>>> failures{
        {"TorvaneApi::CParticleSystemEx::GetPropertyValue", [&] { system->GetPropertyValue("Name"); }},
        {"TorvaneApi::CParticleSystemEx::SetPropertyValue", [&] { system->SetPropertyValue(0, "x"); }},
        {"TorvaneApi::CParticleTechniqueEx::GetPropertyValue", [&] { technique->GetPropertyValue(0); }},
        {"TorvaneApi::CParticleTechniqueEx::SetPropertyValue", [&] { technique->SetPropertyValue("Name", "x"); }},
        {"TorvaneApi::CParticleEmitterEx::GetPropertyValue", [&] { emitter->GetPropertyValue("Name"); }},
        {"TorvaneApi::CParticleEmitterEx::SetPropertyValue", [&] { emitter->SetPropertyValue("Name", "x"); }},
        {"TorvaneApi::CParticleAffectorEx::GetPropertyValue", [&] { affector->GetPropertyValue(0); }},
        {"TorvaneApi::CParticleAffectorEx::SetPropertyValue", [&] { affector->SetPropertyValue(0, "x"); }},
        {"TorvaneApi::CParticleTechniqueEx::CreateEmitter", [&] { technique->CreateEmitter("Box"); }},
        {"TorvaneApi::CParticleTechniqueEx::CreateAffector", [&] { technique->CreateAffector("Wind"); }},
        {"TorvaneApi::CParticleSystemEx::CreateTechnique",
         [&] {
             // Fills the system until CreateTechnique throws, and the exception is what ends the
             // loop. If one technique too many were allowed, the count would exceed the maximum
             // and the loop would end quietly, so the test would fail and not hang.
             while (system->GetNumTechniques() <= ParticleUniverse::ParticleSystem::MAX_TECHNIQUES)
                 system->CreateTechnique();
         }},
    };
    // A failed creation also says "Property not found", so the source function is what tells these
    // errors apart.
    for (const auto& failure : failures)
        TestSupport::ExpectCoreException(failure.second,
                                         Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found", failure.first,
                                         "APIGraphicsInterface");
    // The refused creation must not leave a half-made technique behind; likewise the failed "Box"
    // leaves the circle as the only emitter.
    EXPECT_EQ(ParticleUniverse::ParticleSystem::MAX_TECHNIQUES, system->GetNumTechniques());
    EXPECT_EQ(1u, technique->GetNumEmitters());
    // Cloning a system gives null and no exception, and the scene must still contain just the one
    // particle system afterwards.
    EXPECT_EQ(nullptr, system->Clone("Copy", nullptr));
    EXPECT_EQ(1u, Scene().getMovableObjects(ParticleUniverse::ParticleSystem::MOVABLE_TYPE).size());
}

// Null children are refused with E_INVALID_POINTER, and bad numbers with E_INVALID_OPERATION,
// before they reach the engine object.
TEST_F(ParticleSystemExTest, NullChildrenAndValuesOutOfRangeAreRefused)
{
    IParticleEmitterEx* emitter = technique->CreateEmitter("Circle");
    const float nan = std::nanf("");
    // The casts on null name the overload meant, since the destroy calls also take an index. A
    // fast-forward of 1e6 s in steps of 0.001 s would need a billion updates, and a zero
    // quaternion or normal has no direction that could be normalised.
    const std::vector<std::pair<int, std::function<void()>>> refusals{
        {Core::CCoreException::E_INVALID_POINTER, [&] { system->AddTechnique(nullptr); }},
        {Core::CCoreException::E_INVALID_POINTER,
         [&] { system->DestroyTechnique(static_cast<IParticleTechniqueEx*>(nullptr)); }},
        {Core::CCoreException::E_INVALID_POINTER, [&] { technique->AddEmitter(nullptr); }},
        {Core::CCoreException::E_INVALID_POINTER,
         [&] { technique->DestroyAffector(static_cast<IParticleAffectorEx*>(nullptr)); }},
        {Core::CCoreException::E_INVALID_OPERATION, [&] { system->SetScale(CVector3(nan, 1, 1)); }},
        {Core::CCoreException::E_INVALID_OPERATION, [&] { system->Stop(-1); }},
        {Core::CCoreException::E_INVALID_OPERATION, [&] { system->SetFastForward(1e6f, 0.001f); }},
        {Core::CCoreException::E_INVALID_OPERATION, [&] { technique->SetVisualParticleQuota(100001); }},
        {Core::CCoreException::E_INVALID_OPERATION, [&] { technique->SetDefaultWidth(nan); }},
        {Core::CCoreException::E_INVALID_OPERATION, [&] { emitter->SetDynAttribute1(nan); }},
        {Core::CCoreException::E_INVALID_OPERATION, [&] { emitter->SetParticleOrientation(CQuaternion(0, 0, 0, 0)); }},
        {Core::CCoreException::E_INVALID_OPERATION, [&] { emitter->SetCircleNormal(CVector3(0, 0, 0)); }},
        {Core::CCoreException::E_INVALID_OPERATION, [&] { emitter->SetParticleColour(CColourValue(nan, 0, 0, 1)); }},
    };
    // Counts by index because the rows have no names; a failure gives the row's position, starting
    // at 0.
    for (size_t i = 0; i < refusals.size(); ++i)
        EXPECT_EQ(refusals[i].first, TestSupport::Thrown(refusals[i].second).GetErrorCode()) << "refusal " << i;
    // The scale is still its initial 1,1,1 and the fast-forward time still 0, so the refused calls
    // stored nothing.
    EXPECT_EQ("1,1,1", Text(system->GetScale()));
    EXPECT_EQ(0, Engine(system).getFastForwardTime());
}

}
