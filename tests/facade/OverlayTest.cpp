// Overlays and overlay elements through the facade: one API object per
// overlay or element however it is found, removals that leave no link
// behind, the enumerations' guards, tiling, look-ups across overlays and
// clones that copy values.

#include "tests/support/HeadlessFacade.h"
#include "tests/support/ReleaseProbe.h"
#include "tests/support/ThrownException.h"

#include <OGRE/Overlay/OgreOverlay.h>
#include <OGRE/Overlay/OgreOverlayContainer.h>
#include <OGRE/Overlay/OgreOverlayManager.h>
#include <OGRE/Overlay/OgreOverlaySystem.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using TorvaneApi::IOverlay;
using TorvaneApi::IOverlayContainer;
using TorvaneApi::IOverlayPanelElement;
using TestSupport::ExpectCoreException;
using TestSupport::Thrown;

// Prefix of the source function reported by the facade's own exceptions; a test appends the
// operation, so adding "OverlayGet" gives "TorvaneApi::CGraphicsAPIInterface::OverlayGet". Errors
// raised by an overlay or element carry that class's prefix instead and are spelled out where they
// are checked.
const std::string kOverlayFacade = "TorvaneApi::CGraphicsAPIInterface::";

// GoogleTest builds a new fixture for each test, so names such as "Hud" and "Map" recur below
// without colliding. Tests act through the facade and then look at Ogre's own overlay manager to
// see what really happened.
class OverlayTest : public ::testing::Test
{
protected:
    // The body runs after both members are constructed, so the harness is already up when the
    // overlay system is made, although its pointer is declared first. An overlay manager that
    // already exists is reused and then not owned here.
    OverlayTest()
    {
        // The engine's application makes the overlay system; the headless
        // harness has none.
        if (Ogre::OverlayManager::getSingletonPtr() == nullptr)
            overlaySystem = std::make_unique<Ogre::OverlaySystem>();
    }

    TorvaneApi::CGraphicsAPIInterface& Facade() { return headless.facade; }
    // Reaches Ogre directly, which lets a test create things behind the facade's back or check
    // them without asking the facade. The constructor guarantees that the singleton exists.
    static Ogre::OverlayManager& Overlays() { return Ogre::OverlayManager::getSingleton(); }

    /// Destroyed after the facade, which releases the API objects first.
    std::unique_ptr<Ogre::OverlaySystem> overlaySystem;
    // Must stay declared after overlaySystem: members are destroyed in reverse order, so the
    // facade goes while the Ogre overlays are still there.
    TestSupport::CHeadlessFacade headless;
};

// Identity is checked by pointer: however an overlay came into being and however often it is
// looked up, its name must lead to the same IOverlay.
TEST_F(OverlayTest, EachOverlayHasOneApiObject)
{
    IOverlay* hud = Facade().OverlayAdd("Hud");
    EXPECT_EQ(hud, Facade().OverlayGet("Hud"));
    EXPECT_EQ(hud, Facade().OverlayGet("Hud"));

    // Made by a script, not by the facade.
    Overlays().create("Scripted");
    // The facade has not been asked for this overlay before, so this look-up has to supply an API
    // object and the next one has to return the very same pointer.
    IOverlay* scripted = Facade().OverlayGet("Scripted");
    EXPECT_NE(hud, scripted);
    EXPECT_EQ(scripted, Facade().OverlayGet("Scripted"));
    EXPECT_EQ("Scripted", scripted->GetName());

    ExpectCoreException([&] { Facade().OverlayGet("Nowhere"); }, Core::CCoreException::E_ITEM_NOT_FOUND,
                        "No overlay with the specified name registered to the system", kOverlayFacade + "OverlayGet");
    // A taken overlay name is reported as E_ITEM_NOT_FOUND, whereas a taken element name gives
    // E_ALREADY_EXISTS in the next test. Callers that branch on the code need both to stay as they
    // are.
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, Thrown([&] { Facade().OverlayAdd("Hud"); }).GetErrorCode());
}

