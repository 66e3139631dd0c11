// Handles a script keeps past the life of what they stand for: an engine
// object destroyed and a new one made at its address, events, contacts,
// views of values the engine published, views into components, and the
// copies reference getters hand out. A dead handle must fail as a script
// error (run under the sanitizer: never a read of freed memory), and a new
// object at an old address must never answer through an old handle.

#include "tests/scripting/BindingsFixture.h"

#include "tests/support/physics/StubContact.h"

#include <Core/Base.h>
#include <TorvaneApi/ComponentsValues.h>
#include <TorvaneMath/Vector3.h>

#include <memory>
#include <new>
#include <optional>

namespace
{

using TestSupport::CLuaCase;
using TorvaneMath::CVector3;

/// An engine object with a mark to tell objects apart and two values held
/// inside it, handed out by constant and by writable reference.
class CProbe : public Core::CBase
{
public:
    explicit CProbe(int theMark) : mark(theMark) {}

    int GetMark() const { return mark; }
    const CVector3& GetPosition() const { return position; }
    CVector3& GetScale() { return scale; }

private:
    int mark;
    CVector3 position{1.0f, 2.0f, 3.0f};
    CVector3 scale{4.0f, 5.0f, 6.0f};
};

/// A vector component with nothing of its own.
class CVectorComponent : public TorvaneApi::IComponentVector3
{
public:
    CVectorComponent() : IComponentVector3("offset", nullptr, "Stub", nullptr) {}
};

class LiveHandlesTest : public TestSupport::CBindingsTest
{
protected:
    LiveHandlesTest()
    {
        // Published as CBase, a probe needs the way down to its own class.
        luabind::module(State())[luabind::class_<CProbe, Core::CBase>("CProbe")
                                     .def("GetMark", &CProbe::GetMark)
                                     .def("GetPosition", &CProbe::GetPosition)
                                     .def("GetScale", &CProbe::GetScale)];
    }
    ~LiveHandlesTest() override { DestroyProbe(); }

    /// Makes a probe in the one storage this fixture has, so every probe
    /// takes the address of the one before.
    CProbe& MakeProbe(int mark)
    {
        DestroyProbe();
        probe = new (storage) CProbe(mark);
        return *probe;
    }

    void DestroyProbe()
    {
        if (probe != nullptr)
            probe->~CProbe();
        probe = nullptr;
    }

