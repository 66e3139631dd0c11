#ifndef CORE_BASE_H
#define CORE_BASE_H

#include <string>

#include <TorvaneApi/BaseApiInterface.h>

#include <Core/LifetimeReport.h>
#include <Core/PropertiesCollection.h>
#include <Core/PropertyText.h>
#include <Core/Streamable.h>

namespace Core
{

/// The base of nearly every API object: a named properties collection with a
/// streaming part and the API release hook, plus user data, owner flags,
/// access-level flags and an object type. Its destruction is reported to
/// the scripting module once a script was handed it (CLifetimeReport).
class CBase : public CPropertiesCollection, public CStreamable, public IBaseApiInterface, public CLifetimeReport
{
public:
    /// Object kinds. The numbers are what other modules compare against (for
    /// example to pick the removal of an instanced object), so they are fixed;
    /// kinds not listed keep BOT_NONE.
    enum BASE_OBJECT_TYPE
    {
        BOT_NONE = 0,
        BOT_CAMERA = 4,
        BOT_PROJECTOR = 5,
        BOT_LIGHT = 6,
        BOT_NODE = 7,
        BOT_BILLBOARDSET = 9,
        BOT_BILLBOARDCHAIN = 10,
        BOT_RIBBONTRAIL = 12,
        BOT_ENTITY = 13,
        BOT_PARTICLESYSTEM = 22,
        BOT_DYNAMICSHAPE = 36,
        BOT_STATICSHAPE = 37,
        BOT_JOINT = 41,
        BOT_RAY = 42,
        BOT_TRIGGER = 43,
        BOT_FORCE = 44,
        BOT_SOUNDSOURCE = 45,
        BOT_SOUNDBUFFER = 46,
        BOT_SOUNDSTREAM = 48,
        BOT_SOUNDFILTER = 49,
        BOT_SOUNDEFFECT = 50,
        BOT_SOUNDEFFECTSLOT = 51
    };

    /// An empty object: no properties, empty name, null user data, flags 0,
    /// type BOT_NONE. Inline, as the destructor: API objects of billboards
    /// and the like are made and destroyed by thousands a frame.
    CBase() : userData(nullptr), ownerFlags(0), accessLevelFlags(0), objectType(BOT_NONE) {}
    /// Copies the properties collection (its entries duplicated), the
    /// streaming part, the name, the user data, both flag words and the type.
    CBase(const CBase& other);
    CBase& operator=(const CBase& other);
    /// Assignment from a collection pointer replaces the properties and
    /// sub-collections with copies of the other's (what Clone needs).
    using CPropertiesCollection::operator=;
    ~CBase() override {}

    virtual void SetName(const std::string& name);
    /// The name itself, by reference.
    virtual std::string& GetName();
    virtual BASE_OBJECT_TYPE GetObjectType();
    /// A copy of this object named name under base; the base object makes
    /// none (null). Classes that can be cloned override it.
    virtual CBase* Clone(const std::string& name, CBase* base);

    /// Sets the object's property "Instanced" (made at run time) when the
    /// object declares one; does nothing otherwise.
    virtual void SetInstanced(bool instanced) { TrySetPropertyValue("Instanced", PropertyText::FromBool(instanced)); }

    /// The API release hook: nothing to do for a plain object. API classes
    /// that must react (delete themselves, detach) override it.
    void ReleaseApiObject() override;

    /// The property "Instanced" as a boolean; false when the object has none.
    bool IsInstanced() const
    {
        std::string text;
        return TryGetPropertyValue("Instanced", text) && PropertyText::ToBool(text);
    }

    void SetObjectType(BASE_OBJECT_TYPE type) { objectType = type; }

    void* GetUserData() const { return userData; }
    void SetUserData(void* data) { userData = data; }

