#ifndef CORE_PROPERTYTABLE_H
#define CORE_PROPERTYTABLE_H

// A class's property table: every property the class shows to editors,
// serializers and scripts, declared once for all its objects.
//
// Each row says what a property is (name, type, read-only, visible,
// serializable, options, description, the text it starts with) and where its
// value lives: in the object itself, kept as text for each object ("stored",
// shown as unlinked), or in the object's fields, reached through a reader and
// a writer ("linked"), or both: kept as text and applied through a writer
// ("kept", shown as linked). Objects share their class's table; an object keeps
// only the texts of its stored properties it has been given, the properties
// and sub-collections added to it alone, and its own copy of a row once a
// caller asks for the row's property object (so a change a caller makes to
// one object's property never reaches another object).
//
// How a class declares its table, once, in its source file:
//
//   const Core::CPropertyTable& CLamp::ClassProperties()
//   {
//       static const Core::CPropertyTable table =
//           Core::CPropertyTableBuilder<CLamp>("CLamp", ".\\Lamp", &CBase::ClassProperties())
//               .Linked("Brightness", Core::CPT_FLOAT, Core::CPropertyTable::WRITABLE, "How bright the lamp is",
//                       [](CLamp& lamp) { return Core::PropertyText::FromNumber(lamp.brightness); },
//                       [](CLamp& lamp, const std::string& text) {
//                           lamp.brightness = Core::PropertyText::ToFloating<float>(text); })
//               .Field("On", Core::CPT_BOOL, Core::CPropertyTable::WRITABLE, "Whether the lamp shines", &CLamp::on)
//               .Stored("Note", Core::CPT_STRING, Core::CPropertyTable::WRITABLE, "Free text", "none")
//               .Collection("Colour")
//                   .Linked("R", Core::CPT_FLOAT, Core::CPropertyTable::WRITABLE, "Red", ReadRed, WriteRed)
//               .EndCollection()
//               .Build();
//       return table;
//   }
//
//   const Core::CPropertyTable* CLamp::GetClassPropertyTable() const { return &ClassProperties(); }
//
// A derived class passes its base class's table to the builder: the base's
// rows come first, in their order, and `Access` gives an inherited row other
// accessors where the derived class keeps that value elsewhere. The readers
// and writers of a sub-collection's rows receive the object that owns the
// table (the lamp above), not the sub-collection.

