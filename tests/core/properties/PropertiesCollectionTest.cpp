/*
 * Checks CPropertiesCollection and the class property tables that can stand behind it. The first
 * half uses plain collections: lookup by name and index, renumbering, sub-collections, copying and
 * assignment. The second half defines small classes that declare rows in a static table, returned
 * by the virtual GetClassPropertyTable; through those rows each object reads and writes its own
 * fields or texts. GetProperty gives an object its own copy of a declared row, and the tests check
 * that the table and other objects stay unchanged. ExpectConsistent compares name lookup with
 * positions after such changes.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <Core/CoreException.h>
#include <Core/PropertiesCollection.h>
#include <Core/PropertyText.h>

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
        // A failed ASSERT returns from this helper alone; the calling test carries on with its
        // next statement.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetIndex(), i);
        EXPECT_EQ(p->GetCollectionParent(), &c);
        CCoreProperty* byName = c.GetProperty(p->GetName());
        ASSERT_NE(byName, nullptr) << p->GetName();
        // The lookup may give an earlier namesake instead of p. With X at positions 0 and 2, the
        // step i = 2 accepts index 0 or 2, but the step i = 0 accepts 0 alone, so together they
        // pin the first one.
        EXPECT_LE(byName->GetIndex(), i) << p->GetName();
        EXPECT_EQ(byName->GetName(), p->GetName());
    }
}

// Runs call on a fresh collection with one property at index 0 and an empty sub-collection, and
// checks code, text, function and source file of the exception. The parameter is a plain function
// pointer, so a lambda passed here must capture nothing and reach its data through the argument.
void ExpectNotFound(const std::string& function, void (*call)(CPropertiesCollection&))
{
    CPropertiesCollection c("Object");
    c.AddProperty("Present");
    c.AddCollection("Sub");
    try
    {
        call(c);
        // ADD_FAILURE records the failure without throwing a CCoreException, so it does not land
        // in the handler below.
        ADD_FAILURE() << function << ": no exception";
    }
    catch (const Core::CCoreException& e)
    {
        EXPECT_EQ(e.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
        EXPECT_EQ(e.GetDescription(), "Property not found");
        EXPECT_EQ(e.GetSourceFunction(), function);
        EXPECT_EQ(e.GetSourceFile(), ".\\PropertiesCollection");
    }
}

// An object whose class answers a computed property itself.
class CCounter : public CPropertiesCollection
{
public:
    // Answers "Count" without any stored property and leaves other names to the base class, which
    // throws when they are missing. Overriding one overload hides the rest of the base class's
    // GetPropertyValue forms, so the using-declaration after the method is needed to make them
    // callable on a CCounter again.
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
    // With two properties, index 2 is one past the end. Looking up a property object that is
    // missing gives null, whereas reading or writing a missing value throws.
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
    // C moves from index 2 to 1, but the pointer in third stays good, because renumbering does not
    // replace the property object. Removing an absent name on the next line is silently accepted.
    c.RemoveProperty("B");
    c.RemoveProperty("absent");
    EXPECT_EQ(c.GetNumProperties(), 2);
    EXPECT_EQ(third->GetIndex(), 1);
    EXPECT_EQ(c.GetProperty(1), third);
    EXPECT_EQ(c.GetProperty("B"), nullptr);

    // The rename is made on the property, yet the collection's lookup has to follow it: the old
    // name stops answering and the new one leads to the same object.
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

    // Once the first X is renamed, the lookup has to fall back to the second one, so the name may
    // not simply be dropped along with its first holder.
    first->SetName("Y");
    EXPECT_EQ(c.GetProperty("X"), second);
    first->SetName("X");   // the earlier one answers again
    EXPECT_EQ(c.GetProperty("X"), first);

    // Removal by name takes the property that the lookup would answer, here the one at index 0,
    // and second moves up into its place.
    c.RemoveProperty("X");
    EXPECT_EQ(c.GetProperty("X"), second);
    EXPECT_EQ(second->GetIndex(), 0);
}

TEST(PropertiesCollection, NameIndexStaysRightThroughManyChanges)
{
    CPropertiesCollection c;
    // The names P0 to P49 come up at i = 0 to 49 and again at i = 250 to 299.
    for (int i = 0; i < 300; ++i)
        c.AddProperty("P" + std::to_string(i % 250));   // 50 names twice
    // Each of the 100 calls finds something to remove, leaving 200 properties. From i = 252 on the
    // names are P2, P5 and so on up to P47, where the earlier of two namesakes has to go.
    for (int i = 0; i < 300; i += 3)
        c.RemoveProperty("P" + std::to_string(i % 250));
    // Renames 29 properties to 20 different names, because i % 20 repeats after 20 steps of 7.
    // Nine of the new names are therefore used twice, which creates fresh duplicates in the middle
    // of the list.
    for (int i = 0; i < c.GetNumProperties(); i += 7)
        c.GetProperty(i)->SetName("R" + std::to_string(i % 20));
    // Position 5 holds the earlier of two properties named P16, so its removal has to hit the
    // right namesake even though its own index now says 77.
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
    // With a sub-collection given, name and index refer to its entries: index 0 is X there and not
    // Speed, so Speed keeps "4.5" while X goes from "12" to "13".
    c.SetPropertyValue("X", "12", sub);
    c.SetPropertyValue(0, "13", sub);
    EXPECT_EQ(c.GetPropertyValue(0), "4.5");
    // The read-only mark does not stop a write made through the collection.
    EXPECT_EQ(locked->GetValue(), "set anyway");
    EXPECT_EQ(c.GetPropertyValue("X", sub), "13");
    EXPECT_EQ(c.GetPropertyValue(0, sub), "13");

    c.SetPropertyValueAsBool("Locked", true);
    EXPECT_TRUE(c.GetPropertyValueAsBool(1));
    // Values are written by index and read by name, or the other way round, to show that both
    // routes end at the same property.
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
    // "Present" has index 0, so 1 is the first index that does not exist.
    ExpectNotFound("CPropertiesCollection::SetPropertyValue", [](C& c) { c.SetPropertyValue(1, "1"); });
    // "Present" lives in the outer collection and "Sub" is empty, so a search in the
    // sub-collection must not fall back to the outer one.
    ExpectNotFound("CPropertiesCollection::SetPropertyValue",
                   [](C& c) { c.SetPropertyValue("Present", "1", c.GetCollection("Sub")); });
    // The typed forms report the plain SetPropertyValue or GetPropertyValue as the source, not
    // their own names.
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
    // No property named "Count" was added, so 41 can come only from the override, which means the
    // typed getter has to go through the virtual text form.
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

    // The new name is set on the sub-collection itself, and the parent's lookup by name has to
    // follow.
    zeta->SetCollectionName("Beta");
    EXPECT_EQ(c.GetCollection("Beta"), zeta);
    EXPECT_EQ(c.GetCollection("Zeta"), nullptr);

    c.RemoveCollection("Alpha");
    c.RemoveCollection("absent");
    EXPECT_EQ(c.GetNumCollections(), 1);
    c.ReleaseCollections();
    EXPECT_EQ(c.GetNumCollections(), 0);
    c.AddProperty("Kept");
    // The names have to go together with the properties, or a later lookup of "Kept" would find an
    // entry for something already released.
    c.ReleaseProperties();
    EXPECT_EQ(c.GetNumProperties(), 0);
    EXPECT_EQ(c.GetProperty("Kept"), nullptr);
}

TEST(PropertiesCollection, CopyDuplicatesEntriesAndOutlivesNeitherSide)
{
    CPropertiesCollection parent("Parent");
    CPropertiesCollection* original = new CPropertiesCollection("Light");
    // The copy takes over this link unchanged, so original and copy both name parent as theirs.
    // The copied entries, by contrast, have to point to the copy that holds them.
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
    // The sub-collection is duplicated too, and its parent is the copy; sharing it would let the
    // later write of "5" show up in the original.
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

    // Both orders of destruction are tried: the copy goes first and the original is read, then the
    // original goes first and a second copy is read. Anything shared between them would fail on
    // one of the two.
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
    // These entries are there to show that assignment replaces what the target held instead of
    // merging into it.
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
    // The cast selects the pointer form of the assignment. A null source leaves the entries alone,
    // so the count stays at 1.
    clone = static_cast<const CPropertiesCollection*>(nullptr);
    EXPECT_EQ(clone.GetNumProperties(), 1);

    // From itself (through a reference: clang refuses a written-out
    // self-assignment) and from one of its own sub-collections.
    const CPropertiesCollection& itself = clone;
    // The source is the target here, so releasing the old entries before copying would leave
    // nothing to copy.
    clone = itself;
    EXPECT_EQ(clone.GetPropertyValue("A"), "1");
    // The source is owned by the target and disappears with its old entries, so its contents have
    // to be taken over first. "Sub" had no sub-collections, hence the count of 0.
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
    // The assignment brings the name and the entries but not the parent. Since sub is now called
    // "Renamed", root has to find it under that name.
    EXPECT_EQ(sub->GetParentCollection(), &root);
    EXPECT_EQ(root.GetCollection("Renamed"), sub);
    EXPECT_NE(sub->GetProperty("P"), nullptr);

    // A property assigned over one of the collection's own keeps its place.
    Core::CCoreProperty loose("Loose", &other, 9);
    // This property carries the parent &other and index 9, and neither may reach p, which stays at
    // index 0 in sub. Its name does carry over, so sub has to answer to "Loose" and no longer to
    // "P".
    loose.SetValue("v");
    CCoreProperty* p = sub->GetProperty("P");
    *p = loose;
    EXPECT_EQ(p->GetCollectionParent(), sub);
    EXPECT_EQ(p->GetIndex(), 0);
    EXPECT_EQ(sub->GetProperty("Loose"), p);
    EXPECT_EQ(sub->GetProperty("P"), nullptr);
}

// ---- class property tables --------------------------------------------------------

namespace
{

/// A class with a property table: linked rows in its fields, stored rows,
/// a row shown but never written, and a declared sub-collection.
class CLamp : public Core::CPropertiesCollection
{
public:
    bool on = false;
    int level = 3;
    float x = 0.0f;

    // The function-local static is built on the first call and then shared by the CLamp objects,
    // so a change meant for one object may not be written into it.
    static const Core::CPropertyTable& ClassProperties()
    {
        typedef Core::CPropertyTable T;
        // The order of the rows fixes their indexes: On 0, Level 1, Note 2, Kind 3. Initial
        // applies to the row just before it, here Kind. X stands between Collection and
        // EndCollection, so it belongs to "Position" and does not count among the lamp's own rows.
        // The accessors take the object as an argument because one table serves many objects.
        static const Core::CPropertyTable table =
            Core::CPropertyTableBuilder<CLamp>("CLamp", ".\\Lamp")
                .Field("On", Core::CPT_BOOL, T::WRITABLE, "Shines or not", &CLamp::on)
                .Field("Level", Core::CPT_INT, T::READ_ONLY, "Brightness level", &CLamp::level)
                .Stored("Note", Core::CPT_STRING, T::WRITABLE, "Free text", "none")
                .Linked("Kind", Core::CPT_STRING, T::HIDDEN | T::NOT_SERIALIZED, "Shown only", nullptr, nullptr)
                .Initial("lamp")
                .Collection("Position")
                .Linked("X", Core::CPT_FLOAT, T::WRITABLE, "The X axis",
                        [](CLamp& lamp) { return Core::PropertyText::FromNumber(lamp.x); },
                        [](CLamp& lamp, const std::string& text) { lamp.x = Core::PropertyText::ToFloating<float>(text); })
                .EndCollection()
                .Build();
        return table;
    }

protected:
    // Ties the object to its table. While the base class constructor runs, a virtual call does not
    // reach this override yet.
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

/// A derived class: one more row, and an inherited row kept elsewhere.
class CDimmer : public CLamp
{
public:
    std::string note = "dim";

    static const Core::CPropertyTable& ClassProperties()
    {
        // Passing the CLamp table puts the inherited rows first at 0 to 3, and "Step" follows at
        // 4. Access gives the existing "Note" row other accessors and adds no row. Calling
        // CLamp::ClassProperties here also makes sure the parent table is built before this one.
        static const Core::CPropertyTable table =
            Core::CPropertyTableBuilder<CDimmer>("CDimmer", ".\\Dimmer", &CLamp::ClassProperties())
                .Access("Note", [](CDimmer& d) { return d.note; },
                        [](CDimmer& d, const std::string& text) { d.note = text; })
                .Stored("Step", Core::CPT_INT, Core::CPropertyTable::WRITABLE, "Dimming step", "1")
                .DefaultOption(0)
                .Build();
        return table;
    }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

TEST(PropertyTable, DeclaredRowsComeFirstWithTheirAttributes)
{
    CLamp lamp;
    lamp.AddProperty("Extra")->SetValue("e");
    // Four declared rows and one added property. "Extra" comes after the table's rows and so has
    // index 4.
    ASSERT_EQ(lamp.GetNumProperties(), 5);
    const char* const names[] = {"On", "Level", "Note", "Kind", "Extra"};
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(lamp.GetProperty(i)->GetName(), names[i]);
        EXPECT_EQ(lamp.GetProperty(i)->GetIndex(), i);
        EXPECT_EQ(lamp.GetProperty(i)->GetCollectionParent(), &lamp);
    }
    const CCoreProperty* on = lamp.GetProperty("On");
    EXPECT_EQ(on->GetType(), Core::CPT_BOOL);
    EXPECT_TRUE(on->GetLinked());
    EXPECT_FALSE(on->GetReadonly());
    // The table lists no options for "On"; a CPT_BOOL row is expected to bring its two along, with
    // "True" at index 1.
    EXPECT_EQ(on->GetOptionsSize(), 2);
    EXPECT_EQ(on->GetOption(1), "True");
    EXPECT_EQ(on->GetDescription(), "Shines or not");
    EXPECT_TRUE(lamp.GetProperty("Level")->GetReadonly());
    // A stored row keeps a text of its own, so unlike the field rows it does not count as linked.
    EXPECT_FALSE(lamp.GetProperty("Note")->GetLinked());
    const CCoreProperty* kind = lamp.GetProperty("Kind");
    EXPECT_FALSE(kind->GetVisible());
    EXPECT_FALSE(kind->IsSerializable());
    ExpectConsistent(lamp);

    CDimmer dimmer;
    ASSERT_EQ(dimmer.GetNumProperties(), 5);
    EXPECT_EQ(dimmer.GetProperty(4)->GetName(), "Step");
    // The table gives "Step" a default option index, which by itself adds no options.
    EXPECT_EQ(dimmer.GetProperty("Step")->GetOptionsSize(), 0);
    ASSERT_NE(dimmer.GetCollection("Position"), nullptr);
    EXPECT_EQ(dimmer.GetCollection("Position")->GetProperty(0)->GetName(), "X");
}

TEST(PropertyTable, ValuesGoWhereTheRowSays)
{
    CLamp a, b;
    a.SetPropertyValue("On", "True");
    EXPECT_TRUE(a.on);
    // The field is changed directly, behind the collection's back; the read still gives "9", so
    // the text has to be formed from the field at each call and not remembered.
    a.level = 9;
    EXPECT_EQ(a.GetPropertyValue(1), "9");
    a.SetPropertyValueAsInt("Level", 4);   // read-only is for editors
    EXPECT_EQ(a.level, 4);

    // Stored texts belong to each object.
    EXPECT_EQ(a.GetPropertyValue("Note"), "none");
    a.SetPropertyValue("Note", "hall");
    EXPECT_EQ(a.GetPropertyValue("Note"), "hall");
    EXPECT_EQ(b.GetPropertyValue("Note"), "none");
    EXPECT_EQ(a.GetProperty("Note")->GetValue(), "hall");   // the copy handed out holds the text
    // Once GetProperty has handed out the object's own copy, a text set directly on that copy has
    // to be the one the collection reads at index 2.
    a.GetProperty("Note")->SetValue("porch");
    EXPECT_EQ(a.GetPropertyValue(2), "porch");

    // A linked row without accessors shows its text and ignores writes.
    a.SetPropertyValue("Kind", "other");
    EXPECT_EQ(a.GetPropertyValue("Kind"), "lamp");

    // A sub-collection's rows reach the object that declared them, by name
    // and by index, whichever object the call starts from.
    CPropertiesCollection* position = a.GetCollection("Position");
    a.SetPropertyValue("X", "2.5", position);
    EXPECT_EQ(a.x, 2.5f);
    // The call starts from b, but position belongs to a, so 4 lands in a.x and b.x keeps its 0.
    // Index 0 within "Position" is X.
    b.SetPropertyValue(0, "4", position);
    EXPECT_EQ(a.x, 4.0f);
    EXPECT_EQ(b.x, 0.0f);
    EXPECT_EQ(a.GetPropertyValue("X", position), "4");

    // A derived class keeps an inherited row elsewhere.
    CDimmer dimmer;
    // The text goes to the member that CDimmer names in its Access call, while the row itself
    // keeps the name and place it has in CLamp.
    dimmer.SetPropertyValue("Note", "low");
    EXPECT_EQ(dimmer.note, "low");
    EXPECT_EQ(dimmer.GetPropertyValue("Step"), "1");
    EXPECT_EQ(CLamp().GetPropertyValue("Note"), "none");
}

TEST(PropertyTable, MissingNamesThrowNotFoundNamingTheClass)
{
    CLamp lamp;
    // Index 4 is one past the four rows, and "On" is asked for inside "Position", which holds X
    // alone. The lambdas capture lamp by reference, so it has to outlive the list.
    const std::vector<std::function<void()>> calls = {
        [&] { lamp.GetPropertyValue("X"); },                   // sub-collection rows are not searched
        [&] { lamp.GetPropertyValue(4); },
        [&] { lamp.GetPropertyValue("On", lamp.GetCollection("Position")); },
    };
    for (const auto& call : calls)
        try
        {
            call();
            ADD_FAILURE() << "no exception";
        }
        catch (const Core::CCoreException& e)
        {
            EXPECT_EQ(e.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
            // Class and source file come from the two names given to the table builder, not from
            // CPropertiesCollection as in the plain case.
            EXPECT_EQ(e.GetSourceFunction(), "CLamp::GetPropertyValue");
            EXPECT_EQ(e.GetSourceFile(), ".\\Lamp");
        }
}

TEST(PropertyTable, ChangingOneObjectsRowLeavesTheOthersAndTheTable)
{
    CLamp a, b, fresh;
    // The first GetProperty makes the object's copy of the row and later calls return that same
    // one, so a pointer kept by the caller stays in step with the object.
    CCoreProperty* mine = a.GetProperty("On");
    EXPECT_EQ(a.GetProperty("On"), mine);   // one copy per object
    EXPECT_NE(b.GetProperty("On"), mine);
    // b has already made its own copy of the row and fresh has not been asked yet, so the checks
    // below cover both states.
    mine->SetDescription("Changed");
    mine->AddOption("Maybe");
    mine->SetReadonly(true);
    mine->SetFlags(0x1);
    for (const CPropertiesCollection* other : {&b, &fresh})
    {
        const CCoreProperty* theirs = other->GetProperty("On");
        EXPECT_EQ(theirs->GetDescription(), "Shines or not");
        EXPECT_EQ(theirs->GetOptionsSize(), 2);
        EXPECT_FALSE(theirs->GetReadonly());
        EXPECT_EQ(theirs->GetFlags(), 0u);
    }
    EXPECT_EQ(CLamp::ClassProperties().GetRow(0).prototype.GetDescription(), "Shines or not");
    // The copy still reaches the field.
    a.SetPropertyValue("On", "True");
    EXPECT_TRUE(a.on);
}

// A peek answers the row as the object has it, declared or its own copy,
// and makes no copy of its own (a save peeks at every row of every object).
TEST(PropertyTable, PeekingAtARowCopiesNothing)
{
    CLamp lamp;
    CCoreProperty* extra = lamp.AddProperty("Extra");
    // As long as the object has no copy of the row, the peek returns the very address of the
    // table's shared prototype. It may therefore be read but not changed.
    EXPECT_EQ(lamp.PeekProperty(0), &CLamp::ClassProperties().GetRow(0).prototype);
    EXPECT_EQ(lamp.PeekProperty(0), lamp.PeekProperty(0));
    EXPECT_FALSE(lamp.PeekProperty(3)->IsSerializable());   // "Kind"
    EXPECT_EQ(lamp.PeekProperty(4), extra);
    EXPECT_EQ(lamp.PeekProperty(5), nullptr);
    EXPECT_EQ(lamp.PeekProperty(-1), nullptr);

    // From here on the object has its own copy, and the peek has to prefer it to the prototype,
    // whose flags stay 0.
    CCoreProperty* mine = lamp.GetProperty(0);
    mine->SetFlags(0x1);
    EXPECT_EQ(lamp.PeekProperty(0), mine);
    EXPECT_EQ(CLamp::ClassProperties().GetRow(0).prototype.GetFlags(), 0u);
    // Removing row 1 moves "Note" from index 2 to 1. The table still has "Level" there, so the
    // peek can no longer go by the table's order.
    lamp.RemoveProperty("Level");
    EXPECT_EQ(lamp.PeekProperty(1)->GetName(), "Note");
    EXPECT_EQ(lamp.PeekProperty(1), lamp.GetProperty(1));
}

TEST(PropertyTable, RemovingOrRenamingADeclaredRowGivesTheObjectItsOwnList)
{
    CLamp lamp;
    // Set before the removal to show that the text survives the change to an own list, where
    // "Note" moves from index 2 to 1 and "Extra" from 4 to 3.
    lamp.SetPropertyValue("Note", "kept");
    lamp.AddProperty("Extra");
    lamp.RemoveProperty("Level");
    ASSERT_EQ(lamp.GetNumProperties(), 4);
    EXPECT_EQ(lamp.GetProperty(1)->GetName(), "Note");
    EXPECT_EQ(lamp.GetPropertyValue(1), "kept");
    EXPECT_EQ(lamp.GetProperty(3)->GetName(), "Extra");
    EXPECT_EQ(lamp.GetProperty("Level"), nullptr);
    lamp.SetPropertyValue("On", "True");   // the other rows still reach their fields
    EXPECT_TRUE(lamp.on);
    ExpectConsistent(lamp);
    EXPECT_EQ(CLamp().GetNumProperties(), 4);   // other objects keep the whole table

    CLamp renamed;
    // The link to the field belongs to the row and not to its name, so writing "Lit" still
    // switches on.
    renamed.GetProperty("On")->SetName("Lit");
    EXPECT_EQ(renamed.GetProperty("On"), nullptr);
    renamed.SetPropertyValue("Lit", "True");
    EXPECT_TRUE(renamed.on);
    ExpectConsistent(renamed);

    CLamp released;
    // A released object stays empty: the table's rows must not come back, and reading "On" throws
    // like any missing name.
    released.ReleaseProperties();
    released.ReleaseCollections();
    EXPECT_EQ(released.GetNumProperties(), 0);
    EXPECT_EQ(released.GetCollection("Position"), nullptr);
    EXPECT_THROW(released.GetPropertyValue("On"), Core::CCoreException);
}

TEST(PropertyTable, CopiesBetweenObjectsOfOneTableCarryTheirOwnTexts)
{
    CLamp original;
    original.SetPropertyValue("Note", "original");
    original.AddProperty("Extra")->SetValue("e");
    original.AddCollection("Added")->AddProperty("Inner")->SetValue("i");
    original.on = true;

    CLamp copy;
    // The cast picks the assignment of the base class. Assigning the CLamp objects directly would
    // copy the fields too and hide what the entries alone carry over.
    static_cast<CPropertiesCollection&>(copy) = original;
    EXPECT_EQ(copy.GetPropertyValue("Note"), "original");
    EXPECT_EQ(copy.GetPropertyValue("Extra"), "e");
    EXPECT_EQ(copy.GetPropertyValue("Inner", copy.GetCollection("Added")), "i");
    EXPECT_FALSE(copy.on);   // a field is the class's to copy, not the table's
    // The assigned sub-collection has to be tied to copy and not to the object it came from, so 7
    // reaches copy.x while original.x stays 0.
    copy.SetPropertyValue("X", "7", copy.GetCollection("Position"));
    EXPECT_EQ(copy.x, 7.0f);
    EXPECT_EQ(original.x, 0.0f);
    copy.SetPropertyValue("Note", "changed");
    EXPECT_EQ(original.GetPropertyValue("Note"), "original");
    ExpectConsistent(copy);

    // A plain collection made from the object holds what it shows.
    original.x = 1.5f;
    CPropertiesCollection plain(original);
    // Four declared rows and "Extra". The plain collection has no table, so the field values are
    // turned into texts while copying, and a later write to "On" stays within it.
    EXPECT_EQ(plain.GetNumProperties(), 5);
    EXPECT_EQ(plain.GetPropertyValue("On"), "True");
    EXPECT_EQ(plain.GetPropertyValue("X", plain.GetCollection("Position")), "1.5");
    plain.SetPropertyValue("On", "False");
    EXPECT_TRUE(original.on);
    ExpectConsistent(plain);

    // An object given another class's entries holds plain copies of them.
    CLamp other;
    CDimmer dimmer;
    // CLamp has an assignment operator of its own that hides the inherited ones, so the base class
    // form is named in full. The pointer form takes over the entries but not the collection's
    // name.
    other.CPropertiesCollection::operator=(static_cast<const CPropertiesCollection*>(&dimmer));
    EXPECT_EQ(other.GetPropertyValue("Step"), "1");
    // "On" is now an ordinary text copied from a dimmer, no longer tied to a field, so other.on
    // stays false.
    other.SetPropertyValue("On", "True");
    EXPECT_FALSE(other.on);
}

namespace
{

/// A class whose kept rows keep their texts and also reach the object: a
/// writer that reads its neighbours back, and a reader that answers the
/// object's own value only some of the time.
class CHeater : public Core::CPropertiesCollection
{
public:
    std::string applied;   // "mode/level" as the last write saw them
    int writes = 0;
    bool overridden = false;

    static const Core::CPropertyTable& ClassProperties()
    {
        typedef Core::CPropertyTable T;
        // A kept row stores the text in the object and calls its accessors on top of that: the
        // reader receives the kept text and decides the answer, the writer runs after a change.
        // Initial applies to "Mode" alone, so "Level" starts out empty. Both rows share Apply
        // because the result depends on the two together.
        static const Core::CPropertyTable table =
            Core::CPropertyTableBuilder<CHeater>("CHeater", ".\\Heater")
                .Collection("Setting")
                .Kept("Mode", Core::CPT_STRING, T::WRITABLE, "Heating mode", nullptr, Apply)
                .Initial("eco")
                .Kept("Level", Core::CPT_INT, T::WRITABLE, "Heating level",
                      [](CHeater& h, const std::string& kept) { return h.overridden ? std::string("max") : kept; },
                      Apply)
                .EndCollection()
                .Kept("Label", Core::CPT_STRING, T::WRITABLE, "Only kept", nullptr, nullptr)
                .Build();
        return table;
    }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    // Ignores the text passed in and reads both settings back, which works because the new text is
    // kept before the writer runs. It needs the "Setting" sub-collection and its "Level" row to
    // exist, since neither pointer is checked.
    static void Apply(CHeater& h, const std::string&)
    {
        // Counted before the check below, so a refused write counts as well, although applied
        // keeps its old text.
        ++h.writes;
        CPropertiesCollection* setting = h.GetCollection("Setting");
        // Read back through the property object, as the renderer's writers do.
        if (setting->GetProperty("Level")->GetValue() == "bad")
            throw std::invalid_argument("no level");
        // "Level" passes through its reader here, so with overridden set the second part would be
        // "max" whatever text is kept.
        h.applied = h.GetPropertyValue("Mode", setting) + "/" + h.GetPropertyValue("Level", setting);
    }
};

}

TEST(PropertyTable, KeptRowsKeepTheirTextsAndReachTheObject)
{
    CHeater a, b;
    CPropertiesCollection* setting = a.GetCollection("Setting");
    EXPECT_TRUE(a.GetProperty("Label")->GetLinked());
    EXPECT_TRUE(setting->GetProperty("Mode")->GetLinked());

    // The writer runs after the text is kept, so it sees the new text and
    // the neighbour's kept one.
    a.SetPropertyValue("Level", "2", setting);
    // "Mode" has not been written yet, so its initial "eco" appears next to the new level.
    EXPECT_EQ(a.applied, "eco/2");
    // Index 0 within "Setting" is "Mode", so the write by index ends in the same writer as one by
    // name.
    a.SetPropertyValue(0, "boost", setting);
    EXPECT_EQ(a.applied, "boost/2");
    EXPECT_EQ(a.writes, 2);
    EXPECT_EQ(b.writes, 0);
    EXPECT_EQ(b.GetPropertyValue("Mode", b.GetCollection("Setting")), "eco");

    // Without a reader the kept text answers; a reader decides with it.
    EXPECT_EQ(a.GetPropertyValue("Mode", setting), "boost");
    EXPECT_EQ(a.GetPropertyValue("Level", setting), "2");
    // Changes the answer and not the kept text: the "2" is still there afterwards and turns up
    // again in "off/2" below.
    a.overridden = true;
    EXPECT_EQ(a.GetPropertyValue("Level", setting), "max");
    a.overridden = false;

    // A kept row without accessors is a text the object keeps, per object.
    a.SetPropertyValue("Label", "hall");
    EXPECT_EQ(a.GetPropertyValue("Label"), "hall");
    EXPECT_EQ(b.GetPropertyValue("Label"), "");

    // The property object handed out holds the kept text, and writes
    // through it still apply.
    EXPECT_EQ(setting->GetProperty("Mode")->GetValue(), "boost");
    // "Mode" now has a property object of its own, so this write has to reach that object as well
    // as the kept text and the writer.
    a.SetPropertyValue("Mode", "off", setting);
    EXPECT_EQ(setting->GetProperty("Mode")->GetValue(), "off");
    EXPECT_EQ(a.applied, "off/2");

    // A writer that refuses the text leaves the old one, in the kept text
    // and in the property object the writer made by reading it back.
    CHeater c;
    CPropertiesCollection* fresh = c.GetCollection("Setting");
    // Apply reads "Level" back through GetProperty and throws, by which time the new property
    // object already holds "bad". Both it and the kept text have to return to the earlier value,
    // which is empty because c never set a level. The writer's exception arrives with its own
    // type, not as a CCoreException.
    EXPECT_THROW(c.SetPropertyValue("Level", "bad", fresh), std::invalid_argument);
    EXPECT_EQ(c.GetPropertyValue("Level", fresh), "");
    EXPECT_EQ(fresh->GetProperty("Level")->GetValue(), "");
}