// An element's API object must be the same through its own getter and through the getter of a base
// kind, and a getter of a kind the element is not must refuse.
TEST_F(OverlayTest, EachElementHasOneApiObjectOfItsKind)
{
    IOverlayPanelElement* map = Facade().CreateOverlayPanelElement("Map", false);
    EXPECT_EQ(map, Facade().GetOverlayPanelElement("Map", false));
    EXPECT_EQ(static_cast<IOverlayContainer*>(map), Facade().GetOverlayContainer("Map", false))
        << "a panel is a container";
    EXPECT_EQ("Map", map->GetName());

    // Created straight in Ogre with the type name "Panel", so the facade has to recognise the kind
    // of an element it did not make.
    Overlays().createOverlayElement("Panel", "Scripted");
    IOverlayPanelElement* scripted = Facade().GetOverlayPanelElement("Scripted", false);
    EXPECT_NE(map, scripted);
    EXPECT_EQ(scripted, Facade().GetOverlayPanelElement("Scripted", false));

    EXPECT_EQ(Core::CCoreException::E_ALREADY_EXISTS,
              Thrown([&] { Facade().CreateOverlayPanelElement("Map", false); }).GetErrorCode());
    // A text area is no container, which is what the last row of the table below relies on.
    Facade().CreateOverlayTextAreaElement("Label", false);
    // The first row asks for a name that does not exist, the others for an existing element of the
    // wrong kind: "Map" is a panel and "Label" a text area. Both cases give the same code, so a
    // caller cannot tell them apart by it.
    const struct
    {
        const char* name;
        const char* operation;
        std::function<void(const std::string&)> get;
    } refusals[] = {
        {"Missing", "GetOverlayPanelElement", [&](const std::string& n) { Facade().GetOverlayPanelElement(n, false); }},
        {"Map", "GetOverlayTextAreaElement",
         [&](const std::string& n) { Facade().GetOverlayTextAreaElement(n, false); }},
        {"Map", "GetOverlayBorderPanelElement",
         [&](const std::string& n) { Facade().GetOverlayBorderPanelElement(n, false); }},
        {"Label", "GetOverlayContainer", [&](const std::string& n) { Facade().GetOverlayContainer(n, false); }},
    };
    for (const auto& refusal : refusals)
    {
        const Core::CCoreException thrown = Thrown([&] { refusal.get(refusal.name); });
        EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
                  thrown.GetErrorCode()) << refusal.operation << " " << refusal.name;
        // The exception has to name the getter that was called, for example
        // "GetOverlayBorderPanelElement", and not some helper the getters may share.
        EXPECT_EQ(kOverlayFacade + refusal.operation, thrown.GetSourceFunction());
    }
}

// A probe hung on the Ogre element counts how often its link is released. That shows whether
// removing the element through the facade also clears what the facade keeps for it.
TEST_F(OverlayTest, RemovalsReleaseTheElementsApiObjects)
{
    // Passed to SetLink along with the probe. It lives until the end of the test, so no release
    // counted below can come from this token expiring.
    const auto alive = std::make_shared<int>(0);
    // Both ways of removing run through the same checks. The false argument picks instances, not
    // templates.
    const std::function<void()> removals[] = {
        [&] { Facade().DestroyOverlayElement("Gone", false); },
        [&] { Facade().DestroyAllOverlayElements(false); },
    };
    for (const auto& remove : removals)
    {
        // The caption marks this first element: if its property table survived the removal, the
        // new "Gone" further down would read "Old".
        Facade().CreateOverlayPanelElement("Gone", false)->SetPropertyValue("Caption", "Old");
        TestSupport::CReleaseProbe probe;
        // The link is keyed by the Ogre element, so the pointer is fetched while the element still
        // exists.
        Facade().GetSideLinks().SetLink(Overlays().getOverlayElement("Gone"), &probe, alive);
        remove();
        // Exactly one release is expected: 0 would mean the link stayed behind, 2 that it was
        // released twice.
        EXPECT_EQ(1, probe.releases) << "the element's links go with it";
        EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
                  Thrown([&] { Facade().GetOverlayPanelElement("Gone", false); }).GetErrorCode());

        // A script's element of the same name is a new one.
        Overlays().createOverlayElement("Panel", "Gone");
        // A new element may get the address of the freed one, so a leftover link under that
        // address would show up here as the old caption.
        EXPECT_EQ("", Facade().GetOverlayPanelElement("Gone", false)->GetPropertyValue("Caption"));
        // Frees the name for the next pass, whose CreateOverlayPanelElement would otherwise be
        // refused as a duplicate.
        Facade().DestroyOverlayElement("Gone", false);
    }

    // Templates and instances go separately.
    Facade().CreateOverlayPanelElement("Kept", false);
    TestSupport::CReleaseProbe probe;
    Facade().GetSideLinks().SetLink(Overlays().getOverlayElement("Kept"), &probe, alive);
    Facade().CreateOverlayPanelElement("Template", true);
    Facade().DestroyAllOverlayElements(true);
    // Destroying the templates must not touch the link of the instance "Kept"; its one release
    // comes with its own removal below.
    EXPECT_EQ(0, probe.releases);
    EXPECT_FALSE(Overlays().hasOverlayElement("Template", true));
    EXPECT_TRUE(Overlays().hasOverlayElement("Kept"));
    Facade().DestroyOverlayElement("Kept", false);
    EXPECT_EQ(1, probe.releases);
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
              Thrown([&] { Facade().DestroyOverlayElement("Kept", false); }).GetErrorCode());

    // Named by the element's own API object, whose name goes with it (the
    // sanitizer build sees a read of the freed name).
    IOverlayPanelElement* own = Facade().CreateOverlayPanelElement("Own", false);
    Facade().DestroyOverlayElement(own->GetName(), false);
    EXPECT_FALSE(Overlays().hasOverlayElement("Own"));
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
              Thrown([&] { Facade().GetOverlayPanelElement("Own", false); }).GetErrorCode());
}

