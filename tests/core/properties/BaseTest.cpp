/*
 * Checks the state a CBase carries: two flag words, an instanced mark kept in a property, its
 * defaults, and what copying takes over. A second group checks the link that passes a release on
 * to an API object and then forgets that object. Every test builds its own objects on the stack,
 * so no state passes from one test to the next and they can run in any order. The type numbers are
 * checked while compiling, before any test runs.
 */
#include <string>

#include <gtest/gtest.h>

#include <Core/Base.h>
#include <Core/Callback.h>
#include <TorvaneApi/TorvaneAPIInterface.h>

using Core::CBase;

// Renumbering one of these enumerators stops the build here, so a new type must not shift the
// values of those listed.
static_assert(CBase::BOT_CAMERA == 4 && CBase::BOT_PROJECTOR == 5 && CBase::BOT_LIGHT == 6 &&
                  CBase::BOT_NODE == 7 && CBase::BOT_BILLBOARDSET == 9 && CBase::BOT_BILLBOARDCHAIN == 10 &&
                  CBase::BOT_RIBBONTRAIL == 12 && CBase::BOT_ENTITY == 13 && CBase::BOT_PARTICLESYSTEM == 22 &&
                  Core::BOT_DYNAMICSHAPE == 36 && Core::BOT_FORCE == 44 && Core::BOT_SOUNDEFFECTSLOT == 51,
              "object type numbers are compared across modules");

namespace
{

// It counts the call instead of deleting itself, so it can live on the stack and still be read
// after a release.
struct CountingApiObject : Core::IBaseApiInterface
{
    void ReleaseApiObject() override { ++releases; }
    int releases = 0;
};

}

TEST(Base, FlagWordsTestEveryBitOfTheMask)
{
    CBase b;
    b.SetOwnerFlags(0x1);
    // Only bit 0x1 of the mask 0x3 is set. A test for any shared bit would answer true here.
    EXPECT_FALSE(b.HasOwnerFlags(0x3));
    // An empty mask asks for no bit, so the answer is true whatever the word holds.
    EXPECT_TRUE(b.HasOwnerFlags(0));
    b.SetOwnerFlags(0x7);
    EXPECT_TRUE(b.HasOwnerFlags(0x3));
    b.RemoveOwnerFlags(0x2);
    b.AddOwnerFlags(0x8);
    // 0x7 without 0x2 leaves 0x5, and adding 0x8 gives 0xD.
    EXPECT_EQ(b.GetOwnerFlags(), 0xDu);

    b.SetAccessLevelFlags(0x1);
    EXPECT_FALSE(b.HasAcccessLevelFlags(0x3));
    b.AddAccessLevelFlags(0x6);
    EXPECT_TRUE(b.HasAcccessLevelFlags(0x3));
    b.RemoveAccessLevelFlags(0x1);
    // 0x1 with 0x6 added is 0x7; taking 0x1 away leaves 0x6.
    EXPECT_EQ(b.GetAccessLevelFlags(), 0x6u);
    EXPECT_EQ(b.GetOwnerFlags(), 0xDu);   // the two words are separate
}

TEST(Base, InstancedNeedsADeclaredProperty)
{
    CBase plain;
    EXPECT_FALSE(plain.IsInstanced());
    plain.SetInstanced(true);
    // The setter does not create the property: without a declared one the value is dropped and the
    // getter stays false.
    EXPECT_FALSE(plain.IsInstanced());
    EXPECT_EQ(plain.GetProperty("Instanced"), nullptr);

    CBase declaring;
    declaring.AddProperty("Instanced")->SetValueAsBool(false);
    declaring.SetInstanced(true);
    EXPECT_TRUE(declaring.IsInstanced());
    // The setter writes the property's text, with a capital T.
    EXPECT_EQ(declaring.GetPropertyValue("Instanced"), "True");
    declaring.SetPropertyValue("Instanced", "true");
    // The text is compared exactly, so the lower-case "true" does not count as set.
    EXPECT_FALSE(declaring.IsInstanced());
}

