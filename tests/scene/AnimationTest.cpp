// The animation manager over a real scene: an entity whose plane mesh carries
// a one-bone skeleton with two animations made in code, "Walk" (1 s) and
// "Wave" (2 s). Frames are stepped by calling the manager's Update directly,
// so every time below is exact.

#include "graphics/scene/AnimationManager.h"
#include "graphics/scene/AnimationState.h"
#include "graphics/scene/AnimationsCollection.h"

#include <Core/Event.h>
#include <Core/Eventable.h>

#include "tests/support/GraphicsScene.h"
#include "tests/support/ReleaseProbe.h"
#include "tests/support/ThrownException.h"

#include <OGRE/Ogre.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace Prismane;

namespace
{

const char* const kGroup = Ogre::RGN_DEFAULT;
// Tag units are seconds x 1000 / 24: Walk lasts 41 whole units.
const int kWalkUnits = 41;

/// Records the frame-tag events it receives as (ID, tag) pairs.
class CTagRecorder : public Core::IEventable
{
public:
    int RaiseEvent(Core::IEvent* event) override
    {
        received.emplace_back(event->GetID(), static_cast<int>(reinterpret_cast<std::intptr_t>(event->GetData())));
        if (onEvent)
            onEvent();
        return 0;
    }
    std::vector<int> Tags() const
    {
        std::vector<int> tags;
        for (const auto& entry : received)
            tags.push_back(entry.second);
        return tags;
    }
    std::vector<std::pair<int, int>> received;
    std::function<void()> onEvent;
};

class AnimationTest : public TestSupport::GraphicsSceneTest
{
protected:
    void AfterSetup() override
    {
        Ogre::SkeletonPtr skeleton = Ogre::SkeletonManager::getSingleton().create("Anim.skeleton", kGroup, true);
        Ogre::Bone* bone = skeleton->createBone("Root");
        AddAnimation(*skeleton, *bone, "Walk", 1.0f);
        AddAnimation(*skeleton, *bone, "Wave", 2.0f);
        skeleton->setBindingPose();
        Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createPlane(
            "Anim.mesh", kGroup, Ogre::Plane(Ogre::Vector3::UNIT_Z, 0), 10, 10);
        mesh->setSkeletonName("Anim.skeleton");
        entity = Scene()->createEntity("Animated", "Anim.mesh");
        Scene()->getRootSceneNode()->attachObject(entity);
        animations.Init(Scene());
        collection = animations.RegisterEntity(entity);
        ASSERT_NE(nullptr, collection);
        walk = collection->GetAnimationState("Walk");
        wave = collection->GetAnimationState("Wave");
    }

    void TearDown() override
    {
        animations.Release();
        GraphicsSceneTest::TearDown();
    }

    static void AddAnimation(Ogre::Skeleton& skeleton, Ogre::Bone& bone, const char* name, float length)
    {
        Ogre::NodeAnimationTrack* track = skeleton.createAnimation(name, length)->createNodeTrack(bone.getHandle(), &bone);
        track->createNodeKeyFrame(0)->setTranslate(Ogre::Vector3::ZERO);
        track->createNodeKeyFrame(length)->setTranslate(Ogre::Vector3::UNIT_Y);
    }

    /// Advances the manager by count frames of the given seconds.
    void Frames(int count, float seconds)
    {
        for (int i = 0; i < count; ++i)
            animations.Update(seconds);
    }

    static float Weight(const CAnimationState* state) { return state->GetOgreAnimationState()->getWeight(); }
    static float Time(const CAnimationState* state) { return state->GetOgreAnimationState()->getTimePosition(); }

    static bool Has(const CAnimationsCollection::AnimationStateList& list, const CAnimationState* state)
    {
        for (const CAnimationState* member : list)
            if (member == state)
                return true;
        return false;
    }