// Out-of-range values are ignored silently: the setters neither throw nor clamp, and the last
// valid value stays.
TEST_F(OverlayTest, EnumerationsOutsideTheirValuesChangeNothing)
{
    IOverlayPanelElement* panel = Facade().CreateOverlayPanelElement("Panel", false);
    // The three enumerations are wrapped as int setters and getters, so one loop can also pass
    // numbers that no enumerator has.
    const struct
    {
        const char* what;
        std::function<void(int)> set;
        std::function<int()> get;
    } kinds[] = {
        {"metrics mode", [&](int v) { panel->SetMetricsMode(static_cast<TorvaneApi::METRICS_MODE>(v)); },
         [&] { return static_cast<int>(panel->GetMetricsMode()); }},
        {"horizontal alignment",
         [&](int v) { panel->SetHorizontalAllignement(static_cast<TorvaneApi::HORIZONTAL_ALLIGNEMENT>(v)); },
         [&] { return static_cast<int>(panel->GetHorizontalAllignement()); }},
        {"vertical alignment",
         [&](int v) { panel->SetVerticalAllignement(static_cast<TorvaneApi::VERTICAL_ALLIGNEMENT>(v)); },
         [&] { return static_cast<int>(panel->GetVerticalAllignement()); }},
    };
    for (const auto& kind : kinds)
    {
        // The order matters: 2 comes last and is the value expected after the refused ones.
        for (int value : {0, 1, 2})
        {
            kind.set(value);
            EXPECT_EQ(value, kind.get()) << kind.what;
        }
        // One value past each end. Clamping would turn 3 into 2 and then -1 into 0, and plain
        // storing would leave -1, so reading 2 afterwards rules out both.
        kind.set(3);
        kind.set(-1);
        EXPECT_EQ(2, kind.get()) << kind.what;
    }
}

TEST_F(OverlayTest, TilesReadLayerZero)
{
    IOverlayPanelElement* panel = Facade().CreateOverlayPanelElement("Tiled", false);
    panel->SetTiling(2, 3, 0);
    // Layer 1 is written last and with other numbers, so a getter that returned the latest tiling
    // or the wrong layer would give 5 and 7, not 2 and 3.
    panel->SetTiling(5, 7, 1);
    EXPECT_FLOAT_EQ(2, panel->GetTileX());
    EXPECT_FLOAT_EQ(3, panel->GetTileY());
}

