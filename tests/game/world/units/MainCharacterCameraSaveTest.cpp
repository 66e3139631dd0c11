// The main character's save over a loaded scene and the game's own
// manager: the camera mode and distances the manager stores and the scene's
// shop flag are written, read back into a game that moved on, and the
// camera is given back to the player's unit.

#include "tests/game/support/GameShellFakes.h"
#include "tests/game/support/RpgFakes.h"
#include "tests/support/TempFolder.h"

#include "game/base/save/LoadSaveManager.h"
#include "game/base/save/SerializableInterface.h"
#include "game/world/actors/ActorScene.h"
#include "game/world/player/ActorPlayer.h"
#include "game/world/units/party/MainCharacterUnit.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace
{

using Ashgrave::CMainCharacterUnit;

/// A save manager outside the editor.
class CHeroSaves : public Ashgrave::CLoadSaveManager
{
protected:
    bool IsInEditor() const override { return false; }
};

/// The scene actor of the loaded scene.
class CCameraScene : public Ashgrave::CActorScene
{
public:
    CCameraScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
};

/// The main character's own chunk, as its save side writes it.
class CHeroChunk : public Ashgrave::CSerializableInterface
{
public:
    explicit CHeroChunk(CMainCharacterUnit& theUnit) : unit(theUnit) {}
    bool Serialize(bool load) override { return unit.SerializeParty(*this, load); }

    CMainCharacterUnit& unit;
};

class MainCharacterCameraSaveTest : public GameShellFakes::TLoadedSceneTest<CCameraScene>
{
protected:
    MainCharacterCameraSaveTest() : TLoadedSceneTest("camera.scs") {}

    void SetUp() override
    {
        TLoadedSceneTest::SetUp();
        scene.GetBirdsEyeController().Attach(&player);
        player.SetControlledUnit(&hero);
    }
    void TearDown() override
    {
        scene.GetBirdsEyeController().Attach(nullptr);
        player.SetControlledUnit(nullptr);
        TLoadedSceneTest::TearDown();
    }

    /// Writes (load false) or reads the hero's save file; whether the manager managed.
    bool Serialize(bool load)
    {
        CHeroSaves saves;
        CHeroChunk chunk(hero);
        saves.RegisterObject(&chunk);
        return saves.SerializeFile(folder.path + "/hero.sav", load);
    }

    TestSupport::CScratchFolder folder;
    RpgFakes::CFakeWorld world;
    RpgFakes::CHandedRpgGame rules{world};
    CMainCharacterUnit hero{"Hero", nullptr, "MainCharacterUnit", nullptr};
    Ashgrave::CActorPlayer player{"Player", nullptr, "Player", nullptr};
};

TEST_F(MainCharacterCameraSaveTest, TheSavedCameraComesBackByItsModeAndReachesThePlayersUnitWithTheShopFlag)
{
    struct SRow
    {
        const char* what;
        std::int16_t mode;
        std::array<float, 4> saved;      ///< height, second height, horizontal, behind
        std::array<float, 4> restored;
        bool insideShop;
    };
    const SRow rows[] = {
        {"a mode without distances of its own keeps the saved ones", 0, {12.0f, 11.0f, 2.5f, 7.0f},
         {12.0f, 11.0f, 2.5f, 7.0f}, true},
        {"so does any number past the three modes", 7, {9.0f, 9.5f, 1.0f, 4.0f}, {9.0f, 9.5f, 1.0f, 4.0f}, false},
        {"mode 2 brings its own distances back over the saved ones", 2, {20.0f, 20.0f, 6.0f, 6.0f},
         {14.5f, 14.5f, 0.0f, 5.0f}, true},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        manager.SetCameraMode(row.mode);
        manager.SetCameraDistances(row.saved);
        scene.SetInsideShop(row.insideShop);
        ASSERT_TRUE(Serialize(false)) << log.Text();

        // The game moves on: another mode, the shop left, the unit's camera elsewhere.
        manager.SetCameraMode(1);
        scene.SetInsideShop(!row.insideShop);
        hero.CameraHeight = hero.CameraBehindDistance = hero.CameraHorizontalDistance = 99.0f;
        ASSERT_TRUE(Serialize(true)) << log.Text();

        EXPECT_EQ(row.mode, manager.GetCameraMode());
        EXPECT_EQ(row.restored, manager.GetCameraDistances());
        EXPECT_EQ(row.restored[0], hero.CameraHeight);
        EXPECT_EQ(row.restored[2], hero.CameraHorizontalDistance);
        EXPECT_EQ(row.restored[3], hero.CameraBehindDistance);
        EXPECT_EQ(row.insideShop, scene.IsInsideShop());
    }
    manager.SetCameraMode(1);
}

}
