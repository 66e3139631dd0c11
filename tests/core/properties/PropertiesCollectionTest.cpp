#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <Core/CoreException.h>
#include <Core/PropertiesCollection.h>

using Core::CCoreProperty;
using Core::CPropertiesCollection;

namespace
{

// Checks what the name index must always agree with: every property is found
// by its own name (the first of a name answers) and sits at its index.
void ExpectConsistent(const CPropertiesCollection& c)
{
    for (int i = 0; i < c.GetNumProperties(); ++i)
    {
        CCoreProperty* p = c.GetProperty(i);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetIndex(), i);
        EXPECT_EQ(p->GetCollectionParent(), &c);
        CCoreProperty* byName = c.GetProperty(p->GetName());
        ASSERT_NE(byName, nullptr) << p->GetName();
        EXPECT_LE(byName->GetIndex(), i) << p->GetName();
        EXPECT_EQ(byName->GetName(), p->GetName());
    }
}

void ExpectNotFound(const std::string& function, void (*call)(CPropertiesCollection&))
{
    CPropertiesCollection c("Object");
    c.AddProperty("Present");
    c.AddCollection("Sub");
    try
    {
        call(c);
        ADD_FAILURE() << function << ": no exception";
    }
    catch (const Core::CCoreException& e)
    {
        EXPECT_EQ(e.GetErrorCode(), 5);
        EXPECT_EQ(e.GetDescription(), "Property not found");
        EXPECT_EQ(e.GetSourceFunction(), function);
        EXPECT_EQ(e.GetSourceFile(), ".\\PropertiesCollection");
    }
}

// An object whose class answers a computed property itself.
class CCounter : public CPropertiesCollection
{
public:
    std::string GetPropertyValue(const std::string& name, CPropertiesCollection* collection) override
    {
        if (name == "Count")
            return "41";
        return CPropertiesCollection::GetPropertyValue(name, collection);
    }
    using CPropertiesCollection::GetPropertyValue;
};

}

TEST(PropertiesCollection, NewCollection)
{
    CPropertiesCollection unnamed;
    EXPECT_EQ(unnamed.GetCollectionName(), "");
    EXPECT_EQ(unnamed.GetParentCollection(), nullptr);
    EXPECT_FALSE(unnamed.GetDestroyable());
    EXPECT_EQ(unnamed.GetNumProperties(), 0);
    EXPECT_EQ(unnamed.GetNumCollections(), 0);
    EXPECT_TRUE(unnamed.IsSerializable());
    EXPECT_EQ(CPropertiesCollection("Light").GetCollectionName(), "Light");
}

TEST(PropertiesCollection, PropertiesByIndexAndName)
{
    CPropertiesCollection c;
    CCoreProperty* a = c.AddProperty("A");
    CCoreProperty* b = c.AddProperty("B");
    c.AddCollection("Sub")->AddProperty("Inner");

    EXPECT_EQ(a->GetIndex(), 0);
    EXPECT_EQ(b->GetIndex(), 1);
    EXPECT_EQ(a->GetCollectionParent(), &c);
    EXPECT_EQ(c.GetProperty(1), b);
    EXPECT_EQ(c.GetProperty("A"), a);
    EXPECT_EQ(c.GetProperty(2), nullptr);
    EXPECT_EQ(c.GetProperty(-1), nullptr);
    EXPECT_EQ(c.GetProperty("a"), nullptr);
    EXPECT_EQ(c.GetProperty("Inner"), nullptr);   // sub-collections are not searched
    EXPECT_EQ(c.GetNumProperties(), 2);
}

TEST(PropertiesCollection, RemovalRenumbersAndRenameIsFound)
{
    CPropertiesCollection c;
    c.AddProperty("A");
    c.AddProperty("B");
    CCoreProperty* third = c.AddProperty("C");
    c.RemoveProperty("B");
    c.RemoveProperty("absent");
    EXPECT_EQ(c.GetNumProperties(), 2);
    EXPECT_EQ(third->GetIndex(), 1);
    EXPECT_EQ(c.GetProperty(1), third);
    EXPECT_EQ(c.GetProperty("B"), nullptr);

    third->SetName("Renamed");
    EXPECT_EQ(c.GetProperty("C"), nullptr);
    EXPECT_EQ(c.GetProperty("Renamed"), third);
    ExpectConsistent(c);
}

TEST(PropertiesCollection, FirstOfTwoSameNamedPropertiesAnswers)
{
    CPropertiesCollection c;
    CCoreProperty* first = c.AddProperty("X");
    CCoreProperty* second = c.AddProperty("X");
    EXPECT_EQ(c.GetProperty("X"), first);

    first->SetName("Y");
    EXPECT_EQ(c.GetProperty("X"), second);
    first->SetName("X");   // the earlier one answers again
    EXPECT_EQ(c.GetProperty("X"), first);

    c.RemoveProperty("X");
    EXPECT_EQ(c.GetProperty("X"), second);
    EXPECT_EQ(second->GetIndex(), 0);
}

