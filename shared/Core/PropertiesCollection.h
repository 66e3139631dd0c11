#ifndef CORE_PROPERTIESCOLLECTION_H
#define CORE_PROPERTIESCOLLECTION_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <Core/CoreProperty.h>
#include <Core/PropertyTable.h>
#include <Core/SerializableObject.h>
#include <Core/SideString.h>

namespace Core
{

/// A named collection of properties (in the order they were added; a
/// property's index is its place) and of named sub-collections (in name
/// order). Every engine object is one.
///
/// A class declares its properties once, in its class table (see
/// PropertyTable.h), and returns it from GetClassPropertyTable: those rows come
/// first, in table order, and every object of the class shares them.
/// Properties and sub-collections added to one object (AddProperty,
/// AddCollection) follow and belong to that object alone.
///
/// The collection owns what it hands out: the destructor, RemoveProperty /
/// RemoveCollection and ReleaseProperties / ReleaseCollections delete them.
/// Asking for a declared row's property object (GetProperty) gives the object
/// its own copy of the row, so a change made through it reaches this object
/// only; reading and writing values (Set/GetPropertyValue) never copies rows.
///
/// Copying a collection copies its values: between objects of one class
/// table, each keeps the shared table and gets the other's texts, added
/// properties and sub-collections; otherwise (and always for the copy
/// constructor, which cannot know the class it builds) the copy holds plain
/// properties with the other's names, values, flags, options and types.
///
/// Look-ups by name search this collection only (not its sub-collections) and
/// answer null when there is no such entry; with several properties of one
/// name, the first one answers.
class CPropertiesCollection : public CSerializableObject
{
public:
    // Making and destroying an object nobody inspected costs a few stores
    // and a check: inline, since API objects of billboards and the like are
    // made and destroyed by thousands a frame.
    CPropertiesCollection() : parentCollection(nullptr), destroyable(false), ownedByParent(false) {}
    explicit CPropertiesCollection(const std::string& name)
        : parentCollection(nullptr), collectionName(name), destroyable(false), ownedByParent(false)
    {
    }

    /// Copies the parent pointer, the name, the destroyable flag and the
    /// serializable part, and holds plain copies of every property and
    /// sub-collection of the other.
    CPropertiesCollection(const CPropertiesCollection& other);
    /// Copies the values as the class comment says; this collection's own
    /// entries are deleted. A sub-collection keeps its place in the
    /// collection that owns it.
    CPropertiesCollection& operator=(const CPropertiesCollection& other);
    /// Replaces only the properties and sub-collections with copies of the
    /// other's (the name, parent and flags stay). Null changes nothing.
    CPropertiesCollection& operator=(const CPropertiesCollection* other);

    /// Deletes every property and sub-collection.
    ~CPropertiesCollection() override
    {
        if (store)
            DeleteEntries();
    }

    // Value access. The collection argument names the collection to search
    // instead of this one; null means this one. A missing property throws
    // E_ITEM_NOT_FOUND "Property not found". A declared row is read and
    // written through its class table; an added property keeps its text
    // (one added as linked is shown, never written: no field stands behind
    // it).
    // Classes that answer names of their own override these; the typed
    // forms go through the text forms, so overriding those is enough.
    virtual void SetPropertyValue(int index, const std::string& value, CPropertiesCollection* collection = nullptr);
    virtual void SetPropertyValue(const std::string& name, const std::string& value,
                                  CPropertiesCollection* collection = nullptr);
    virtual void SetPropertyValueAsBool(int index, bool value);
    virtual void SetPropertyValueAsBool(const std::string& name, bool value);
    virtual void SetPropertyValueAsInt(int index, int value);
    virtual void SetPropertyValueAsInt(const std::string& name, int value);
    virtual void SetPropertyValueAsFloat(int index, float value);
    virtual void SetPropertyValueAsFloat(const std::string& name, float value);
    virtual void SetPropertyValueAsDouble(int index, double value);
    virtual void SetPropertyValueAsDouble(const std::string& name, double value);
    virtual std::string GetPropertyValue(int index, CPropertiesCollection* collection = nullptr);
    virtual std::string GetPropertyValue(const std::string& name, CPropertiesCollection* collection = nullptr);
    virtual bool GetPropertyValueAsBool(int index);
    virtual bool GetPropertyValueAsBool(const std::string& name);
    virtual int GetPropertyValueAsInt(int index);
    virtual int GetPropertyValueAsInt(const std::string& name);
    virtual float GetPropertyValueAsFloat(int index);
    virtual float GetPropertyValueAsFloat(const std::string& name);
    virtual double GetPropertyValueAsDouble(int index);
    virtual double GetPropertyValueAsDouble(const std::string& name);

    const std::string& GetCollectionName() const;
    /// Renames the collection; a sub-collection is then found under the new
    /// name in the collection that owns it, unless a sibling already has it.
    void SetCollectionName(const std::string& name);

    CPropertiesCollection* GetParentCollection() const { return parentCollection; }
    void SetParentCollection(CPropertiesCollection* collection) { parentCollection = collection; }

    /// A new empty sub-collection named name, owned by this collection, whose
    /// parent is this one. If a sub-collection of that name exists already, it
    /// is returned instead.
    CPropertiesCollection* AddCollection(const std::string& name);
    CPropertiesCollection* GetCollection(const std::string& name) const;
    /// The sub-collection at index in name order, or null when out of range.
    CPropertiesCollection* GetCollection(int index) const;
    /// Deletes the sub-collection of that name (nothing when there is none).
    void RemoveCollection(const std::string& name);
    void ReleaseCollections();
    int GetNumCollections() const;

