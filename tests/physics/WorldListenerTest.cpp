// The listener a world consults and tells: what it hears over a scene of
// two boxes meeting, a joint breaking and the world cleared, and in which
// order; an exclusive refusal letting the boxes pass through each other; an
// overriding listener's surface being the contact's; a listener removed, a
// shape removed and a world destroyed from its own calls mid-step.

#include "physics/api/Contact.h"

#include "physics/world/PhysicalMaterial.h"
#include "physics/world/PhysicsApplication.h"

#include "physics/ode/BoxGeometry.h"
#include "physics/ode/Contact.h"
#include "physics/ode/OdeRuntime.h"
#include "physics/ode/Space.h"
#include "physics/ode/World.h"

#include "tests/physics/PhysicsFacadeFixture.h"
#include "tests/support/ThrownException.h"

#include <TorvaneApi/PhysicsListener.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <string>

namespace
{

using TorvaneApi::IContact;
using TorvaneApi::IDynamicShape;
using TorvaneApi::IStaticShape;
using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

const int kBallJoint = 0;

std::string NameOf(Core::CBase* object) { return object != nullptr ? object->GetName() : "null"; }

// Two names in a fixed order, so a pair reads the same whichever ODE put first.
std::string PairOf(Core::CBase* a, Core::CBase* b)
{
    const std::string x = NameOf(a), y = NameOf(b);
    return x < y ? x + "|" + y : y + "|" + x;
}

/// Records every call as one letter (W cleared, C collision, J joint
/// broken, S step, R material contact, M contact material) and what it was
/// given; `after` runs after each call, with the call's letter.
class CRecordingListener : public TorvaneApi::IListener
{
public:
    void OnWorldCleared(TorvaneApi::IWorld* world) override { Record('W', NameOf(world)); }
    bool OnCollision(IStaticShape* first, IStaticShape* second, IContact* contact) override
    {
        Record('C', Shapes(first, second, contact));
        return answer;
    }
    void OnJointBroken(TorvaneApi::IJoint* joint, IDynamicShape* body) override
    {
        Record('J', NameOf(joint) + " " + NameOf(body));
    }
    void OnStep(TorvaneApi::IWorld* world) override { Record('S', NameOf(world)); }
    void OnMaterialContact(TorvaneApi::IPhysicsMaterial* first, TorvaneApi::IPhysicsMaterial* second,
                           IContact* contact) override
    {
        Record('R', PairOf(first, second) + (contact != nullptr ? "" : " no contact"));
    }
    void OnContactMaterial(IStaticShape* first, IStaticShape* second, IContact* contact) override
    {
        Record('M', Shapes(first, second, contact));
    }

    /// The distinct arguments of the calls of one letter.
    std::set<std::string> Arguments(char kind) const
    {
        std::set<std::string> all;
        for (std::size_t i = 0; i < kinds.size(); ++i)
            if (kinds[i] == kind)
                all.insert(arguments[i]);
        return all;
    }

    std::string kinds;
    std::vector<std::string> arguments;
    bool answer = true;
    std::function<void(char)> after;

private:
    // The shapes given must be the contact's own, in its order.
    static std::string Shapes(IStaticShape* first, IStaticShape* second, IContact* contact)
    {
        const bool matches = contact != nullptr && contact->GetFirstGeometry() == first &&
                             contact->GetSecondGeometry() == second;
        return PairOf(BodyOf(first), BodyOf(second)) + (matches ? "" : " not the contact's");
    }

    static Core::CBase* BodyOf(IStaticShape* shape) { return shape != nullptr ? shape->GetDynamicShape() : nullptr; }

    void Record(char kind, const std::string& given)
    {
        kinds += kind;
        arguments.push_back(given);
        if (after)
            after(kind);
    }
};

/// Two unit boxes in a world without gravity: "upper" 1.5 above "lower",
/// moving down onto it at 5 m/s, held to the world by a ball joint that
/// breaks at any speed above 1.
class WorldListenerTest : public PhysicsFacadeFixture
{
protected:
    WorldListenerTest() { Scene(); }

    // The listener must outlive the worlds it is installed on.
    ~WorldListenerTest() override
    {
        listener.after = nullptr;
        manager.ReleaseAll();
    }

    /// A fresh world "w" with the two boxes and the joint, the listener not installed.
    void Scene()
    {
        listener.after = nullptr;
        if (facade.HasWorld("w"))
        {
            world->SetListener(nullptr);
            facade.WorldRemove("w");
        }
        listener.kinds.clear();
        listener.arguments.clear();
        world = World("w");
        world->SetGravity(0, 0, 0);
        world->CreateStepper(0.01f, false);
        world->SetCollisionListener();
        world->SetStepListener();
        upper = Box("upper", 1.5f, Material("Rubber"));
        lower = Box("lower", 0, Material("Steel"));
        Place();
        TorvaneApi::IJoint* joint = world->AddJoint("tether", kBallJoint, upper, nullptr, 0);
        Core::CPropertiesCollection* breakable = joint->GetCollection("Breakable");
        joint->SetPropertyValue("Break_on_speed", "True", breakable);
        joint->SetPropertyValue("Speed_treshold", "1", breakable);
    }

