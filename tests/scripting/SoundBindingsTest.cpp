// Scripts driving the sound module through `sapi`: each call must reach the
// operation of its name with the arguments the script gave (the double
// writes every call it receives), overloads must be told apart by the
// argument's Lua type, and objects must come back under their own class.

#include "tests/scripting/BindingsFixture.h"
#include "tests/support/SoundDouble.h"

#include <Core/CoreException.h>
#include <TorvaneMath/Vector3.h>

#include <string>
#include <vector>

namespace
{

using TestSupport::CLuaCase;

/// A script and the line the double writes for its last call, or "error: "
/// and part of the error the script raises.
struct CSoundCall
{
    const char* script;
    std::string recorded;
};

class SoundBindingsTest : public TestSupport::CBindingsTest
{
protected:
    SoundBindingsTest() { Global("sapi", static_cast<TorvaneApi::ISoundInterface*>(&sound)); }

    /// Runs each script in order (later ones use the globals of earlier
    /// ones) and checks what the double wrote last, or the error.
    void ExpectRecorded(const std::vector<CSoundCall>& calls)
    {
        for (const CSoundCall& call : calls)
        {
            SCOPED_TRACE(call.script);
            sound.ClearCalls();
            TorvaneApi::CScriptingError_Struct error;
            const bool ran = interpretor.ExecuteText(call.script, &error);
            const std::string last = sound.GetCalls().empty() ? "(no call)" : sound.GetCalls().back();
            if (call.recorded.compare(0, 7, "error: ") == 0)
            {
                EXPECT_FALSE(ran) << last;
                EXPECT_TRUE(TestSupport::Contains(error.errorText, call.recorded.substr(7))) << error.errorText;
            }
            else
            {
                EXPECT_TRUE(ran) << error.errorText;
                EXPECT_EQ(call.recorded, last);
            }
        }
    }

