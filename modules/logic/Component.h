#ifndef AXILANE_COMPONENT_H
#define AXILANE_COMPONENT_H

// The generic logic component and its default factory.

#include <TorvaneApi/Component.h>

#include <string>

namespace Axilane
{

/// A plain logic component: the common state and property table, its own
/// event-handler blueprint and the generic event dispatch. It translates no
/// property: setting any property does nothing and reading any gives "".
class CComponent : public TorvaneApi::IComponent
{
public:
    CComponent(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
               const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    ~CComponent() override;

    /// Kept free for later use; null.
    virtual void* ReservedQuery(void* argument);

    /// Dispatches the event through the handler of its ID (component form).
    int RaiseEvent(Core::IEvent* event) override;

    void SetPropertyValue(int index, const std::string& value,
                          Core::CPropertiesCollection* collection = nullptr) override;
    void SetPropertyValue(const std::string& name, const std::string& value,
                          Core::CPropertiesCollection* collection = nullptr) override;
    std::string GetPropertyValue(int index, Core::CPropertiesCollection* collection = nullptr) override;
    std::string GetPropertyValue(const std::string& name, Core::CPropertiesCollection* collection = nullptr) override;
};

/// The default component factory: makes CComponent objects of its type name.
/// Its blueprint has no owner object.
class CComponentFactory : public TorvaneApi::IComponentFactory
{
public:
    CComponentFactory();
    ~CComponentFactory() override;

    /// A new CComponent (name, scripting object, this factory's type name, this factory).
    TorvaneApi::IComponent* Create(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name) override;
    /// Null: only the behavior and actor factories make instances.
    TorvaneApi::IComponent* CreateInstance(TorvaneApi::IScriptingObject* scriptingObject,
                                           const std::string& name) override;
    /// Deletes the object; nothing for null.
    void Destroy(TorvaneApi::IComponent* object) override;
};

}

#endif