    /// Puts the boxes back where they start, "upper" moving down.
    void Place()
    {
        upper->SetPosition(CVector3(0, 1.5f, 0));
        lower->SetPosition(CVector3(0, 0, 0));
        upper->SetLinearVelocity(CVector3(0, -5, 0));
        lower->SetLinearVelocity(CVector3(0, 0, 0));
    }

    TorvaneApi::IPhysicsMaterial* Material(const std::string& name)
    {
        return facade.MaterialExistsInStock(name) ? facade.MaterialGetFromStock(name) : facade.MaterialAddToStock(name);
    }

    IDynamicShape* Box(const std::string& name, float height, TorvaneApi::IPhysicsMaterial* material)
    {
        IDynamicShape* box = world->AddDynamicBox(name, CVector3(0, height, 0), CQuaternion(), CVector3(1, 1, 1),
                                                  material, CVector3(1, 1, 1), nullptr, nullptr, nullptr);
        box->GetStaticShape(0);  // the listener sees the shapes the API was asked for
        return box;
    }

    /// Steps the world by `steps` fixed steps of 10 ms.
    void Run(int steps)
    {
        for (int i = 0; i < steps; ++i)
            world->Step(10);
    }

    float Height(IDynamicShape* box) { return box->GetPosition().GetY(); }

