#ifndef TORVANE_TESTSUPPORT_BUILTINCOMPONENTS_H
#define TORVANE_TESTSUPPORT_BUILTINCOMPONENTS_H

// Components a test makes through the logic module's built-in factories,
// one factory per type name, destroyed by their factory, last made first,
// when the test says so (before the objects they link go) or at the end.

#include "logic/module/BuiltInFactories.h"

#include <TorvaneApi/Component.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport
{

class CBuiltInComponents
{
public:
    CBuiltInComponents() = default;
    CBuiltInComponents(const CBuiltInComponents&) = delete;
    CBuiltInComponents& operator=(const CBuiltInComponents&) = delete;
    virtual ~CBuiltInComponents() { DestroyComponents(); }

    /// A new component made by the built-in factory of `typeName`, as `Kind`.
    template <class Kind = TorvaneApi::IComponent>
    Kind& Make(const std::string& typeName, const std::string& name = "component",
               TorvaneApi::IScriptingObject* scriptingObject = nullptr)
    {
        Axilane::CBuiltInComponentFactory& factory = FactoryOf(typeName);
        TorvaneApi::IComponent* made = factory.Create(scriptingObject, name);
        components.emplace_back(&factory, made);
        Kind* kind = dynamic_cast<Kind*>(made);
        if (kind == nullptr)
            throw std::logic_error("the factory of " + typeName + " made another class");
        return *kind;
    }

    /// The built-in factory of `typeName`, made on first use.
    Axilane::CBuiltInComponentFactory& FactoryOf(const std::string& typeName)
    {
        std::unique_ptr<Axilane::CBuiltInComponentFactory>& factory = factories[typeName];
        if (factory == nullptr)
            for (const Axilane::SBuiltInComponentKind& kind : Axilane::GetBuiltInComponentKinds())
                if (typeName == kind.typeName)
                    factory = std::make_unique<Axilane::CBuiltInComponentFactory>(kind);
        if (factory == nullptr)
            throw std::logic_error("no built-in kind " + typeName);
        return *factory;
    }

    /// Destroys every component Make made, last made first.
    void DestroyComponents()
    {
        for (auto made = components.rbegin(); made != components.rend(); ++made)
            made->first->Destroy(made->second);
        components.clear();
    }

private:
    std::map<std::string, std::unique_ptr<Axilane::CBuiltInComponentFactory>> factories;
    std::vector<std::pair<Axilane::CBuiltInComponentFactory*, TorvaneApi::IComponent*>> components;
};

}

#endif
