// A game save of 2,000 objects (ten Int32, a Text128 and a Bool each)
// through the load/save manager's SerializeFile beside the same bytes
// written by one atomic write: what the chunked stream costs on top of
// putting the file in place.

#include "bench/BenchmarkPairs.h"

#include "game/base/save/LoadSaveManager.h"

#include <Core/os/SafeFile.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Both sides share one scene, built when first asked for. Its constructor saves the objects once
// to a probe file and reads that file back, so the plain side writes the bytes the manager
// produced there. Empty bytes mark a failed set-up, and either side then skips with an error
// instead of timing. Freeing the scene also deletes the folder with the files both sides wrote.
const BenchSupport::Sized<int> kObjects(2000, 50);

/// A savable object of the size of a small game object.
class CBenchObject : public Ashgrave::CSerializableInterface
{
public:
    explicit CBenchObject(int seed)
    {
        // Seed 3 gives 30 to 39, so no two objects hold the same numbers.
        for (int index = 0; index < 10; ++index)
            numbers[index] = seed * 10 + index;
        name = "Object " + std::to_string(seed);
        flag = seed % 2 == 0;
    }

    bool Serialize(bool load) override
    {
        // Saving is the one direction supported; a load reads nothing and reports failure.
        if (load)
            return false;
        for (int number : numbers)
            WriteInt32(number);
        WriteText128(name);
        return WriteBool(flag);
    }

private:
    int numbers[10];
    std::string name;
    bool flag;
};

/// The folder, the objects, the manager and the bytes it writes.
struct SSaveScene
{
    SSaveScene()
    {
        // A writable array, because mkdtemp replaces the X's in place. If it fails, folder stays
        // empty and no probe is written.
        char pattern[] = "/tmp/torvane-bench-save-XXXXXX";
        if (::mkdtemp(pattern) != nullptr)
            folder = pattern;
        manager.RegisterSelf();
        for (int index = 0; index < kObjects; ++index)
        {
            // Held by pointer, so the address given to the manager stays valid when the vector
            // grows.
            objects.push_back(std::make_unique<CBenchObject>(index));
            manager.RegisterObject(objects.back().get());
        }
        const std::string probe = folder + "/probe.sav";
        if (!folder.empty() && manager.SerializeFile(probe, false))
        {
            std::ifstream file(probe, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
    }
    ~SSaveScene()
    {
        // Called while the objects still exist: they are declared after the manager, so they are
        // destroyed before it.
        manager.ReleaseAll();
        std::error_code ignored;
        if (!folder.empty())
            std::filesystem::remove_all(folder, ignored);
    }

    std::string folder;
    Ashgrave::CLoadSaveManager manager;
    std::vector<std::unique_ptr<CBenchObject>> objects;
    std::string bytes;
};

std::unique_ptr<SSaveScene> scene;

SSaveScene& Scene()
{
    if (!scene)
        scene = std::make_unique<SSaveScene>();
    return *scene;
}

void ManagerSerializeFile(benchmark::State& state)
{
    // Fetched ahead of the loop, which keeps building the scene and the probe save out of the
    // timing.
    SSaveScene& save = Scene();
    if (save.bytes.empty())
    {
        state.SkipWithError("the save folder could not be made");
        return;
    }
    const std::string path = save.folder + "/game.sav";
    for (auto _ : state)
        if (!save.manager.SerializeFile(path, false))
            state.SkipWithError("the save failed");
}

void BareWriteFileAtomically(benchmark::State& state)
{
    SSaveScene& save = Scene();
    if (save.bytes.empty())
    {
        state.SkipWithError("the save folder could not be made");
        return;
    }
    const std::string path = save.folder + "/plain.sav";
    for (auto _ : state)
        if (!Core::Os::WriteFileAtomically(path, save.bytes))
            state.SkipWithError("the write failed");
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    const int result = BenchSupport::RunPairs(
        argc, argv,
        { { "SerializeFile of 2,000 objects", "ManagerSerializeFile", ManagerSerializeFile, "BareWriteFileAtomically",
            BareWriteFileAtomically } },
        "engine/plain", 1.30);
    scene.reset();
    return result;
}
