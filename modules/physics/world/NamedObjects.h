#ifndef KINETAR_NAMEDOBJECTS_H
#define KINETAR_NAMEDOBJECTS_H

// Lookups in the name-keyed registries a world's managers own their objects
// in.

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Kinetar
{

/// The object registered under `name`; null when none.
template <class T>
T* NamedObject(const std::map<std::string, std::unique_ptr<T>>& registry, const std::string& name)
{
    const auto it = registry.find(name);
    return it == registry.end() ? nullptr : it->second.get();
}

/// Every registered object, in name order.
template <class T>
std::vector<T*> AllNamedObjects(const std::map<std::string, std::unique_ptr<T>>& registry)
{
    std::vector<T*> all;
    all.reserve(registry.size());
    for (const auto& entry : registry)
        all.push_back(entry.second.get());
    return all;
}

}

#endif