TEST(PropertiesCollection, NameIndexStaysRightThroughManyChanges)
{
    CPropertiesCollection c;
    for (int i = 0; i < 300; ++i)
        c.AddProperty("P" + std::to_string(i % 250));   // 50 names twice
    for (int i = 0; i < 300; i += 3)
        c.RemoveProperty("P" + std::to_string(i % 250));
    for (int i = 0; i < c.GetNumProperties(); i += 7)
        c.GetProperty(i)->SetName("R" + std::to_string(i % 20));
    c.GetProperty(5)->SetIndex(77);   // a wrong index must not mislead the bookkeeping
    c.RemoveProperty(c.GetProperty(5)->GetName());
    ExpectConsistent(c);
}

TEST(PropertiesCollection, ValuesByNameAndIndexWithOrWithoutASubCollection)
{
    CPropertiesCollection c;
    c.AddProperty("Speed");
    CCoreProperty* locked = c.AddProperty("Locked");
    locked->SetReadonly(true);
    CPropertiesCollection* sub = c.AddCollection("Position");
    sub->AddProperty("X");

    c.SetPropertyValue("Speed", "4.5");
    c.SetPropertyValue(1, "set anyway");
    c.SetPropertyValue("X", "12", sub);
    c.SetPropertyValue(0, "13", sub);
    EXPECT_EQ(c.GetPropertyValue(0), "4.5");
    EXPECT_EQ(locked->GetValue(), "set anyway");
    EXPECT_EQ(c.GetPropertyValue("X", sub), "13");
    EXPECT_EQ(c.GetPropertyValue(0, sub), "13");

    c.SetPropertyValueAsBool("Locked", true);
    EXPECT_TRUE(c.GetPropertyValueAsBool(1));
    c.SetPropertyValueAsInt(0, -7);
    EXPECT_EQ(c.GetPropertyValueAsInt("Speed"), -7);
    c.SetPropertyValueAsFloat("Speed", 0.3f);
    EXPECT_EQ(c.GetPropertyValueAsFloat(0), 0.3f);
    c.SetPropertyValueAsDouble(0, 0.1);
    EXPECT_EQ(c.GetPropertyValueAsDouble("Speed"), 0.1);
}

TEST(PropertiesCollection, MissingPropertyThrowsNotFound)
{
    typedef CPropertiesCollection C;
    ExpectNotFound("CPropertiesCollection::SetPropertyValue", [](C& c) { c.SetPropertyValue("Absent", "1"); });
    ExpectNotFound("CPropertiesCollection::SetPropertyValue", [](C& c) { c.SetPropertyValue(1, "1"); });
    ExpectNotFound("CPropertiesCollection::SetPropertyValue",
                   [](C& c) { c.SetPropertyValue("Present", "1", c.GetCollection("Sub")); });
    ExpectNotFound("CPropertiesCollection::SetPropertyValue", [](C& c) { c.SetPropertyValueAsInt("Absent", 1); });
    ExpectNotFound("CPropertiesCollection::SetPropertyValue", [](C& c) { c.SetPropertyValueAsBool(-1, true); });
    ExpectNotFound("CPropertiesCollection::GetPropertyValue", [](C& c) { c.GetPropertyValue("Absent"); });
    ExpectNotFound("CPropertiesCollection::GetPropertyValue", [](C& c) { c.GetPropertyValue(3); });
    ExpectNotFound("CPropertiesCollection::GetPropertyValue",
                   [](C& c) { c.GetPropertyValue(0, c.GetCollection("Sub")); });
    ExpectNotFound("CPropertiesCollection::GetPropertyValue", [](C& c) { c.GetPropertyValueAsFloat("Absent"); });
    ExpectNotFound("CPropertiesCollection::GetPropertyValue", [](C& c) { c.GetPropertyValueAsDouble(9); });
}

TEST(PropertiesCollection, TypedFormsUseTheClassesOwnTextForm)
{
    CCounter counter;
    EXPECT_EQ(counter.GetPropertyValueAsInt("Count"), 41);
    EXPECT_THROW(counter.GetPropertyValueAsInt("Other"), Core::CCoreException);
}