// "Frame" is attached to "Map", yet every look-up below goes through "Hud": an overlay searches by
// element name and not just among its own children.
TEST_F(OverlayTest, OverlaysFindElementsOfOtherOverlays)
{
    IOverlay* hud = Facade().OverlayAdd("Hud");
    IOverlay* map = Facade().OverlayAdd("Map");
    IOverlayPanelElement* frame = Facade().CreateOverlayPanelElement("Frame", false);
    map->Add2dElement(frame);
    // Asks Ogre whether Add2dElement really attached the element. The cast brings the container
    // returned by getChild to the type of the other side.
    EXPECT_EQ(Overlays().getOverlayElement("Frame"),
              static_cast<Ogre::OverlayElement*>(Overlays().getByName("Map")->getChild("Frame")));

    EXPECT_EQ(static_cast<IOverlayContainer*>(frame), hud->OverlayGetContainer("Frame"));
    EXPECT_EQ(frame, hud->OverlayGetPanelElement("Frame"));
    ExpectCoreException([&] { hud->OverlayGetTextAreaElement("Frame"); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, "The overlay element is of another kind",
                        "TorvaneApi::COverlay::OverlayGetTextAreaElement");
    EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION, Thrown([&] { map->Add2dElement(nullptr); }).GetErrorCode());

    // The bytes C3 9C are UTF-8 for U+00DC. The literal is split because "b" and "e" are
    // hexadecimal digits and would otherwise be read as part of the \x9C escape.
    hud->SetElementText("Frame", "\xC3\x9C" "ber");
    EXPECT_EQ(std::wstring(L"\u00DCber"), frame->GetWideCaption());
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
              Thrown([&] { hud->SetElementText("Missing", "x"); }).GetErrorCode());
}

// These look-ups refuse with E_FEATURE_NOT_SUPPORTED, but the facade says "Not yet implemented"
// and the overlay "Feature not supported", so the texts cannot be merged without changing what
// callers see.
TEST_F(OverlayTest, UnsupportedLookUpsAreCode4)
{
    IOverlay* hud = Facade().OverlayAdd("Hud");
    ExpectCoreException([&] { Facade().GetOverlayElement("Hud", false); },
                        Core::CCoreException::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        kOverlayFacade + "GetOverlayElement");
    ExpectCoreException([&] { hud->GetElementAt(0, 0); },
                        Core::CCoreException::E_FEATURE_NOT_SUPPORTED, "Feature not supported",
                        "TorvaneApi::COverlay::GetElementAt");
    ExpectCoreException([&] { hud->OverlayGetElement("Hud"); },
                        Core::CCoreException::E_FEATURE_NOT_SUPPORTED, "Feature not supported",
                        "TorvaneApi::COverlay::OverlayGetElement");
}

// A clone takes over the texts of the property table, apart from "Component", but not what the
// typed setters gave the Ogre element. Afterwards the two tables are independent.
TEST_F(OverlayTest, ClonesCopyValuesIntoTheirOwnTables)
{
    IOverlayPanelElement* original = Facade().CreateOverlayPanelElement("Minimap", false);
    original->SetMetricsMode(TorvaneApi::GGMM_PIXELS);
    original->SetDimensions(20, 40);
    original->SetMaterialName("BaseWhite");
    original->SetPropertyValue("Caption", "Map");
    original->SetPropertyValue("u2", "0.5", original->GetCollection("UV"));
    original->SetPropertyValue("Component", "True");
    // SetDimensions(20, 40) went to the Ogre element and not into the table, so the "Width" row
    // has no text.
    EXPECT_EQ("", original->GetPropertyValue("Width")) << "the table keeps texts only";

    // Clone returns a more general type; the cast yields null if the copy is not a panel, and the
    // assertion below stops the test before the pointer is used.
    auto* copy = dynamic_cast<IOverlayPanelElement*>(original->Clone("MinimapCopy", nullptr));
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(copy, Facade().GetOverlayPanelElement("MinimapCopy", false));
    EXPECT_EQ("MinimapCopy", copy->GetName());
    EXPECT_EQ("Map", copy->GetPropertyValue("Caption"));
    EXPECT_EQ("0.5", copy->GetPropertyValue("u2", copy->GetCollection("UV")));
    // The exception among the copied texts: the original says "True", but the clone starts with
    // "False".
    EXPECT_EQ("False", copy->GetPropertyValue("Component"));
    EXPECT_EQ("True", original->GetPropertyValue("Component")) << "the original keeps its own table";

    // The renderer's element starts afresh.
    const Ogre::OverlayElement& fresh = *Overlays().createOverlayElement("Panel", "Fresh");
    EXPECT_EQ(fresh.getWidth(), copy->GetWidth());
    EXPECT_EQ(fresh.getMetricsMode(), static_cast<Ogre::GuiMetricsMode>(copy->GetMetricsMode()));
    EXPECT_EQ("", copy->GetMaterialName());

    // The copy's table is its own too.
    copy->SetPropertyValue("Caption", "Copy");
    EXPECT_EQ("Map", original->GetPropertyValue("Caption"));
}