#include <Core/CoreProperty.h>
#include <Core/NameIndex.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Core
{

class CPropertiesCollection;

/// The shared, unchanging description of one class's properties.
class CPropertyTable
{
public:
    /// Reads a linked value from the object that owns the table.
    typedef std::function<std::string(CPropertiesCollection& owner)> Reader;
    /// Writes a linked value into the object that owns the table.
    typedef std::function<void(CPropertiesCollection& owner, const std::string& value)> Writer;
    /// Reads a kept linked value: the object that owns the table and the
    /// text the object keeps for the row.
    typedef std::function<std::string(CPropertiesCollection& owner, const std::string& kept)> KeptReader;

    /// Row attributes for editors and serializers (they do not stop a writer).
    enum ROW_FLAGS
    {
        WRITABLE = 0x0,
        READ_ONLY = 0x1,
        HIDDEN = 0x2,         ///< not shown to editors
        NOT_SERIALIZED = 0x4  ///< not written to project or scene files
    };

    /// One declared property.
    struct CRow
    {
        /// Name, type, flags, options, description and starting text; the
        /// property object an object hands out starts as a copy of it.
        CCoreProperty prototype;
        /// Linked rows: the value comes from here; null answers the text the
        /// property holds.
        Reader read;
        /// Linked rows: the value goes here; null ignores writes (the value
        /// is shown, never written).
        Writer write;
        /// Kept rows (stored and linked): the value shown comes from here;
        /// null answers the kept text. Their `write` runs after the text is kept.
        KeptReader readKept;
        /// The place of a stored or kept row's text among the object's
        /// stored texts; -1 for a linked row.
        int storedSlot;

        explicit CRow(const std::string& name) : prototype(name, nullptr, 0), storedSlot(-1) {}
        bool IsStored() const { return storedSlot >= 0; }
    };

    CPropertyTable() = default;
    CPropertyTable(CPropertyTable&&) = default;
    CPropertyTable& operator=(CPropertyTable&&) = default;
    CPropertyTable(const CPropertyTable& other);
    CPropertyTable& operator=(const CPropertyTable&) = delete;

    int GetNumRows() const { return static_cast<int>(rows.size()); }
    const CRow& GetRow(int index) const { return rows[static_cast<size_t>(index)]; }
    /// The index of the first row of that name, or -1.
    int FindRow(const std::string& name) const;
    /// How many stored rows the table has (the texts an object may keep).
    int GetNumStored() const { return storedCount; }

    /// Declared sub-collections, in name order.
    int GetNumCollections() const { return static_cast<int>(collections.size()); }
    const std::string& GetCollectionName(int index) const { return collections[static_cast<size_t>(index)].first; }
    const CPropertyTable& GetCollection(int index) const { return *collections[static_cast<size_t>(index)].second; }

    /// The class a "Property not found" failure names ("CActor").
    const char* GetClassName() const { return className; }
    /// The source file a "Property not found" failure names (".\\Actor").
    const char* GetSourceFile() const { return sourceFile; }

private:
    template <class T>
    friend class CPropertyTableBuilder;

    CRow& AppendRow(const std::string& name);
    CRow& FindOwnRow(const std::string& name);
    CPropertyTable& SubTable(const std::string& name);
    void BuildIndex();

    std::vector<CRow> rows;
    CNameIndex rowsByName;
    int storedCount = 0;
    /// Sorted by name; the pointer keeps each sub-table in place.
    std::vector<std::pair<std::string, std::unique_ptr<CPropertyTable>>> collections;
    const char* className = "CPropertiesCollection";
    const char* sourceFile = ".\\PropertiesCollection";
};

/// Builds the property table of class T, row by row, in declaration order.
template <class T>
class CPropertyTableBuilder
{
public:
    /// A table for class `className`, declared in `sourceFile`, whose rows
    /// follow those of `base` (null for none).
    CPropertyTableBuilder(const char* className, const char* sourceFile, const CPropertyTable* base = nullptr)
    {
        if (base != nullptr)
            table = CPropertyTable(*base);
        table.className = className;
        table.sourceFile = sourceFile;
        current = &table;
    }

    /// A property whose text each object keeps for itself, starting as `initial`.
    CPropertyTableBuilder& Stored(const std::string& name, COREPROPERTY_TYPE type, unsigned int flags,
                                  const std::string& description, const std::string& initial = std::string())
    {
        CPropertyTable::CRow& row = DeclareRow(name, type, flags, description, false);
        row.prototype.SetValue(initial);
        row.storedSlot = current->storedCount++;
        return *this;
    }

    /// A property whose value lives in the object: `read(T&)` gives its
    /// text (nullptr: the text the property holds), `write(T&, text)` takes
    /// a new one (nullptr: writes are ignored).
    template <class R, class W>
    CPropertyTableBuilder& Linked(const std::string& name, COREPROPERTY_TYPE type, unsigned int flags,
                                  const std::string& description, R read, W write)
    {
        CPropertyTable::CRow& row = DeclareRow(name, type, flags, description, true);
        SetAccessors(row, read, write);
        return *this;
    }

    /// A linked property whose text each object also keeps: the text is
    /// stored as for Stored, then `write(T&, text)` applies it (nullptr: it
    /// is only kept); `read(T&, kept)` gives the text shown (nullptr: the
    /// kept text).
    template <class R, class W>
    CPropertyTableBuilder& Kept(const std::string& name, COREPROPERTY_TYPE type, unsigned int flags,
                                const std::string& description, R read, W write)
    {
        CPropertyTable::CRow& row = DeclareRow(name, type, flags, description, true);
        row.storedSlot = current->storedCount++;
        SetAccessors(row, nullptr, write);
        if constexpr (!std::is_same<R, std::nullptr_t>::value)
            row.readKept = [read](CPropertiesCollection& owner, const std::string& kept) {
                return std::string(read(static_cast<T&>(owner), kept));
            };
        return *this;
    }

    /// A linked property kept in a bool or integer field of the object:
    /// "True"/"False" for a bool, decimal text for an integer (refused
    /// unless it is one whole integer the field holds).
    template <class F, class C>
    CPropertyTableBuilder& Field(const std::string& name, COREPROPERTY_TYPE type, unsigned int flags,
                                 const std::string& description, F C::*field)
    {
        static_assert(std::is_base_of<C, T>::value, "the field must belong to the class or a base");
        static_assert(std::is_integral<F>::value, "fields of other types need a reader and a writer");
        CPropertyTable::CRow& row = DeclareRow(name, type, flags, description, true);
        const std::string function = std::string(current->GetClassName()) + "::" + name;
        row.read = [field](CPropertiesCollection& owner) { return FieldText(static_cast<T&>(owner).*field); };
        row.write = [field, function](CPropertiesCollection& owner, const std::string& text) {
            ReadField(text, static_cast<T&>(owner).*field, function);
        };
        return *this;
    }

    /// Makes an inherited row linked, with these accessors (see Linked).
    template <class R, class W>
    CPropertyTableBuilder& Access(const std::string& name, R read, W write)
    {
        CPropertyTable::CRow& row = current->FindOwnRow(name);
        row.storedSlot = -1;   // its slot stays unused in this class's objects
        row.prototype.SetLinked(true);
        SetAccessors(row, read, write);
        return *this;
    }

    /// The default option of the last row (for editors).
    CPropertyTableBuilder& DefaultOption(short index)
    {
        LastRow().prototype.SetDefaultOptionIndex(index);
        return *this;
    }

    /// Adds choices for editors to the last row.
    CPropertyTableBuilder& Options(std::initializer_list<const char*> options)
    {
        for (const char* option : options)
            LastRow().prototype.AddOption(option);
        return *this;
    }

    /// The text the last row's property holds before anyone writes it.
    CPropertyTableBuilder& Initial(const std::string& text)
    {
        LastRow().prototype.SetValue(text);
        return *this;
    }

    /// Opens a declared sub-collection: the rows that follow go into it
    /// until EndCollection. Naming one the base declared adds to it.
    CPropertyTableBuilder& Collection(const std::string& name)
    {
        current = &table.SubTable(name);
        return *this;
    }

    /// Back to the class's own rows.
    CPropertyTableBuilder& EndCollection()
    {
        current = &table;
        return *this;
    }

    /// The finished table.
    CPropertyTable Build()
    {
        table.BuildIndex();
        current = &table;
        return std::move(table);
    }

private:
    CPropertyTable::CRow& DeclareRow(const std::string& name, COREPROPERTY_TYPE type, unsigned int flags,
                                     const std::string& description, bool linked)
    {
        CPropertyTable::CRow& row = current->AppendRow(name);
        CCoreProperty& property = row.prototype;
        property.SetType(type);
        property.SetReadonly((flags & CPropertyTable::READ_ONLY) != 0);
        property.SetVisible((flags & CPropertyTable::HIDDEN) == 0);
        property.SetSerializable((flags & CPropertyTable::NOT_SERIALIZED) == 0);
        property.SetLinked(linked);
        property.SetDescription(description);
        if (type == CPT_BOOL)
        {
            property.AddOption("False");
            property.AddOption("True");
        }
        return row;
    }

    CPropertyTable::CRow& LastRow() { return current->rows.back(); }

    template <class R, class W>
    static void SetAccessors(CPropertyTable::CRow& row, R read, W write)
    {
        row.read = nullptr;
        row.write = nullptr;
        if constexpr (!std::is_same<R, std::nullptr_t>::value)
            row.read = [read](CPropertiesCollection& owner) { return std::string(read(static_cast<T&>(owner))); };
        if constexpr (!std::is_same<W, std::nullptr_t>::value)
            row.write = [write](CPropertiesCollection& owner, const std::string& text) {
                write(static_cast<T&>(owner), text);
            };
    }

    static std::string FieldText(bool value) { return PropertyText::FromBool(value); }
    template <class F>
    static std::string FieldText(F value)
    {
        return PropertyText::FromNumber(value);
    }
    static void ReadField(const std::string& text, bool& field, const std::string&)
    {
        field = PropertyText::ToBool(text);
    }
    template <class F>
    static void ReadField(const std::string& text, F& field, const std::string& function)
    {
        // An unset row's empty text reads 0, as it always has.
        field = text.empty() ? F(0) : ValueGuard::IntegerText<F>(text, function);
    }

    CPropertyTable table;
    CPropertyTable* current;
};

}

#endif
