// Animated mesh instances through the facade alone: registration with the
// animation manager, one API object per collection and per state however
// they are reached, fades and frame tags as the manager's frames drive them,
// and the failures of unknown names.

#include "tests/support/HeadlessOgre.h"
#include "tests/support/MeshFixtures.h"
#include "tests/support/ThrownException.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/facade/GraphicsAPIInterface.h"

#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/Eventable.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

namespace
{

using TorvaneApi::IAnimationState;
using TorvaneApi::IAnimationsCollection;
namespace Names = TestSupport::MeshFixtureNames;

/// Keeps every frame tag event as (event id, tag), in the order received.
class CTagReceiver : public Core::IEventable
{
public:
    // The tag travels inside the event's data pointer as a plain number, so this must never follow
    // that pointer.
    int RaiseEvent(Core::IEvent* event) override
    {
        // Going through intptr_t keeps the cast from pointer to number well defined before it is
        // narrowed to int: a data pointer of value 10 becomes tag 10.
        received.emplace_back(event->GetID(), static_cast<int>(reinterpret_cast<std::intptr_t>(event->GetData())));
        return 0;
    }

    // Repeats are kept, so a tag raised twice in one pass would show up as an extra entry.
    std::vector<std::pair<int, int>> received;
};

// No render loop runs here: animation time passes when a test calls Frame, so the weights and
// positions expected below follow exactly from the seconds it passes in.
class AnimationFacadeTest : public ::testing::Test
{
protected:
    // Building the facade reads the manager's critical section, so the manager has to be declared,
    // and thereby constructed, before it.
    AnimationFacadeTest() : facade(&manager, manager.GetRenderCriticalSection())
    {
        // Facade and tests share this scene: what the facade creates can be looked up through
        // ogre.Scene(), and the other way round.
        manager.SetDefaultSceneManager(ogre.Scene());
        // Two kinds of mesh are prepared: "Hero" has the walk and attack animations, while "Crate"
        // has none and serves the case where registration gives nothing.
        fixtures.Keep(TestSupport::MakeSkinnedMesh("Hero"));
        fixtures.Keep(TestSupport::MakeSharedCubeMesh("Crate"));
        hero = facade.MeshInstanceAdd("hero", "Hero");
    }

    /// The hero's collection, registered.
    IAnimationsCollection& Collection() { return *facade.AnimationRegisterMeshInstance(hero); }
    /// One frame of the graphics thread's animation step.
    void Frame(float seconds) { manager.GetAnimationManager().Update(seconds); }

