#include <Core/PropertiesCollection.h>

#include <algorithm>

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <Core/PropertyText.h>

namespace Core
{

/// What one object holds beyond its class table.
struct CPropertiesCollection::CStore
{
    /// This object's copies of declared rows, by row, made when a caller
    /// asks for the row's property object; empty until the first.
    std::vector<std::unique_ptr<CCoreProperty>> rowCopies;
    /// The texts of stored rows, by stored slot, once one has been written;
    /// a row with a copy keeps its text in the copy instead.
    std::vector<std::string> storedTexts;
    /// The properties in this object's own list: those added to it alone,
    /// and, once the declared rows are detached, every property.
    std::vector<std::unique_ptr<CCoreProperty>> owned;
    /// Name -> place in `owned` of the first property of that name; added
    /// to on AddProperty and rebuilt after a removal or a rename (a property
    /// tells its collection when renamed).
    CNameIndex ownedByName;

    /// The name of the property at a place in `owned`.
    const std::string& NameAt(int position) const { return owned[static_cast<size_t>(position)]->name; }
    /// Indexes every property of `owned` again, in order.
    void Reindex()
    {
        ownedByName.Clear();
        for (size_t i = 0; i < owned.size(); ++i)
            ownedByName.Add(owned[i]->name, static_cast<int>(i), [this](int p) -> const std::string& { return NameAt(p); });
    }
    /// Sub-collections in name order (each knows its own name), the declared
    /// ones included once made. A sorted vector: objects have few.
    std::vector<std::unique_ptr<CPropertiesCollection>> collections;

