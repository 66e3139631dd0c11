// Particle emitter and affector components: the system link by name, the
// element link by index inside the system (checked against the system's
// count before the engine sees it), and the emitter operations that reach the
// emitter (or stay in the cache while nothing is linked).

#include "tests/logic/components/SceneComponentFixture.h"
#include "tests/support/graphics/StubParticleAffector.h"
#include "tests/support/graphics/StubParticleEmitter.h"
#include "tests/support/graphics/StubParticleSystem.h"

#include "logic/components/ParticlePartComponents.h"

#include <TorvaneApi/GraphicsParticles.h>

namespace
{

using Axilane::CComponentParticleAffector;
using Axilane::CComponentParticleEmitter;
using SceneComponentTests::CSceneComponentTest;
using SceneComponentTests::ExpectFailure;
using TorvaneApi::IParticleAffector;
using TorvaneApi::IParticleEmitter;
using TorvaneApi::IParticleSystem;
using TorvaneMath::CVector3;

/// An emitter that keeps what it is given.
class FakeEmitter : public LogicFakes::Instanced<CStubParticleEmitter>
{
public:
    // The system is a plain pointer that is not owned. SetComponentObject on the component finds
    // the "System" link through it.
    FakeEmitter(const std::string& name, IParticleSystem* theOwner) : Instanced(name), owner(theOwner) {}
    IParticleSystem* GetParentSystem() override { return owner; }
    // The component's SetVisible(false) ends up here, so for an emitter visibility means being
    // enabled.
    void SetEnabled(bool value) override { enabled = value; }
    void SetPosition(const CVector3& value) override { position = value; }
    CVector3 GetPosition() override { return position; }
    void SetDirection(const CVector3& value) override { direction = value; }
    CVector3 GetDirection() override { return direction; }

    IParticleSystem* owner;
    bool enabled = true;
    // Position and direction are public so that a test can work in both directions: check what the
    // component wrote, or change the field directly and see whether the component reads it back.
    // The start values differ from those the tests write.
    CVector3 position{0, 0, 0};
    CVector3 direction{0, 1, 0};
};

/// An affector of a system.
class FakeAffector : public LogicFakes::Instanced<CStubParticleAffector>
{
public:
    FakeAffector(const std::string& name, IParticleSystem* theOwner) : Instanced(name), owner(theOwner) {}
    IParticleSystem* GetParentSystem() override { return owner; }

    IParticleSystem* owner;
};

/// A particle system that records every index it is asked for. Like the
/// engine it does not check the index: one past its lists answers null.
class FakeSystem : public LogicFakes::Instanced<CStubParticleSystem, Core::BOT_PARTICLESYSTEM>
{
public:
    using Instanced::Instanced;
    // The size is narrowed to the unsigned short of the interface, which is harmless for the
    // handful of entries used here.
    unsigned short GetNumEmiters() override { return static_cast<unsigned short>(emitters.size()); }
    unsigned short GetNumAffectors() override { return static_cast<unsigned short>(affectors.size()); }
    IParticleEmitter* GetEmitter(unsigned short index) override
    {
        // The index is recorded before the bounds test, so a request past the end leaves a trace
        // as well. With three emitters, index 3 is noted and then answered with null.
        asked.push_back(index);
        return index < emitters.size() ? emitters[index] : nullptr;
    }
    IParticleAffector* GetAffector(unsigned short index) override
    {
        asked.push_back(index);
        return index < affectors.size() ? affectors[index] : nullptr;
    }

    std::vector<IParticleEmitter*> emitters;
    std::vector<IParticleAffector*> affectors;
    // Emitter and affector requests share this list, so one check for emptiness covers both
    // component kinds.
    std::vector<unsigned short> asked;
};

class ParticlePartTest : public CSceneComponentTest
{
protected:
    void SetUp() override
    {
        CSceneComponentTest::SetUp();
        // The place in the list is the index the components use: jet2 is emitter 2 and wind is
        // affector 1. The objects themselves carry no index.
        fountain.emitters = {&jet0, &jet1, &jet2};
        fountain.affectors = {&gravity, &wind};
        smoke.emitters = {&puff};
        graphics.Add(fountain);
        graphics.Add(smoke);
        // This name is found but yields no API object, unlike an unknown name such as "Nowhere",
        // whose look-up throws.
        graphics.AddNull("Unwrapped");
    }