TEST(PropertiesCollection, SubCollections)
{
    CPropertiesCollection c("Root");
    CPropertiesCollection* zeta = c.AddCollection("Zeta");
    CPropertiesCollection* alpha = c.AddCollection("Alpha");
    EXPECT_EQ(c.AddCollection("Zeta"), zeta);   // the existing one, no second object
    EXPECT_EQ(c.GetNumCollections(), 2);
    EXPECT_EQ(alpha->GetCollectionName(), "Alpha");
    EXPECT_EQ(alpha->GetParentCollection(), &c);
    EXPECT_EQ(c.GetCollection(0), alpha);   // name order
    EXPECT_EQ(c.GetCollection(1), zeta);
    EXPECT_EQ(c.GetCollection(2), nullptr);
    EXPECT_EQ(c.GetCollection(-1), nullptr);
    EXPECT_EQ(c.GetCollection("zeta"), nullptr);

    zeta->SetCollectionName("Beta");
    EXPECT_EQ(c.GetCollection("Beta"), zeta);
    EXPECT_EQ(c.GetCollection("Zeta"), nullptr);

    c.RemoveCollection("Alpha");
    c.RemoveCollection("absent");
    EXPECT_EQ(c.GetNumCollections(), 1);
    c.ReleaseCollections();
    EXPECT_EQ(c.GetNumCollections(), 0);
    c.AddProperty("Kept");
    c.ReleaseProperties();
    EXPECT_EQ(c.GetNumProperties(), 0);
    EXPECT_EQ(c.GetProperty("Kept"), nullptr);
}

TEST(PropertiesCollection, CopyDuplicatesEntriesAndOutlivesNeitherSide)
{
    CPropertiesCollection parent("Parent");
    CPropertiesCollection* original = new CPropertiesCollection("Light");
    original->SetParentCollection(&parent);
    original->SetDestroyable(true);
    CCoreProperty* colour = original->AddProperty("Colour");
    colour->SetValue("1 0 0");
    colour->SetType(Core::CPT_COLOUR);
    colour->SetLinked(true);
    colour->SetFlags(0x1);
    colour->AddOption("red");
    original->AddCollection("Attenuation")->AddProperty("Range")->SetValue("100");

    CPropertiesCollection* copy = new CPropertiesCollection(*original);
    EXPECT_EQ(copy->GetCollectionName(), "Light");
    EXPECT_EQ(copy->GetParentCollection(), &parent);
    EXPECT_TRUE(copy->GetDestroyable());
    CCoreProperty* copiedColour = copy->GetProperty("Colour");
    ASSERT_NE(copiedColour, nullptr);
    EXPECT_NE(copiedColour, colour);
    EXPECT_EQ(copiedColour->GetCollectionParent(), copy);
    EXPECT_EQ(copiedColour->GetValue(), "1 0 0");
    EXPECT_EQ(copiedColour->GetType(), Core::CPT_COLOUR);
    EXPECT_TRUE(copiedColour->GetLinked());
    EXPECT_EQ(copiedColour->GetOption(0), "red");
    CPropertiesCollection* copiedSub = copy->GetCollection("Attenuation");
    ASSERT_NE(copiedSub, nullptr);
    EXPECT_NE(copiedSub, original->GetCollection("Attenuation"));
    EXPECT_EQ(copiedSub->GetParentCollection(), copy);
    EXPECT_EQ(copy->GetPropertyValue("Range", copiedSub), "100");

    // Changing or renaming in the copy leaves the original alone.
    copiedColour->SetValue("0 1 0");
    copiedColour->SetName("Tint");
    copiedSub->GetProperty(0)->SetValue("5");
    EXPECT_EQ(original->GetPropertyValue("Colour"), "1 0 0");
    EXPECT_EQ(original->GetProperty("Tint"), nullptr);
    EXPECT_EQ(original->GetPropertyValue("Range", original->GetCollection("Attenuation")), "100");

    delete copy;
    EXPECT_EQ(original->GetPropertyValue(0), "1 0 0");
    CPropertiesCollection second(*original);
    delete original;
    EXPECT_EQ(second.GetPropertyValue("Colour"), "1 0 0");
    EXPECT_EQ(second.GetPropertyValue(0, second.GetCollection("Attenuation")), "100");
}

TEST(PropertiesCollection, AssignmentReplacesEntries)
{
    CPropertiesCollection source("Source");
    source.AddProperty("A")->SetValue("1");
    source.AddCollection("Sub")->AddProperty("B")->SetValue("2");

    CPropertiesCollection target("Target");
    target.AddProperty("Old");
    target.AddCollection("OldSub");
    target = source;
    EXPECT_EQ(target.GetCollectionName(), "Source");
    EXPECT_EQ(target.GetProperty("Old"), nullptr);
    EXPECT_EQ(target.GetCollection("OldSub"), nullptr);
    EXPECT_EQ(target.GetPropertyValue("A"), "1");
    EXPECT_NE(target.GetProperty("A"), source.GetProperty("A"));
    ExpectConsistent(target);

    // From a pointer: only the entries change.
    CPropertiesCollection clone("Clone");
    clone.AddProperty("Old");
    clone = &source;
    EXPECT_EQ(clone.GetCollectionName(), "Clone");
    EXPECT_EQ(clone.GetNumProperties(), 1);
    EXPECT_EQ(clone.GetPropertyValue("B", clone.GetCollection("Sub")), "2");
    clone = static_cast<const CPropertiesCollection*>(nullptr);
    EXPECT_EQ(clone.GetNumProperties(), 1);

    // From itself and from one of its own sub-collections.
    clone = clone;
    EXPECT_EQ(clone.GetPropertyValue("A"), "1");
    clone = *clone.GetCollection("Sub");
    EXPECT_EQ(clone.GetPropertyValue("B"), "2");
    EXPECT_EQ(clone.GetNumCollections(), 0);
}

