// One frame of the animation manager's Update over 500 animated entities
// (every entity plays "Walk"; every other one plays "Wave" as well, so 750
// enabled, auto-updated states), beside the loop an Ogre program writes for
// the same frame: for each entity, addTime on each of its enabled states.
//
// Both sides advance the very same states of one scene, set up once by the
// graphics application (so they need an X display; Xvfb will do, and
// without DISPLAY both sides skip). Nothing is rendered: only the time
// stepping is measured.
//
// The manager does more than the bare loop by design: it walks its copy of
// every registered state (one dense array, safe against frame-tag receivers
// that remove what is walked), asks each entity whether it is visible,
// looks at its fades and visits the states it is not playing. The budget
// for that is one and a half times the bare loop.

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/scene/AnimationManager.h"

#include <Core/Log.h>
#include <Core/os/CriticalSection.h>

#include <benchmark/benchmark.h>

#include "bench/BenchmarkApplication.h"
#include "bench/BenchmarkPairs.h"

#include "tests/support/GraphicsProject.h"

#include <OGRE/Ogre.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <stdlib.h>

using namespace Prismane;

namespace
{

const BenchSupport::Sized<int> kEntities(500, 20);
const char* const kVideoMode = "320 x 240";
const char* const kRenderSystem = "OpenGL Rendering Subsystem";
const float kFrameSeconds = 1.0f / 60.0f;


/// A one-bone skeleton animation of the given length.
void AddAnimation(Ogre::Skeleton& skeleton, Ogre::Bone& bone, const char* name, float length)
{
    Ogre::NodeAnimationTrack* track = skeleton.createAnimation(name, length)->createNodeTrack(bone.getHandle(), &bone);
    track->createNodeKeyFrame(0)->setTranslate(Ogre::Vector3::ZERO);
    track->createNodeKeyFrame(length)->setTranslate(Ogre::Vector3::UNIT_Y);
}

/// The graphics application, the animated entities and the animation
/// manager that plays them.
class CAnimatedScene
{
public:
    CAnimatedScene() : application(kVideoMode, kRenderSystem, false), error(application.Error())
    {
        if (!error.empty())
            return;
        Core::Os::CScopedLock lock(*application.Manager().GetRenderCriticalSection());
        Populate(*application.Manager().GetSceneManager());
    }

    // The manager's states go before the entities they point at.
    ~CAnimatedScene() { animations.Release(); }

    BenchSupport::CBenchmarkApplication application;
    std::string error;
    CAnimationManager animations;
    std::vector<Ogre::Entity*> entities;

private:
    void Populate(Ogre::SceneManager& scene)
    {
        const char* const group = Ogre::RGN_DEFAULT;
        Ogre::SkeletonPtr skeleton = Ogre::SkeletonManager::getSingleton().create("Bench.skeleton", group, true);
        Ogre::Bone* bone = skeleton->createBone("Root");
        AddAnimation(*skeleton, *bone, "Walk", 1.0f);
        AddAnimation(*skeleton, *bone, "Wave", 2.0f);
        skeleton->setBindingPose();
        Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createPlane(
            "Bench.mesh", group, Ogre::Plane(Ogre::Vector3::UNIT_Z, 0), 10, 10);
        mesh->setSkeletonName("Bench.skeleton");

        animations.Init(&scene);
        for (int i = 0; i < kEntities; ++i)
        {
            Ogre::Entity* entity = scene.createEntity("Bench.mesh");
            scene.getRootSceneNode()->createChildSceneNode()->attachObject(entity);
            CAnimationsCollection* collection = animations.RegisterEntity(entity);
            collection->GetAnimationState("Walk")->Start();
            if (i % 2 == 1)
                collection->GetAnimationState("Wave")->Start();
            entities.push_back(entity);
        }
    }

};

std::unique_ptr<CAnimatedScene> scene;

/// The shared scene, made on first use; null (benchmark skipped) without a
/// display or when the set-up failed.
CAnimatedScene* Use(benchmark::State& state)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
    {
        state.SkipWithError("DISPLAY is not set: this benchmark needs an X server (e.g. Xvfb)");
        return nullptr;
    }
    if (!scene)
        scene.reset(new CAnimatedScene());
    if (!scene->error.empty())
    {
        state.SkipWithError(scene->error.c_str());
        return nullptr;
    }
    return scene.get();
}

void ManagerUpdate(benchmark::State& state)
{
    CAnimatedScene* animated = Use(state);
    if (!animated)
        return;
    for (auto _ : state)
        animated->animations.Update(kFrameSeconds);
    state.SetItemsProcessed(state.iterations() * kEntities);
}

void OgreAddTimeLoop(benchmark::State& state)
{
    CAnimatedScene* animated = Use(state);
    if (!animated)
        return;
    for (auto _ : state)
    {
        for (Ogre::Entity* entity : animated->entities)
            for (Ogre::AnimationState* animationState : entity->getAllAnimationStates()->getEnabledAnimationStates())
                animationState->addTime(kFrameSeconds);
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    const int result = BenchSupport::RunPairs(
        argc, argv,
        {{"Animation frame of 500 entities", "AnimationManagerUpdate", ManagerUpdate, "OgreAddTimeLoop",
          OgreAddTimeLoop}},
        "manager/Ogre addTime loop", 1.50);
    scene.reset();
    return result;
}