TEST(Base, NewObjectAndDefaults)
{
    CBase b;
    EXPECT_EQ(b.GetName(), "");
    EXPECT_EQ(b.GetObjectType(), Core::BOT_NONE);
    EXPECT_EQ(b.GetUserData(), nullptr);
    EXPECT_EQ(b.GetNumProperties(), 0);
    EXPECT_TRUE(b.IsSerializable());
    EXPECT_FALSE(b.IsStreamable());
    // The base class makes no copy of itself and answers null, so a caller has to check the
    // result.
    EXPECT_EQ(b.Clone("Copy", nullptr), nullptr);
    b.ReleaseApiObject();   // a plain object has nothing to release

    // The getter hands out a reference to the stored name, so writing through it renames the
    // object.
    b.GetName() = "ByReference";
    EXPECT_EQ(b.GetName(), "ByReference");
}

TEST(Base, CopyCarriesEveryPart)
{
    int data = 0;
    Core::CSimpleCallback callback;
    CBase original;
    original.SetName("Lamp");
    original.SetObjectType(Core::BOT_LIGHT);
    original.SetUserData(&data);
    original.SetOwnerFlags(0x3);
    original.SetAccessLevelFlags(0x10);
    original.SetStreamable(true);
    original.SetStreamableState(Core::SS_LOADED);
    original.SetStreamableCallback(&callback);
    // The default is true, so only false can show that the copy took the value over.
    original.SetSerializable(false);
    original.AddProperty("Instanced")->SetValue("True");

    CBase copy(original);
    CBase assigned;
    assigned = original;
    for (CBase* b : {&copy, &assigned})
    {
        EXPECT_EQ(b->GetName(), "Lamp");
        EXPECT_EQ(b->GetObjectType(), Core::BOT_LIGHT);
        EXPECT_EQ(b->GetUserData(), &data);
        EXPECT_EQ(b->GetOwnerFlags(), 0x3u);
        EXPECT_EQ(b->GetAccessLevelFlags(), 0x10u);
        EXPECT_TRUE(b->IsStreamable());
        EXPECT_EQ(b->GetStreamableState(), Core::SS_LOADED);
        EXPECT_EQ(b->GetStreamableCallback(), &callback);
        EXPECT_FALSE(b->IsSerializable());
        EXPECT_TRUE(b->IsInstanced());
        // The property's value is carried over but the property object is not shared; each copy
        // holds its own.
        EXPECT_NE(b->GetProperty("Instanced"), original.GetProperty("Instanced"));
    }

    // Clone-style assignment from a pointer keeps the target's own name.
    CBase clone;
    clone.SetName("Lamp2");
    clone = &original;
    EXPECT_EQ(clone.GetName(), "Lamp2");
    EXPECT_TRUE(clone.IsInstanced());
}

TEST(ApiBackLink, ReleaseCallsTheApiObjectOnceAndEmptiesTheLink)
{
    CTorvaneAPIInterface link;
    EXPECT_EQ(link.GetInterface(), nullptr);
    link.ReleaseTorvaneAPIInterface();   // nothing linked: nothing happens

    CountingApiObject api;
    link.SetInterface(&api);
    EXPECT_EQ(link.GetInterface(), &api);
    link.ReleaseTorvaneAPIInterface();
    link.ReleaseTorvaneAPIInterface();
    // The first release empties the link, so the second finds no object to call.
    EXPECT_EQ(api.releases, 1);
    EXPECT_EQ(link.GetInterface(), nullptr);
}

TEST(ApiBackLink, AssignedLinksShareTheApiObject)
{
    CountingApiObject api;
    CTorvaneAPIInterface first;
    first.SetInterface(&api);
    CTorvaneAPIInterface second;
    // Assignment copies the pointer and does not tie the links together. Releasing the first
    // leaves the second still pointing at the object, so two releases arrive.
    second = first;
    first.ReleaseTorvaneAPIInterface();
    second.ReleaseTorvaneAPIInterface();
    EXPECT_EQ(api.releases, 2);
}