    CAnimationManager animations;
    Ogre::Entity* entity = nullptr;
    CAnimationsCollection* collection = nullptr;
    CAnimationState* walk = nullptr;
    CAnimationState* wave = nullptr;
};

TEST_F(AnimationTest, RegistrationWrapsEveryStateDisabledAndPaused)
{
    EXPECT_TRUE(animations.IsEntityRegistered(entity));
    EXPECT_EQ(collection, animations.GetAnimationsCollection(entity));
    EXPECT_EQ(2, collection->GetSize());
    for (CAnimationState* state : {walk, wave})
    {
        ASSERT_NE(nullptr, state);
        EXPECT_FALSE(state->GetOgreAnimationState()->getEnabled());
        EXPECT_TRUE(state->IsPaused());
        EXPECT_TRUE(state->GetAutoUpdate());
        EXPECT_EQ(1.0f, state->GetSpeed());
        EXPECT_EQ(state, collection->GetAnimationState(state->GetOgreAnimationState()));
    }
    EXPECT_THROW(collection->GetAnimationState("Run"), Ogre::ItemIdentityException);

    // A state taken out of the collection is found by name no more.
    collection->UnregisterAnimationState(wave);
    EXPECT_EQ(nullptr, collection->GetAnimationState("Wave"));
}

TEST_F(AnimationTest, EntityWithoutAnimationStatesRegistersNothing)
{
    Ogre::Entity* cube = Scene()->createEntity(Ogre::SceneManager::PT_CUBE);
    EXPECT_EQ(nullptr, animations.RegisterEntity(cube));
    EXPECT_FALSE(animations.IsEntityRegistered(cube));
    EXPECT_EQ(1, animations.GetSize());
}

TEST_F(AnimationTest, RegistrationErrorsCarryTheirCodesAndTexts)
{
    CAnimationsCollection other(entity, entity->getAllAnimationStates());
    CAnimationState* foreign = other.RegisterAnimationState(walk->GetOgreAnimationState());
    Ogre::Entity* unregistered = Scene()->createEntity("Unregistered", "Anim.mesh");
    struct Case
    {
        std::function<void()> call;
        int code;
        const char* message;
        const char* function;
        const char* source;
    };
    const Case cases[] = {
        {[&] { animations.RegisterEntity(entity); }, Core::CCoreException::E_ALREADY_EXISTS,
         "ANIMATION MANAGER - Entity already registered",
         "CAnimationManager::RegisterEntity", "AnimationManager"},
        {[&] { animations.UnregisterEntity(unregistered); }, Core::CCoreException::E_ITEM_NOT_FOUND,
         "ANIMATION MANAGER - Entity cannot be unregistered cause is not yet registered",
         "CAnimationManager::UnregisterEntity", "AnimationManager"},
        {[&] { animations.GetAnimationsCollection(unregistered); }, Core::CCoreException::E_ITEM_NOT_FOUND,
         "ANIMATION MANAGER - Animations collection not present", "CAnimationManager::GetAnimationsCollection",
         "AnimationManager"},
        {[&] { collection->RegisterAnimationState(walk->GetOgreAnimationState()); },
         Core::CCoreException::E_ALREADY_EXISTS,
         "ANIMATION MANAGER - Animation state already registered", "CAnimationsCollection::RegisterAnimationState",
         "AnimationsCollection"},
        {[&] { collection->UnregisterAnimationState(foreign); }, Core::CCoreException::E_ITEM_NOT_FOUND,
         "ANIMATION MANAGER - Animation state not registered",
         "CAnimationsCollection::UnregisterAnimationState", "AnimationsCollection"},
        {[&] { collection->GetAnimationState(unregistered->getAnimationState("Walk")); },
         Core::CCoreException::E_ITEM_NOT_FOUND,
         "ANIMATION MANAGER - Animation state not found", "CAnimationsCollection::GetAnimationState",
         "AnimationsCollection"},
    };
    for (const Case& c : cases)
        TestSupport::ExpectCoreException(c.call, c.code, c.message, c.function, c.source);
    // The refused calls changed nothing.
    EXPECT_EQ(1, animations.GetSize());
    EXPECT_EQ(2, collection->GetSize());
    EXPECT_EQ(walk, collection->GetAnimationState("Walk"));
}

TEST_F(AnimationTest, TimeAdvancesBySpeedOnlyForRunningAutoUpdatedStates)
{
    struct Case
    {
        float speed;
        bool started;
        bool autoUpdate;
        float expectedTime; // after two frames of 0.125 s
    };
    const Case cases[] = {
        {1.0f, true, true, 0.25f},  {2.0f, true, true, 0.5f},  {0.5f, true, true, 0.125f},
        {0.0f, true, true, 0.0f},   {1.0f, false, true, 0.0f}, {1.0f, true, false, 0.0f},
    };
    for (const Case& c : cases)
    {
        walk->Start();
        walk->SetPaused(!c.started);
        walk->SetSpeed(c.speed);
        walk->SetAutoUpdate(c.autoUpdate);
        Frames(2, 0.125f);
        EXPECT_FLOAT_EQ(c.expectedTime, Time(walk)) << "speed " << c.speed << " started " << c.started << " auto "
                                                    << c.autoUpdate;
    }
    // AddTime by hand applies the speed too.
    walk->Start();
    walk->SetSpeed(3.0f);
    walk->AddTime(0.1f);
    EXPECT_FLOAT_EQ(0.3f, Time(walk));
}

TEST_F(AnimationTest, FadeInOverFadeTimeStartsTheStateAndEndsAtWeightOne)
{
    collection->StartFadeIn(walk, 2.0f, 0.0f);
    EXPECT_TRUE(walk->GetOgreAnimationState()->getEnabled());
    EXPECT_FALSE(walk->IsPaused());
    EXPECT_EQ(0.0f, Weight(walk));
    EXPECT_EQ(2.0f, walk->GetFadeTime());
    EXPECT_EQ(0.05f, walk->GetFadeStep()) << "a step of 0 keeps the state's own";

    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(0.5f, Weight(walk));
    EXPECT_TRUE(Has(collection->GetFadingInStates(), walk));
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(1.0f, Weight(walk));
    EXPECT_FALSE(Has(collection->GetFadingInStates(), walk));
    EXPECT_TRUE(walk->GetOgreAnimationState()->getEnabled());
}

TEST_F(AnimationTest, FadeOutBySteps)
{
    struct Case
    {
        float step;
        int framesToStop;
    };
    // Quarter steps are exact; tenths stop on the frame the weight first
    // reaches 0 or less, whatever the float rounding of the walk down.
    const Case cases[] = {{0.25f, 4}, {0.5f, 2}, {0.1f, 10}};
    for (const Case& c : cases)
    {
        walk->Start();
        walk->GetOgreAnimationState()->setWeight(1.0f);
        collection->StartFadeOut(walk, 0.0f, c.step);
        EXPECT_EQ(c.step, walk->GetFadeStep());
        Frames(1, 0.5f);
        EXPECT_NEAR(1.0f - c.step, Weight(walk), 1e-5f) << "the step, not the frame time";
        int frames = 1;
        while (Has(collection->GetFadingOutStates(), walk) && frames < 20)
        {
            Frames(1, 0.5f);
            ++frames;
        }
        EXPECT_NEAR(c.framesToStop, frames, 1) << "step " << c.step;
        if (c.step != 0.1f)
        {
            EXPECT_EQ(c.framesToStop, frames) << "step " << c.step;
        }
        EXPECT_FALSE(walk->GetOgreAnimationState()->getEnabled()) << "stopped at 0";
        EXPECT_EQ(1.0f, Weight(walk)) << "weight back to 1 for the next start";
        EXPECT_FALSE(walk->IsPaused()) << "Stop leaves the paused flag";
    }
}

TEST_F(AnimationTest, FadeReversalsStartFromTheCurrentWeight)
{
    // Half faded out, then faded in again: from 0.5, not from 0.
    walk->Start();
    collection->StartFadeOut(walk, 1.0f, 0.0f);
    Frames(2, 0.25f);
    collection->StartFadeIn(walk, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(0.5f, Weight(walk));
    EXPECT_FALSE(Has(collection->GetFadingOutStates(), walk));
    EXPECT_TRUE(Has(collection->GetFadingInStates(), walk));

    // A second fade-in of a state fading in changes nothing, fade time included.
    collection->StartFadeIn(walk, 4.0f, 0.2f);
    EXPECT_EQ(1.0f, walk->GetFadeTime());
    EXPECT_EQ(0.05f, walk->GetFadeStep());
    EXPECT_EQ(1u, collection->GetFadingInStates().size());

    // Fading out from part way in starts from there, not from 1.
    Frames(1, 0.25f);
    collection->StartFadeOut(walk, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(0.75f, Weight(walk));
    EXPECT_TRUE(collection->GetFadingInStates().empty());
    // A state that was never fading fades out from 1.
    collection->StartFadeOut(wave, 1.0f, 0.0f);
    EXPECT_EQ(1.0f, Weight(wave));
}

TEST_F(AnimationTest, CrossFadesApplyTheirListsAndPairs)
{
    wave->Start();
    collection->StatesStartFadeInFadeOut({walk}, {wave}, 0.0f, 0.25f, 2.0f, 0.0f);
    EXPECT_EQ(0.25f, wave->GetFadeStep());
    EXPECT_EQ(0.0f, wave->GetFadeTime());
    EXPECT_EQ(2.0f, walk->GetFadeTime());
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(0.75f, Weight(wave));
    EXPECT_FLOAT_EQ(0.25f, Weight(walk));

    // The queueing forms are the plain fades; the single-state cross-fade does nothing.
    collection->EnqueueToStop(walk, true, 1.0f, 0.0f);
    EXPECT_TRUE(Has(collection->GetFadingOutStates(), walk));
    collection->EnqueueToStart(walk, false, 1.0f, 0.0f);
    EXPECT_TRUE(Has(collection->GetFadingInStates(), walk));
    collection->StartFadeInFadeOut(walk, 0.0f, 0.5f, 0.0f, 0.5f);
    EXPECT_TRUE(Has(collection->GetFadingInStates(), walk));
    EXPECT_EQ(0.05f, walk->GetFadeStep());
}

TEST_F(AnimationTest, FrameTagsStayInRangeAndAscending)
{
    struct Case
    {
        int tag;
        bool accepted;
    };
    const Case cases[] = {{-1, false}, {kWalkUnits + 1, false}, {kWalkUnits, true}, {0, true}};
    for (const Case& c : cases)
        EXPECT_EQ(c.accepted, walk->InsertFrameTag(c.tag)) << c.tag;
    walk->ReleaseFrameTags();
    EXPECT_TRUE(walk->GetFrameTags().empty());

    for (int tag : {5, 3, 5})
        walk->InsertFrameTag(tag);
    EXPECT_EQ((std::list<int>{3, 5, 5}), walk->GetFrameTags());
    walk->RemoveFrameTag(5);
    EXPECT_EQ((std::list<int>{3}), walk->GetFrameTags());

    walk->Start();
    EXPECT_EQ(kWalkUnits, walk->GetLengthInTagUnits());
    walk->ReleaseFrameTags();
    EXPECT_EQ(0, walk->GetLengthInTagUnits());
}

class AnimationTagTest : public AnimationTest
{
protected:
    void SetUp() override
    {
        AnimationTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        for (int tag : {20, 0, kWalkUnits, 10})
            ASSERT_TRUE(walk->InsertFrameTag(tag));
        walk->SetEventTarget(&recorder);
        walk->SetEventId(77);
        walk->Start();
    }

    CTagRecorder recorder;
};

// A frame of 0.25 s is 10.4 tag units.
TEST_F(AnimationTagTest, LoopingAnimationSendsEachTagOncePerLapInOrder)
{
    Frames(1, 0.25f);
    EXPECT_EQ((std::vector<int>{0, 10}), recorder.Tags());
    Frames(4, 0.25f);
    EXPECT_EQ((std::vector<int>{0, 10, 20, kWalkUnits, 0, 10}), recorder.Tags())
        << "the lap's last tag, then the wrap back to the first";
    for (const auto& event : recorder.received)
        EXPECT_EQ(77, event.first);

    // One long frame over two and a half laps sends every lap's tags.
    recorder.received.clear();
    Frames(1, 2.5f);
    EXPECT_EQ((std::vector<int>{20, kWalkUnits, 0, 10, 20, kWalkUnits, 0, 10, 20}), recorder.Tags());
}

TEST_F(AnimationTagTest, ClampedAnimationSendsItsTagsOncePerStart)
{
    walk->GetOgreAnimationState()->setLoop(false);
    Frames(8, 0.25f);
    EXPECT_EQ((std::vector<int>{0, 10, 20, kWalkUnits}), recorder.Tags());
    walk->Start();
    Frames(1, 0.25f);
    EXPECT_EQ((std::vector<int>{0, 10, 20, kWalkUnits, 0, 10}), recorder.Tags());
}

TEST_F(AnimationTagTest, RewindsAndTagEditsMoveTheCursor)
{
    Frames(2, 0.25f); // 0, 10, 20 sent
    walk->Stop();
    Frames(2, 0.25f);
    EXPECT_EQ(3u, recorder.received.size()) << "a stopped state sends nothing";

    walk->Start();
    walk->RemoveFrameTag(0);
    walk->InsertFrameTag(30);
    walk->InsertFrameTag(5);
    Frames(3, 0.25f); // up to 31.25 units
    EXPECT_EQ((std::vector<int>{0, 10, 20, 5, 10, 20, 30}), recorder.Tags());

    // A receiver that stops the state ends the step at once.
    recorder.received.clear();
    walk->Start();
    recorder.onEvent = [this] { walk->Stop(); };
    Frames(1, 0.5f);
    EXPECT_EQ((std::vector<int>{5}), recorder.Tags());

    // Without a target nothing is sent, and the cursor still moves on.
    recorder.onEvent = nullptr;
    recorder.received.clear();
    walk->SetEventTarget(nullptr);
    walk->Start();
    Frames(1, 0.25f);
    walk->SetEventTarget(&recorder);
    Frames(1, 0.25f);
    EXPECT_EQ((std::vector<int>{20}), recorder.Tags());
}

TEST_F(AnimationTest, PausesHoldCollectionsAndHiddenEntities)
{
    Ogre::Entity* second = Scene()->createEntity("Second", "Anim.mesh");
    CAnimationsCollection* other = animations.RegisterEntity(second);
    CAnimationState* otherWalk = other->GetAnimationState("Walk");
    walk->Start();
    otherWalk->Start();

    animations.Pause();
    EXPECT_TRUE(animations.IsPaused());
    EXPECT_TRUE(collection->IsPaused());
    collection->Resume();
    Frames(1, 0.25f);
    EXPECT_EQ(0.0f, Time(walk)) << "the manager's pause holds even a resumed collection";

    animations.Resume();
    EXPECT_FALSE(other->IsPaused());
    other->Pause();
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(0.25f, Time(walk));
    EXPECT_EQ(0.0f, Time(otherWalk));

    other->Resume();
    entity->setVisible(false);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(0.25f, Time(walk)) << "a hidden entity is not animated";
    EXPECT_FLOAT_EQ(0.25f, Time(otherWalk));
}

// A frame-tag receiver may take apart what the frame is walking: a death
// animation's last tag unregisters its state, or its entity, which the game
// then destroys. The frame goes on with everything still registered, in
// either walk order: the states and entities are keyed by address, so each
// removal is made once from each side.
TEST_F(AnimationTest, FrameTagReceiversMayRemoveWhatTheFrameWalks)
{
    struct Walked
    {
        CAnimationsCollection* collections[2];
        CAnimationState* states[4]; // the first entity's Walk and Wave, then the second's
    };
    const char* const names[] = {"First", "Second"};
    auto entityOf = [&](int index) { return Scene()->getEntity(names[index]); };
    auto unregisterEntity = [&](int index, bool destroy) {
        Ogre::Entity* const removed = entityOf(index);
        animations.UnregisterEntity(removed);
        if (destroy)
            Scene()->destroyEntity(removed);
    };
    struct Case
    {
        const char* what;
        int sender;                               // the state whose tag fires
        std::function<void(Walked&)> receiverDoes;
        std::vector<int> survivors;               // states that advance on
        int releases;                             // API objects let go
        int entitiesLeft;
    };
    const Case cases[] = {
        {"the sender unregisters itself", 0,
         [](Walked& w) { w.collections[0]->UnregisterAnimationState(w.states[0]); }, {1, 2, 3}, 1, 2},
        {"the sender unregisters its sibling", 0,
         [](Walked& w) { w.collections[0]->UnregisterAnimationState(w.states[1]); }, {0, 2, 3}, 1, 2},
        {"the sibling unregisters the sender's state", 1,
         [](Walked& w) { w.collections[0]->UnregisterAnimationState(w.states[0]); }, {1, 2, 3}, 1, 2},
        {"the sender's entity is unregistered and destroyed", 0, [&](Walked&) { unregisterEntity(0, true); },
         {2, 3}, 3, 1},
        {"the second entity's sender does the same", 2, [&](Walked&) { unregisterEntity(1, true); }, {0, 1}, 3, 1},
        {"the sender unregisters the other entity", 0, [&](Walked&) { unregisterEntity(1, false); }, {0, 1}, 3, 1},
        {"the second entity's sender unregisters the first", 2, [&](Walked&) { unregisterEntity(0, false); },
         {2, 3}, 3, 1},
        {"the sender releases every entity", 1, [&](Walked&) { animations.UnregisterAllEntities(); }, {}, 6, 0},
    };
    animations.Release();
    for (const Case& c : cases)
    {
        int releases = 0;
        std::vector<std::unique_ptr<TestSupport::CReleaseProbe>> apiObjects;
        auto link = [&](CTorvaneAPIInterface* object) {
            apiObjects.emplace_back(new TestSupport::CReleaseProbe(releases));
            object->SetInterface(apiObjects.back().get());
        };
        Walked walked{};
        for (int i = 0; i < 2; ++i)
        {
            if (!Scene()->hasEntity(names[i]))
                Scene()->getRootSceneNode()->attachObject(Scene()->createEntity(names[i], "Anim.mesh"));
            walked.collections[i] = animations.RegisterEntity(entityOf(i));
            link(walked.collections[i]);
            walked.states[2 * i] = walked.collections[i]->GetAnimationState("Walk");
            walked.states[2 * i + 1] = walked.collections[i]->GetAnimationState("Wave");
        }
        for (CAnimationState* state : walked.states)
        {
            link(state);
            state->Start();
        }
        CTagRecorder recorder;
        recorder.onEvent = [&] {
            if (recorder.received.size() == 1)
                c.receiverDoes(walked);
        };
        walked.states[c.sender]->InsertFrameTag(0);
        walked.states[c.sender]->InsertFrameTag(5);
        walked.states[c.sender]->SetEventTarget(&recorder);

        Frames(1, 0.25f);
        EXPECT_EQ(c.releases, releases) << c.what;
        const bool senderSurvives = std::count(c.survivors.begin(), c.survivors.end(), c.sender) != 0;
        EXPECT_EQ(senderSurvives ? 2u : 1u, recorder.received.size())
            << c.what << ": a removed sender sends no more";
        for (int survivor : c.survivors)
            EXPECT_FLOAT_EQ(0.25f, Time(walked.states[survivor])) << c.what << ": state " << survivor;
        // The next frame walks what is left.
        Frames(1, 0.25f);
        for (int survivor : c.survivors)
            EXPECT_FLOAT_EQ(0.5f, Time(walked.states[survivor])) << c.what << ": state " << survivor;
        EXPECT_EQ(c.entitiesLeft, animations.GetSize()) << c.what;
        // What is left lets go of its API objects while they live.
        animations.Release();
    }
}

// A frame-tag receiver may also register an entity: the spawn of a wave
// mid-frame. The frame holds the entities in address order, so the new
// one's states go in before or after the place the walk stands on; either
// way every state the walk has stepped is stepped once, and the rest of the
// frame goes on as before.
TEST_F(AnimationTest, AnEntityRegisteredMidFrameMovesNoStateTheWalkHasStepped)
{
    animations.Release();
    const char* const names[] = {"Joined0", "Joined1", "Joined2"};
    std::vector<Ogre::Entity*> entities;
    for (const char* name : names)
    {
        entities.push_back(Scene()->createEntity(name, "Anim.mesh"));
        Scene()->getRootSceneNode()->attachObject(entities.back());
    }
    std::sort(entities.begin(), entities.end(), std::less<Ogre::Entity*>());
    struct Case
    {
        const char* what;
        int joiner; // the entity registered by the receiver, by address rank
    };
    const Case cases[] = {{"the new entity sorts before the walk", 0},
                          {"the new entity sorts between the stepped ones", 1},
                          {"the new entity sorts after the walk", 2}};
    for (const Case& c : cases)
    {
        // Ogre keeps the times of an earlier case's states: each case starts from 0.
        for (Ogre::Entity* animated : entities)
            for (const auto& state : animated->getAllAnimationStates()->getAnimationStates())
                state.second->setTimePosition(0.0f);
        std::vector<CAnimationState*> started;
        for (int i = 0; i < 3; ++i)
        {
            if (i == c.joiner)
                continue;
            CAnimationsCollection* registered = animations.RegisterEntity(entities[i]);
            for (const char* state : {"Walk", "Wave"})
            {
                started.push_back(registered->GetAnimationState(state));
                started.back()->Start();
            }
        }
        // The last registered entity's last state sends: every other
        // started state is stepped before the send.
        CAnimationState* sender = started.back();
        CTagRecorder recorder;
        CAnimationsCollection* joined = nullptr;
        recorder.onEvent = [&] {
            if (joined == nullptr)
                joined = animations.RegisterEntity(entities[c.joiner]);
        };
        sender->InsertFrameTag(0);
        sender->SetEventTarget(&recorder);

        Frames(1, 0.25f);
        ASSERT_NE(nullptr, joined) << c.what;
        for (size_t i = 0; i < started.size(); ++i)
            EXPECT_FLOAT_EQ(0.25f, Time(started[i])) << c.what << ": state " << i;
        // The new entity's states come paused; started, they run from the next frame.
        CAnimationState* newWalk = joined->GetAnimationState("Walk");
        EXPECT_EQ(0.0f, Time(newWalk)) << c.what;
        newWalk->Start();
        Frames(1, 0.25f);
        EXPECT_FLOAT_EQ(0.25f, Time(newWalk)) << c.what;
        for (size_t i = 0; i < started.size(); ++i)
            EXPECT_FLOAT_EQ(0.5f, Time(started[i])) << c.what << ": state " << i;
        animations.Release();
    }
}

// The frame steps a copy of each state's speed and flags, of each
// collection's paused and fading flags, and asks the entities whether they
// are visible ahead of the steps where no receiver can run. A receiver that
// changes a state or entity the frame has yet to reach is seen on that very
// frame, as the collections and states themselves would show it.
TEST_F(AnimationTest, ChangesMadeMidFrameReachTheStatesTheFrameHasYetToReach)
{
    Ogre::Entity* second = Scene()->createEntity("Second", "Anim.mesh");
    Scene()->getRootSceneNode()->attachObject(second);
    CAnimationsCollection* other = animations.RegisterEntity(second);
    // The frame walks the entities by address: the sender's entity comes first.
    const bool entityFirst = std::less<Ogre::Entity*>()(entity, second);
    CAnimationsCollection* first = entityFirst ? collection : other;
    CAnimationsCollection* later = entityFirst ? other : collection;
    Ogre::Entity* laterEntity = entityFirst ? second : entity;
    CAnimationState* sender = first->GetAnimationState("Walk");
    CAnimationState* target = later->GetAnimationState("Walk");

    struct Case
    {
        const char* what;
        std::function<void()> receiverDoes;
        float targetTime;   // after one frame of 0.25 s
        float targetWeight;
        size_t targetTags;  // tags the target sent
    };
    const Case cases[] = {
        {"nothing", [] {}, 0.25f, 1.0f, 0},
        {"a new speed", [&] { target->SetSpeed(2.0f); }, 0.5f, 1.0f, 0},
        {"a pause", [&] { target->SetPaused(true); }, 0.0f, 1.0f, 0},
        {"left to its caller", [&] { target->SetAutoUpdate(false); }, 0.0f, 1.0f, 0},
        {"a frame tag", [&] { target->InsertFrameTag(0); }, 0.25f, 1.0f, 1},
        {"its collection paused", [&] { later->Pause(); }, 0.0f, 1.0f, 0},
        {"its entity hidden", [&] { laterEntity->setVisible(false); }, 0.0f, 1.0f, 0},
        {"a fade-in started", [&] { later->StartFadeIn(target, 1.0f, 0.0f); }, 0.25f, 0.25f, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        for (CAnimationState* state : {sender, target})
        {
            state->ReleaseFrameTags();
            state->SetSpeed(1.0f);
            state->SetAutoUpdate(true);
            state->Start();
        }
        later->Resume();
        laterEntity->setVisible(true);
        CTagRecorder senderTags;
        CTagRecorder targetTags;
        senderTags.onEvent = c.receiverDoes;
        sender->InsertFrameTag(0);
        sender->SetEventTarget(&senderTags);
        target->SetEventTarget(&targetTags);

        Frames(1, 0.25f);
        EXPECT_EQ(1u, senderTags.received.size());
        EXPECT_FLOAT_EQ(0.25f, Time(sender));
        EXPECT_FLOAT_EQ(c.targetTime, Time(target));
        EXPECT_FLOAT_EQ(c.targetWeight, Weight(target));
        EXPECT_EQ(c.targetTags, targetTags.received.size());
        target->SetEventTarget(nullptr);
        sender->SetEventTarget(nullptr);
        while (!later->GetFadingInStates().empty())
            Frames(1, 0.25f);
    }
}

// Collections and states leave the frame in any order and by every way out,
// and come back, while the frame goes on with what is registered.
TEST_F(AnimationTest, TheFrameFollowsEveryWayInAndOut)
{
    const char* const names[] = {"One", "Two", "Three"};
    std::vector<Ogre::Entity*> entities;
    for (const char* name : names)
    {
        entities.push_back(Scene()->createEntity(name, "Anim.mesh"));
        Scene()->getRootSceneNode()->attachObject(entities.back());
    }
    auto walkOf = [&](Ogre::Entity* animated) {
        return animations.GetAnimationsCollection(animated)->GetAnimationState("Walk");
    };
    const std::vector<int> orders[] = {{0, 1, 2}, {2, 1, 0}, {1, 0, 2}};
    for (const std::vector<int>& order : orders)
    {
        for (Ogre::Entity* animated : entities)
            animations.RegisterEntity(animated)->GetAnimationState("Walk")->Start();
        std::vector<bool> gone(entities.size(), false);
        for (int removed : order)
        {
            animations.UnregisterEntity(entities[removed]);
            gone[removed] = true;
            Frames(1, 0.25f);
            const float frames = static_cast<float>(std::count(gone.begin(), gone.end(), true));
            for (size_t i = 0; i < entities.size(); ++i)
            {
                if (!gone[i])
                {
                    EXPECT_FLOAT_EQ(0.25f * frames, Time(walkOf(entities[i])))
                        << "order " << order[0] << order[1] << order[2] << ", entity " << i;
                }
            }
        }
        EXPECT_EQ(1, animations.GetSize()) << "the fixture's own entity";
    }

    // A collection taken out without deletion is stepped no more, and can
    // come back with what changed meanwhile.
    walk->Start();
    ASSERT_TRUE(animations.ClearInstance(entity));
    std::unique_ptr<CAnimationsCollection> kept(collection);
    walk->SetSpeed(2.0f);
    Frames(1, 0.1f);
    EXPECT_EQ(0.0f, Time(walk));
    ASSERT_TRUE(animations.AddInstance(entity, kept.release()));
    Frames(1, 0.1f);
    EXPECT_NEAR(0.2f, Time(walk), 1e-5f);

    // A state taken out and kept is stepped no more; one deleted by hand
    // leaves its collection and the frame.
    ASSERT_TRUE(collection->ClearInstance(walk->GetOgreAnimationState()));
    std::unique_ptr<CAnimationState> keptState(walk);
    wave->Start();
    Frames(1, 0.1f);
    EXPECT_NEAR(0.2f, Time(walk), 1e-5f);
    EXPECT_NEAR(0.1f, Time(wave), 1e-5f);
    ASSERT_TRUE(collection->AddInstance(walk->GetOgreAnimationState(), keptState.release()));
    Frames(1, 0.1f);
    EXPECT_NEAR(0.4f, Time(walk), 1e-5f);
    delete wave;
    wave = nullptr;
    EXPECT_EQ(nullptr, collection->GetAnimationState("Wave"));
    EXPECT_EQ(1, collection->GetSize());
    Frames(1, 0.1f);
    EXPECT_NEAR(0.6f, Time(walk), 1e-5f);

    // A manager emptied without deletion steps nothing; the collection
    // registers again.
    animations.Clear();
    kept.reset(collection);
    Frames(1, 0.1f);
    EXPECT_NEAR(0.6f, Time(walk), 1e-5f);
    ASSERT_TRUE(animations.AddInstance(entity, kept.release()));
    Frames(1, 0.1f);
    EXPECT_NEAR(0.8f, Time(walk), 1e-5f);
}

TEST_F(AnimationTest, TheFramePassesOverIdleStatesOnlyAndStepsEveryStateThatRuns)
{
    // Entities of twelve states each, most of them never started, as a
    // game's skinned units are; a seeded run of changes (starts, pauses,
    // automatic updates off and on, states and whole entities taken out and
    // back, in every position of the frame's order), each followed by a
    // frame, against what each state should show: it runs when it is
    // started, not paused and updated automatically.
    Ogre::SkeletonPtr skeleton = Ogre::SkeletonManager::getSingleton().create("Many.skeleton", kGroup, true);
    Ogre::Bone* bone = skeleton->createBone("Root");
    const int kStates = 12;
    for (int index = 0; index < kStates; ++index)
        AddAnimation(*skeleton, *bone, ("A" + std::to_string(index)).c_str(), 1000.0f);
    skeleton->setBindingPose();
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createPlane(
        "Many.mesh", kGroup, Ogre::Plane(Ogre::Vector3::UNIT_Z, 0), 10, 10);
    mesh->setSkeletonName("Many.skeleton");
    struct SModel
    {
        Ogre::AnimationState* ogre = nullptr;
        bool started = false, paused = true, automatic = true;
        float time = 0.0f;
    };
    std::vector<Ogre::Entity*> entities;
    std::vector<std::vector<SModel>> models;
    for (int index = 0; index < 6; ++index)
    {
        entities.push_back(Scene()->createEntity("Many" + std::to_string(index), "Many.mesh"));
        Scene()->getRootSceneNode()->attachObject(entities.back());
        CAnimationsCollection* registered = animations.RegisterEntity(entities.back());
        std::vector<SModel> states;
        for (int state = 0; state < kStates; ++state)
            states.push_back({entities.back()->getAnimationState("A" + std::to_string(state))});
        models.push_back(states);
        ASSERT_NE(nullptr, registered);
    }
    std::vector<std::unique_ptr<CAnimationsCollection>> keptCollections(entities.size());
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pickEntity(0, static_cast<int>(entities.size()) - 1);
    std::uniform_int_distribution<int> pickState(0, kStates - 1);
    std::uniform_int_distribution<int> pickChange(0, 7);
    for (int round = 0; round < 300; ++round)
    {
        const int e = pickEntity(random);
        SModel& model = models[static_cast<size_t>(e)][static_cast<size_t>(pickState(random))];
        const bool registered = keptCollections[static_cast<size_t>(e)] == nullptr;
        CAnimationsCollection* owner = registered ? animations.GetAnimationsCollection(entities[static_cast<size_t>(e)])
                                                  : keptCollections[static_cast<size_t>(e)].get();
        CAnimationState* state = owner->GetInstance(model.ogre);
        switch (pickChange(random))
        {
        case 0:
        case 1:
            if (state != nullptr)
            {
                state->Start();
                model.started = true;
                model.paused = false;
                model.time = 0.0f;
            }
            break;
        case 2:
            if (state != nullptr)
            {
                model.paused = !model.paused;
                state->SetPaused(model.paused);
            }
            break;
        case 3:
            if (state != nullptr)
            {
                model.automatic = !model.automatic;
                state->SetAutoUpdate(model.automatic);
            }
            break;
        case 4:
            // A state out of its collection and back, its record kept; a
            // neighbour starts meanwhile.
            if (state != nullptr && owner->ClearInstance(model.ogre))
            {
                std::unique_ptr<CAnimationState> kept(state);
                SModel& neighbour = models[static_cast<size_t>(e)][static_cast<size_t>(pickState(random))];
                if (&neighbour != &model)
                {
                    owner->GetInstance(neighbour.ogre)->Start();
                    neighbour.started = true;
                    neighbour.paused = false;
                    neighbour.time = 0.0f;
                }
                Frames(1, 0.01f);
                for (size_t each = 0; each < entities.size(); ++each)
                {
                    if (keptCollections[each] != nullptr)
                        continue;
                    for (SModel& other : models[each])
                        if (other.ogre != model.ogre && !other.paused && other.automatic)
                            other.time += 0.01f;
                }
                ASSERT_TRUE(owner->AddInstance(model.ogre, kept.release()));
            }
            break;
        case 7:
            // Every other entity out at once (the frame closes up its empty
            // places), a frame, and back.
            for (size_t each = 0; each < entities.size(); ++each)
                if (static_cast<int>(each) != e && keptCollections[each] == nullptr)
                {
                    keptCollections[each].reset(animations.GetAnimationsCollection(entities[each]));
                    ASSERT_TRUE(animations.ClearInstance(entities[each]));
                }
            Frames(1, 0.01f);
            for (SModel& other : models[static_cast<size_t>(e)])
                if (registered && !other.paused && other.automatic)
                    other.time += 0.01f;
            for (size_t each = 0; each < entities.size(); ++each)
                if (static_cast<int>(each) != e && keptCollections[each] != nullptr)
                {
                    ASSERT_TRUE(animations.AddInstance(entities[each], keptCollections[each].release()));
                }
            break;
        default:
            // A whole entity out of the manager and back.
            if (registered)
            {
                ASSERT_TRUE(animations.ClearInstance(entities[static_cast<size_t>(e)]));
                keptCollections[static_cast<size_t>(e)].reset(owner);
            }
            else
            {
                ASSERT_TRUE(animations.AddInstance(entities[static_cast<size_t>(e)],
                                                   keptCollections[static_cast<size_t>(e)].release()));
            }
            break;
        }
        Frames(1, 0.01f);
        for (size_t each = 0; each < entities.size(); ++each)
            for (size_t index = 0; index < models[each].size(); ++index)
            {
                SModel& other = models[each][index];
                if (keptCollections[each] == nullptr && !other.paused && other.automatic)
                    other.time += 0.01f;
                ASSERT_NEAR(other.time, other.ogre->getTimePosition(), 1e-3f)
                    << "round " << round << ", entity " << each << ", state " << index;
            }
    }
    for (size_t each = 0; each < entities.size(); ++each)
    {
        if (keptCollections[each] != nullptr)
        {
            ASSERT_TRUE(animations.AddInstance(entities[each], keptCollections[each].release()));
        }
    }

    // Runs over empty places, then the places closed up: the first entity
    // keeps its first state idle and its last running (the frame's order
    // within an entity is the Ogre states' addresses), every state between
    // out of it; every other entity runs all its states, out and back.
    std::vector<SModel*> order;
    for (SModel& model : models[0])
        order.push_back(&model);
    std::sort(order.begin(), order.end(), [](const SModel* a, const SModel* b) {
        return std::less<Ogre::AnimationState*>()(a->ogre, b->ogre);
    });
    CAnimationsCollection* first = animations.GetAnimationsCollection(entities[0]);
    std::vector<std::unique_ptr<CAnimationState>> keptStates;
    for (size_t index = 1; index + 1 < order.size(); ++index)
    {
        keptStates.emplace_back(first->GetInstance(order[index]->ogre));
        ASSERT_TRUE(first->ClearInstance(order[index]->ogre));
    }
    first->GetInstance(order.front()->ogre)->SetPaused(true);
    order.front()->paused = true;
    first->GetInstance(order.back()->ogre)->Start();
    first->GetInstance(order.back()->ogre)->SetAutoUpdate(true);
    *order.back() = {order.back()->ogre, true, false, true, 0.0f};
    for (size_t each = 1; each < entities.size(); ++each)
    {
        CAnimationsCollection* other = animations.GetAnimationsCollection(entities[each]);
        for (SModel& model : models[each])
        {
            other->GetInstance(model.ogre)->Start();
            other->GetInstance(model.ogre)->SetAutoUpdate(true);
            model = {model.ogre, true, false, true, 0.0f};
        }
        keptCollections[each].reset(other);
        ASSERT_TRUE(animations.ClearInstance(entities[each]));
    }
    for (size_t each = 1; each < entities.size(); ++each)
        ASSERT_TRUE(animations.AddInstance(entities[each], keptCollections[each].release()));
    Frames(1, 0.01f);
    EXPECT_NEAR(0.01f, order.back()->ogre->getTimePosition(), 1e-4f) << "the first entity's running state";
    for (size_t each = 1; each < entities.size(); ++each)
        for (size_t index = 0; index < models[each].size(); ++index)
            EXPECT_NEAR(0.01f, models[each][index].ogre->getTimePosition(), 1e-4f)
                << "entity " << each << ", state " << index;
    for (size_t index = 1; index + 1 < order.size(); ++index)
        ASSERT_TRUE(first->AddInstance(order[index]->ogre, keptStates[index - 1].release()));
}

TEST_F(AnimationTest, UnregisteringAndReleaseDeleteEverything)
{
    int releases = 0;
    std::vector<std::unique_ptr<TestSupport::CReleaseProbe>> apiObjects;
    auto link = [&](CTorvaneAPIInterface* object) {
        apiObjects.emplace_back(new TestSupport::CReleaseProbe(releases));
        object->SetInterface(apiObjects.back().get());
    };
    link(collection);
    link(walk);
    link(wave);

    // A state taken out while fading leaves no trace in the fades.
    collection->StartFadeIn(wave, 1.0f, 0.0f);
    collection->UnregisterAnimationState(wave);
    EXPECT_EQ(1, releases);
    EXPECT_TRUE(collection->GetFadingInStates().empty());
    Frames(1, 0.25f);

    Ogre::Entity* second = Scene()->createEntity("Second", "Anim.mesh");
    CAnimationsCollection* other = animations.RegisterEntity(second);
    link(other);
    animations.UnregisterEntity(second);
    EXPECT_EQ(2, releases);
    EXPECT_FALSE(animations.IsEntityRegistered(second));

    animations.UnregisterAllEntities();
    EXPECT_EQ(4, releases) << "the collection and its remaining state";
    EXPECT_EQ(0, animations.GetSize());
    EXPECT_EQ(nullptr, animations.GetFirstInstance());
    Frames(1, 0.25f);

    // The entity can be registered afresh.
    EXPECT_NE(nullptr, animations.RegisterEntity(entity));
}

}
