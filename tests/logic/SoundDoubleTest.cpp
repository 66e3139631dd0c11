// The sound module's stand-in that script tests drive: its objects are kept
// by name per kind, removals by name and by pointer reach the right kind,
// the call list tells overloads apart, and getters answer their setters.

#include "tests/support/SoundDouble.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using TestSupport::CSoundInterfaceDouble;
using TorvaneApi::ISoundInterface;

/// The add, find and the two removals of one kind of object.
struct SSoundKind
{
    // Name that both removal overloads write to the call list. It labels the trace and builds the
    // expected entry, for example "SoundModule:BufferRemove(A)".
    const char* removal;
    // The four calls work through Core::CBase, the base the kinds have in common, so one loop can
    // drive kinds whose own interfaces differ.
    std::function<Core::CBase*(ISoundInterface&, const std::string&)> add;
    std::function<Core::CBase*(ISoundInterface&, const std::string&)> get;
    std::function<void(ISoundInterface&, const std::string&)> removeByName;
    std::function<void(ISoundInterface&, Core::CBase*)> removeObject;
};

// Turns the table's common base pointer back into the interface that one kind's pointer removal
// takes. The typed result also makes the compiler choose the pointer overload rather than the name
// overload.
template <class T>
T* As(Core::CBase* object)
{
    // An object of another kind gives null here instead of a wrongly typed pointer, so a row that
    // mixes up its kinds fails in the checks after the removal.
    return dynamic_cast<T*>(object);
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid for callers.
const std::vector<SSoundKind>& SoundKinds()
{
    using namespace TorvaneApi;
    // Within a row the order is log name, add, get, removal by name, removal by pointer. It must
    // match the field order of SSoundKind, because three pairs of neighbouring fields could swap
    // unnoticed: add and get share a signature, for example. The stream row passes the name as its
    // file as well, since the test compares only identity and names.
    static const std::vector<SSoundKind> kinds = {
        {"SoundStreamRemove", [](ISoundInterface& s, const std::string& n) { return s.SoundStreamAdd(n, n, false, GSSC_OGG); },
         [](ISoundInterface& s, const std::string& n) { return s.SoundStreamGet(n); },
         [](ISoundInterface& s, const std::string& n) { s.SoundStreamRemove(n); },
         [](ISoundInterface& s, Core::CBase* o) { s.SoundStreamRemove(As<ISoundStream>(o)); }},
        {"SourceRemove", [](ISoundInterface& s, const std::string& n) { return s.SourceAdd(n); },
         [](ISoundInterface& s, const std::string& n) { return s.SourceGet(n); },
         [](ISoundInterface& s, const std::string& n) { s.SourceRemove(n); },
         [](ISoundInterface& s, Core::CBase* o) { s.SourceRemove(As<ISoundSource>(o)); }},
        {"BufferRemove", [](ISoundInterface& s, const std::string& n) { return s.BufferAdd(n); },
         [](ISoundInterface& s, const std::string& n) { return s.BufferGet(n); },
         [](ISoundInterface& s, const std::string& n) { s.BufferRemove(n); },
         [](ISoundInterface& s, Core::CBase* o) { s.BufferRemove(As<ISoundBuffer>(o)); }},
        {"EffectRemove", [](ISoundInterface& s, const std::string& n) { return s.EffectAdd(n); },
         [](ISoundInterface& s, const std::string& n) { return s.EffectGet(n); },
         [](ISoundInterface& s, const std::string& n) { s.EffectRemove(n); },
         [](ISoundInterface& s, Core::CBase* o) { s.EffectRemove(As<ISoundEffect>(o)); }},
        {"EffectSlotRemove", [](ISoundInterface& s, const std::string& n) { return s.EffectSlotAdd(n); },
         [](ISoundInterface& s, const std::string& n) { return s.EffectSlotGet(n); },
         [](ISoundInterface& s, const std::string& n) { s.EffectSlotRemove(n); },
         [](ISoundInterface& s, Core::CBase* o) { s.EffectSlotRemove(As<ISoundEffectSlot>(o)); }},
        {"FilterRemove", [](ISoundInterface& s, const std::string& n) { return s.FilterAdd(n); },
         [](ISoundInterface& s, const std::string& n) { return s.FilterGet(n); },
         [](ISoundInterface& s, const std::string& n) { s.FilterRemove(n); },
         [](ISoundInterface& s, Core::CBase* o) { s.FilterRemove(As<ISoundFilter>(o)); }},
        {"ResourceRemove",
         [](ISoundInterface& s, const std::string& n) { return s.ResourceAdd(n, "sounds", SOUND_RESOURCE_TYPE(0), 0); },
         [](ISoundInterface& s, const std::string& n) { return s.ResourceGet(n); },
         [](ISoundInterface& s, const std::string& n) { s.ResourceRemove(n); },
         [](ISoundInterface& s, Core::CBase* o) { s.ResourceRemove(As<ISoundResource>(o)); }},
    };
    return kinds;
}

// Every kind keeps its own objects by name: adding a name twice gives the
// same object, each removal takes exactly its object away, and the call list
// shows whether the name ('A') or the object (A) form ran.
TEST(SoundDoubleTest, RemovalsByNameAndByObjectTakeTheirObjectOfTheirKind)
{
    for (const SSoundKind& kind : SoundKinds())
    {
        SCOPED_TRACE(kind.removal);
        // A new double for each kind starts with no objects and an empty call list, so nothing
        // from the previous row can satisfy a check.
        CSoundInterfaceDouble sound;
        Core::CBase* a = kind.add(sound, "A");
        Core::CBase* b = kind.add(sound, "B");
        // This stops the test at once, because with a null pointer the identity check below could
        // pass without any object having been made.
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(kind.add(sound, "A"), a);
        EXPECT_EQ(kind.get(sound, "B"), b);

        kind.removeObject(sound, a);
        // The last entry is read straight after the removal, before the look-ups below can add
        // entries of their own. The object form writes the bare name, as in SourceRemove(A).
        EXPECT_EQ(sound.GetCalls().back(), std::string("SoundModule:") + kind.removal + "(A)");
        // A name that is no longer kept answers null rather than throwing. B must still be found,
        // which shows that the removal did not clear the whole kind.
        EXPECT_EQ(kind.get(sound, "A"), nullptr);
        EXPECT_EQ(kind.get(sound, "B"), b);

        kind.removeByName(sound, "B");
        // The name form puts the text in single quotes, as in SourceRemove('B'). The quotes are
        // the only difference from the object form.
        EXPECT_EQ(sound.GetCalls().back(), std::string("SoundModule:") + kind.removal + "('B')");
        EXPECT_EQ(kind.get(sound, "B"), nullptr);
    }
}

// Scripts tell overloads apart by the call list, so each form must write its
// own argument shapes.
TEST(SoundDoubleTest, CallListShowsWhichOverloadRan)
{
    CSoundInterfaceDouble sound;
    TorvaneApi::ISoundEffect* effect = sound.EffectAdd("Echo");
    // The cast makes an enum value from a plain number, and the call list shows that number again,
    // so the expected entries begin with 3.
    const auto parameter = TorvaneApi::SOUND_EFFECT_PARAMETER(3);
    // The type of the literal picks the overload: 2.0f is written as 2f, 2 as 2 and true as true.
    // Dropping the f suffix here would run the int form and fail the comparison.
    effect->SetParameterValue(parameter, 2.0f);
    effect->SetParameterValue(parameter, 2);
    effect->SetParameterValue(parameter, true);
    effect->SetParameterValue(parameter, TorvaneMath::CVector3(1.0f, 2.5f, 3.0f));
    TorvaneApi::ISoundResource* resource = sound.ResourceAdd("a.ogg", "music", TorvaneApi::SOUND_RESOURCE_TYPE(1), 7);
    // A resource passed as an object appears by its bare name, a.ogg, while the file text in the
    // next call appears in quotes. The last argument is the sound type as a number: 2 for GSSC_OGG
    // and 0 for GSSC_WAV_FILE.
    sound.SoundStreamAdd("Music", resource, true, TorvaneApi::GSSC_OGG);
    sound.SoundStreamAdd("Voice", "voice.wav", false, TorvaneApi::GSSC_WAV_FILE);
    // The cast gives the null a camera type, which the entry reports as "camera nil". ListenerGet
    // writes an entry of its own before Sync does.
    sound.ListenerGet()->Sync(static_cast<TorvaneApi::ICamera*>(nullptr));

    const std::vector<std::string> expected = {
        "SoundModule:EffectAdd('Echo')",
        "Echo:SetParameterValue(3, 2f)",
        "Echo:SetParameterValue(3, 2)",
        "Echo:SetParameterValue(3, true)",
        "Echo:SetParameterValue(3, (1, 2.5, 3))",
        "SoundModule:ResourceAdd('a.ogg', 'music', 1, 7)",
        "SoundModule:SoundStreamAdd('Music', a.ogg, true, 2)",
        "SoundModule:SoundStreamAdd('Voice', 'voice.wav', false, 0)",
        "SoundModule:ListenerGet()",
        "Listener:Sync(camera nil)",
    };
    // The whole list is compared, so order counts, and one extra logged call fails the test just
    // as a missing one does.
    EXPECT_EQ(sound.GetCalls(), expected);
}

// A getter answers its setter, an effect keeps each form of a parameter
// apart, and a stream's state follows Play, Stop and Pause.
TEST(SoundDoubleTest, GettersAnswerWhatTheirSettersKept)
{
    CSoundInterfaceDouble sound;
    TorvaneApi::ISoundSource* source = sound.SourceAdd("S");
    source->SetGain(0.25f);
    source->SetVirtuallyManaged(true);
    // 0.25 has an exact float form, so plain equality is enough here.
    EXPECT_EQ(source->GetGain(), 0.25f);
    EXPECT_TRUE(source->IsVirtuallyManaged());
    // The pitch was never set, so the getter answers zero. Setting the gain must not spill into
    // it.
    EXPECT_EQ(source->GetPitch(), 0.0f);

    TorvaneApi::ISoundEffect* effect = sound.EffectAdd("E");
    effect->SetParameterValue(TorvaneApi::SOUND_EFFECT_PARAMETER(1), 4);
    EXPECT_EQ(effect->GetParameterValueAsInt(TorvaneApi::SOUND_EFFECT_PARAMETER(1)), 4);
    // The 4 was given as an int. The float form of the same parameter stays at zero, so the value
    // is not converted between forms.
    EXPECT_EQ(effect->GetParameterValueAsFloat(TorvaneApi::SOUND_EFFECT_PARAMETER(1)), 0.0f);

    TorvaneApi::ISoundEffectSlot* slot = sound.EffectSlotAdd("Slot");
    slot->SetEffect(effect);
    EXPECT_EQ(slot->GetEffect(), effect);

    TorvaneApi::ISoundStream* stream = sound.SoundStreamAdd("M", "m.ogg", false, TorvaneApi::GSSC_OGG);
    // A new stream reads as stopped before the first Play. Each later check depends on the call
    // just before it, so the order of these steps matters.
    EXPECT_EQ(stream->GetState(), TorvaneApi::GSSS_STOPED);
    stream->Play(false);
    EXPECT_EQ(stream->GetState(), TorvaneApi::GSSS_PLAYING);
    stream->Pause();
    EXPECT_EQ(stream->GetState(), TorvaneApi::GSSS_PAUSED);
}

}
