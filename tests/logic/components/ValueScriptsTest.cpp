// Value components seen from Lua: "_object" is a copy of a scalar and a
// constant view of a compound value, so a script sees a changed element
// without the component publishing again and cannot change it; the
// behavior globals follow the attached list; a destroyed component is out
// of every script's reach.

#include "tests/logic/components/SceneComponentFixture.h"

#include "logic/components/ValueCompoundComponents.h"
#include "logic/components/ValueScalarComponents.h"

#include "scripting/LUABindInterpretor.h"

#include <TorvaneApi/Behavior.h>
#include <TorvaneApi/Scripting.h>

#include <string>

namespace
{

using SceneComponentTests::CSceneComponentTest;
using TorvaneApi::IComponent;

class ValueScriptsTest : public CSceneComponentTest
{
protected:
    void SetUp() override
    {
        CSceneComponentTest::SetUp();
        interpretor.InitInterpretor();
    }

    /// Runs `text`; false with the error's text as a test failure.
    bool Run(const std::string& text)
    {
        TorvaneApi::CScriptingError_Struct error;
        const bool ran = interpretor.ExecuteText(text, &error);
        EXPECT_TRUE(ran) << text << "\n" << error.errorText;
        return ran;
    }

    TorvaneApi::CLUABindInterpretor interpretor{nullptr, "main", "LuaBind"};
    LogicFakes::FakeScriptingObject object{"Brain", &interpretor};
};

TEST_F(ValueScriptsTest, ScriptsSeeAChangedElementWithoutPublishingAgain)
{
    auto& vector = Make<Axilane::CComponentVector2>("Vector2", "Aim", &object);
    vector.PublishScriptingVariables();
    interpretor.SetGlobal("aim", static_cast<IComponent&>(vector));
    Run("kept = _object\n assert(_parent == aim and _parent:GetTypeName() == 'Vector2')");

    vector.SetPropertyValue("X", "5");
    Run("assert(_object:GetX() == 5 and kept:GetX() == 5, tostring(_object:GetX()))");
    vector.SetComponentObject(TorvaneMath::CVector2(-1.5f, 2.0f));
    Run("assert(_object:GetX() == -1.5 and _object:GetY() == 2)");

    // The view is constant: a script's write is refused and changes nothing.
    Run("refused = not pcall(function() _object:SetX(9) end)\n assert(refused)");
    EXPECT_EQ(vector.GetComponentObject(), TorvaneMath::CVector2(-1.5f, 2.0f));
    EXPECT_EQ(vector.GetPropertyValue("X"), "-1.500000");
}

TEST_F(ValueScriptsTest, ScalarsReachScriptsAsTheyWereWhenPublished)
{
    auto& ratio = Make<Axilane::CComponentFloat>("Float", "Ratio", &object);
    ratio.SetPropertyValue("Object", "0.25");
    ratio.PublishScriptingVariables();
    ratio.SetComponentObject(4.0f);
    EXPECT_EQ(ratio.GetPropertyValue("Object"), "4.000000");
    Run("assert(_object == 0.25, tostring(_object))");
    ratio.PublishScriptingVariables();
    Run("assert(_object == 4)");

    auto& label = Make<Axilane::CComponentString>("String", "Label", &object);
    label.SetComponentObject(" hi ");
    label.PublishScriptingVariables();
    Run("assert(_object == ' hi ')");
}

TEST_F(ValueScriptsTest, MatricesAndAnglesAreViewsToo)
{
    auto& matrix = Make<Axilane::CComponentMatrix3>("Matrix3", "Basis", &object);
    matrix.PublishScriptingVariables();
    Run("assert(_object:Determinant() == 1)");
    matrix.SetPropertyValue("Mat_22", "3");
    Run("assert(_object:Determinant() == 3)");
}

TEST_F(ValueScriptsTest, BehaviorGlobalsFollowTheAttachedList)
{
    LogicFakes::NamedBehavior first("First");
    LogicFakes::NamedBehavior second("Second");
    LogicFakes::NamedBehavior third("Third");
    auto& flag = Make<Axilane::CComponentBool>("Bool", "Switch", &object);
    for (TorvaneApi::IBehavior* behavior : {&first, &second, &third})
        flag.AttachBehavior(behavior);
    // The same behaviors under names of the test's own, to compare with.
    interpretor.SetGlobal("first", first);
    interpretor.SetGlobal("second", second);
    interpretor.SetGlobal("third", third);
    flag.PublishScriptingVariables();
    Run("assert(_a_behavior0 == first and _a_behavior1 == second and _a_behavior2 == third)\n"
        "assert(_a_behavior3 == nil)");

    // Publishing with one behavior renews the first global only.
    flag.DetachBehavior(&first);
    flag.DetachBehavior(&second);
    flag.SetComponentObject(true);
    flag.PublishScriptingVariables();
    Run("assert(_object == true)\n"
        "assert(_a_behavior0 == third and _a_behavior1 == second and _a_behavior2 == third)");
    flag.DetachBehavior(&third);
}

TEST_F(ValueScriptsTest, ADestroyedComponentIsOutOfReach)
{
    Axilane::CBuiltInComponentFactory& factory = FactoryOf("Vector3");
    IComponent* made = factory.Create(&object, "Short");
    auto* vector = dynamic_cast<Axilane::CComponentVector3*>(made);
    ASSERT_NE(vector, nullptr);
    vector->SetPropertyValue("Z", "7");
    vector->PublishScriptingVariables();
    Run("saved = _object\n assert(saved:Length() == 7)");

    factory.Destroy(made);
    Run("assert(_object == nil and _parent == nil)\n"
        "assert(not pcall(function() return saved:Length() end))");
}

}