    alignas(CProbe) unsigned char storage[sizeof(CProbe)];
    CProbe* probe = nullptr;
};

TEST_F(LiveHandlesTest, ANewObjectAtADestroyedOnesAddressIsNotTheOldHandle)
{
    Global("old", &MakeProbe(1));
    interpretor.SetGlobal("oldPublished", *probe);
    ExpectCases({{"old:GetMark() + oldPublished:GetMark()", "2"}});

    DestroyProbe();
    ExpectCases({{"old:GetMark()", "error: No matching overload"}});

    // Not yet handed to the script: the address still stands for the gone one.
    MakeProbe(2);
    ExpectCases({{"old:GetMark()", "error: No matching overload"}});

    Global("fresh", probe);
    // PushObject keeps one Lua value per address and type: the one made for
    // the gone probe must not come back for the new one.
    interpretor.SetGlobal("freshPublished", *probe);
    const CLuaCase secondGeneration[] = {
        {"fresh:GetMark()", "2"},
        {"freshPublished:GetMark()", "2"},
        {"rawequal(freshPublished, oldPublished)", "false"},
        {"old:GetMark()", "error: No matching overload"},
        {"oldPublished:GetMark()", "error: No matching overload"},
        // passed along rather than operated on, the same
        {"fresh.GetMark(old)", "error: No matching overload"},
    };
    ExpectCases(secondGeneration);

    // Publishing the same live object again reuses its value.
    interpretor.SetGlobal("again", *probe);
    ExpectCases({{"rawequal(again, freshPublished)", "true"}});

    MakeProbe(3);
    interpretor.SetGlobal("third", *probe);
    const CLuaCase thirdGeneration[] = {
        {"third:GetMark()", "3"},
        {"freshPublished:GetMark()", "error: No matching overload"},
        {"fresh:GetMark()", "error: No matching overload"},
        {"old:GetMark()", "error: No matching overload"},
    };
    ExpectCases(thirdGeneration);
}

TEST_F(LiveHandlesTest, EventsAndContactsAreRefusedOnceGone)
{
    std::optional<CStubContact> contact;
    contact.emplace();
    interpretor.SetGlobal("_contact", static_cast<TorvaneApi::IContact&>(*contact));
    ExpectCases({{"(function() kept = _contact; return kept:GetFirstSide() end)()", "0"}});
    // The next report's contact may sit where the last one was.
    contact.reset();
    contact.emplace();
    interpretor.SetGlobal("_contact", static_cast<TorvaneApi::IContact&>(*contact));
    const CLuaCase cases[] = {
        {"kept:GetFirstSide()", "error: No matching overload"},
        {"_contact:GetFirstSide()", "0"},
        {"(function() local e = Torvane.CreateEvent(); e:Destroy(); return e:GetID() end)()",
         "error: No matching overload"},
        // a new event very likely takes the destroyed one's address
        {"(function() local a = Torvane.CreateEvent(); a:Destroy(); local b = Torvane.CreateEvent(); "
         "local id = b:GetID(); b:Destroy(); return id end)()",
         "-1"},
        {"(function() local a = Torvane.CreateEvent(); a:Destroy(); local b = Torvane.CreateEvent(); "
         "b:SetID(3); local ok = pcall(a.GetID, a); b:Destroy(); return ok end)()",
         "false"},
        {"(function() local e = Torvane.CreateEvent(); local c = e:Copy(); e:Destroy(); local id = c:GetID(); "
         "c:Destroy(); return id end)()",
         "-1"},
    };
    ExpectCases(cases);
}

// The rule for views the engine publishes: a view lives until the engine
// sets or clears the global it was published under again; the caller's
// value needs to live only that long.
TEST_F(LiveHandlesTest, APublishedViewEndsWhenItsGlobalIsSetAgainOrCleared)
{
    CVector3 first(3.0f, 4.0f, 0.0f);
    const CVector3 second(0.0f, 0.0f, 2.0f);
    interpretor.SetGlobal("_v", first);
    interpretor.SetGlobal("_w", first);
    ExpectCases({{"(function() keptV = _v; keptW = _w; return keptV:Length() end)()", "5"}});
    first.SetVector(6.0f, 8.0f, 0.0f);
    ExpectCases({{"keptV:Length() + keptW:Length()", "20"}});

    interpretor.SetGlobal("_v", second);
    const CLuaCase replaced[] = {
        {"_v:Length()", "2"},
        {"keptV:Length()", "error: No matching overload"},
        {"Vector3(1, 0, 0):DotProduct(keptV)", "error: No matching overload"},
        {"Vector3(1, 0, 0) + keptV", "error: No matching"},
        // published under another name, its own view lives on
        {"keptW:Length()", "10"},
    };
    ExpectCases(replaced);

    EXPECT_FALSE(interpretor.ClearGlobal("_w", &second));
    EXPECT_TRUE(interpretor.ClearGlobal("_w", &first));
    interpretor.SetGlobal("_n", 1);
    interpretor.SetGlobal("_n", first);
    ExpectCases({{"(function() keptN = _n; return keptN:Length() end)()", "10"}});
    interpretor.SetGlobal("_n", std::string("text"));
    const CLuaCase cleared[] = {
        {"_w", "nil"},
        {"keptW:Length()", "error: No matching overload"},
        {"_n", "text"},
        {"keptN:Length()", "error: No matching overload"},
    };
    ExpectCases(cleared);
}

TEST_F(LiveHandlesTest, ReferenceGettersHandOutCopiesThatOutliveTheirObject)
{
    Global("probe", &MakeProbe(1));
    const CLuaCase cases[] = {
        {"(function() position = probe:GetPosition(); scale = probe:GetScale(); return position:GetX() end)()", "1"},
        // copies: changing them leaves the object's values as they are
        {"(function() position:SetX(9); scale:SetX(9); return probe:GetPosition():GetX() .. ' ' .. "
         "probe:GetScale():GetX() end)()",
         "1 4"},
    };
    ExpectCases(cases);
    DestroyProbe();
    const CLuaCase afterwards[] = {
        {"position:GetX() .. ' ' .. position:GetY() .. ' ' .. scale:GetZ()", "9 2 6"},
        {"probe:GetPosition()", "error: No matching overload"},
    };
    ExpectCases(afterwards);
}

TEST_F(LiveHandlesTest, AComponentsValueViewEndsWithTheComponent)
{
    auto component = std::make_unique<CVectorComponent>();
    Global("offset", static_cast<TorvaneApi::IComponentVector3*>(component.get()));
    ExpectCases({{"(function() view = offset:GetComponentObject(); view:SetX(5); return view:GetX() end)()", "5"}});
    EXPECT_EQ(5.0f, component->GetComponentObject().x);
    component.reset();
    const CLuaCase cases[] = {
        {"view:GetX()", "error: No matching overload"},
        {"Vector3(1, 0, 0):DotProduct(view)", "error: No matching overload"},
        {"offset:GetComponentObject()", "error: No matching overload"},
    };
    ExpectCases(cases);
}

}