    FakeSystem fountain{"Fountain"};
    FakeSystem smoke{"Smoke"};
    FakeEmitter jet0{"Jet0", &fountain}, jet1{"Jet1", &fountain}, jet2{"Jet2", &fountain};
    FakeEmitter puff{"Puff", &smoke};
    FakeAffector gravity{"Gravity", &fountain}, wind{"Wind", &fountain};
};

TEST_F(ParticlePartTest, EmitterLinksByIndexInsideItsSystem)
{
    auto& emitter = Make<CComponentParticleEmitter>("ParticleEmitter");
    // An index means nothing without a system, so the text is ignored, neither kept for later nor
    // reported as a failure.
    emitter.SetPropertyValue("Object", "1");   // no system yet
    EXPECT_EQ(emitter.GetComponentObject(), nullptr);
    EXPECT_EQ(emitter.GetPropertyValue("Object"), "");

    emitter.SetPropertyValue("System", "Fountain");
    // The text becomes index 2, which is below the fountain's count of 3, and GetEmitter(2) gives
    // jet2.
    emitter.SetPropertyValue("Object", "2");
    EXPECT_EQ(emitter.GetComponentObject(), &jet2);
    EXPECT_EQ(emitter.GetPropertyValue("Object"), "2");
    EXPECT_EQ(emitter.GetPropertyValue("System"), "Fountain");
    emitter.SetPropertyValue("Object", "abc");   // reads as 0
    EXPECT_EQ(emitter.GetComponentObject(), &jet0);
    // Reading stops at the first character that is no digit, so "1st" gives 1.
    emitter.SetPropertyValue("Object", "1st");
    EXPECT_EQ(emitter.GetComponentObject(), &jet1);

    // An empty text or a failed look-up keep the system; another system keeps
    // the emitter, which is then not among that system's emitters.
    emitter.SetPropertyValue("System", "");
    ExpectFailure([&] { emitter.SetPropertyValue("System", "Nowhere"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "Object not found");
    EXPECT_EQ(emitter.GetPropertyValue("System"), "Fountain");
    emitter.SetPropertyValue("System", "Smoke");
    EXPECT_EQ(emitter.GetComponentObject(), &jet1);
    // The index is worked out from the current system. Smoke does not hold jet1, and the getter
    // then answers "0", the same text that puff, the real emitter 0 of smoke, would give. "0"
    // alone therefore does not prove that the link and the system match.
    EXPECT_EQ(emitter.GetPropertyValue("Object"), "0");

    // A system without API object links null; "Object" then changes nothing.
    emitter.SetPropertyValue("System", "Unwrapped");
    EXPECT_EQ(emitter.GetPropertyValue("System"), "");
    // "Unwrapped" left the component without a system, so even a valid index is ignored and jet1
    // stays linked.
    emitter.SetPropertyValue("Object", "0");
    EXPECT_EQ(emitter.GetComponentObject(), &jet1);
}

TEST_F(ParticlePartTest, AffectorLinksByIndexInsideItsSystem)
{
    auto& affector = Make<CComponentParticleAffector>("ParticleAffector");
    affector.SetPropertyValue("System", "Fountain");
    affector.SetPropertyValue("Object", "1");
    EXPECT_EQ(affector.GetComponentObject(), &wind);
    EXPECT_EQ(affector.GetPropertyValue("Object"), "1");
    // Empty text is not converted to a number. If it were read as 0, as "abc" is for the emitter,
    // gravity would replace wind.
    affector.SetPropertyValue("Object", "");
    EXPECT_EQ(affector.GetComponentObject(), &wind);
}

TEST_F(ParticlePartTest, IndexOutOfRangeFailsWithoutReachingTheEngineAndKeepsTheLink)
{
    // Fountain holds 3 emitters and 2 affectors; "-1" would wrap to 65535.
    const char* const texts[] = {"3", "-1", "65536", "99999999999"};
    auto& emitter = Make<CComponentParticleEmitter>("ParticleEmitter", "emitter");
    auto& affector = Make<CComponentParticleAffector>("ParticleAffector", "affector");
    for (TorvaneApi::IComponent* component : std::initializer_list<TorvaneApi::IComponent*>{&emitter, &affector})
    {
        // Both components first get a valid link at index 1, jet1 and wind, so the checks at the
        // end can show that the failures left it alone. The system has to be set first, or the
        // index would be ignored.
        component->SetPropertyValue("System", "Fountain");
        component->SetPropertyValue("Object", "1");
    }
    // Linking above has already asked the fountain for index 1, so the record is emptied before
    // the failing calls.
    fountain.asked.clear();
    // "3" is one past the last emitter. "65536" cut down to an unsigned short would be 0 and would
    // pass as a valid index, and "99999999999" does not fit a 32-bit integer. The range therefore
    // has to be checked before the value is narrowed.
    for (const char* text : texts)
    {
        SCOPED_TRACE(text);
        ExpectFailure([&] { emitter.SetPropertyValue("Object", text); },
                      Core::CCoreException::E_ITEM_NOT_FOUND, "Emitter index out of range",
                      "CComponentParticleEmitter::SetPropertyValue");
        ExpectFailure([&] { affector.SetPropertyValue("Object", text); },
                      Core::CCoreException::E_ITEM_NOT_FOUND, "Affector index out of range",
                      "CComponentParticleAffector::SetPropertyValue");
    }
    // Index 2 is valid for the three emitters but one past the two affectors, so each kind is
    // measured against its own count.
    ExpectFailure([&] { affector.SetPropertyValue("Object", "2"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "Affector index out of range");
    // An empty record means the range check came before any GetEmitter or GetAffector call.
    EXPECT_TRUE(fountain.asked.empty());
    EXPECT_EQ(emitter.GetComponentObject(), &jet1);
    EXPECT_EQ(affector.GetComponentObject(), &wind);

    // The helper calls above pass a code, a text and a source but no file name, so the exception
    // is caught by hand to read it.
    try
    {
        emitter.SetPropertyValue("Object", "7");
        // ADD_FAILURE records the missing exception without throwing, so the handler below is not
        // entered by mistake.
        ADD_FAILURE() << "no exception";
    }
    catch (const Core::CCoreException& failure)
    {
        EXPECT_EQ(failure.GetSourceFile(), ".\\ComponentParticleEmitter.cpp");
    }
}

TEST_F(ParticlePartTest, SetComponentObjectTakesTheOwnerSystemAndNullUnlinksBoth)
{
    auto& emitter = Make<CComponentParticleEmitter>("ParticleEmitter", "emitter");
    auto& affector = Make<CComponentParticleAffector>("ParticleAffector", "affector");
    // Neither "System" nor an index was set. The system comes from puff's GetParentSystem, and the
    // index from puff's place in smoke's list.
    emitter.SetComponentObject(&puff);
    affector.SetComponentObject(&gravity);
    EXPECT_EQ(emitter.GetPropertyValue("System"), "Smoke");
    EXPECT_EQ(emitter.GetPropertyValue("Object"), "0");
    EXPECT_EQ(affector.GetPropertyValue("System"), "Fountain");

    emitter.SetComponentObject(nullptr);
    affector.SetComponentObject(nullptr);
    // The system link must go too. "Object" then reads as empty text and not as the "0" given for
    // an emitter outside its system.
    for (TorvaneApi::IComponent* component : std::initializer_list<TorvaneApi::IComponent*>{&emitter, &affector})
    {
        EXPECT_EQ(component->GetWrappedObject(), nullptr);
        EXPECT_EQ(component->GetPropertyValue("System"), "");
        EXPECT_EQ(component->GetPropertyValue("Object"), "");
    }
}

TEST_F(ParticlePartTest, EmitterOperationsReachTheEmitterButScaleDoesNothing)
{
    auto& emitter = Make<CComponentParticleEmitter>("ParticleEmitter");
    emitter.SetComponentObject(&jet1);
    emitter.SetPosition(CVector3(1, 2, 3));
    emitter.SetDirection(CVector3(0, 0, 1));
    EXPECT_EQ(jet1.position, CVector3(1, 2, 3));
    EXPECT_EQ(jet1.direction, CVector3(0, 0, 1));
    // The emitter is changed behind the component's back. Getting the new values shows that a
    // linked component reads from the emitter and not from its own cache.
    jet1.position = CVector3(4, 5, 6);
    jet1.direction = CVector3(1, 0, 0);
    EXPECT_EQ(emitter.GetPosition(), CVector3(4, 5, 6));
    EXPECT_EQ(emitter.GetDirection(), CVector3(1, 0, 0));

    // The scale is discarded and not even cached: the getter still answers (1, 1, 1).
    emitter.SetScale(CVector3(5, 5, 5));
    EXPECT_EQ(emitter.GetScale(), CVector3(1, 1, 1));
    emitter.SetVisible(false);
    EXPECT_FALSE(jet1.enabled);
    EXPECT_FALSE(emitter.GetVisible());
}

TEST_F(ParticlePartTest, UnlinkedEmitterAndAffectorKeepTheirTransformsInTheCache)
{
    auto& emitter = Make<CComponentParticleEmitter>("ParticleEmitter", "emitter");
    auto& affector = Make<CComponentParticleAffector>("ParticleAffector", "affector");
    // Only the affector is linked here. It still keeps its transform and visibility to itself,
    // while the emitter does so because it has no link.
    affector.SetComponentObject(&gravity);
    for (TorvaneApi::IComponent* component : std::initializer_list<TorvaneApi::IComponent*>{&emitter, &affector})
    {
        component->SetPosition(CVector3(1, 2, 3));
        component->SetDirection(CVector3(0, 0, 1));
        component->SetVisible(false);
        EXPECT_EQ(component->GetPosition(), CVector3(1, 2, 3));
        EXPECT_EQ(component->GetDirection(), CVector3(0, 0, 1));
        EXPECT_FALSE(component->GetVisible());
    }
}

}
