// The views through which the world shows itself on the screens: each view
// the world looks up is the very window the screens draw (one record, never
// a second one the player does not see), the maps' view reaches each map
// apart, and every scene owns pickup hints of its own, for as long as it lives.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/MapGraphicsFakes.h"

#include "game/screens/character/CharacterGUI.h"
#include "game/screens/dialog/DialogWindow.h"
#include "game/screens/windows/GameMaps.h"
#include "game/screens/windows/PickupItemUI.h"
#include "game/world/actors/ActorScene.h"
#include "game/world/views/CharacterView.h"
#include "game/world/views/DialogView.h"
#include "game/world/views/GameMapsView.h"
#include "game/world/views/PickupHintsMaker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace WorldViewsTests
{

using namespace Ashgrave;

/// The character window's lookup, handing the test's record.
class CHandedCharacterWindow : public ICharacterWindow
{
public:
    CCharacterGUI& GetCharacterGUI() override { return record; }

    CCharacterGUI record;
    // Declared after record, so it is built once the record exists and is destroyed before it.
    CHandedFace<ICharacterWindow> handed{*this};
};

TEST(WorldViewsTest, TheCharacterAndDialogViewsAreTheRecordsTheScreensShow)
{
    CHandedCharacterWindow window;
    // The 5 is written straight into the record and read back through the view, so a view that
    // kept a copy of its own would not return it.
    window.record.doctrineFilter = 5;
    EXPECT_EQ(5, CharacterView().GetDoctrineFilter()) << "the filter the party saves is the one shown";
    // The record's pointer converts to the view's base type here, so the comparison holds only if
    // both are the same object.
    EXPECT_EQ(&window.record, &CharacterView());

    CDialogWindow& dialog = GetDialogWindow();
    // The dialog window is reached through a global lookup and outlives the test, so it is reset
    // here and again at the end; otherwise texts from one test would show up in the next.
    dialog = CDialogWindow();
    IDialogView& view = DialogView();
    view.SetPartnerTitle("Elder");
    view.SetPictureImage("ElderPicture");
    view.SetBoardPartner(true);
    EXPECT_EQ("Elder", dialog.PartnerTitle);
    EXPECT_EQ("ElderPicture", dialog.PictureImage);
    // The record keeps the flag as a number: true arrives as 1, false as 0.
    EXPECT_EQ(1, dialog.IsBoard);
    view.SetBoardPartner(false);
    EXPECT_EQ(0, dialog.IsBoard);
    // The same name twice checks that appending keeps duplicates and their order instead of
    // merging them.
    view.AppendSeenDialogs({"Greeting", "Greeting"});
    EXPECT_EQ((std::vector<std::string>{"Greeting", "Greeting"}), dialog.SeenDialogs) << "as a save lists them";
    // Equal addresses mean the view returns the window's own list, not a copy.
    EXPECT_EQ(&dialog.SeenDialogs, &view.GetSeenDialogs());
    dialog = CDialogWindow();
}

TEST(WorldViewsTest, TheMapsViewMarksTheHandedMapsEachApart)
{
    GameFaceFakes::CHandedApis apis;   // no graphics: markers without icons
    CGameMaps maps;
    CHandedFace<CGameMaps> handedMaps{maps};
    MapGraphicsFakes::CPlacedActor enemy{"Enemy"};
    MapGraphicsFakes::CPlacedActor crate{"Crate"};
    IGameMapsView& view = GameMapsView();

    // The enemy goes to the minimap alone and the crate to both, then the crate leaves the world
    // map: the minimap ends with enemy and crate, the world map with no marker.
    view.GetMinimap().AddEnemyMarker(&enemy, 0);
    view.OnBothMaps([&](IMapView& map) { map.AddPickableMarker(&crate); });
    view.GetWorldMap().RemoveActorMarkers(&crate);
    // Must stop the test on failure, as the next lines index entries 0 and 1.
    ASSERT_EQ(2u, maps.Minimap.GetMarkers().size());
    EXPECT_EQ(&enemy, maps.Minimap.GetMarkers()[0]->actor);
    EXPECT_EQ(&crate, maps.Minimap.GetMarkers()[1]->actor);
    EXPECT_TRUE(maps.WorldMap.GetMarkers().empty()) << "the world map's own markers only";

    view.GetWorldMap().SetWorldSize(300.0f, 150.0f);
    EXPECT_EQ(300.0f, maps.WorldMap.GetWorldSizeX());
    EXPECT_EQ(150.0f, maps.WorldMap.GetWorldSizeY());
    // Only the world map was resized, so the minimap still has its own 220.
    EXPECT_EQ(220.0f, maps.Minimap.GetWorldSizeX());
}

/// Pickup hints that note their own end.
class CNotedHints : public IPickupHintsView
{
public:
    explicit CNotedHints(std::vector<std::string>& theNotes) : notes(theNotes) {}
    // Writes into the maker's list, which therefore has to outlive the hints.
    ~CNotedHints() override { notes.push_back("hints end"); }
    void Initialize(IPickupItemScene&) override {}
    void Update(std::int64_t) override {}
    void Refresh() override {}
    void RefreshOnce() override {}
    void Hide() override {}
    void Release() override {}
    TorvaneApi::IActor* GetTargetItem() override { return nullptr; }
    void ForgetObject(TorvaneApi::IActor*) override {}
    std::size_t CountHints() const override { return 0; }

    std::vector<std::string>& notes;
};

/// Makes hints that note their end.
class CNotedHintsMaker : public IPickupHintsMaker
{
public:
    std::unique_ptr<IPickupHintsView> MakePickupHints() override
    {
        auto hints = std::make_unique<CNotedHints>(notes);
        // The plain pointer is taken before the return moves ownership to the caller; it is good
        // only while the caller keeps the hints.
        made = hints.get();
        return hints;
    }

    std::vector<std::string> notes;
    CNotedHints* made = nullptr;
};

TEST(WorldViewsTest, EveryScenesPickupHintsAreItsOwnAndEndWithIt)
{
    {
        // Both scenes get identical arguments, so different hints can only come from each scene
        // having its own.
        CActorScene first("Scene", nullptr, "Scene", nullptr);
        CActorScene second("Scene", nullptr, "Scene", nullptr);
        auto* hints = dynamic_cast<CPickupItemUI*>(&first.GetPickupItemUI());
        ASSERT_NE(nullptr, hints) << "the screens' hints window";
        EXPECT_NE(&first.GetPickupItemUI(), &second.GetPickupItemUI());
    }

    CNotedHintsMaker maker;
    CHandedFace<IPickupHintsMaker> handedMaker{maker};
    // Built after the maker is handed over, since the scene's hints are expected to come from it.
    auto scene = std::make_unique<CActorScene>("Scene", nullptr, "Scene", nullptr);
    EXPECT_EQ(maker.made, &scene->GetPickupItemUI());
    EXPECT_TRUE(maker.notes.empty());
    scene.reset();
    // Exactly one note: the hints were destroyed with the scene, and only once.
    EXPECT_EQ((std::vector<std::string>{"hints end"}), maker.notes);
}

}
