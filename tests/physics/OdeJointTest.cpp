// Joints: parameter codes reach the right ODE parameter on every axis, and
// breakable joints break past their thresholds only.

#include "physics/ode/AngularMotorJoint.h"
#include "physics/ode/BallJoint.h"
#include "physics/ode/Body.h"
#include "physics/ode/FixedJoint.h"
#include "physics/ode/HingeJoint.h"
#include "physics/ode/SliderJoint.h"
#include "physics/ode/SuspensionJoint.h"
#include "physics/ode/UniversalJoint.h"
#include "physics/ode/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace
{

using namespace Kinetar::Ode;

// Our codes 0-11 and the ODE 0.16 parameter each must reach (ODE put LoVel
// and HiVel between Vel and FMax).
const int EXPECTED_ODE_PARAMETER[CJoint::PARAMETER_COUNT] = {
    dParamLoStop, dParamHiStop, dParamVel, dParamFMax, dParamFudgeFactor, dParamBounce,
    dParamCFM, dParamStopERP, dParamStopCFM, dParamSuspensionERP, dParamSuspensionCFM, dParamERP};

// Two bodies one unit apart along Y, in a world without a scene manager, for the joints of each
// test to link. The tests share no state with each other, but within a test the same two bodies
// serve one joint after another, so a joint that is destroyed must leave nothing behind on them.
class OdeJointTest : public ::testing::Test
{
protected:
    OdeJointTest() : world(nullptr), first(&world, "first"), second(&world, "second")
    {
        first.SetPosition(Ogre::Vector3(0, 0, 0));
        second.SetPosition(Ogre::Vector3(0, 1, 0));
    }

    // The bodies are built with a pointer to the world, so it must stay declared before them: it
    // is then constructed first and destroyed last.
    CWorld world;
    CBody first;
    CBody second;
};

TEST_F(OdeJointTest, EveryParameterCodeReachesItsOdeParameterOnEveryAxis)
{
    // Which codes (on which axes) each ODE joint kind keeps: limits and
    // motors on every axis, the suspension only on a hinge-2's first axis,
    // and ERP and CFM alone on joints without axes.
    const auto motorised = [](int code, int) { return code <= 8; };
    // Codes 9 and 10 are the suspension's ERP and CFM in the table above.
    const auto suspended = [](int code, int axis) { return code <= 8 || (axis == 1 && code <= 10); };
    // Code 6 is CFM and code 11 is ERP.
    const auto rigid = [](int code, int) { return code == 6 || code == 11; };
    struct SKind
    {
        const char* name;
        std::function<std::unique_ptr<CJoint>(CWorld*)> make;
        int axes;
        // ODE's own getter for the joint kind, so that a stored value can be read without going
        // through the wrapper.
        dReal (*read)(dJointID, int);
        std::function<bool(int, int)> keeps;
    };
    const SKind kinds[] = {
        {"ball", [](CWorld* w) { return std::make_unique<CBallJoint>(w); }, 1, &dJointGetBallParam, rigid},
        {"fixed", [](CWorld* w) { return std::make_unique<CFixedJoint>(w); }, 1, &dJointGetFixedParam, rigid},
        {"hinge", [](CWorld* w) { return std::make_unique<CHingeJoint>(w); }, 1, &dJointGetHingeParam, motorised},
        {"slider", [](CWorld* w) { return std::make_unique<CSliderJoint>(w); }, 1, &dJointGetSliderParam, motorised},
        {"universal", [](CWorld* w) { return std::make_unique<CUniversalJoint>(w); }, 2, &dJointGetUniversalParam,
         motorised},
        {"suspension", [](CWorld* w) { return std::make_unique<CSuspensionJoint>(w); }, 2, &dJointGetHinge2Param,
         suspended},
        {"angular motor", [](CWorld* w) { return std::make_unique<CAngularMotorJoint>(w); }, 3, &dJointGetAMotorParam,
         motorised},
    };
    for (const SKind& kind : kinds)
    {
        // The joint lives for one pass of the loop, so the bodies are linked by one kind at a
        // time.
        std::unique_ptr<CJoint> joint = kind.make(&world);
        joint->Attach(&first, &second);
        for (int axis = 1; axis <= kind.axes; ++axis)
            for (int code = 0; code < CJoint::PARAMETER_COUNT; ++code)
            {
                SCOPED_TRACE(std::string(kind.name) + " axis " + std::to_string(axis) + " code " +
                             std::to_string(code));
                // Each further axis adds one dParamGroup. Code 3 on axis 2 gives dParamFMax +
                // dParamGroup, that is 5 + 256 = 261, or dParamFMax2.
                const int odeParameter = EXPECTED_ODE_PARAMETER[code] + dParamGroup * (axis - 1);
                EXPECT_EQ(odeParameter, CJoint::ToOdeParameter(code, axis));
                // Stops come first and in order, so every value is a legal one.
                const dReal value = 0.25 + 0.01 * code;
                // The values run from 0.25 for code 0 to 0.36 for code 11. They differ from code
                // to code, so a value that lands in another code's parameter shows up when it is
                // read back.
                joint->SetParameter(code, value, axis);
                // A parameter the kind does not keep is still set above, which must not throw;
                // only reading it back is skipped, as for codes 9 to 11 on a hinge.
                if (!kind.keeps(code, axis))
                    continue;
                // Read from ODE first and then through the wrapper: a wrong mapping shared by
                // SetParameter and GetParameter would cancel out in the second check alone.
                EXPECT_DOUBLE_EQ(value, kind.read(joint->GetId(), odeParameter));
                EXPECT_DOUBLE_EQ(value, joint->GetParameter(code, axis));
            }
    }
}

TEST_F(OdeJointTest, LaterAxisGroupCodesKeepTheirGroupAndBadCodesAreRefused)
{
    EXPECT_EQ(dParamLoStop2, CJoint::ToOdeParameter(256, 1));
    EXPECT_EQ(dParamHiStop2, CJoint::ToOdeParameter(257, 1));
    // The group in the code and the axis add up: one group from 256 and one from axis 2 lead to
    // the third axis.
    EXPECT_EQ(dParamFMax3, CJoint::ToOdeParameter(256 + 3, 2));
    // In turn: a code past the table, a negative code, axes on either side of 1 to 3, and a group
    // that together with axis 3 would mean a fourth axis.
    for (const auto& bad : {std::make_pair(12, 1), std::make_pair(-1, 1), std::make_pair(0, 0), std::make_pair(0, 4),
                            std::make_pair(256, 3)})
        EXPECT_THROW(CJoint::ToOdeParameter(bad.first, bad.second), std::out_of_range)
            << bad.first << " axis " << bad.second;
}

TEST_F(OdeJointTest, ABreakableJointBreaksPastItsThresholdAndNotBelow)
{
    enum EOffer
    {
        CONTACT_SPEED, // UpdateBreakable
        BODY_SPEED     // ApplySpeed
    };
    struct SCase
    {
        const char* name;
        bool onSpeed;
        bool onEndurance;
        EOffer offer;
        // Offered in order to one joint, so contact speeds can add up.
        std::vector<float> speeds;
        int breaksAt; // index into speeds, -1: never
    };
    // With a speed threshold of 5 and an endurance of 10, a speed of exactly 5 holds and 5.5
    // breaks. The endurance row sums to 4, 8 and 12 and so breaks at index 2. The 9 offered after
    // the break at 5.5 must not be reported as a second break.
    const SCase cases[] = {
        {"body speed at the threshold holds", true, false, BODY_SPEED, {4, 5}, -1},
        {"body speed past the threshold breaks", true, false, BODY_SPEED, {4, 5.5f, 9}, 1},
        {"contact speed past the threshold breaks", true, false, CONTACT_SPEED, {5, 6}, 1},
        {"contact speeds add up past the endurance", false, true, CONTACT_SPEED, {4, 4, 4}, 2},
        {"endurance ignores body speeds", false, true, BODY_SPEED, {100}, -1},
        {"not breakable", false, false, CONTACT_SPEED, {100, 100}, -1},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        CBallJoint joint(&world);
        // Both thresholds are set in every case, so the two flags alone decide whether they count.
        joint.SetSpeedThreshold(5);
        joint.SetEnduranceThreshold(10);
        joint.SetBreakableOnSpeed(test.onSpeed);
        joint.SetBreakableOnEndurance(test.onEndurance);
        joint.Attach(&first, &second);
        // A body lists a joint only if it can break. Seeing 1 here, not 2, also shows that the
        // previous case's joint left the lists when it was destroyed.
        const size_t listed = test.onSpeed || test.onEndurance ? 1 : 0;
        ASSERT_EQ(listed, first.GetBreakableJoints().size());
        ASSERT_EQ(listed, second.GetBreakableJoints().size());

        for (size_t i = 0; i < test.speeds.size(); ++i)
        {
            const bool broke = test.offer == BODY_SPEED ? joint.ApplySpeed(test.speeds[i]) != 0
                                                        : joint.UpdateBreakable(test.speeds[i]);
            // Checked at each offer, so the break must be reported at the expected one and at no
            // other.
            EXPECT_EQ(static_cast<int>(i) == test.breaksAt, broke) << "offer " << i;
        }

        const bool broken = test.breaksAt >= 0;
        EXPECT_EQ(broken, joint.IsBroken());
        EXPECT_EQ(broken, joint.GetFirstBody() == nullptr) << "a broken joint lets go of its bodies";
        // Breaking takes the joint off both lists, while a breakable joint that held stays on
        // them.
        EXPECT_EQ(broken ? 0 : listed, first.GetBreakableJoints().size());
        EXPECT_EQ(broken ? 0 : listed, second.GetBreakableJoints().size());
    }
}

}