TEST(PropertiesCollection, AssigningToASubCollectionKeepsItsPlace)
{
    CPropertiesCollection root("Root");
    CPropertiesCollection* sub = root.AddCollection("Sub");
    CPropertiesCollection other("Renamed");
    other.AddProperty("P");
    *sub = other;
    EXPECT_EQ(sub->GetParentCollection(), &root);
    EXPECT_EQ(root.GetCollection("Renamed"), sub);
    EXPECT_NE(sub->GetProperty("P"), nullptr);

    // A property assigned over one of the collection's own keeps its place.
    Core::CCoreProperty loose("Loose", &other, 9);
    loose.SetValue("v");
    CCoreProperty* p = sub->GetProperty("P");
    *p = loose;
    EXPECT_EQ(p->GetCollectionParent(), sub);
    EXPECT_EQ(p->GetIndex(), 0);
    EXPECT_EQ(sub->GetProperty("Loose"), p);
    EXPECT_EQ(sub->GetProperty("P"), nullptr);
}

// ---- property tables declared on first use ----------------------------------------

namespace
{

/// Declares two properties and a sub-collection, and counts declarations.
class CDeclaringCollection : public Core::CPropertiesCollection
{
public:
    int declarations = 0;

protected:
    void _DeclareProperties() override
    {
        CPropertiesCollection::_DeclareProperties();
        ++declarations;
        DeclareProperty("Name", Core::CPT_STRING, true, true, "The name")->SetValue("first");
        DeclareBoolProperty("Visible", false, false, "Shown or not");
        AddCollection("Position")->DeclareProperty("X", Core::CPT_FLOAT, false, true, "The X axis");
    }
};

}

TEST(PropertiesCollectionDeclaration, TheTableAppearsOnFirstUseWhateverTheAccess)
{
    // Each way in sees the same, complete table, declared once.
    const std::vector<std::function<void(Core::CPropertiesCollection&)>> firstAccesses = {
        [](Core::CPropertiesCollection& c) { c.GetNumProperties(); },
        [](Core::CPropertiesCollection& c) { c.GetProperty(0); },
        [](Core::CPropertiesCollection& c) { c.GetProperty("Visible"); },
        [](Core::CPropertiesCollection& c) { c.GetCollection("Position"); },
        [](Core::CPropertiesCollection& c) { c.GetNumCollections(); },
        [](Core::CPropertiesCollection& c) { c.GetPropertyValue("Name"); },
        [](Core::CPropertiesCollection& c) { c.AddProperty("Extra"); },
    };
    for (size_t i = 0; i < firstAccesses.size(); ++i)
    {
        CDeclaringCollection collection;
        EXPECT_EQ(collection.declarations, 0);
        firstAccesses[i](collection);
        EXPECT_EQ(collection.declarations, 1) << "access " << i;
        EXPECT_EQ(collection.GetProperty(0)->GetName(), "Name") << "declared entries come first, access " << i;
        EXPECT_EQ(collection.GetPropertyValue("Name"), "first");
        EXPECT_EQ(collection.GetProperty("Visible")->GetOptionsSize(), 2);
        ASSERT_NE(collection.GetCollection("Position"), nullptr);
        EXPECT_NE(collection.GetCollection("Position")->GetProperty("X"), nullptr);
        EXPECT_EQ(collection.declarations, 1);
    }
}

TEST(PropertiesCollectionDeclaration, CopiesAndReleasesDoNotDeclareAgain)
{
    CDeclaringCollection original;
    CDeclaringCollection copy;
    copy = original;   // declares the original; the copy takes its table as it is
    EXPECT_EQ(original.declarations, 1);
    copy.declarations = 0;   // the assignment copied the counter too
    EXPECT_EQ(copy.GetNumProperties(), 2);
    EXPECT_EQ(copy.declarations, 0);

    original.ReleaseProperties();
    original.ReleaseCollections();
    EXPECT_EQ(original.GetNumProperties(), 0);
    EXPECT_EQ(original.GetCollection("Position"), nullptr);
    EXPECT_EQ(original.declarations, 1);
}