    // Members are destroyed in reverse order, so the facade goes before the manager it works on,
    // and the Ogre setup goes last. Keep this order when adding members.
    TestSupport::CHeadlessOgre ogre;
    TestSupport::CMeshFixtures fixtures;
    Prismane::CGraphicApplicationManager manager;
    TorvaneApi::CGraphicsAPIInterface facade;
    // Borrowed from the facade and dead once the instance is removed; the test that removes
    // instances sets it back to null for that reason.
    TorvaneApi::IMeshInstance* hero = nullptr;
};

TEST_F(AnimationFacadeTest, RegistrationHandsOutOneCollectionObjectAcrossCalls)
{
    // Adding a mesh instance does not register it for animation by itself.
    EXPECT_FALSE(facade.AnimationIsMeshInstanceRegistered(hero));
    IAnimationsCollection* registered = facade.AnimationRegisterMeshInstance(hero);
    ASSERT_NE(nullptr, registered);
    EXPECT_TRUE(facade.AnimationIsMeshInstanceRegistered(hero));
    EXPECT_EQ(hero, registered->GetParent());
    // Pointers are compared, and the collection is asked for twice, so a new wrapper object made
    // on each call would fail here.
    EXPECT_EQ(registered, facade.AnimationGetCollection(hero));
    EXPECT_EQ(registered, facade.AnimationGetCollection(hero));

    facade.AnimationUnregisterMeshInstance(hero);
    EXPECT_FALSE(facade.AnimationIsMeshInstanceRegistered(hero));
    // Once unregistered, the lookup throws rather than returning null, so a caller that is unsure
    // has to ask AnimationIsMeshInstanceRegistered first.
    TestSupport::ExpectCoreException([&] { facade.AnimationGetCollection(hero); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND,
                                     "ANIMATION MANAGER - Animations collection not present",
                                     "CAnimationManager::GetAnimationsCollection");
}

TEST_F(AnimationFacadeTest, MeshWithoutAnimationsRegistersNothing)
{
    TorvaneApi::IMeshInstance* crate = facade.MeshInstanceAdd("crate", "Crate");
    // A mesh with nothing to animate is an ordinary outcome, answered with null and no exception,
    // so callers must check the result.
    EXPECT_EQ(nullptr, facade.AnimationRegisterMeshInstance(crate));
    EXPECT_FALSE(facade.AnimationIsMeshInstanceRegistered(crate));

    // Called for its side effect: it registers the hero, so that unregistering all has an entry to
    // remove.
    Collection();
    facade.AnimationUnregisterAllMeshInstances();
    EXPECT_FALSE(facade.AnimationIsMeshInstanceRegistered(hero));
}

TEST_F(AnimationFacadeTest, StatesHaveOneObjectAndUnregisteredNamesAreCode5)
{
    IAnimationsCollection& collection = Collection();
    // Registering the mesh instance has already registered its states, so both can be fetched with
    // no further call.
    IAnimationState* walk = collection.AnimationStateGet(Names::Walk);
    IAnimationState* attack = collection.AnimationStateGet(Names::Attack);
    EXPECT_EQ(walk, collection.AnimationStateGet(Names::Walk));
    EXPECT_EQ(&collection, walk->GetParent());
    EXPECT_EQ(Names::Walk, walk->GetAnimationName());
    EXPECT_TRUE(collection.AnimationStateIsRegistered(Names::Attack));

    // This drops the state from the collection but not the animation from the mesh, which is why
    // AnimationStateGetAll can bring it back below. The old pointer is not used again.
    collection.AnimationStateUnregister(attack);
    // A real lookup: neither an unregistered state nor a name the mesh
    // lacks counts as registered.
    EXPECT_FALSE(collection.AnimationStateIsRegistered(Names::Attack));
    EXPECT_FALSE(collection.AnimationStateIsRegistered("run_quad"));
    EXPECT_TRUE(collection.AnimationStateIsRegistered(Names::Walk));
    TestSupport::ExpectCoreException([&] { collection.AnimationStateGet(Names::Attack); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND,
                                     "The animation state with the supplied name is not registered",
                                     "TorvaneApi::CAnimationsCollection_::AnimationStateGet", "APIGraphicsInterface");

    // GetAll registers what is missing and keeps the objects it finds.
    const std::vector<IAnimationState*> all = collection.AnimationStateGetAll();
    // Walk was never dropped, so its old pointer must come back. Attack is registered anew, so its
    // name is compared and not its former address.
    ASSERT_EQ(2u, all.size());
    EXPECT_EQ(walk, all[1]);   // the renderer's order: by name
    EXPECT_EQ(Names::Attack, all[0]->GetAnimationName());
    EXPECT_TRUE(collection.AnimationStateIsRegistered(Names::Attack));
    // With nothing left to register, a second call has to give the same objects in the same order.
    EXPECT_EQ(all, collection.AnimationStateGetAll());
}

TEST_F(AnimationFacadeTest, StateFlagsAsPropertiesAndUnknownPropertyIsCode5)
{
    IAnimationState* walk = Collection().AnimationStateGet(Names::Walk);
    // A new state counts as paused though it was never started, which decides what the first write
    // to "Started" does.
    EXPECT_EQ("False", walk->GetPropertyValue("Started"));
    EXPECT_EQ("True", walk->GetPropertyValue("Paused"));

    // The position is moved off zero so that the rewind becomes visible: 0.5 before the start, 0
    // after it.
    walk->SetTimePosition(0.5f);
    walk->SetPropertyValue("Started", "True");   // paused: starts from 0
    EXPECT_EQ("True", walk->GetPropertyValue("Started"));
    EXPECT_EQ("False", walk->GetPropertyValue("Paused"));
    EXPECT_EQ("0.000000", walk->GetPropertyValue("Time_position"));

    // Stop leaves the state neither started nor paused, so the next write to "Started" takes the
    // other path and keeps the position.
    walk->Stop();
    EXPECT_FALSE(walk->IsStarted());
    EXPECT_FALSE(walk->GetPause());
    walk->SetTimePosition(0.5f);
    walk->SetPropertyValue("Started", "True");   // not paused: only enabled
    EXPECT_TRUE(walk->IsEnabled());
    EXPECT_FLOAT_EQ(0.5f, walk->GetTimePosition());
    // "Paused" reads back as written, so a saved state loads held or running.
    walk->SetPropertyValue("Paused", "True");
    EXPECT_TRUE(walk->GetPause());
    EXPECT_EQ("False", walk->GetPropertyValue("Started"));
    // Lifting the pause resumes at 0.5 s, whereas writing "Started" to a paused state rewinds to
    // 0. Code that restores a state has to pick the right one of the two.
    walk->SetPropertyValue("Paused", "False");
    EXPECT_FALSE(walk->GetPause());
    EXPECT_FLOAT_EQ(0.5f, walk->GetTimePosition());

    TestSupport::ExpectCoreException([&] { walk->GetPropertyValue("Colour"); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                                     "TorvaneApi::CAnimationState_::GetPropertyValue", "APIGraphicsInterface");
    // Collection() registers the hero each time it is called, so a second call within one test
    // throws. Tests that need the collection again keep the reference or use
    // AnimationGetCollection, as below.
    TestSupport::ExpectCoreException([&] { Collection(); },
                                     Core::CCoreException::E_ALREADY_EXISTS,
                                     "ANIMATION MANAGER - Entity already registered",
                                     "CAnimationManager::RegisterEntity");
    IAnimationsCollection* collection = facade.AnimationGetCollection(hero);
    TestSupport::ExpectCoreException([&] { collection->SetPropertyValue("Name", "x"); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                                     "TorvaneApi::CAnimationsCollection_::SetPropertyValue",
                                     "APIGraphicsInterface");
}

TEST_F(AnimationFacadeTest, FadesRunOverSeveralFrames)
{
    IAnimationsCollection& collection = Collection();
    IAnimationState* walk = collection.AnimationStateGet(Names::Walk);
    IAnimationState* attack = collection.AnimationStateGet(Names::Attack);

    // The two numbers are the fade's length in seconds and its step per frame. With 1 s and no
    // step, a frame of 0.25 s adds 0.25 to a weight that starts at 0.
    collection.AnimationStateStartFadeIn(walk, 1.0f, 0.0f);
    EXPECT_TRUE(walk->IsStarted());
    EXPECT_FLOAT_EQ(0.0f, walk->GetWeight());
    // The last value is repeated to show that the weight stays at 1 when another frame follows the
    // end of the fade.
    for (float expected : {0.25f, 0.5f, 0.75f, 1.0f, 1.0f})
    {
        Frame(0.25f);
        EXPECT_FLOAT_EQ(expected, walk->GetWeight());
    }

    // Cross-fade by the per-frame step: walk out, attack in.
    collection.AnimationStatesStartFadeIn({attack}, {walk}, 0.0f, 0.5f);
    // With a step of 0.5 the frame's length does not count: walk goes 1, 0.5, 0 and attack 0, 0.5,
    // 1 in two frames, although only 0.2 s pass.
    Frame(0.1f);
    EXPECT_FLOAT_EQ(0.5f, walk->GetWeight());
    EXPECT_FLOAT_EQ(0.5f, attack->GetWeight());
    Frame(0.1f);
    EXPECT_FALSE(walk->IsEnabled());   // stopped at 0, weight back to 1
    EXPECT_FLOAT_EQ(1.0f, walk->GetWeight());
    EXPECT_FLOAT_EQ(1.0f, attack->GetWeight());
    EXPECT_TRUE(attack->IsStarted());

    // A hidden mesh instance's collection stands still.
    hero->SetVisible(false);
    collection.AnimationStateStartFadeOut(attack, 1.0f, 0.0f);
    // Were the collection still running, the coming 0.25 s frame would take the one-second fade
    // from 1 to 0.75 and move the time on as well.
    const float time = attack->GetTimePosition();
    Frame(0.25f);
    EXPECT_FLOAT_EQ(1.0f, attack->GetWeight());
    EXPECT_FLOAT_EQ(time, attack->GetTimePosition());
}

TEST_F(AnimationFacadeTest, FrameTagsReachTheReceiverOncePerPassInOrder)
{
    IAnimationState* walk = Collection().AnimationStateGet(Names::Walk);
    // walk1 lasts 2 s: at 24 frames per second its last tag is 2000 / 24 = 83.
    for (int tag : {30, 10, 20, 83})
        walk->InsertFrameTag(tag);
    // The tags went in as 30, 10, 20, 83 and are kept in ascending order.
    EXPECT_EQ((std::list<int>{10, 20, 30, 83}), *walk->GetFrameTagList());
    // These are the nearest values outside the range on either side; 83 itself was accepted above.
    for (int bad : {-1, 84})
        TestSupport::ExpectCoreException([&] { walk->InsertFrameTag(bad); }, Core::CCoreException::E_INVALID_OPERATION,
                                         "The animation frame tag cannot be added",
                                         "TorvaneApi::CAnimationState_::InsertFrameTag", "APIGraphicsInterface");
    // The topmost tag is taken out, leaving three for the event check below.
    walk->RemoveFrameTag(83);
    EXPECT_EQ((std::list<int>{10, 20, 30}), *walk->GetFrameTagList());

    // The state holds on to this address and calls it during frames, so the receiver has to live
    // until the last frame of the test has run.
    CTagReceiver receiver;
    walk->SetEventableInterface(&receiver);
    walk->SetEventId(7);
    // Without looping the state would not begin a second pass, and the second group of tags would
    // be missing.
    walk->SetLoop(true);
    walk->Start();
    for (int frame = 0; frame < 12; ++frame)   // one and a half passes
        Frame(0.25f);
    // Twelve frames of 0.25 s make 3 s: one full pass of 2 s, then the first second of another.
    // All three tags are met in both, and each is raised once per pass.
    const std::vector<std::pair<int, int>> expected = {{7, 10}, {7, 20}, {7, 30}, {7, 10}, {7, 20}, {7, 30}};
    EXPECT_EQ(expected, receiver.received);
}

TEST_F(AnimationFacadeTest, SceneAnimationsListedWithOneObjectEach)
{
    // These are made directly in the Ogre scene, so the facade has to wrap animations it did not
    // create.
    ogre.Scene()->createAnimation("spin", 1.0f);
    ogre.Scene()->createAnimation("bob", 2.0f);
    const std::vector<TorvaneApi::IAnimation*> all = facade.AnimationGetAll();
    ASSERT_EQ(2u, all.size());
    // The list is ordered by name: "bob" comes first though it was made second, which puts "spin"
    // with its length of 1 s at index 1.
    EXPECT_EQ("bob", all[0]->GetName());
    EXPECT_FLOAT_EQ(1.0f, all[1]->GetLength());
    EXPECT_EQ(all, facade.AnimationGetAll());

    all[0]->SetInterpolationMode(TorvaneApi::GIM_SPLINE);
    all[0]->SetInterpolationMode(static_cast<TorvaneApi::INTERPOLATION_MODE>(2));
    // The raw value 2 was dropped without an exception, and the mode set before it stands.
    EXPECT_EQ(TorvaneApi::GIM_SPLINE, all[0]->GetInterpolationMode());
    ogre.Scene()->destroyAllAnimations();
}

/// The API objects whose destruction was reported, as a script's handles hear of it.
std::vector<const Core::CLifetimeReport*> animationObjectsGone;

void RecordAnimationObjectGone(const Core::CLifetimeReport* object)
{
    // The address is stored and later compared, never followed, because the object is on its way
    // out when this is called.
    animationObjectsGone.push_back(object);
}

/// A scene node and a scene animation moving it from the origin to (10, 0, 0) in 2 seconds.
Ogre::SceneNode* AddSlideAnimation(TorvaneApi::CGraphicsAPIInterface& facade, Ogre::SceneManager& scene)
{
    Ogre::SceneNode* node = scene.getRootSceneNode()->createChildSceneNode("slider");
    TorvaneApi::IAnimation* slide = facade.CreateAnimation("slide", 2.0f);
    // The facade made the animation, but its track is added through Ogre under the same name. The
    // track count read below shows that both sides work on one animation.
    Ogre::NodeAnimationTrack* track = scene.getAnimation("slide")->createNodeTrack(0, node);
    track->createNodeKeyFrame(0.0f)->setTranslate(Ogre::Vector3::ZERO);
    track->createNodeKeyFrame(2.0f)->setTranslate(Ogre::Vector3(10, 0, 0));
    EXPECT_EQ(1u, slide->GetNumNodeTracks());
    return node;
}

TEST_F(AnimationFacadeTest, SceneAnimationWithANodeTrackMovesItsNode)
{
    Ogre::SceneManager& scene = *ogre.Scene();
    Ogre::SceneNode* node = AddSlideAnimation(facade, scene);
    // Making an animation gives the scene no state for it. Without a state that is also enabled,
    // _applySceneAnimations would pass over "slide".
    Ogre::AnimationState* state = scene.createAnimationState("slide");
    state->setEnabled(true);
    state->addTime(0.5f);
    scene._applySceneAnimations();
    // Half a second is a quarter of the 2 s slide, and a quarter of the way to 10 is 2.5.
    EXPECT_TRUE(node->getPosition().positionEquals(Ogre::Vector3(2.5f, 0, 0)));

    // The API object poses the node itself, from where it stands.
    node->setPosition(Ogre::Vector3::ZERO);
    // Apply adds to the node's current position: 1.5 of 2 s gives 7.5. Had the node not been put
    // back at the origin, the earlier 2.5 would have made it 10.
    facade.GetAnimation("slide")->Apply(1.5f, 1.0f, 1.0f);
    EXPECT_TRUE(node->getPosition().positionEquals(Ogre::Vector3(7.5f, 0, 0)));
}

TEST_F(AnimationFacadeTest, SceneAnimationsHaveOneObjectFoundByNameAndListed)
{
    TorvaneApi::IAnimation* spin = facade.CreateAnimation("spin", 1.5f);
    ASSERT_NE(nullptr, spin);
    EXPECT_EQ("spin", spin->GetName());
    EXPECT_FLOAT_EQ(1.5f, spin->GetLength());
    EXPECT_TRUE(ogre.Scene()->hasAnimation("spin"));
    EXPECT_EQ(spin, facade.GetAnimation("spin"));
    EXPECT_EQ(std::vector<TorvaneApi::IAnimation*>{spin}, facade.AnimationGetAll());
    // A still pose lasts 0 seconds.
    EXPECT_FLOAT_EQ(0.0f, facade.CreateAnimation("pose", 0.0f)->GetLength());
}

TEST_F(AnimationFacadeTest, SceneAnimationFailuresNameTheOperation)
{
    facade.CreateAnimation("spin", 1.0f);
    // The null needs this type so that the call picks the overload taking an object and not the
    // one taking a name.
    TorvaneApi::IAnimation* none = nullptr;
    const struct
    {
        // Doubles as the expected end of the exception's source function, so it must match the
        // facade method's name exactly.
        const char* operation;
        Core::CCoreException::ERROR_CODE code;
        std::function<void()> call;
    } cases[] = {
        {"CreateAnimation", Core::E_ALREADY_EXISTS, [&] { facade.CreateAnimation("spin", 2.0f); }},
        {"GetAnimation", Core::E_ITEM_NOT_FOUND, [&] { facade.GetAnimation("nowhere"); }},
        {"DestroyAnimation", Core::E_ALREADY_EXISTS, [&] { facade.DestroyAnimation("nowhere"); }},
        {"DestroyAnimation", Core::E_ALREADY_EXISTS, [&] { facade.DestroyAnimation(none); }},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.operation);
        const Core::CCoreException thrown = TestSupport::Thrown(entry.call);
        EXPECT_EQ(entry.code, thrown.GetErrorCode());
        EXPECT_EQ(std::string("TorvaneApi::CGraphicsAPIInterface::") + entry.operation, thrown.GetSourceFunction());
        EXPECT_EQ("APIGraphicsInterface", thrown.GetSourceFile());
        // Just the sign is checked, since the exact line moves whenever the facade's source is
        // edited.
        EXPECT_GT(thrown.GetLine(), 0);
    }
    // The first one stays as it was.
    EXPECT_FLOAT_EQ(1.0f, facade.GetAnimation("spin")->GetLength());

    // Zero is missing on purpose: it is a valid length, as the still pose shows.
    for (const float length : {std::nanf(""), -1.0f, INFINITY})
    {
        EXPECT_ANY_THROW(facade.CreateAnimation("bad", length));
        // A refused length must leave no half-made animation behind, or the name would stay taken.
        EXPECT_FALSE(ogre.Scene()->hasAnimation("bad"));
    }
}

TEST_F(AnimationFacadeTest, DestroyingSceneAnimationsReleasesTheirObjectsAndStates)
{
    Ogre::SceneManager& scene = *ogre.Scene();
    // One sequence of checks runs for the three ways of destroying, so each has to release the
    // same things. A form ignores its argument when it does not need the object.
    const struct
    {
        const char* form;
        std::function<void(TorvaneApi::IAnimation*)> destroy;
    } forms[] = {
        {"by object", [&](TorvaneApi::IAnimation* animation) { facade.DestroyAnimation(animation); }},
        {"by name", [&](TorvaneApi::IAnimation*) { facade.DestroyAnimation("spin"); }},
        {"all", [&](TorvaneApi::IAnimation*) { facade.DestroyAllAnimations(); }},
    };
    // The hook is static and outlasts this test, so it is reset at the end; otherwise objects of
    // later tests would be recorded as well.
    Core::CLifetimeReport::SetDestructionHook(&RecordAnimationObjectGone);
    for (const auto& form : forms)
    {
        SCOPED_TRACE(form.form);
        // The previous pass left its own report here, and the check below expects exactly one.
        animationObjectsGone.clear();
        TorvaneApi::IAnimation* spin = facade.CreateAnimation("spin", 1.0f);
        spin->ReportDestruction();   // as a script holding it asks
        // An enabled state makes Ogre look its animation up by name at each scene frame. If the
        // state survived the animation, that lookup would throw.
        scene.createAnimationState("spin")->setEnabled(true);

        form.destroy(spin);
        EXPECT_FALSE(scene.hasAnimation("spin"));
        EXPECT_FALSE(scene.hasAnimationState("spin"));
        EXPECT_EQ(std::vector<const Core::CLifetimeReport*>{spin}, animationObjectsGone);
        // The scene's frame has nothing left to apply.
        scene._applySceneAnimations();

        // The name is free again, with an object of its own.
        TorvaneApi::IAnimation* again = facade.CreateAnimation("spin", 3.0f);
        // The new length of 3 s tells this animation from the destroyed one, which lasted 1 s.
        EXPECT_FLOAT_EQ(3.0f, facade.GetAnimation("spin")->GetLength());
        EXPECT_EQ(again, facade.GetAnimation("spin"));
        // Frees the name for the next pass, whose CreateAnimation would otherwise fail because
        // "spin" exists.
        facade.DestroyAnimation("spin");
    }
    Core::CLifetimeReport::SetDestructionHook(nullptr);
}

TEST_F(AnimationFacadeTest, RemovedMeshInstanceLeavesTheAnimationFrames)
{
    const struct
    {
        const char* form;
        std::function<void(TorvaneApi::IMeshInstance*)> remove;
    } forms[] = {
        {"by object", [&](TorvaneApi::IMeshInstance* instance) { facade.MeshInstanceRemove(instance); }},
        {"by name", [&](TorvaneApi::IMeshInstance*) { facade.MeshInstanceRemove("hero"); }},
        {"all", [&](TorvaneApi::IMeshInstance*) { facade.MeshInstanceRemoveAll(); }},
    };
    Prismane::CAnimationManager& animations = manager.GetAnimationManager();
    for (const auto& form : forms)
    {
        SCOPED_TRACE(form.form);
        // The first pass uses the fixture's hero; later passes need a new one, since each pass
        // ends by removing all instances.
        if (hero == nullptr)
            hero = facade.MeshInstanceAdd("hero", "Hero");
        // A second instance of the same mesh shows that removing one by object or by name leaves
        // the other's animation alone.
        TorvaneApi::IMeshInstance* crowd = facade.MeshInstanceAdd("crowd", "Hero");
        // Asking the instance for its collection registers it with the manager too; the size check
        // after the removal relies on that.
        hero->GetAnimationsCollection()->AnimationStateGet(Names::Walk)->Start();
        crowd->GetAnimationsCollection()->AnimationStateGet(Names::Walk)->Start();
        // Both instances go through a frame before the removal, so the manager has already worked
        // with the one about to go.
        Frame(0.1f);

        form.remove(hero);
        hero = nullptr;
        // The next frames walk only what lives (the sanitizer build sees any
        // look at the removed entity).
        Frame(0.1f);
        Frame(0.1f);
        // The crowd instance remains unless all were removed. Wrapping one side in std::string
        // makes this compare the text and not two pointers.
        EXPECT_EQ(form.form == std::string("all") ? 0 : 1, animations.GetSize());

        // A newcomer, perhaps at the freed address, registers as any other.
        hero = facade.MeshInstanceAdd("hero", "Hero");
        // Registering an instance twice throws, so an entry left over under the old address could
        // make this call fail.
        EXPECT_NE(nullptr, facade.AnimationRegisterMeshInstance(hero));
        Frame(0.1f);
        // Takes the crowd instance away as well, so that the next pass can add both names again.
        facade.MeshInstanceRemoveAll();
        hero = nullptr;
        EXPECT_EQ(0, animations.GetSize());
    }
}

TEST_F(AnimationFacadeTest, StateRefusesNumbersTheRendererCannotTakeAndKeepsItsValues)
{
    IAnimationState* walk = Collection().AnimationStateGet(Names::Walk);
    // Four values unlike one another are set first, so the checks after the refusals can tell that
    // none was overwritten.
    walk->SetTimePosition(0.25f);
    walk->SetWeight(0.5f);
    walk->SetSpeed(2.0f);
    walk->SetFramePerSecondReference(30.0f);
    const std::string kState = "TorvaneApi::CAnimationState_::";

    // Properties arrive as text and have to survive conversion: 1e39 is a valid number but exceeds
    // the largest float, about 3.4e38, so it is refused like infinity.
    const std::pair<const char*, const char*> badRows[] = {
        {"Time_position", "nan"}, {"Time_position", "inf"},  {"Time_position", "1e39"},
        {"Weight", "-0.5"},       {"Weight", "nan"},         {"Speed", "-inf"},
        {"Frames_per_second_reference", "0"}, {"Frames_per_second_reference", "-24"},
    };
    for (const auto& row : badRows)
    {
        SCOPED_TRACE(std::string(row.first) + " = " + row.second);
        const std::string before = walk->GetPropertyValue(row.first);
        const Core::CCoreException refused =
            TestSupport::Thrown([&] { walk->SetPropertyValue(row.first, row.second); });
        EXPECT_EQ(Core::E_INVALID_OPERATION, refused.GetErrorCode());
        // A refusal through a property names the property itself, for example one ending in
        // "::Weight", and not SetPropertyValue.
        EXPECT_EQ(kState + row.first, refused.GetSourceFunction());
        EXPECT_EQ(before, walk->GetPropertyValue(row.first));
    }

    const float nan = std::nanf("");
    // The same limits hold for direct calls, where the method's name ends the source function. The
    // blend mask rows depend on there being no mask, so this table has to run before one is
    // created below.
    const std::pair<const char*, std::function<void()>> badCalls[] = {
        {"SetTimePosition", [&] { walk->SetTimePosition(nan); }},
        {"SetWeight", [&] { walk->SetWeight(-1.0f); }},
        {"SetLength", [&] { walk->SetLength(0.0f); }},
        {"SetSpeed", [&] { walk->SetSpeed(nan); }},
        {"AddTime", [&] { walk->AddTime(INFINITY); }},
        {"SetFramePerSecondReference", [&] { walk->SetFramePerSecondReference(0.0f); }},
        {"SetBlendMaskEntry", [&] { walk->SetBlendMaskEntry(0, 1.0f); }},   // no mask yet
        {"GetBlendMaskEntry", [&] { walk->GetBlendMaskEntry(0); }},
        {"SetBlendMaskData", [&] { walk->SetBlendMaskData(nullptr); }},
        {"CreateBlendMask", [&] { walk->CreateBlendMask(100000000u, true); }},
    };
    for (const auto& call : badCalls)
    {
        SCOPED_TRACE(call.first);
        const Core::CCoreException refused = TestSupport::Thrown(call.second);
        EXPECT_EQ(Core::E_INVALID_OPERATION, refused.GetErrorCode());
        EXPECT_EQ(kState + call.first, refused.GetSourceFunction());
    }
    EXPECT_FLOAT_EQ(0.25f, walk->GetTimePosition());
    EXPECT_FLOAT_EQ(0.5f, walk->GetWeight());
    EXPECT_FLOAT_EQ(2.0f, walk->GetSpeed());
    EXPECT_FLOAT_EQ(30.0f, walk->GetFramesPerSecondReference());
    EXPECT_GT(walk->GetLength(), 0.0f);
    // The request for 100,000,000 entries was turned down without leaving a mask behind.
    EXPECT_FALSE(walk->HasBlendMask());

    // A mask: its entries past the end and bad weights are refused too.
    walk->CreateBlendMask(2, true);
    // A mask of two entries has indices 0 and 1, which makes 2 the first one past the end.
    EXPECT_EQ(Core::E_INVALID_OPERATION, TestSupport::Thrown([&] { walk->SetBlendMaskEntry(2, 0.5f); }).GetErrorCode());
    EXPECT_EQ(Core::E_INVALID_OPERATION, TestSupport::Thrown([&] { walk->SetBlendMaskEntry(1, nan); }).GetErrorCode());
    const std::vector<float> wrongSize(3, 1.0f);
    EXPECT_EQ(Core::E_INVALID_OPERATION, TestSupport::Thrown([&] { walk->SetBlendMask(&wrongSize); }).GetErrorCode());
    // A bare array carries no size, so it must hold as many weights as the mask has entries, here
    // two. The bad one comes second, so checking the first alone would miss it.
    const float badData[] = {1.0f, -1.0f};
    EXPECT_EQ(Core::E_INVALID_OPERATION, TestSupport::Thrown([&] { walk->SetBlendMaskData(badData); }).GetErrorCode());
    // Two of the refused calls aimed NaN and -1 at this entry, and neither got through.
    EXPECT_FLOAT_EQ(1.0f, walk->GetBlendMaskEntry(1));
    // Zero is the lowest weight accepted, so it has to be stored and not refused along with the
    // negatives.
    walk->SetBlendMaskEntry(1, 0.0f);
    EXPECT_FLOAT_EQ(0.0f, walk->GetBlendMaskEntry(1));

    // Values a scene takes still pass: 0 weight, negative speed and time.
    walk->SetPropertyValue("Weight", "0");
    walk->SetPropertyValue("Speed", "-1.5");
    // Negative is fine for time and speed as long as the number is finite; weight alone is refused
    // below zero. The position is merely accepted here and not read back.
    walk->SetPropertyValue("Time_position", "-0.5");
    EXPECT_FLOAT_EQ(0.0f, walk->GetWeight());
    EXPECT_FLOAT_EQ(-1.5f, walk->GetSpeed());
}

TEST_F(AnimationFacadeTest, AnimationApplyRefusesNumbersTheRendererCannotTake)
{
    ogre.Scene()->createAnimation("spin", 1.0f);
    // at() throws on an empty list, so a facade that failed to list the animation would end the
    // test here instead of reading past the end.
    TorvaneApi::IAnimation* spin = facade.AnimationGetAll().at(0);
    const float nan = std::nanf("");
    // Each row spoils one argument, in the order time, weight and scale, so a missing check on any
    // of them would show.
    const std::function<void()> bad[] = {
        [&] { spin->Apply(nan, 1.0f, 1.0f); },
        [&] { spin->Apply(0.5f, -1.0f, 1.0f); },
        [&] { spin->Apply(0.5f, 1.0f, INFINITY); },
    };
    for (const auto& call : bad)
    {
        const Core::CCoreException refused = TestSupport::Thrown(call);
        EXPECT_EQ(Core::E_INVALID_OPERATION, refused.GetErrorCode());
        EXPECT_EQ("TorvaneApi::CAnimation::Apply", refused.GetSourceFunction());
    }
    // The animation has no tracks, so this moves nothing; what counts is that valid numbers raise
    // no exception after the refusals.
    spin->Apply(0.5f, 1.0f, 1.0f);   // a sound apply still runs
    ogre.Scene()->destroyAllAnimations();
}

}