    /// The place of the sub-collection named `name`, or where it would go.
    std::vector<std::unique_ptr<CPropertiesCollection>>::iterator Place(const std::string& name)
    {
        return std::lower_bound(collections.begin(), collections.end(), name,
                                [](const std::unique_ptr<CPropertiesCollection>& c, const std::string& key) {
                                    return c->GetCollectionName() < key;
                                });
    }
    /// The sub-collection named `name`, or null.
    CPropertiesCollection* FindCollection(const std::string& name)
    {
        const auto place = Place(name);
        return place != collections.end() && (*place)->GetCollectionName() == name ? place->get() : nullptr;
    }
    /// Adds a sub-collection under its own name (the caller checked it is free).
    CPropertiesCollection* Insert(std::unique_ptr<CPropertiesCollection> collection)
    {
        const auto place = Place(collection->GetCollectionName());
        return collections.insert(place, std::move(collection))->get();
    }
    /// The declared sub-collections have been made.
    bool collectionsMade = false;
};

CPropertiesCollection::CPropertiesCollection(const CPropertiesCollection& other)
    : CSerializableObject(other),
      parentCollection(other.parentCollection),
      collectionName(other.collectionName),
      destroyable(other.destroyable),
      ownedByParent(false)
{
    // The object being built is not yet of its final class, so it cannot
    // take a class table: it holds plain copies.
    tableResolved = true;
    CopyPlain(other);
}

CPropertiesCollection& CPropertiesCollection::operator=(const CPropertiesCollection& other)
{
    if (this == &other)
        return *this;
    // The plain fields first: other may be one of our own sub-collections,
    // which the entry replacement below deletes.
    CSerializableObject::operator=(other);
    if (!ownedByParent)
        parentCollection = other.parentCollection;
    destroyable = other.destroyable;
    SetCollectionName(other.collectionName.Get());
    CopyEntriesOf(other);
    return *this;
}

CPropertiesCollection& CPropertiesCollection::operator=(const CPropertiesCollection* other)
{
    if (other != nullptr && other != this)
        CopyEntriesOf(*other);
    return *this;
}

void CPropertiesCollection::CStoreDeleter::operator()(CStore* store) const { delete store; }

void CPropertiesCollection::DeleteEntries()
{
    // Out of the member first, so that nothing deleted below can reach a
    // half-destroyed store through this collection.
    CStorePtr old = std::move(store);
}

// ---- the class table ----------------------------------------------------------

const CPropertyTable& CPropertiesCollection::ClassProperties()
{
    static const CPropertyTable empty;
    return empty;
}

const CPropertyTable* CPropertiesCollection::GetClassPropertyTable() const { return nullptr; }

const CPropertyTable* CPropertiesCollection::ResolveClassTable() const
{
    tableResolved = true;
    table = GetClassPropertyTable();
    return table;
}

CPropertiesCollection::CStore& CPropertiesCollection::EnsureStore() const
{
    if (!store)
        store.reset(new CStore());
    return *store;
}

int CPropertiesCollection::NumRowsFromTable() const { return RowsFromTable() ? table->GetNumRows() : 0; }

CPropertiesCollection& CPropertiesCollection::TableOwner()
{
    CPropertiesCollection* owner = this;
    while (owner->declaredByParent && owner->parentCollection != nullptr)
        owner = owner->parentCollection;
    return *owner;
}

const char* CPropertiesCollection::PropertyOwnerClass() const
{
    return ClassTable() != nullptr ? table->GetClassName() : "CPropertiesCollection";
}

const char* CPropertiesCollection::PropertySourceFile() const
{
    return ClassTable() != nullptr ? table->GetSourceFile() : ".\\PropertiesCollection";
}

// ---- finding ------------------------------------------------------------------

CPropertiesCollection::CSlot CPropertiesCollection::FindPropertySlot(const std::string& name) const
{
    CSlot slot;
    if (RowsFromTable())
    {
        slot.row = table->FindRow(name);
        if (slot.row >= 0)
        {
            if (store && static_cast<size_t>(slot.row) < store->rowCopies.size())
                slot.property = store->rowCopies[static_cast<size_t>(slot.row)].get();
            return slot;
        }
    }
    if (store)
    {
        const CStore& own = *store;
        const int position = own.ownedByName.Find(name, [&own](int p) -> const std::string& { return own.NameAt(p); });
        if (position >= 0)
            slot.property = own.owned[static_cast<size_t>(position)].get();
    }
    return slot;
}

CPropertiesCollection::CSlot CPropertiesCollection::FindPropertySlot(int index) const
{
    CSlot slot;
    if (index < 0)
        return slot;
    const int rows = NumRowsFromTable();
    if (index < rows)
    {
        slot.row = index;
        if (store && static_cast<size_t>(index) < store->rowCopies.size())
            slot.property = store->rowCopies[static_cast<size_t>(index)].get();
        return slot;
    }
    const size_t position = static_cast<size_t>(index - rows);
    if (store && position < store->owned.size())
        slot.property = store->owned[position].get();
    return slot;
}

const CPropertyTable::CRow* CPropertiesCollection::DeclaredRowOf(const CSlot& slot) const
{
    const int row = slot.row >= 0 ? slot.row : (slot.property != nullptr ? slot.property->declaredRow : -1);
    if (row < 0 || ClassTable() == nullptr || row >= table->GetNumRows())
        return nullptr;
    return &table->GetRow(row);
}

// ---- values -------------------------------------------------------------------

std::string* CPropertiesCollection::OwnText(const CSlot& slot) const
{
    if (slot.property != nullptr)
        return &slot.property->value;
    const CPropertyTable::CRow& row = table->GetRow(slot.row);
    if (!row.IsStored() || !store || store->storedTexts.empty())
        return nullptr;   // the row's own starting text
    return &store->storedTexts[static_cast<size_t>(row.storedSlot)];
}

std::string CPropertiesCollection::ReadSlotValue(const CSlot& slot)
{
    const CPropertyTable::CRow* row = DeclaredRowOf(slot);
    if (row != nullptr && row->read)
        return row->read(TableOwner());
    const std::string* text = OwnText(slot);
    const std::string& kept = text != nullptr ? *text : row->prototype.GetValue();
    if (row != nullptr && row->readKept)
        return row->readKept(TableOwner(), kept);
    return kept;
}

void CPropertiesCollection::WriteSlotValue(const CSlot& slot, const std::string& value)
{
    const CPropertyTable::CRow* row = DeclaredRowOf(slot);
    if (row != nullptr && !row->IsStored())
    {
        // Linked: the value lives in the object; without a writer it is
        // shown, never written.
        if (row->write)
            row->write(TableOwner(), value);
        return;
    }
    // A property added as linked has no field behind it here: whoever added
    // it keeps its text up to date.
    if (row == nullptr && slot.property->GetLinked())
        return;
    if (row == nullptr || !row->write)
    {
        WriteOwnText(slot, value);
        return;
    }
    // A kept linked row applies the text once it is kept, so that its writer
    // may read it (and its neighbours) back. A writer that refuses the value
    // leaves the old text kept: a refused value changes nothing.
    const std::string* own = OwnText(slot);
    const std::string previous = own != nullptr ? *own : row->prototype.GetValue();
    WriteOwnText(slot, value);
    try
    {
        row->write(TableOwner(), value);
    }
    catch (...)
    {
        WriteOwnText(slot, previous);
        throw;
    }
}

void CPropertiesCollection::WriteOwnText(const CSlot& slot, const std::string& value)
{
    if (slot.property != nullptr)
    {
        slot.property->SetValue(value);
        return;
    }
    const CPropertyTable::CRow& row = table->GetRow(slot.row);
    if (!row.IsStored())
    {
        // A linked row keeps a text only in this object's copy of it.
        CopyRowOut(slot.row)->SetValue(value);
        return;
    }
    CStore& own = EnsureStore();
    if (own.storedTexts.empty())
    {
        own.storedTexts.resize(static_cast<size_t>(table->GetNumStored()));
        for (int i = 0; i < table->GetNumRows(); ++i)
        {
            const CPropertyTable::CRow& declared = table->GetRow(i);
            if (declared.IsStored())
                own.storedTexts[static_cast<size_t>(declared.storedSlot)] = declared.prototype.GetValue();
        }
    }
    own.storedTexts[static_cast<size_t>(row.storedSlot)] = value;
    // A copy of the row made since `slot` was found (a writer that read its
    // row back through GetProperty) shows the text too: a refused value put
    // back must not linger in it.
    const size_t index = static_cast<size_t>(slot.row);
    if (index < own.rowCopies.size() && own.rowCopies[index])
        own.rowCopies[index]->value = value;
}

bool CPropertiesCollection::TryGetPropertyValue(const std::string& name, std::string& value) const
{
    const CSlot slot = FindPropertySlot(name);
    if (!slot.Found())
        return false;
    // Readers take the object as it is; reading changes nothing it shows.
    value = const_cast<CPropertiesCollection*>(this)->ReadSlotValue(slot);
    return true;
}

bool CPropertiesCollection::TrySetPropertyValue(const std::string& name, const std::string& value)
{
    const CSlot slot = FindPropertySlot(name);
    if (!slot.Found())
        return false;
    WriteSlotValue(slot, value);
    return true;
}

void CPropertiesCollection::ThrowMissingProperty(const char* operation) const
{
    Core::ThrowApiError(CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                        std::string(PropertyOwnerClass()) + "::" + operation, PropertySourceFile(), __LINE__);
}

CPropertiesCollection::CSlot CPropertiesCollection::FindPropertySlotForValue(const std::string& name,
                                                                          CPropertiesCollection* collection,
                                                                          const char* operation)
{
    const CSlot slot = (collection != nullptr ? collection : this)->FindPropertySlot(name);
    if (!slot.Found())
        ThrowMissingProperty(operation);
    return slot;
}

CPropertiesCollection::CSlot CPropertiesCollection::FindPropertySlotForValue(int index,
                                                                          CPropertiesCollection* collection,
                                                                          const char* operation)
{
    const CSlot slot = (collection != nullptr ? collection : this)->FindPropertySlot(index);
    if (!slot.Found())
        ThrowMissingProperty(operation);
    return slot;
}

// Read-only rows are written too: the flag is for editors and serializers,
// and classes that care give the row no writer.
void CPropertiesCollection::SetPropertyValue(int index, const std::string& value, CPropertiesCollection* collection)
{
    CPropertiesCollection& target = collection != nullptr ? *collection : *this;
    target.WriteSlotValue(FindPropertySlotForValue(index, collection, "SetPropertyValue"), value);
}

void CPropertiesCollection::SetPropertyValue(const std::string& name, const std::string& value,
                                             CPropertiesCollection* collection)
{
    CPropertiesCollection& target = collection != nullptr ? *collection : *this;
    target.WriteSlotValue(FindPropertySlotForValue(name, collection, "SetPropertyValue"), value);
}

void CPropertiesCollection::SetPropertyValueAsBool(int index, bool value)
{
    SetPropertyValue(index, PropertyText::FromBool(value), nullptr);
}

void CPropertiesCollection::SetPropertyValueAsBool(const std::string& name, bool value)
{
    SetPropertyValue(name, PropertyText::FromBool(value), nullptr);
}

void CPropertiesCollection::SetPropertyValueAsInt(int index, int value)
{
    SetPropertyValue(index, PropertyText::FromNumber(value), nullptr);
}

void CPropertiesCollection::SetPropertyValueAsInt(const std::string& name, int value)
{
    SetPropertyValue(name, PropertyText::FromNumber(value), nullptr);
}

void CPropertiesCollection::SetPropertyValueAsFloat(int index, float value)
{
    SetPropertyValue(index, PropertyText::FromNumber(value), nullptr);
}

void CPropertiesCollection::SetPropertyValueAsFloat(const std::string& name, float value)
{
    SetPropertyValue(name, PropertyText::FromNumber(value), nullptr);
}

void CPropertiesCollection::SetPropertyValueAsDouble(int index, double value)
{
    SetPropertyValue(index, PropertyText::FromNumber(value), nullptr);
}

void CPropertiesCollection::SetPropertyValueAsDouble(const std::string& name, double value)
{
    SetPropertyValue(name, PropertyText::FromNumber(value), nullptr);
}

std::string CPropertiesCollection::GetPropertyValue(int index, CPropertiesCollection* collection)
{
    CPropertiesCollection& target = collection != nullptr ? *collection : *this;
    return target.ReadSlotValue(FindPropertySlotForValue(index, collection, "GetPropertyValue"));
}

std::string CPropertiesCollection::GetPropertyValue(const std::string& name, CPropertiesCollection* collection)
{
    CPropertiesCollection& target = collection != nullptr ? *collection : *this;
    return target.ReadSlotValue(FindPropertySlotForValue(name, collection, "GetPropertyValue"));
}

bool CPropertiesCollection::GetPropertyValueAsBool(int index)
{
    return PropertyText::ToBool(GetPropertyValue(index, nullptr));
}

bool CPropertiesCollection::GetPropertyValueAsBool(const std::string& name)
{
    return PropertyText::ToBool(GetPropertyValue(name, nullptr));
}

int CPropertiesCollection::GetPropertyValueAsInt(int index)
{
    return PropertyText::ToInteger<int>(GetPropertyValue(index, nullptr));
}

int CPropertiesCollection::GetPropertyValueAsInt(const std::string& name)
{
    return PropertyText::ToInteger<int>(GetPropertyValue(name, nullptr));
}

float CPropertiesCollection::GetPropertyValueAsFloat(int index)
{
    return PropertyText::ToFloating<float>(GetPropertyValue(index, nullptr));
}

float CPropertiesCollection::GetPropertyValueAsFloat(const std::string& name)
{
    return PropertyText::ToFloating<float>(GetPropertyValue(name, nullptr));
}

double CPropertiesCollection::GetPropertyValueAsDouble(int index)
{
    return PropertyText::ToFloating<double>(GetPropertyValue(index, nullptr));
}

double CPropertiesCollection::GetPropertyValueAsDouble(const std::string& name)
{
    return PropertyText::ToFloating<double>(GetPropertyValue(name, nullptr));
}

// ---- name and sub-collections -------------------------------------------------

const std::string& CPropertiesCollection::GetCollectionName() const { return collectionName.Get(); }

void CPropertiesCollection::SetCollectionName(const std::string& name)
{
    if (name == collectionName.Get())
        return;
    if (ownedByParent && parentCollection != nullptr && parentCollection->store)
    {
        CStore& siblings = *parentCollection->store;
        auto mine = siblings.Place(collectionName.Get());
        if (mine != siblings.collections.end() && mine->get() == this && siblings.FindCollection(name) == nullptr)
        {
            std::unique_ptr<CPropertiesCollection> self = std::move(*mine);
            siblings.collections.erase(mine);
            collectionName = name;
            siblings.Insert(std::move(self));
            return;
        }
    }
    collectionName = name;
}

void CPropertiesCollection::EnsureCollections() const
{
    if (store && store->collectionsMade)
        return;
    if (ClassTable() == nullptr || table->GetNumCollections() == 0)
        return;   // nothing declared: the store waits for an added one
    CStore& own = EnsureStore();
    own.collectionsMade = true;
    for (int i = 0; i < table->GetNumCollections(); ++i)
    {
        const std::string& name = table->GetCollectionName(i);
        if (own.FindCollection(name) != nullptr)
            continue;
        auto collection = std::make_unique<CPropertiesCollection>(name);
        collection->parentCollection = const_cast<CPropertiesCollection*>(this);
        collection->ownedByParent = true;
        collection->declaredByParent = true;
        collection->table = &table->GetCollection(i);
        collection->tableResolved = true;
        own.Insert(std::move(collection));
    }
}

CPropertiesCollection* CPropertiesCollection::AddCollection(const std::string& name)
{
    EnsureCollections();
    CStore& own = EnsureStore();
    own.collectionsMade = true;
    if (CPropertiesCollection* existing = own.FindCollection(name))
        return existing;
    auto collection = std::make_unique<CPropertiesCollection>(name);
    collection->parentCollection = this;
    collection->ownedByParent = true;
    collection->tableResolved = true;
    return own.Insert(std::move(collection));
}

CPropertiesCollection* CPropertiesCollection::GetCollection(const std::string& name) const
{
    EnsureCollections();
    if (!store)
        return nullptr;
    return store->FindCollection(name);
}

CPropertiesCollection* CPropertiesCollection::GetCollection(int index) const
{
    EnsureCollections();
    if (!store || index < 0 || static_cast<size_t>(index) >= store->collections.size())
        return nullptr;
    return store->collections[static_cast<size_t>(index)].get();
}

void CPropertiesCollection::RemoveCollection(const std::string& name)
{
    EnsureCollections();
    if (!store)
        return;
    if (store->FindCollection(name) == nullptr)
        return;
    // Out of the list before it goes, as ReleaseCollections does.
    const auto place = store->Place(name);
    std::unique_ptr<CPropertiesCollection> removed = std::move(*place);
    store->collections.erase(place);
}

void CPropertiesCollection::ReleaseCollections()
{
    EnsureCollections();
    if (!store)
        return;
    std::vector<std::unique_ptr<CPropertiesCollection>> old;
    old.swap(store->collections);
    store->collectionsMade = true;
}

int CPropertiesCollection::GetNumCollections() const
{
    EnsureCollections();
    return store ? static_cast<int>(store->collections.size()) : 0;
}

// ---- properties ---------------------------------------------------------------

CCoreProperty* CPropertiesCollection::CopyRowOut(int row) const
{
    CStore& own = EnsureStore();
    if (own.rowCopies.size() < static_cast<size_t>(table->GetNumRows()))
        own.rowCopies.resize(static_cast<size_t>(table->GetNumRows()));
    std::unique_ptr<CCoreProperty>& copy = own.rowCopies[static_cast<size_t>(row)];
    if (copy)
        return copy.get();
    const CPropertyTable::CRow& declared = table->GetRow(row);
    copy = std::make_unique<CCoreProperty>(declared.prototype);
    copy->parent = const_cast<CPropertiesCollection*>(this);
    copy->index = row;
    copy->ownedByParent = true;
    copy->declaredRow = row;
    if (declared.IsStored() && !own.storedTexts.empty())
        copy->value = own.storedTexts[static_cast<size_t>(declared.storedSlot)];
    else if (declared.read)
        copy->value = declared.read(const_cast<CPropertiesCollection*>(this)->TableOwner());   // what it shows now
    return copy.get();
}

void CPropertiesCollection::DetachRows()
{
    if (!RowsFromTable())
        return;
    CStore& own = EnsureStore();
    std::vector<std::unique_ptr<CCoreProperty>> list;
    list.reserve(static_cast<size_t>(table->GetNumRows()) + own.owned.size());
    for (int row = 0; row < table->GetNumRows(); ++row)
    {
        CopyRowOut(row);
        list.push_back(std::move(own.rowCopies[static_cast<size_t>(row)]));
    }
    for (std::unique_ptr<CCoreProperty>& property : own.owned)
        list.push_back(std::move(property));
    own.owned.swap(list);
    own.rowCopies.clear();
    own.storedTexts.clear();
    rowsDetached = true;
    for (size_t i = 0; i < own.owned.size(); ++i)
        own.owned[i]->index = static_cast<int>(i);
    own.Reindex();
}

CCoreProperty* CPropertiesCollection::AppendOwned(std::unique_ptr<CCoreProperty> property)
{
    CStore& own = EnsureStore();
    property->parent = this;
    property->index = NumRowsFromTable() + static_cast<int>(own.owned.size());
    property->ownedByParent = true;
    CCoreProperty* added = property.get();
    own.owned.push_back(std::move(property));
    // An earlier property of that name keeps answering.
    own.ownedByName.Add(added->name, static_cast<int>(own.owned.size()) - 1,
                        [&own](int p) -> const std::string& { return own.NameAt(p); });
    return added;
}

CCoreProperty* CPropertiesCollection::AddProperty(const std::string& name)
{
    return AppendOwned(std::make_unique<CCoreProperty>(name, this, 0));
}

CCoreProperty* CPropertiesCollection::DeclareProperty(const std::string& name, COREPROPERTY_TYPE type, bool readOnly,
                                                      bool linked, const std::string& description)
{
    CCoreProperty* property = AddProperty(name);
    property->SetType(type);
    property->SetReadonly(readOnly);
    property->SetLinked(linked);
    property->SetDescription(description);
    return property;
}

CCoreProperty* CPropertiesCollection::DeclareBoolProperty(const std::string& name, bool readOnly, bool linked,
                                                          const std::string& description)
{
    CCoreProperty* property = DeclareProperty(name, CPT_BOOL, readOnly, linked, description);
    property->AddOption("False");
    property->AddOption("True");
    return property;
}

CCoreProperty* CPropertiesCollection::GetProperty(const std::string& name) const
{
    const CSlot slot = FindPropertySlot(name);
    if (slot.property != nullptr || !slot.Found())
        return slot.property;
    return CopyRowOut(slot.row);
}

CCoreProperty* CPropertiesCollection::GetProperty(int index) const
{
    const CSlot slot = FindPropertySlot(index);
    if (slot.property != nullptr || !slot.Found())
        return slot.property;
    return CopyRowOut(slot.row);
}

const CCoreProperty* CPropertiesCollection::PeekProperty(int index) const
{
    const CSlot slot = FindPropertySlot(index);
    if (slot.property != nullptr || !slot.Found())
        return slot.property;
    return &table->GetRow(slot.row).prototype;
}

int CPropertiesCollection::GetNumProperties() const
{
    return NumRowsFromTable() + (store ? static_cast<int>(store->owned.size()) : 0);
}

void CPropertiesCollection::RemoveProperty(const std::string& name)
{
    CSlot slot = FindPropertySlot(name);
    if (!slot.Found())
        return;
    if (slot.row >= 0)
    {
        // The shared table cannot lose a row for one object: this object
        // takes its own list first.
        DetachRows();
        slot = FindPropertySlot(name);
    }
    CStore& own = *store;
    const int position = PositionOf(slot.property);
    std::unique_ptr<CCoreProperty> removed = std::move(own.owned[static_cast<size_t>(position)]);
    own.owned.erase(own.owned.begin() + position);
    RenumberOwned();
    own.Reindex();
}

void CPropertiesCollection::ReleaseProperties()
{
    ClassTable();
    CStore& own = EnsureStore();
    std::vector<std::unique_ptr<CCoreProperty>> oldCopies, oldOwned;
    oldCopies.swap(own.rowCopies);
    oldOwned.swap(own.owned);
    own.storedTexts.clear();
    own.ownedByName.Clear();
    rowsDetached = true;   // the declared rows go too
}

void CPropertiesCollection::SetDestroyable(bool flag) { destroyable = flag; }

bool CPropertiesCollection::GetDestroyable() const { return destroyable; }

// ---- copies -------------------------------------------------------------------

void CPropertiesCollection::CopyEntriesOf(const CPropertiesCollection& other)
{
    if (ClassTable() != nullptr && ClassTable() == other.ClassTable())
        CopySameTable(other);
    else
        CopyPlain(other);
}

namespace
{

/// A sub-collection copy's own fields, before its entries are copied.
std::unique_ptr<CPropertiesCollection> NewChild(const CPropertiesCollection& model)
{
    auto child = std::make_unique<CPropertiesCollection>(model.GetCollectionName());
    child->CSerializableObject::operator=(model);
    child->SetDestroyable(model.GetDestroyable());
    return child;
}

}

void CPropertiesCollection::CopySameTable(const CPropertiesCollection& other)
{
    // Built beside the current entries and swapped in at the end: other
    // may be one of our own sub-collections, and a failed allocation must
    // leave nothing half done.
    CStorePtr fresh;
    if (other.store)
    {
        const CStore& model = *other.store;
        fresh.reset(new CStore());
        
        fresh->collectionsMade = model.collectionsMade;
        fresh->storedTexts = model.storedTexts;
        fresh->rowCopies.resize(model.rowCopies.size());
        for (size_t i = 0; i < model.rowCopies.size(); ++i)
            if (model.rowCopies[i])
                fresh->rowCopies[i] = std::make_unique<CCoreProperty>(*model.rowCopies[i]);
        for (const std::unique_ptr<CCoreProperty>& property : model.owned)
            fresh->owned.push_back(std::make_unique<CCoreProperty>(*property));
        for (const std::unique_ptr<CPropertiesCollection>& entry : model.collections)
        {
            const CPropertiesCollection& sub = *entry;
            std::unique_ptr<CPropertiesCollection> child = NewChild(sub);
            child->parentCollection = this;
            child->ownedByParent = true;
            child->declaredByParent = sub.declaredByParent;
            child->table = sub.declaredByParent ? sub.table : nullptr;
            child->tableResolved = true;
            child->CopyEntriesOf(sub);
            fresh->collections.push_back(std::move(child));   // already in name order
        }
    }

    DeleteEntries();
    store = std::move(fresh);
    rowsDetached = other.rowsDetached;
    AdoptEntries();
}

void CPropertiesCollection::AdoptEntries()
{
    if (!store)
        return;
    for (std::unique_ptr<CCoreProperty>& copy : store->rowCopies)
        if (copy)
        {
            copy->parent = this;
            copy->ownedByParent = true;
        }
    for (std::unique_ptr<CCoreProperty>& property : store->owned)
    {
        property->parent = this;
        property->ownedByParent = true;
    }
    store->Reindex();
    RenumberOwned();
    for (std::unique_ptr<CPropertiesCollection>& entry : store->collections)
        entry->parentCollection = this;
}

void CPropertiesCollection::CopyPlain(const CPropertiesCollection& other)
{
    // Values are read through the other's accessors: the copy holds what
    // the other shows. Making the other's declared sub-collections changes
    // nothing it shows.
    CPropertiesCollection& source = const_cast<CPropertiesCollection&>(other);
    CStorePtr fresh(new CStore());
    fresh->collectionsMade = true;
    const int count = source.GetNumProperties();
    for (int i = 0; i < count; ++i)
    {
        const CSlot slot = source.FindPropertySlot(i);
        auto copy = std::make_unique<CCoreProperty>(slot.property != nullptr ? *slot.property
                                                                              : source.table->GetRow(slot.row).prototype);
        copy->declaredRow = -1;
        std::string text = source.ReadSlotValue(slot);
        if (text != copy->value)
            copy->SetValue(text);
        fresh->owned.push_back(std::move(copy));
    }
    source.EnsureCollections();
    if (source.store)
        for (const std::unique_ptr<CPropertiesCollection>& entry : source.store->collections)
        {
            std::unique_ptr<CPropertiesCollection> child = NewChild(*entry);
            child->parentCollection = this;
            child->ownedByParent = true;
            child->tableResolved = true;
            child->CopyPlain(*entry);
            fresh->collections.push_back(std::move(child));   // already in name order
        }

    DeleteEntries();
    table = nullptr;
    tableResolved = true;
    declaredByParent = false;
    rowsDetached = false;
    store = std::move(fresh);
    AdoptEntries();
}

// ---- name index of the own list -------------------------------------------------

void CPropertiesCollection::RenumberOwned()
{
    if (!store)
        return;
    const int offset = NumRowsFromTable();
    for (size_t i = 0; i < store->owned.size(); ++i)
        store->owned[i]->index = offset + static_cast<int>(i);
}

int CPropertiesCollection::PositionOf(const CCoreProperty* property) const
{
    if (!store)
        return -1;
    const std::vector<std::unique_ptr<CCoreProperty>>& owned = store->owned;
    // The index field gives the place unless someone called SetIndex.
    const int hint = property->index - NumRowsFromTable();
    if (hint >= 0 && static_cast<size_t>(hint) < owned.size() && owned[static_cast<size_t>(hint)].get() == property)
        return hint;
    for (size_t i = 0; i < owned.size(); ++i)
        if (owned[i].get() == property)
            return static_cast<int>(i);
    return -1;
}

void CPropertiesCollection::OnPropertyRenamed(CCoreProperty* property, const std::string& oldName)
{
    if (RowsFromTable() && property->declaredRow >= 0 && store &&
        static_cast<size_t>(property->declaredRow) < store->rowCopies.size() &&
        store->rowCopies[static_cast<size_t>(property->declaredRow)].get() == property)
    {
        // The shared table still knows the row by its old name: this object
        // takes its own list, indexed by the names as they are now.
        DetachRows();
        return;
    }
    if (PositionOf(property) >= 0)
        store->Reindex();
}

}