    CRecordingListener listener;
    TorvaneApi::IWorld* world = nullptr;
    IDynamicShape* upper = nullptr;
    IDynamicShape* lower = nullptr;
};

TEST_F(WorldListenerTest, AListenerHearsEveryCallInOrderWithItsArguments)
{
    listener.ReportsMaterialContacts = true;
    listener.ReportsJointBreaks = true;
    world->SetListener(&listener);

    Run(30);
    facade.WorldRemove("w");

    // The joint breaks on the first pre-step, before its step is told;
    // every contact then asks for its surface, for the verdict and reports
    // the materials, in that order; clearing comes last.
    EXPECT_TRUE(std::regex_match(listener.kinds, std::regex("JS+(MCR|S)*MCR(MCR|S)*W"))) << listener.kinds;
    EXPECT_EQ(std::set<std::string>{"tether upper"}, listener.Arguments('J'));
    EXPECT_EQ(std::set<std::string>{"w"}, listener.Arguments('S'));
    EXPECT_EQ(std::set<std::string>{"lower|upper"}, listener.Arguments('M'));
    EXPECT_EQ(std::set<std::string>{"lower|upper"}, listener.Arguments('C'));
    EXPECT_EQ(std::set<std::string>{"Rubber|Steel"}, listener.Arguments('R'));
    EXPECT_EQ(std::set<std::string>{"w"}, listener.Arguments('W'));
}

TEST_F(WorldListenerTest, ANewListenerTakesOverNothingAndHearsNoReports)
{
    EXPECT_FALSE(listener.UserFlagFirst || listener.UserFlagSecond || listener.ExclusiveCollision ||
                 listener.OverridesMaterials || listener.ReportsMaterialContacts || listener.ReportsJointBreaks);
    world->SetListener(&listener);

    Run(30);

    EXPECT_TRUE(std::regex_match(listener.kinds, std::regex("S+(MC|S)*MC(MC|S)*"))) << listener.kinds;
    EXPECT_GT(Height(upper), Height(lower));
}

TEST_F(WorldListenerTest, OnlyAnExclusiveRefusalLetsTheBoxesPassThroughEachOther)
{
    const struct
    {
        bool installed;
        bool exclusive;
        bool answer;
        bool passesThrough;
    } cases[] = {
        {false, false, true, false},
        {true, true, false, true},
        {true, true, true, false},
        // a refusal without the flag drops the contact just the same
        {true, false, false, true},
    };
    for (const auto& c : cases)
    {
        listener.ExclusiveCollision = c.exclusive;
        listener.ReportsMaterialContacts = true;
        listener.answer = c.answer;
        listener.kinds.clear();
        world->SetListener(c.installed ? &listener : nullptr);
        Place();

        Run(40);

        EXPECT_EQ(c.passesThrough, Height(upper) < Height(lower)) << c.exclusive << c.answer;
        // An exclusive answer ends the contact's handling: nothing reported after it.
        if (c.exclusive)
        {
            EXPECT_EQ(std::string::npos, listener.kinds.find('R')) << listener.kinds;
        }
    }
}

TEST_F(WorldListenerTest, ARemovedListenerHearsNothingMore)
{
    const struct
    {
        char removedAt;      // the first call of this kind removes the listener
        const char* heard;   // everything heard
    } cases[] = {
        {'S', "S"},
        // removed from its verdict, it hears no material report of that contact
        {'C', "S+(MC|S)*MC"},
    };
    for (const auto& c : cases)
    {
        listener.ReportsMaterialContacts = true;
        listener.kinds.clear();
        Place();
        listener.after = [&](char kind) {
            if (kind == c.removedAt)
                world->SetListener(nullptr);
        };
        world->SetListener(&listener);

        Run(30);

        EXPECT_TRUE(std::regex_match(listener.kinds, std::regex(c.heard))) << c.removedAt << " " << listener.kinds;
    }
}

TEST_F(WorldListenerTest, ShapesAndWorldsRemovedFromTheListenersCallsGoAfterTheStep)
{
    const struct
    {
        char at;          // the first call of this kind removes
        bool viaManager;  // stepped with every world, else on its own
        bool removesWorld;
    } cases[] = {
        {'C', false, false}, {'M', true, false}, {'S', false, false}, {'J', true, false},
        {'S', false, true},  {'C', true, true},  {'J', false, true},  {'R', true, true},
    };
    for (const auto& c : cases)
    {
        Scene();
        listener.ReportsJointBreaks = true;
        listener.ReportsMaterialContacts = true;
        bool removed = false;
        listener.after = [&](char kind) {
            if (kind != c.at || removed)
                return;
            removed = true;
            if (c.removesWorld)
                facade.WorldRemove("w");
            else
                world->RemoveDynamicShape("upper");
        };
        world->SetListener(&listener);

        for (int i = 0; i < 30 && facade.HasWorld("w"); ++i)
            c.viaManager ? facade.StepWorlds(10) : world->Step(10);

        const std::string where = std::string(1, c.at) + (c.viaManager ? " with all worlds" : " on its own");
        ASSERT_TRUE(removed) << where << " " << listener.kinds;
        if (c.removesWorld)
        {
            EXPECT_FALSE(facade.HasWorld("w")) << where;
            // cleared once the step was over, and silent from then on
            EXPECT_EQ('W', listener.kinds.back()) << where << " " << listener.kinds;
            EXPECT_EQ(1u, listener.Arguments('W').size()) << where;
        }
        else
        {
            EXPECT_FALSE(world->HasDynamicShape("upper")) << where;
            EXPECT_TRUE(world->HasDynamicShape("lower")) << where;
        }
    }
    Scene();  // the removed world goes with the next change of the registry
}

TEST_F(WorldListenerTest, AClearingReportThatClearsAgainIsHeardOnce)
{
    listener.after = [&](char kind) {
        if (kind == 'W')
            facade.WorldRemove("w");
    };
    world->SetListener(&listener);

    facade.WorldRemove("w");

    EXPECT_EQ("W", listener.kinds);
}

TEST_F(WorldListenerTest, AShapeIndexTheBodyDoesNotHaveIsNotFound)
{
    EXPECT_NE(nullptr, upper->GetStaticShape(0));
    for (unsigned int index : {1u, 5u})
        TestSupport::ExpectCoreException([&] { upper->GetStaticShape(index); }, Core::E_ITEM_NOT_FOUND,
                                         "unable to find the requested item", "TorvaneApi::CBody::GetStaticShape");
}

/// Sets its own friction on every contact it is asked about.
class CSurfaceSetter : public TorvaneApi::IListener
{
public:
    void OnContactMaterial(IStaticShape*, IStaticShape*, IContact* contact) override
    {
        contact->SetCoulombFriction(777, -1);
    }
};

// The surface a contact of two materialled shapes ends with, listener or not.
TEST(WorldListenerMaterialTest, AnOverridingListenersSurfaceIsTheContacts)
{
    Kinetar::Ode::EnterThread();
    Kinetar::Ode::CRuntimeUse ode;
    Kinetar::CPhysicsApplication application;
    application.Initialise(nullptr, nullptr);
    Kinetar::CPhysicalMaterial a("A"), b("B");
    a.values.friction = 10;
    b.values.friction = 30;
    CSurfaceSetter setter;
    TorvaneApi::IListener quiet;
    const auto views = [](Kinetar::Ode::CContact& contact) -> std::unique_ptr<IContact> {
        return std::make_unique<TorvaneApi::CContact>(contact);
    };
    const struct
    {
        TorvaneApi::IListener* listener;
        bool overrides;
        dReal friction;
        bool combined;  // the materials' mode bits are set
    } cases[] = {
        {nullptr, false, 20, true},
        {&setter, true, 777, false},
        // overriding without setting anything leaves the surface untouched
        {&quiet, true, dInfinity, false},
        // without the flag the listener still has the last word
        {&setter, false, 777, true},
    };
    for (const auto& c : cases)
    {
        if (c.listener != nullptr)
            c.listener->OverridesMaterials = c.overrides;
        application.SetListener(c.listener, views);
        const dSpaceID space = application.GetWorld()->GetDefaultSpace()->GetId();
        Kinetar::Ode::CBoxGeometry first(Ogre::Vector3(1, 1, 1), space), second(Ogre::Vector3(1, 1, 1), space);
        first.SetMaterial(&a);
        second.SetMaterial(&b);
        dContactGeom point = {};
        Kinetar::Ode::CContact contact(&first, &second, point);

        EXPECT_TRUE(application.Collision(&contact));

        const dSurfaceParameters& surface = contact.GetOdeContact().surface;
        EXPECT_DOUBLE_EQ(c.friction, surface.mu) << c.overrides;
        EXPECT_EQ(c.combined, (surface.mode & dContactApprox1_1) != 0) << c.overrides;
    }
    application.SetListener(nullptr, nullptr);
}

}