    /// A new property named name, appended at index GetNumProperties().
    CCoreProperty* AddProperty(const std::string& name);
    /// Adds a property with its type, flags and description (for collections
    /// that are filled at run time, such as debug information).
    CCoreProperty* DeclareProperty(const std::string& name, COREPROPERTY_TYPE type, bool readOnly, bool linked,
                                   const std::string& description);
    /// The same for a boolean property, with the options "False" and "True".
    CCoreProperty* DeclareBoolProperty(const std::string& name, bool readOnly, bool linked,
                                       const std::string& description);
    /// The property of that name, or null. A declared row's property is this
    /// object's own copy of the row from now on.
    CCoreProperty* GetProperty(const std::string& name) const;
    /// The property at index, or null when out of range.
    CCoreProperty* GetProperty(int index) const;
    /// The property at index as declared (name, type, flags, options), or
    /// null when out of range, without giving the object its own copy of a
    /// declared row: for walks over many objects' rows (a save). Its value
    /// is not the object's; read that with GetPropertyValue.
    const CCoreProperty* PeekProperty(int index) const;
    int GetNumProperties() const;
    /// Deletes the property of that name (nothing when there is none); the
    /// properties after it move down one place.
    void RemoveProperty(const std::string& name);
    void ReleaseProperties();

    void SetDestroyable(bool destroyable);
    bool GetDestroyable() const;

    /// An empty table: the base every class table can name (a class that
    /// declares no rows inherits this one).
    static const CPropertyTable& ClassProperties();

protected:
    /// The class's property table, or null for a class that declares none.
    /// Asked once per object, on the first use of its properties (never from
    /// a constructor, where the object is not yet of its final class).
    virtual const CPropertyTable* GetClassPropertyTable() const;

    /// The class a "Property not found" failure names ("CActor"); by default
    /// the class table's.
    virtual const char* PropertyOwnerClass() const;
    /// The source file a "Property not found" failure names (".\\Actor").
    virtual const char* PropertySourceFile() const;

    /// Reads the value of the property of that name as GetPropertyValue
    /// does, without throwing: false when there is none.
    bool TryGetPropertyValue(const std::string& name, std::string& value) const;
    /// Writes the value of the property of that name as SetPropertyValue
    /// does, without throwing: false when there is none.
    bool TrySetPropertyValue(const std::string& name, const std::string& value);

private:
    friend class CCoreProperty;
    struct CStore;
    /// Deletes a store where CStore is known (the inline destructor is not).
    struct CStoreDeleter
    {
        void operator()(CStore* store) const;
    };
    typedef std::unique_ptr<CStore, CStoreDeleter> CStorePtr;

    /// Where a found property lives: a declared row not copied out yet
    /// (property null), or a property object.
    struct CSlot
    {
        int row = -1;                      ///< the class-table row, or -1
        CCoreProperty* property = nullptr;
        bool Found() const { return row >= 0 || property != nullptr; }
    };

    const CPropertyTable* ClassTable() const { return tableResolved ? table : ResolveClassTable(); }
    const CPropertyTable* ResolveClassTable() const;
    CStore& EnsureStore() const;
    /// True while the declared rows come from the table (no removal, release
    /// or rename has given the object its own list yet).
    bool RowsFromTable() const { return ClassTable() != nullptr && !rowsDetached; }
    int NumRowsFromTable() const;
    CSlot FindPropertySlot(const std::string& name) const;
    CSlot FindPropertySlot(int index) const;
    CSlot FindPropertySlotForValue(const std::string& name, CPropertiesCollection* collection, const char* operation);
    CSlot FindPropertySlotForValue(int index, CPropertiesCollection* collection, const char* operation);
    [[noreturn]] void ThrowMissingProperty(const char* operation) const;
    /// The object whose table serves this collection: itself, or for a
    /// declared sub-collection the object that declared it.
    CPropertiesCollection& TableOwner();
    const CPropertyTable::CRow* DeclaredRowOf(const CSlot& slot) const;
    std::string ReadSlotValue(const CSlot& slot);
    void WriteSlotValue(const CSlot& slot, const std::string& value);
    /// Writes the text the property holds in itself, bypassing any writer.
    void WriteOwnText(const CSlot& slot, const std::string& value);
    std::string* OwnText(const CSlot& slot) const;
    CCoreProperty* CopyRowOut(int row) const;
    void DetachRows();
    void EnsureCollections() const;
    void DeleteEntries();
    void CopyEntriesOf(const CPropertiesCollection& other);
    void CopySameTable(const CPropertiesCollection& other);
    void CopyPlain(const CPropertiesCollection& other);
    /// Makes this collection the parent of everything its store holds and
    /// indexes it (after a copy swapped a new store in).
    void AdoptEntries();
    CCoreProperty* AppendOwned(std::unique_ptr<CCoreProperty> property);
    int PositionOf(const CCoreProperty* property) const;
    void OnPropertyRenamed(CCoreProperty* property, const std::string& oldName);
    void RenumberOwned();

    CPropertiesCollection* parentCollection;   ///< not owned
    CSideString collectionName;                ///< empty on most objects
    mutable const CPropertyTable* table = nullptr;
    /// Everything this object holds beyond the shared table; made on the
    /// first need, so an object nobody inspects carries none.
    mutable CStorePtr store;
    bool destroyable;
    bool ownedByParent;                        ///< true while the parent holds (and will delete) this one
    bool declaredByParent = false;             ///< a sub-collection of the parent's class table
    mutable bool tableResolved = false;        ///< GetClassPropertyTable has been asked (or a copy settled it)
    /// The declared rows live in the store's own list (a removal, release or
    /// rename of one gave this object its own list).
    bool rowsDetached = false;
};

}

#endif