/// A row's text the class must refuse: (collection or null, row, text).
struct SBadOverlayRow
{
    const char* collection;
    const char* row;
    const char* text;
};

/// Writes each bad text into `object` and checks the refusal names the row
/// of `className` and leaves the kept text as it was.
void ExpectOverlayRowsRefused(Core::CBase& object, const std::string& className,
                              const std::vector<SBadOverlayRow>& rows)
{
    for (const SBadOverlayRow& bad : rows)
    {
        SCOPED_TRACE(std::string(bad.row) + " = " + bad.text);
        Core::CPropertiesCollection* collection =
            bad.collection != nullptr ? object.GetCollection(bad.collection) : nullptr;
        // Read before the attempt, so the check also works for rows that have not been written
        // yet.
        const std::string before = object.GetPropertyValue(bad.row, collection);
        const Core::CCoreException refused = Thrown([&] { object.SetPropertyValue(bad.row, bad.text, collection); });
        EXPECT_EQ(Core::E_INVALID_OPERATION, refused.GetErrorCode());
        // A row inside a collection is reported with the collection's name in front: "UV" and "u1"
        // become "UV_u1". A row outside one keeps its plain name.
        const std::string row = bad.collection != nullptr ? std::string(bad.collection) + "_" + bad.row : bad.row;
        EXPECT_EQ(className + "::" + row, refused.GetSourceFunction());
        EXPECT_EQ(before, object.GetPropertyValue(bad.row, collection));
    }
}

// The same limits must hold for texts written to property rows and for the typed setters, and a
// refused value must leave the old one in place.
TEST_F(OverlayTest, OverlayRefusesZOrderAboveOgresAndNumbersThatAreNotFinite)
{
    IOverlay* hud = Facade().OverlayAdd("Hud");
    // 650 is the highest order accepted, so 651 below is the first one refused. 99999999999 does
    // not fit 32 bits, and 1e39 is beyond the largest float, about 3.4e38.
    hud->SetPropertyValue("Z_order", "650");
    hud->SetPropertyValue("Scroll_X", "0.25");
    hud->SetPropertyValue("Scale_Y", "2");
    ExpectOverlayRowsRefused(*hud, "TorvaneApi::COverlay",
                             {{nullptr, "Z_order", "651"}, {nullptr, "Z_order", "-1"},
                              {nullptr, "Z_order", "99999999999"}, {nullptr, "Scroll_X", "nan"},
                              {nullptr, "Scroll_Y", "inf"}, {nullptr, "Scale_X", "1e39"},
                              {nullptr, "Scale_Y", "-nan"}});
    EXPECT_EQ("650", hud->GetPropertyValue("Z_order"));

    hud->SetScroll(0.5f, 0.25f);
    hud->SetScale(2, 3);
    const float nan = std::nanf("");
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"SetScroll", [&] { hud->SetScroll(nan, 0); }},
        {"Scroll", [&] { hud->Scroll(0, INFINITY); }},
        {"SetScale", [&] { hud->SetScale(1, nan); }},
        {"SetRotate", [&] { hud->SetRotate(TorvaneMath::CRadian(nan)); }},
        {"Rotate", [&] { hud->Rotate(TorvaneMath::CRadian(-INFINITY)); }},
    };
    for (const auto& call : calls)
    {
        const Core::CCoreException refused = Thrown(call.second);
        EXPECT_EQ(Core::E_INVALID_OPERATION, refused.GetErrorCode()) << call.first;
        EXPECT_EQ(std::string("TorvaneApi::COverlay::") + call.first, refused.GetSourceFunction());
    }
    // Had SetScroll(nan, 0) stored its valid half, Y would now be 0, not 0.25. A refused call must
    // leave both parts alone.
    EXPECT_FLOAT_EQ(0.5f, hud->GetScrollX());
    EXPECT_FLOAT_EQ(0.25f, hud->GetScrollY());
    EXPECT_FLOAT_EQ(3, hud->GetScaleY());
    // No rotation was set successfully, so 0 shows that neither SetRotate nor Rotate let its bad
    // angle through.
    EXPECT_FLOAT_EQ(0, hud->GetRotate().valueRadians());
}

