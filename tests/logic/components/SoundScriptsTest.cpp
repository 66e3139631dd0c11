// Sound components seen from Lua: "_object" is the bound sound object, the
// typed component hands a script the same object, a transform a script
// gives the component reaches it, and a removed object reads nil.

#include "tests/logic/components/SceneComponentFixture.h"
#include "tests/support/SoundDouble.h"

#include "scripting/LUABindInterpretor.h"

#include <TorvaneApi/Scripting.h>

#include <algorithm>
#include <string>

namespace
{

using SceneComponentTests::CSceneComponentTest;
using TorvaneApi::IComponent;

class SoundScriptsTest : public CSceneComponentTest
{
protected:
    void SetUp() override
    {
        CSceneComponentTest::SetUp();
        previousSound = manager->GetSoundInterface();
        manager->SetSoundInterface(&sound);
        interpretor.InitInterpretor();
    }

    void TearDown() override
    {
        CSceneComponentTest::TearDown();
        manager->SetSoundInterface(previousSound);
    }

    /// Runs `text`; false with the error's text as a test failure.
    bool Run(const std::string& text)
    {
        TorvaneApi::CScriptingError_Struct error;
        const bool ran = interpretor.ExecuteText(text, &error);
        EXPECT_TRUE(ran) << text << "\n" << error.errorText;
        return ran;
    }

    /// Whether the sound module or one of its objects was called so.
    bool Called(const std::string& line) const
    {
        const TestSupport::SoundCalls& calls = sound.GetCalls();
        return std::find(calls.begin(), calls.end(), line) != calls.end();
    }

    TestSupport::CSoundInterfaceDouble sound;
    TorvaneApi::CLUABindInterpretor interpretor{nullptr, "main", "LuaBind"};
    LogicFakes::FakeScriptingObject object{"Brain", &interpretor};

private:
    TorvaneApi::ISoundInterface* previousSound = nullptr;
};

TEST_F(SoundScriptsTest, ScriptsReachTheBoundSourceThroughObjectAndTheTypedComponent)
{
    sound.SourceAdd("Bell");
    IComponent& component = Make("SoundSource", "Voice", &object);
    component.SetPropertyValue("Object", "Bell");
    component.PublishScriptingVariables();

    Run("assert(_object:GetName() == 'Bell', tostring(_object:GetName()))\n"
        "voice = Torvane.ToComponentSoundSource(_parent)\n"
        "voice:GetComponentObject():SetGain(0.5)\n"
        "_parent:SetPosition(Vector3(1, 2, 3))");
    EXPECT_TRUE(Called("Bell:SetGain(0.5f)"));
    EXPECT_TRUE(Called("Bell:SetPosition((1, 2, 3))"));

    sound.SourceRemove("Bell");
    component.PublishScriptingVariables();
    Run("assert(_object == nil)\n assert(voice:GetComponentObject() == nil)");
}

}
