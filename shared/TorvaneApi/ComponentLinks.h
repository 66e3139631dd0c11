#ifndef TORVANEAPI_COMPONENTLINKS_H
#define TORVANEAPI_COMPONENTLINKS_H

// The shapes every typed component interface takes: a component that wraps
// one engine object by pointer, or one that holds a plain value. A typed
// interface adds to these only the links its kind derives from the wrapped
// object; the kinds whose link step does more than store the object leave
// SetComponentObject to the kind.

#include <Core/WatchedPointer.h>
#include <TorvaneApi/Component.h>

/// Typed component interfaces are cast across module libraries (a script
/// module casts what the logic module made), so their type information must
/// stay visible whatever visibility a library compiles with.
#define TORVANE_COMPONENT_API __attribute__((visibility("default")))

namespace TorvaneApi
{

/// A component that stands for one engine object, held by pointer. The
/// pointer is watched: when the engine destroys the object, the component
/// is unlinked (the object reads null) whatever road destroyed it.
template <class Object>
class TORVANE_COMPONENT_API IComponentLink : public IComponent
{
public:
    using IComponent::IComponent;

    /// The type of the wrapped engine object.
    typedef Object ObjectType;

    /// The wrapped engine object; null while the component is not linked.
    Object* GetComponentObject() const { return componentObject.Get(); }
    /// Links the component to `object`; null unlinks it. Kinds that derive
    /// further links from the object replace this.
    virtual void SetComponentObject(Object* object) { componentObject = object; }

protected:
    Core::CWatchedPointer<Object> componentObject;   ///< owned by the engine module, never freed here
};

/// A component holding a small value that scripts read and write whole.
template <class Value>
class TORVANE_COMPONENT_API IComponentScalar : public IComponent
{
public:
    using IComponent::IComponent;

    /// The held value.
    Value GetComponentObject() const { return value; }
    /// Replaces the held value.
    void SetComponentObject(Value newValue) { value = newValue; }

protected:
    Value value{};
};

/// A component holding a compound value that scripts change in place.
template <class Value>
class TORVANE_COMPONENT_API IComponentAggregate : public IComponent
{
public:
    using IComponent::IComponent;

    /// A writable view of the held value: changing it changes the component.
    Value& GetComponentObject() { return value; }
    /// Copies `newValue` into the held value; views already handed out see it.
    void SetComponentObject(const Value& newValue) { value = newValue; }

protected:
    Value value{};
};

}

#endif