// Refusals are reported under the element's concrete class: "Width" on a text area names
// COverlayTextAreaElement although panels have that row too.
TEST_F(OverlayTest, ElementsRefuseSizesTilesAndNumbersTheElementCannotTake)
{
    IOverlayPanelElement* panel = Facade().CreateOverlayPanelElement("Panel", false);
    TorvaneApi::IOverlayBorderPanelElement* frame = Facade().CreateOverlayBorderPanelElement("Frame", false);
    TorvaneApi::IOverlayTextAreaElement* label = Facade().CreateOverlayTextAreaElement("Label", false);
    panel->SetPropertyValue("Width", "0.5");
    panel->SetPropertyValue("Left", "-0.25");   // aligned to the right edge
    // Zero tiles are refused like negative ones, and layers 8 and -1 lie outside the valid range.
    // A negative "Left", accepted just above, shows that positions may be below zero while sizes
    // may not.
    ExpectOverlayRowsRefused(*panel, "TorvaneApi::COverlayPanelElement",
                             {{nullptr, "Width", "-1"}, {nullptr, "Height", "nan"}, {nullptr, "Left", "inf"},
                              {nullptr, "Top", "1e39"}, {nullptr, "Tile_X", "0"}, {nullptr, "Tile_Y", "-2"},
                              {nullptr, "Layer", "8"}, {nullptr, "Layer", "-1"}, {"UV", "u1", "nan"},
                              {"UV", "v2", "-inf"}});
    ExpectOverlayRowsRefused(*frame, "TorvaneApi::COverlayBorderPanelElement",
                             {{"Border_size", "Left", "-0.1"}, {"Border_size", "Bottom", "nan"}});
    ExpectOverlayRowsRefused(*label, "TorvaneApi::COverlayTextAreaElement", {{nullptr, "Width", "inf"}});
    EXPECT_EQ("0.5", panel->GetPropertyValue("Width"));

    // Valid starting values that the refused calls below must leave unchanged.
    panel->SetDimensions(0.5f, 0.25f);
    panel->SetPosition(0.1f, 0.2f);
    label->SetCharHeight(0.05f);
    const float nan = std::nanf("");
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"TorvaneApi::COverlayPanelElement::SetDimensions", [&] { panel->SetDimensions(-1, 1); }},
        {"TorvaneApi::COverlayPanelElement::SetPosition", [&] { panel->SetPosition(nan, 0); }},
        {"TorvaneApi::COverlayPanelElement::SetWidth", [&] { panel->SetWidth(INFINITY); }},
        {"TorvaneApi::COverlayPanelElement::SetTop", [&] { panel->SetTop(nan); }},
        {"TorvaneApi::COverlayPanelElement::SetColour",
         [&] { panel->SetColour(TorvaneApi::CColourValue(nan, 0, 0, 1)); }},
        {"TorvaneApi::COverlayPanelElement::SetTiling", [&] { panel->SetTiling(0, 1, 0); }},
        {"TorvaneApi::COverlayPanelElement::SetTiling", [&] { panel->SetTiling(1, 1, 8); }},
        {"TorvaneApi::COverlayPanelElement::SetUV", [&] { panel->SetUV(0, 0, nan, 1); }},
        {"TorvaneApi::COverlayBorderPanelElement::SetBorderSize", [&] { frame->SetBorderSize(0, -1, 0, 0); }},
        {"TorvaneApi::COverlayBorderPanelElement::SetTopLeftBorderUV",
         [&] { frame->SetTopLeftBorderUV(0, 0, 1, nan); }},
        {"TorvaneApi::COverlayTextAreaElement::SetCharHeight", [&] { label->SetCharHeight(0); }},
        {"TorvaneApi::COverlayTextAreaElement::SetSpaceWidth", [&] { label->SetSpaceWidth(nan); }},
    };
    for (const auto& call : calls)
    {
        const Core::CCoreException refused = Thrown(call.second);
        EXPECT_EQ(Core::E_INVALID_OPERATION, refused.GetErrorCode()) << call.first;
        EXPECT_EQ(call.first, refused.GetSourceFunction());
    }
    // The untouched partner values matter too: storing the valid half of SetDimensions(-1, 1)
    // would make the height 1, and that of SetPosition(nan, 0) would make the top 0.
    EXPECT_FLOAT_EQ(0.5f, panel->GetWidth());
    EXPECT_FLOAT_EQ(0.25f, panel->GetHeight());
    EXPECT_FLOAT_EQ(0.1f, panel->GetLeft());
    EXPECT_FLOAT_EQ(0.2f, panel->GetTop());
    EXPECT_FLOAT_EQ(0.05f, label->GetCharHeight());
}

}
