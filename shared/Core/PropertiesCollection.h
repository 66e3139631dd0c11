#ifndef CORE_PROPERTIESCOLLECTION_H
#define CORE_PROPERTIESCOLLECTION_H

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "CoreProperty.h"
#include "SerializableObject.h"

namespace Core
{

/// A named collection of properties (in the order they were added; a
/// property's index is its place) and of named sub-collections (in name
/// order). Every engine object is one.
///
/// The collection owns what AddProperty and AddCollection create: the
/// destructor, RemoveProperty / RemoveCollection and ReleaseProperties /
/// ReleaseCollections delete them. For that reason copying a collection copies
/// its properties and sub-collections too (new objects with the same names,
/// values, flags, options and types): a copy that shared the originals'
/// pointers would delete them a second time when it goes.
///
/// Look-ups by name search this collection only (not its sub-collections) and
/// answer null when there is no such entry; with several properties of one
/// name, the first one answers.
class CPropertiesCollection : public CSerializableObject
{
public:
    CPropertiesCollection();
    explicit CPropertiesCollection(const std::string& name);

    /// Copies the parent pointer, the name, the destroyable flag and the
    /// serializable part, and duplicates every property and sub-collection.
    CPropertiesCollection(const CPropertiesCollection& other);
    /// As the copy constructor; this collection's own entries are deleted. A
    /// sub-collection keeps its place in the collection that owns it.
    CPropertiesCollection& operator=(const CPropertiesCollection& other);
    /// Replaces only the properties and sub-collections with copies of the
    /// other's (the name, parent and flags stay). Null changes nothing.
    CPropertiesCollection& operator=(const CPropertiesCollection* other);

    /// Deletes every property and sub-collection.
    ~CPropertiesCollection() override;

    // Value access for the object's own class. The collection argument names
    // the collection to search instead of this one; null means this one. A
    // missing property throws CCoreException code 5 "Property not found".
    // Classes with linked or computed properties override these; the typed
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
    /// Adds a property with its type, flags and description: how classes
    /// declare their property tables.
    CCoreProperty* DeclareProperty(const std::string& name, COREPROPERTY_TYPE type, bool readOnly, bool linked,
                                   const std::string& description);
    /// The same for a boolean property, with the options "False" and "True".
    CCoreProperty* DeclareBoolProperty(const std::string& name, bool readOnly, bool linked,
                                       const std::string& description);
    CCoreProperty* GetProperty(const std::string& name) const;
    /// The property at index, or null when out of range.
    CCoreProperty* GetProperty(int index) const;
    int GetNumProperties() const;
    /// Deletes the property of that name (nothing when there is none); the
    /// properties after it move down one place.
    void RemoveProperty(const std::string& name);
    void ReleaseProperties();

    void SetDestroyable(bool destroyable);
    bool GetDestroyable() const;

protected:
    /// Declares the class's own properties and sub-collections. Called once,
    /// on the first access to the properties or sub-collections (never from
    /// a constructor), so an object nobody inspects carries no table: most
    /// engine objects are never shown to an editor, a serializer or a script.
    /// An override calls its base class's first, then adds its own; values
    /// that describe the object at construction are written here. Classes
    /// must not touch their properties in their constructors.
    virtual void _DeclareProperties();

    // The value operations above find the property (in `collection`, or in
    // this collection when it is null; a missing one throws code 5 "Property
    // not found" naming the class and source file below). An unlinked
    // property keeps its text; a linked one goes to these two hooks. A class
    // whose properties live in its own fields overrides the hooks, not the
    // eight operations.

    /// Writes the value of a found linked property; the base stores the text.
    virtual void _WritePropertyValue(CCoreProperty& property, const std::string& value);
    /// Reads the value of a found linked property; the base returns the stored text.
    virtual std::string _ReadPropertyValue(CCoreProperty& property);
    /// The class a "Property not found" failure names ("CActor").
    virtual const char* _PropertyOwnerClass() const;
    /// The source file a "Property not found" failure names (".\\Actor").
    virtual const char* _PropertySourceFile() const;

private:
    friend class CCoreProperty;

    typedef std::map<std::string, CPropertiesCollection*> CollectionMap;

    CCoreProperty* _FindForValue(const std::string& name, CPropertiesCollection* collection, const char* operation);
    CCoreProperty* _FindForValue(int index, CPropertiesCollection* collection, const char* operation);
    [[noreturn]] void _ThrowPropertyNotFound(const char* operation) const;
    void _SetFoundValue(CCoreProperty& property, const std::string& value);
    std::string _GetFoundValue(CCoreProperty& property);
    /// Runs _DeclareProperties the first time the table is needed.
    void _EnsureDeclared() const;
    void _DeleteEntries();
    void _ReplaceEntriesWithCopiesOf(const CPropertiesCollection& other);
    int _PositionOf(const CCoreProperty* property) const;
    void _IndexName(CCoreProperty* property);
    void _UnindexName(const std::string& name, const CCoreProperty* property);
    void _OnPropertyRenamed(CCoreProperty* property, const std::string& oldName);

    CPropertiesCollection* parentCollection;   ///< not owned
    std::vector<CCoreProperty*> properties;    ///< owned, index = place
    CollectionMap collections;                 ///< owned, by name
    std::string collectionName;
    bool destroyable;
    bool ownedByParent;                        ///< true while the parent holds (and will delete) this one
    mutable bool propertiesDeclared = false;   ///< _DeclareProperties has run (or the table was replaced)
    /// Name -> first property of that name, so that look-ups by name stay
    /// constant-time on large collections. Kept in step on add, remove and
    /// rename (a property tells its collection when it is renamed).
    std::unordered_map<std::string, CCoreProperty*> propertiesByName;
};

}

#endif
