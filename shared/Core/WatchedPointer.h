#ifndef CORE_WATCHEDPOINTER_H
#define CORE_WATCHEDPOINTER_H

// A typed pointer that becomes null when its object is destroyed (see
// CLinkWatch for the locks). It reads and assigns like a plain pointer.
// CWatchedPart points into an object instead (a part the object owns and
// destroys with itself) and becomes null when the owner goes.

#include <Core/LifetimeReport.h>
#include <Core/LinkWatch.h>

#include <type_traits>

namespace Core
{

template <class Object>
class CWatchedPointer : public CLinkWatch
{
public:
    CWatchedPointer() = default;
    /// Points at `object` (null for none).
    CWatchedPointer(Object* object) { Set(object); }
    CWatchedPointer(const CWatchedPointer& other) = default;
    CWatchedPointer& operator=(const CWatchedPointer& other) = default;
    /// Points at `object` instead (null for none).
    CWatchedPointer& operator=(Object* object)
    {
        Set(object);
        return *this;
    }

    /// The object; null when none was given or it has gone.
    Object* Get() const { return static_cast<Object*>(Target()); }
    /// As Get.
    operator Object*() const { return Get(); }
    /// The object's members.
    Object* operator->() const { return Get(); }
    /// The object itself.
    Object& operator*() const { return *Get(); }

private:
    /// Watches `object`; the type must be complete where a pointer is assigned.
    void Set(Object* object)
    {
        // Only objects with a destruction report can be watched.
        if constexpr (std::is_base_of<CLifetimeReport, Object>::value)
            Watch(const_cast<std::remove_cv_t<Object>*>(object), object);
        else
            Watch(const_cast<std::remove_cv_t<Object>*>(object), nullptr);
    }
};

/// A pointer to a part of an owner object (what the owner holds and
/// destroys with itself, such as the renderer's node under a scene node's
/// API object), null once the owner goes: the owner's destruction report
/// ends the watch. The part is not typed: it is handed back as given.
class CWatchedPart : public CLinkWatch
{
public:
    CWatchedPart() = default;
    CWatchedPart(const CWatchedPart& other) = default;
    CWatchedPart& operator=(const CWatchedPart& other) = default;

    /// Points at `part` of `owner`, until the owner goes; null for none.
    void Set(void* part, const CLifetimeReport* owner) { Watch(part, owner); }
    /// Points at nothing.
    void Reset() { Watch(nullptr, nullptr); }
    /// The part; null when none was given or its owner has gone.
    void* Get() const { return Target(); }
};

}

#endif