    TestSupport::CSoundInterfaceDouble sound;
};

TEST_F(SoundBindingsTest, CallsReachTheModuleWithTheScriptsArguments)
{
    ExpectRecorded({
        // A context a script entered is left when its call ends, paired or not.
        {"sapi:EnterContext()", "SoundModule:LeaveContext()"},
        {"sapi:SetDistanceModel(2)", "SoundModule:SetDistanceModel(2)"},
        {"sapi:SetDopplerFactor(0.5)", "SoundModule:SetDopplerFactor(0.5f)"},
        {"music = sapi:SoundStreamAdd('music', 'music.ogg', true, 2)",
         "SoundModule:SoundStreamAdd('music', 'music.ogg', true, 2)"},
        // A size beyond 32 bits must arrive whole.
        {"boom = sapi:ResourceAdd('boom.wav', 'sfx', 1, 5000000000)",
         "SoundModule:ResourceAdd('boom.wav', 'sfx', 1, 5000000000)"},
        {"shot = sapi:SoundStreamAdd('shot', boom, false, 0)", "SoundModule:SoundStreamAdd('shot', boom.wav, false, 0)"},
        {"buffer = sapi:BufferAdd(boom)", "SoundModule:BufferAdd(boom.wav)"},
        {"sapi:BufferAdd('beep.wav')", "SoundModule:BufferAdd('beep.wav')"},
        {"engine = sapi:SourceAdd('engine')", "SoundModule:SourceAdd('engine')"},
        {"engine:BindToBuffer(buffer)", "engine:BindToBuffer(boom.wav)"},
        {"sapi:SourceBindToBuffer(engine, nil)", "SoundModule:SourceBindToBuffer(engine, nil)"},
        {"music:Play(true)", "music:Play(true)"},
        {"engine:Play(false)", "engine:Play(false)"},
        {"engine:Rewind()", "engine:Rewind()"},
        {"engine:SetMaxGain(0.75)", "engine:SetMaxGain(0.75f)"},
        {"engine:SetVirtuallyManaged(true)", "engine:SetVirtuallyManaged(true)"},
        {"music:SetLoop(true)", "music:SetLoop(true)"},
        {"hall = sapi:EffectSlotAdd('hall')", "SoundModule:EffectSlotAdd('hall')"},
        {"music:SetAuxiliaryFilter(hall, 1, nil)", "music:SetAuxiliaryFilter(hall, 1, nil)"},
        {"sapi:FilterAdd('low')", "SoundModule:FilterAdd('low')"},
        // Found by name, the filter arrives as a filter.
        {"sapi:FilterGet('low'):SetType(2)", "low:SetType(2)"},
        {"engine:AttachDirectFilter(sapi:FilterGet('low'))", "engine:AttachDirectFilter(low)"},
        {"echo = sapi:EffectAdd('echo')", "SoundModule:EffectAdd('echo')"},
        {"echo:SetParameterValue(3, 0.25)", "echo:SetParameterValue(3, 0.25f)"},
        // Whole numbers take the one numeric form instead of being ambiguous.
        {"echo:SetParameterValue(3, 7)", "echo:SetParameterValue(3, 7f)"},
        {"echo:SetParameterValue(4, true)", "echo:SetParameterValue(4, true)"},
        {"hall:SetEffect(echo)", "hall:SetEffect(echo)"},
        // A stream has no volume cap of its own.
        {"music:SetMaxGain(0.75)", "error: attempt to call method 'SetMaxGain'"},
        {"music:Rewind()", "error: attempt to call method 'Rewind'"},
        // Each removal goes by name for a string and by object for an object.
        {"sapi:SourceRemove('engine')", "SoundModule:SourceRemove('engine')"},
        {"sapi:SoundStreamRemove(shot)", "SoundModule:SoundStreamRemove(shot)"},
        {"sapi:BufferRemove(buffer)", "SoundModule:BufferRemove(boom.wav)"},
        {"sapi:BufferRemove('beep.wav')", "SoundModule:BufferRemove('beep.wav')"},
        {"sapi:EffectSlotRemove('hall')", "SoundModule:EffectSlotRemove('hall')"},
        {"sapi:EffectRemove(echo)", "SoundModule:EffectRemove(echo)"},
        {"sapi:FilterRemove(sapi:FilterGet('low'))", "SoundModule:FilterRemove(low)"},
        {"sapi:ResourceRemove(boom)", "SoundModule:ResourceRemove(boom.wav)"},
    });
}

TEST_F(SoundBindingsTest, ResultsReachTheScriptAsLuaValues)
{
    sound.KeepValue("Property1", std::string("1.1"));
    TorvaneApi::CScriptingError_Struct error;
    ASSERT_TRUE(interpretor.ExecuteText("music = sapi:SoundStreamAdd('music', 'music.ogg', true, 2)\n"
                                        "sapi:SoundStreamAdd('wind', 'wind.ogg', true, 2)\n"
                                        "engine = sapi:SourceAdd('engine')\n"
                                        "engine:SetGain(0.5)\n"
                                        "boom = sapi:ResourceAdd('boom.wav', 'sfx', 1, 5000000000)",
                                        &error))
        << error.errorText;
    ExpectCases({
        {"sapi:GetProperty(1)", "1.1"},
        {"music:GetName()", "music"},
        {"engine:GetGain()", "0.5"},
        {"sapi:SourceGetCount()", "1"},
        {"boom:GetSize()", "5000000000"},
        {"boom:GetPath()", "sfx"},
        {"sapi:SoundStreamGet('none')", "nil"},
        {"#sapi:SoundStreamGetAll()", "2"},
        {"sapi:SoundStreamGetAll()[2]:GetName()", "wind"},
        {"#sapi:SoundEffectGetAll()", "0"},
        {"sapi:SoundResourcesGetAll()[1]:GetFileName()", "boom.wav"},
        // Nil in the place of the object operated on matches nothing.
        {"music.Play(nil, true)", "error: No matching overload"},
        {"sapi.SoundStreamGetAll(nil)", "error: No matching overload"},
    });
}

TEST_F(SoundBindingsTest, VectorsCrossAsVector3)
{
    Global("north", TorvaneMath::CVector3(0.0f, 0.0f, 1.0f));
    ExpectRecorded({
        {"music = sapi:SoundStreamAdd('music', 'music.ogg', true, 2)",
         "SoundModule:SoundStreamAdd('music', 'music.ogg', true, 2)"},
        {"music:SetPosition(north)", "music:SetPosition((0, 0, 1))"},
        {"sapi:ListenerGet():SetVelocity(music:GetPosition())", "Listener:SetVelocity((0, 0, 1))"},
        {"sapi:EffectAdd('echo'):SetParameterValue(5, north)", "echo:SetParameterValue(5, (0, 0, 1))"},
    });
}

/// A module whose every source addition fails as the engine reports failures.
class CFailingSoundDouble : public TestSupport::CSoundInterfaceDouble
{
public:
    TorvaneApi::ISoundSource* SourceAdd(const std::string&) override
    {
        throw Core::CCoreException(Core::CCoreException::E_INVALID_OPERATION, "no voices left", "SourceAdd",
                                   __FILE__, __LINE__);
    }
};

TEST_F(SoundBindingsTest, ModuleFailuresNameTheClassAndEntry)
{
    CFailingSoundDouble failing;
    Global("sapi", static_cast<TorvaneApi::ISoundInterface*>(&failing));
    ExpectCases({{"sapi:SourceAdd('engine')", "error: ISoundInterface:SourceAdd() threw an exception"}});
}

}
