#ifndef AXILANE_BEHAVIORFACTORY_H
#define AXILANE_BEHAVIORFACTORY_H

#include <TorvaneApi/Behavior.h>

#include <string>

namespace Axilane
{

/// The default behavior factory (type "Default"): makes CBehavior objects.
/// Its blueprint, without an owner object, lists the events behaviors
/// support, each at its system ID.
class CBehaviorFactory : public TorvaneApi::IBehaviorFactory
{
public:
    CBehaviorFactory();
    /// Deletes the blueprint.
    ~CBehaviorFactory() override;

    CBehaviorFactory(const CBehaviorFactory&) = delete;
    CBehaviorFactory& operator=(const CBehaviorFactory&) = delete;

    /// A new CBehavior (name, scripting object, this factory's type name, this factory).
    TorvaneApi::IComponent* Create(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name) override;
    /// The same as Create.
    TorvaneApi::IComponent* CreateInstance(TorvaneApi::IScriptingObject* scriptingObject,
                                           const std::string& name) override;
    /// Lets the behavior release its links, then deletes it; nothing for null.
    void Destroy(TorvaneApi::IComponent* object) override;
};

}

#endif
