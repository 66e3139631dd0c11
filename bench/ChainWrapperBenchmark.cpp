// Moving every element of a billboard chain once a frame through the
// elements' API objects, beside Ogre's bare updateChainElement doing the
// same moves: the API objects add the finiteness check of the position, the
// look-up of the element's place in its chain from its record, and a
// virtual call. 1,000 elements in one chain; no frame is drawn (Ogre only
// marks the buffers to be refilled), so the headless Ogre of the tests will do.

#include "bench/BenchmarkPairs.h"

#include "tests/support/HeadlessFacade.h"
#include "graphics/objects/BillboardChain.h"

#include <OGRE/Ogre.h>

#include <memory>
#include <vector>

namespace
{

const BenchSupport::Sized<unsigned int> kElements(1000, 50);

/// The API side's target. Its moves make no call of the engine's own
/// before Ogre's, and count 151 instructions a move against the bare
/// side's 112 (callgrind); what remains is memory: with a 32 KB first-level
/// cache, callgrind's cache simulation counts 3.2 misses a move on the API
/// side against the bare side's 0.8 (the record's line). Each element's API
/// object is a 200-byte block whose table pointer and record pointer lie on
/// two lines, and a frame walks 1,000 of them, which the bare loop over the
/// records never reads. The ratio follows what those misses cost on the
/// core the run lands on: 1.20-1.31 on some of this machine's cores,
/// 1.53-1.86 on others, run after run.
constexpr double kTarget = 2.00;

/// The chain and its elements' API objects, made once.
struct CChainScene
{
    TestSupport::CHeadlessFacade headless;
    TorvaneApi::IBillboardChain* chain = nullptr;
    Ogre::BillboardChain* ogre = nullptr;
    std::vector<TorvaneApi::IBillboardChainElement*> elements;

    CChainScene()
    {
        chain = headless.facade.BillboardChainAdd("rope");
        chain->SetMaxChainElements(kElements);
        ogre = static_cast<TorvaneApi::CBillboardChain*>(chain)->GetOgreObject();
        for (unsigned int i = 0; i < kElements; ++i)
            chain->AddChainElement(0, TorvaneMath::CVector3(0, static_cast<float>(i), 0), 1, 0,
                                   TorvaneApi::CColourValue());
        for (unsigned int i = 0; i < kElements; ++i)
            elements.push_back(chain->GetChainElement(0, i));
    }
};

std::unique_ptr<CChainScene> shared;

CChainScene& Shared()
{
    if (!shared)
        shared = std::make_unique<CChainScene>();
    return *shared;
}

void WrapperFrameOfMoves(benchmark::State& state)
{
    CChainScene& scene = Shared();
    float x = 0;
    for (auto _ : state)
    {
        for (unsigned int i = 0; i < kElements; ++i)
            scene.elements[i]->SetPosition(TorvaneMath::CVector3(x, static_cast<float>(i), 0));
        x += 0.01f;
        benchmark::ClobberMemory();
    }
}

void BareFrameOfMoves(benchmark::State& state)
{
    CChainScene& scene = Shared();
    float x = 0;
    for (auto _ : state)
    {
        for (unsigned int i = 0; i < kElements; ++i)
        {
            Ogre::BillboardChain::Element moved = scene.ogre->getChainElement(0, i);
            moved.position = Ogre::Vector3(x, static_cast<float>(i), 0);
            scene.ogre->updateChainElement(0, i, moved);
        }
        x += 0.01f;
        benchmark::ClobberMemory();
    }
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    const int result = BenchSupport::RunPairs(
        argc, argv,
        { { "A frame moving 1,000 chain elements", "WrapperFrameOfMoves", WrapperFrameOfMoves, "BareFrameOfMoves",
            BareFrameOfMoves } },
        "API/bare", kTarget);
    shared.reset();
    return result;
}
