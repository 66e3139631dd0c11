/*
 * Controls one registered animation state, both through operations and through text properties. A
 * property's text is parsed and then handed to the matching public operation, so both routes meet
 * the same checks before a value is stored. Values end up in two places: speed, pause, events and
 * frame tags in the engine record; time, length, weight, loop, the enabled flag and the blend mask
 * in the renderer state reached through it. Being started depends on both. Numbers are checked
 * before either is touched, since a NaN stored there would spread into later blends.
 */
#include "graphics/objects/AnimationState.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/bridge/ValueLimits.h"
#include "graphics/objects/AnimationsCollection.h"

#include <Core/ApiError.h>
#include <Core/PropertyTable.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <cstdlib>

namespace TorvaneApi
{

namespace
{

typedef CAnimationState_ AS;
typedef Core::CPropertyTable T;

std::string AnimationStateBool(bool value) { return Core::PropertyText::FromBool(value); }
/// Only the exact text "True" is true, as scene files write it.
bool IsTrue(const std::string& text) { return text == "True"; }
namespace StateGuard = Core::ValueGuard;

// Ends in the scope marks so that a row or operation name can be appended: "Weight" gives
// "TorvaneApi::CAnimationState_::Weight" in a refusal.
const std::string kAnimationStateClass = "TorvaneApi::CAnimationState_::";

/// The number of a float row, refused (naming the row) when not finite or outside range.
float AnimationStateReal(const std::string& text, const char* row,
                         const StateGuard::SRange& range = StateGuard::AnyFinite())
{
    // Parses and checks in one step; the result still passes through the operation's own check,
    // which names the operation instead of the row.
    return StateGuard::FiniteText<float>(text, kAnimationStateClass + row, range);
}

/// The number an operation receives, refused (naming the operation) as above.
float AnimationStateArgument(float value, const char* operation,
                             const StateGuard::SRange& range = StateGuard::AnyFinite())
{
    return StateGuard::CheckFinite(value, kAnimationStateClass + operation, range);
}

/// Blends multiply a bone's motion by the weight: a negative one mirrors it.
StateGuard::SRange AnimationWeightRange() { return StateGuard::NotNegative(); }

/// "Started": a paused state starts from 0; otherwise only the renderer
/// state's enabled flag follows the text.
void WriteStarted(AS& s, const std::string& text)
{
    // Start rewinds, so it is kept for paused states. "True" on an unpaused state at 1.5 seconds
    // only enables it and leaves the time at 1.5, which lets a restored time position survive.
    // "False" disables the state without touching its paused flag or its time.
    if (IsTrue(text) && s.GetPause())
        s.Start();
    else
        s.SetEnabled(IsTrue(text));
}

/// "Paused": the text is the paused flag, so a state read back from a
/// file is held or running as it was saved ("Started" follows it).
void WritePaused(AS& s, const std::string& text)
{
    s.SetPause(IsTrue(text));
}

}

// The record must already hold its renderer state, because the name is read from it here. Both
// pointers are kept without taking ownership.
CAnimationState_::CAnimationState_(Prismane::CAnimationState* theRecord, CAnimationsCollection_* theParent)
    : record(theRecord), parent(theParent)
{
    SetName(theRecord->GetOgreAnimationState()->getAnimationName());
}

// Built once, on the first call, and shared by all states; the accessors therefore get the state
// as an argument and capture nothing. Name and Length have no writer at all, while Enabled,
// Paused, Started and Event_id have one despite their read-only flag.
const Core::CPropertyTable& CAnimationState_::ClassProperties()
{
    using Prismane::FixedText;
    // Writes go through even on the read-only rows: the flag is for editors.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<AS>("TorvaneApi::CAnimationState_", Core::kGraphicsApiSource)
            .Linked("Name", Core::CPT_STRING, T::READ_ONLY, "The name of the animation state",
                    [](AS& s) { return s.GetAnimationName(); }, nullptr)
            .Linked("Enabled", Core::CPT_BOOL, T::READ_ONLY, "Tells whether or not this animation is enabled or not",
                    [](AS& s) { return AnimationStateBool(s.IsEnabled()); },
                    [](AS& s, const std::string& text) { s.SetEnabled(IsTrue(text)); })
            .Linked("Length", Core::CPT_FLOAT, T::READ_ONLY, "The length in seconds of the animation sequence",
                    [](AS& s) { return FixedText(s.GetLength()); }, nullptr)
            .Linked("Time_position", Core::CPT_FLOAT, T::WRITABLE,
                    "The current time position of the running animation. If the animation is not running then this "
                    "is 0",
                    [](AS& s) { return FixedText(s.GetTimePosition()); },
                    [](AS& s, const std::string& text) { s.SetTimePosition(AnimationStateReal(text, "Time_position")); })
            .Linked("Weight", Core::CPT_FLOAT, T::WRITABLE,
                    "The weight of the animation state. Each animation state can influence the overall animation of "
                    "a mesh instance by means of his weight into the animation",
                    [](AS& s) { return FixedText(s.GetWeight()); },
                    [](AS& s, const std::string& text) {
                        // The range is given here as well as in SetWeight so that a negative text
                        // is refused under the row's name, before the operation is called.
                        s.SetWeight(AnimationStateReal(text, "Weight", AnimationWeightRange()));
                    })
            .Linked("Speed", Core::CPT_FLOAT, T::WRITABLE,
                    "The speed of the animation. We can adjust this to have the animation running at different "
                    "speeds",
                    [](AS& s) { return FixedText(s.GetSpeed()); },
                    [](AS& s, const std::string& text) { s.SetSpeed(AnimationStateReal(text, "Speed")); })
            .Linked("Automatic", Core::CPT_BOOL, T::WRITABLE,
                    "Tells whether or not this animation will be ran automatically by the system. If this is false "
                    "we can update the animation state by hand at any time",
                    [](AS& s) { return AnimationStateBool(s.GetAutomatic()); },
                    [](AS& s, const std::string& text) { s.SetAutomatic(IsTrue(text)); })
            .Linked("Loop", Core::CPT_BOOL, T::WRITABLE,
                    "Tells whether or not this animation will start all over again when reaching the end",
                    [](AS& s) { return AnimationStateBool(s.GetLoop()); },
                    [](AS& s, const std::string& text) { s.SetLoop(IsTrue(text)); })
            .Linked("Paused", Core::CPT_BOOL, T::READ_ONLY, "Tells whether or not this animation state is paused",
                    [](AS& s) { return AnimationStateBool(s.GetPause()); }, WritePaused)
            .Linked("Started", Core::CPT_BOOL, T::READ_ONLY, "Tells whether or not this animation state is started",
                    [](AS& s) { return AnimationStateBool(s.IsStarted()); }, WriteStarted)
            .Linked("Event_id", Core::CPT_INT, T::READ_ONLY,
                    "This is the id of the event sent by this animation state in order to support custom frame "
                    "tags. Each client registering an interface to this animation state will need to listen for "
                    "this id in order to get animation frame tags",
                    [](AS& s) { return Core::PropertyText::FromNumber(s.GetEventId()); },
                    [](AS& s, const std::string& text) { s.SetEventId(std::atoi(text.c_str())); })
            .Linked("Frames_per_second_reference", Core::CPT_FLOAT, T::WRITABLE,
                    "This tells how many frames per second this animation has",
                    [](AS& s) { return FixedText(s.GetFramesPerSecondReference()); },
                    [](AS& s, const std::string& text) {
                        // Zero is refused here under the row's name; the operation would refuse it
                        // too, but under its own.
                        s.SetFramePerSecondReference(
                            AnimationStateReal(text, "Frames_per_second_reference", StateGuard::Positive()));
                    })
            .Build();
    return table;
}

IAnimationsCollection* CAnimationState_::GetParent() { return parent; }

// The paused flag lives in the record and the enabled flag in the renderer state, and neither
// changes the other. A state that is enabled and then paused still answers true to IsEnabled but
// false here.
bool CAnimationState_::IsStarted() { return !record->IsPaused() && GetOgreState()->getEnabled(); }

// Zero is accepted and holds the time still. A NaN or infinite speed has to be stopped here,
// because later advances multiply by it.
void CAnimationState_::SetSpeed(float speed) { record->SetSpeed(AnimationStateArgument(speed, "SetSpeed")); }

// Goes through the record and not straight to the renderer state, so that speed and frame tags
// count: 0.5 seconds at speed 2 moves the animation by 1 second.
void CAnimationState_::AddTime(float seconds) { record->AddTime(AnimationStateArgument(seconds, "AddTime")); }

void CAnimationState_::SetTimePosition(float seconds)
{
    // The time is set as given, without the speed AddTime applies. With a length of 2, a time of 5
    // becomes 1 in a looping state and 2 in any other; -0.5 becomes 1.5 or 0.
    GetOgreState()->setTimePosition(AnimationStateArgument(seconds, "SetTimePosition"));
}

// Zero is refused for states that do not loop as well, since SetLoop can turn looping on later
// without looking at the length.
void CAnimationState_::SetLength(float seconds)
{
    // A looping state takes its time modulo the length: 0 would make it NaN.
    GetOgreState()->setLength(AnimationStateArgument(seconds, "SetLength", StateGuard::Positive()));
}

void CAnimationState_::SetWeight(float weight)
{
    // There is no upper limit: 0 takes the state out of the blend, and values above 1 are passed
    // on as they are.
    GetOgreState()->setWeight(AnimationStateArgument(weight, "SetWeight", AnimationWeightRange()));
}

void CAnimationState_::CreateBlendMask(unsigned int sizeHint, bool initialWeight)
{
    // Checked before the call because Ogre allocates this many entries at once.
    StateGuard::CheckCount(sizeHint, Prismane::Limits::kMaxBlendMaskSize, kAnimationStateClass + "CreateBlendMask");
    // The flag chooses between full influence (1) and none (0) for every entry. Ogre makes a mask
    // only when the state has none, so an existing mask keeps its size and weights.
    GetOgreState()->createBlendMask(sizeHint, initialWeight ? 1.0f : 0.0f);
}

void CAnimationState_::SetBlendMaskData(const float* weights)
{
    const std::string function = kAnimationStateClass + "SetBlendMaskData";
    const std::vector<float>* mask = GetOgreState()->getBlendMask();
    // Ogre copies as many weights as the mask has, from wherever it points.
    if (mask == nullptr || weights == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "There is no blend mask or no weights to set", function,
                            Core::kGraphicsApiSource, __LINE__);
    // The array carries no length of its own: the caller must supply as many floats as the current
    // mask has entries, so a mask of 3 reads weights[0] to weights[2]. The whole array is checked
    // before the copy, and a refusal leaves the old weights in place.
    for (std::size_t i = 0; i < mask->size(); ++i)
        StateGuard::CheckFinite(weights[i], function, AnimationWeightRange());
    GetOgreState()->_setBlendMaskData(weights);
}

void CAnimationState_::SetBlendMask(const std::vector<float>* blendMask)
{
    const std::string function = kAnimationStateClass + "SetBlendMask";
    // Ogre reads the new mask's size through the pointer before anything else.
    if (blendMask == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "No blend mask to set", function, Core::kGraphicsApiSource,
                            __LINE__);
    // Ogre copies the new mask over the old one's entries, or makes one of its size.
    const std::vector<float>* mask = GetOgreState()->getBlendMask();
    // With 20 entries in place, a mask of 30 is refused; to change the size, call DestroyBlendMask
    // first. Without a current mask this test is skipped and the new one sets the size.
    if (mask != nullptr && mask->size() != blendMask->size())
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "The blend mask has another size than the current one",
                            function, Core::kGraphicsApiSource, __LINE__);
    // Matters for the first mask, whose size nothing else has bounded yet.
    StateGuard::CheckCount(blendMask->size(), Prismane::Limits::kMaxBlendMaskSize, function);
    for (const float weight : *blendMask)
        StateGuard::CheckFinite(weight, function, AnimationWeightRange());
    // Reached only once size and weights have passed, so a refused mask changes no entry.
    GetOgreState()->_setBlendMask(blendMask);
}

