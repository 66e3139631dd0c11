// The game's pooled effects beside making the same scene objects afresh:
// 1,000 particle effects taken from the scene's effect pool, placed,
// started, stopped and given back, beside creating 1,000 particle systems
// of the same template on their own nodes with bare Ogre and destroying
// them again. Pooling pays when reusing an effect costs less than making
// one.
//
// The facade runs over an application manager that was never set up, given
// the headless Ogre's scene manager; the effects are made by the game's
// own factory through the real logic module. The headless Ogre has no
// particle plug-in, so the template has no emitters: both sides make and
// start the same empty systems.
//
// And 2,000 bullets in flight updated for one slice by the scene's
// projectile step beside a plain vector of structs (GameBulletsPair.h).

#include "bench/BenchmarkPairs.h"
#include "bench/GameBenchApis.h"
#include "bench/GameBulletsPair.h"

#include "game/base/EngineApis.h"
#include "game/base/FaceLookup.h"
#include "game/world/effects/Effect.h"
#include "game/world/effects/EffectPool.h"
#include "game/world/effects/EffectTypes.h"
#include "game/world/effects/ParticleEffectFactories.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/facade/GraphicsAPIInterface.h"
#include "logic/LogicManager.h"
#include "logic/module/Axilane.h"

#include "tests/support/HeadlessOgre.h"

#include <OGRE/Ogre.h>

#include <TorvaneApi/Logic.h>
#include <TorvaneMath/Vector3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{

const BenchSupport::Sized<int> kEffects(1000, 50);
/// The blood burst: one system of one template, ending by itself.
const int kEffectType = 10;
const char* const kTemplate = "BloodHitBurst6";

/// Ogre without a display, the facade, the logic module with the blood
/// burst's factory, and 1,000 of its effects filed in a pool.
struct CPooledEffects
{
    CPooledEffects() : facade(&manager, manager.GetRenderCriticalSection())
    {
        manager.SetDefaultSceneManager(ogre.Scene());
        Ogre::ParticleSystemManager::getSingleton().createTemplate(kTemplate, "General");
        logicModule = new Axilane::CAxilane();
        logicModule->CreateInterfaces();
        Axilane::CLogicManager* logicManager = Axilane::CLogicManager::GetInstance();
        logic = logicManager->GetLogicInterface();
        std::string archive = "Game.xml";
        logicModule->PreSerialize(&archive, true, reinterpret_cast<void*>(std::uintptr_t{0x41}), nullptr);
        logicManager->SetGraphicsInterface(&facade);
        apis.graphics = &facade;
        apis.logic = logic;
        logic->ActorFactoryRegister(new Ashgrave::CEffectFactoryHitBurstBlood());
        for (int index = 0; index < kEffects; ++index)
        {
            auto* effect = dynamic_cast<Ashgrave::CEffect*>(
                logic->ActorCreate("Effect" + std::to_string(index + 1), Ashgrave::EffectTypeName(kEffectType), nullptr));
            pool.Add(effect);
        }
    }

    ~CPooledEffects()
    {
        pool.Release();
        Axilane::CLogicManager* logicManager = Axilane::CLogicManager::GetInstance();
        logicManager->ResetScene();
        logicManager->ResetProject();
        logicManager->SetGraphicsInterface(nullptr);
        logicModule->DestroyInterfaces();
        logicModule->EndModule();
        Ogre::ParticleSystemManager::getSingleton().removeTemplate(kTemplate);
    }

    TestSupport::CHeadlessOgre ogre;
    Prismane::CGraphicApplicationManager manager;
    TorvaneApi::CGraphicsAPIInterface facade;
    Axilane::CAxilane* logicModule = nullptr;
    TorvaneApi::ILogicInterface* logic = nullptr;
    Bench::CGameBenchApis apis;
    Ashgrave::CEffectPool pool;
};

std::unique_ptr<CPooledEffects> shared;

CPooledEffects& Shared()
{
    if (!shared)
        shared = std::make_unique<CPooledEffects>();
    return *shared;
}

void ThroughThePool(benchmark::State& state)
{
    CPooledEffects& effects = Shared();
    std::vector<Ashgrave::CEffect*> spawned(kEffects);
    for (auto _ : state)
    {
        for (int index = 0; index < kEffects; ++index)
        {
            Ashgrave::CEffect* effect = effects.pool.Acquire(kEffectType);
            effect->SetPosition(TorvaneMath::CVector3(static_cast<float>(index), 0.0f, 0.0f));
            effect->Activate();
            spawned[index] = effect;
        }
        for (Ashgrave::CEffect* effect : spawned)
        {
            effect->Deactivate();
            effects.pool.Recycle(effect);
        }
    }
    state.SetItemsProcessed(state.iterations() * kEffects);
}

void BareOgre(benchmark::State& state)
{
    Ogre::SceneManager* scene = Shared().ogre.Scene();
    Ogre::SceneNode* root = scene->getRootSceneNode();
    std::vector<std::string> names;
    for (int index = 0; index < kEffects; ++index)
        names.push_back("Bare" + std::to_string(index));
    std::vector<std::pair<Ogre::SceneNode*, Ogre::ParticleSystem*>> made(kEffects);
    for (auto _ : state)
    {
        for (int index = 0; index < kEffects; ++index)
        {
            Ogre::ParticleSystem* system = scene->createParticleSystem(names[index], kTemplate);
            system->setCastShadows(false);
            system->setRenderQueueGroup(70);
            Ogre::SceneNode* node = root->createChildSceneNode();
            node->attachObject(system);
            node->setPosition(static_cast<float>(index), 0.0f, 0.0f);
            made[index] = {node, system};
        }
        for (const auto& one : made)
        {
            scene->destroyParticleSystem(one.second);
            scene->destroySceneNode(one.first);
        }
    }
    state.SetItemsProcessed(state.iterations() * kEffects);
}

/// The pairs of the game's fighting, each engine side beside its plain one.
std::vector<BenchSupport::Pair> GameEffectsPairs()
{
    return {
        {"1,000 particle effects spawned and recycled through the pool", "ThroughThePool", ThroughThePool,
         "BareOgre", BareOgre},
        BenchBullets::BulletsPair(),
    };
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    const int result = BenchSupport::RunPairs(argc, argv, GameEffectsPairs(), "engine/plain", 1.0);
    shared.reset();
    BenchBullets::ReleaseBulletsWorld();
    return result;
}