    unsigned int GetOwnerFlags() const { return ownerFlags; }
    void SetOwnerFlags(unsigned int flags) { ownerFlags = flags; }
    void AddOwnerFlags(unsigned int flags) { ownerFlags |= flags; }
    void RemoveOwnerFlags(unsigned int flags) { ownerFlags &= ~flags; }
    /// True when every bit of mask is set (always true for 0).
    bool HasOwnerFlags(unsigned int mask) const { return (ownerFlags & mask) == mask; }

    unsigned int GetAccessLevelFlags() const { return accessLevelFlags; }
    void SetAccessLevelFlags(unsigned int flags) { accessLevelFlags = flags; }
    void AddAccessLevelFlags(unsigned int flags) { accessLevelFlags |= flags; }
    void RemoveAccessLevelFlags(unsigned int flags) { accessLevelFlags &= ~flags; }
    /// True when every bit of mask is set (always true for 0). The three c's
    /// are the published name.
    bool HasAcccessLevelFlags(unsigned int mask) const { return (accessLevelFlags & mask) == mask; }

protected:
    std::string objectName;
    void* userData;                 ///< not owned
    unsigned int ownerFlags;
    unsigned int accessLevelFlags;
    BASE_OBJECT_TYPE objectType;
};

/// The object types at namespace level too (BOT_NODE inside namespace Core,
/// as well as CBase::BOT_NODE).
typedef CBase::BASE_OBJECT_TYPE BASE_OBJECT_TYPE;
constexpr BASE_OBJECT_TYPE BOT_NONE = CBase::BOT_NONE;
constexpr BASE_OBJECT_TYPE BOT_CAMERA = CBase::BOT_CAMERA;
constexpr BASE_OBJECT_TYPE BOT_PROJECTOR = CBase::BOT_PROJECTOR;
constexpr BASE_OBJECT_TYPE BOT_LIGHT = CBase::BOT_LIGHT;
constexpr BASE_OBJECT_TYPE BOT_NODE = CBase::BOT_NODE;
constexpr BASE_OBJECT_TYPE BOT_BILLBOARDSET = CBase::BOT_BILLBOARDSET;
constexpr BASE_OBJECT_TYPE BOT_BILLBOARDCHAIN = CBase::BOT_BILLBOARDCHAIN;
constexpr BASE_OBJECT_TYPE BOT_RIBBONTRAIL = CBase::BOT_RIBBONTRAIL;
constexpr BASE_OBJECT_TYPE BOT_ENTITY = CBase::BOT_ENTITY;
constexpr BASE_OBJECT_TYPE BOT_PARTICLESYSTEM = CBase::BOT_PARTICLESYSTEM;
constexpr BASE_OBJECT_TYPE BOT_DYNAMICSHAPE = CBase::BOT_DYNAMICSHAPE;
constexpr BASE_OBJECT_TYPE BOT_STATICSHAPE = CBase::BOT_STATICSHAPE;
constexpr BASE_OBJECT_TYPE BOT_JOINT = CBase::BOT_JOINT;
constexpr BASE_OBJECT_TYPE BOT_RAY = CBase::BOT_RAY;
constexpr BASE_OBJECT_TYPE BOT_TRIGGER = CBase::BOT_TRIGGER;
constexpr BASE_OBJECT_TYPE BOT_FORCE = CBase::BOT_FORCE;
constexpr BASE_OBJECT_TYPE BOT_SOUNDSOURCE = CBase::BOT_SOUNDSOURCE;
constexpr BASE_OBJECT_TYPE BOT_SOUNDBUFFER = CBase::BOT_SOUNDBUFFER;
constexpr BASE_OBJECT_TYPE BOT_SOUNDSTREAM = CBase::BOT_SOUNDSTREAM;
constexpr BASE_OBJECT_TYPE BOT_SOUNDFILTER = CBase::BOT_SOUNDFILTER;
constexpr BASE_OBJECT_TYPE BOT_SOUNDEFFECT = CBase::BOT_SOUNDEFFECT;
constexpr BASE_OBJECT_TYPE BOT_SOUNDEFFECTSLOT = CBase::BOT_SOUNDEFFECTSLOT;

}

#endif