void CAnimationState_::CheckMaskIndex(unsigned int boneIndex, const char* operation) const
{
    // Ogre asserts on a missing mask or an index past its end.
    const std::vector<float>* mask = GetOgreState()->getBlendMask();
    // The null test must come first, as the size is read through the pointer. A mask of 4 entries
    // takes indexes 0 to 3 and refuses 4. The operation's name is passed in so that the refusal
    // names the caller's entry point.
    if (mask == nullptr || boneIndex >= mask->size())
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "No blend mask entry " + std::to_string(boneIndex),
                            kAnimationStateClass + operation, Core::kGraphicsApiSource, __LINE__);
}

void CAnimationState_::SetBlendMaskEntry(unsigned int boneIndex, float weight)
{
    // Called only for its refusal; the returned number is the weight itself.
    AnimationStateArgument(weight, "SetBlendMaskEntry", AnimationWeightRange());
    // Must precede the write: asserts are compiled out of release builds, where a bad index would
    // reach memory outside the mask.
    CheckMaskIndex(boneIndex, "SetBlendMaskEntry");
    GetOgreState()->setBlendMaskEntry(boneIndex, weight);
}

float CAnimationState_::GetBlendMaskEntry(unsigned int boneIndex)
{
    // Reading needs the same guard as writing, so asking for an entry without a mask throws and
    // does not answer 0.
    CheckMaskIndex(boneIndex, "GetBlendMaskEntry");
    return GetOgreState()->getBlendMaskEntry(boneIndex);
}

void CAnimationState_::InsertFrameTag(int tag)
{
    // The record decides whether the tag fits and reports it by its result; this turns a false
    // into an exception, as the operation itself returns nothing.
    if (!record->InsertFrameTag(tag))
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "The animation frame tag cannot be added",
                            "TorvaneApi::CAnimationState_::InsertFrameTag", Core::kGraphicsApiSource, __LINE__);
}

// No copy is made: the pointer is good only as long as the record lives, and the caller must not
// delete it.
std::list<int>* CAnimationState_::GetFrameTagList()
{
    // The interface hands out the record's own list for reading; the record
    // keeps its cursor only through its own operations.
    return const_cast<std::list<int>*>(&record->GetFrameTags());
}

// The property row and direct callers both arrive here, so neither can give the record a rate of
// zero or below.
void CAnimationState_::SetFramePerSecondReference(float framesPerSecond)
{
    // Tag units divide by the rate.
    record->SetFrameRateReference(AnimationStateArgument(framesPerSecond, "SetFramePerSecondReference",
                                                         StateGuard::Positive()));
}

}
