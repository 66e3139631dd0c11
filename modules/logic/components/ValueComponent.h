#ifndef AXILANE_VALUECOMPONENT_H
#define AXILANE_VALUECOMPONENT_H

// The frame every component kind that holds one plain value shares (a flag,
// a number, a text, an angle, a vector, a matrix, a rotation).
//
// A value component links to no engine object: it keeps its value itself,
// shows it through its own property rows and publishes it to scripts as
// "_object". The kinds differ only in the value's type and in their rows,
// so a kind is a short table of differences over this class:
//
//   class CComponentVector2 : public CValueComponent<CComponentVector2, TorvaneApi::IComponentVector2>
//   {
//   public:
//       using CValueComponent::CValueComponent;
//       static const Core::CPropertyTable& ClassProperties();
//   };
//
//   const Core::CPropertyTable& CComponentVector2::ClassProperties()
//   {
//       static const Core::CPropertyTable table =
//           ElementRows(CommonRows(Rows("CComponentVector2", ".\\ComponentVector2")), {"X", "Y"},
//                       Core::CPropertyTable::WRITABLE, ValueComponents::kEmptyIsZero,
//                       &VectorElement<TorvaneMath::CVector2>)
//               .Build();
//       return table;
//   }
//
// Scalars (a flag, a number, a text) reach a script as a copy made when the
// component publishes; compound values and angles as a constant view of the
// component's own value, so a script sees every later change without the
// component publishing again. A released component takes "_parent" and
// "_object" back from its interpretor, which ends that view: no script
// reaches the value after the component has gone.

#include "logic/components/SceneComponent.h"

#include <Core/PropertyTable.h>
#include <TorvaneApi/ComponentsValues.h>
#include <TorvaneApi/Scripting.h>

#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>

namespace Axilane
{

/// The parts of the value frame that do not depend on the kind.
namespace ValueComponents
{

/// What a number row does with the empty text.
enum EEmptyText
{
    kEmptyIsZero = 0,   ///< reads it as 0, as any text without a number
    kEmptyKeeps = 1     ///< leaves the value as it was
};

/// The decimal number at the start of `text` rounded to a float: leading
/// white space and one sign skipped, digits with an optional '.' and an
/// optional exponent, the rest ignored ("7.25kg" reads 7.25). A text with
/// no such number ("abc", "inf", "nan") reads 0; a number beyond a float's
/// range reads the largest float of its sign, one too small for a float 0,
/// so the value stays finite.
float ReadFloat(const std::string& text);
/// The number with six decimals and no exponent ("2.500000"), as "%f"
/// prints it, whatever the process's locale.
std::string FloatText(double value);
/// The whole part of `value` as decimal text ("45" for 45.7); 0 for a
/// value that is not a number, the nearest int for one beyond int's range.
std::string WholeText(float value);

/// A value's first state: what its type's constructor leaves, except for
/// matrices, which start as the identity (their constructor sets nothing).
template <class Value>
void StartValue(Value&)
{
}
/// The identity.
void StartValue(TorvaneMath::CMatrix3& matrix);
/// The identity.
void StartValue(TorvaneMath::CMatrix4& matrix);

/// What "_object" is set from: the value itself (the interpretor copies a
/// scalar and views a compound value or an angle), a float widened to a
/// double for Lua's number.
template <class Value>
const Value& Published(const Value& value)
{
    return value;
}
/// A float as Lua's number.
inline double Published(float value) { return value; }

}

/// The frame of one value component kind: `Kind` is the kind class itself,
/// `Interface` the typed value interface it implements.
template <class Kind, class Interface>
class CValueComponent : public Interface
{
public:
    /// The type of the held value.
    typedef typename std::decay<decltype(std::declval<Interface&>().GetComponentObject())>::type Value;

    /// A component holding its kind's first value; `scriptingObject` may be null.
    CValueComponent(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                    const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
        : Interface(name, theScriptingObject, theTypeName, theFactory)
    {
        ValueComponents::StartValue(this->value);
        this->blueprint = SceneComponents::MakeBlueprint(*this);
    }

    /// Frees the blueprint first: its handlers detach from objects still alive.
    ~CValueComponent() override { this->blueprint.reset(); }

    /// Dispatches the event through the handler of its ID.
    int RaiseEvent(Core::IEvent* event) override { return SceneComponents::Dispatch(*this, event); }

    /// Publishes "_parent", "_object" (the value) and the attached behaviors
    /// in the scripting object's interpretor; nothing without one.
    void PublishScriptingVariables() override
    {
        TorvaneApi::IScriptingInterpretor* interpretor = SceneComponents::InterpretorOf(*this);
        if (interpretor == nullptr)
            return;
        interpretor->SetGlobal("_parent", static_cast<TorvaneApi::IComponent&>(*this));
        interpretor->SetGlobal("_object", ValueComponents::Published(this->value));
        this->PublishAttachedBehaviors(interpretor);
    }

    /// Leaves the attached behaviors and clears the globals it published:
    /// a view of the value must not outlive it.
    void ReleaseApiObject() override
    {
        TorvaneApi::IComponent::ReleaseApiObject();
        SceneComponents::ForgetPublishedGlobals(*this);
    }

protected:
    typedef Core::CPropertyTableBuilder<Kind> Builder;
    /// Addresses element `index` of a compound value.
    typedef float& (*Element)(Value& value, int index);

    /// A kind's table builder: the class a "Property not found" names
    /// ("CComponentBool") and its source file (".\\ComponentBool").
    static Builder Rows(const char* className, const char* sourceFile)
    {
        // Returned as a temporary, never moved: the builder points into itself.
        return Builder(className, sourceFile, &TorvaneApi::IComponent::ClassProperties());
    }

    /// The common rows every component answers from its state; no value
    /// kind keeps the placeable flag.
    static Builder& CommonRows(Builder&& rows) { return SceneComponents::CommonRows(rows, kNotPlaceable); }

    const Core::CPropertyTable* GetClassPropertyTable() const override { return &Kind::ClassProperties(); }

    /// Adds the linked number row `row`: it reads `get(value)` with six
    /// decimals and writes `set(value, number)` with the text's number as
    /// ReadFloat takes it; the empty text as `empty` says.
    template <class Get, class Set>
    static Builder& NumberRow(Builder& rows, const char* row, Core::COREPROPERTY_TYPE type, unsigned int flags,
                              ValueComponents::EEmptyText empty, Get get, Set set)
    {
        return rows.Linked(
            row, type, flags, std::string(), [get](Kind& c) { return ValueComponents::FloatText(get(c.value)); },
            [set, empty](Kind& c, const std::string& text) {
                if (text.empty() && empty == ValueComponents::kEmptyKeeps)
                    return;
                set(c.value, ValueComponents::ReadFloat(text));
            });
    }

    /// Adds one float row per name, in order: the n-th addresses element n
    /// of the value as `element` finds it.
    static Builder& ElementRows(Builder& rows, std::initializer_list<const char*> names, unsigned int flags,
                                ValueComponents::EEmptyText empty, Element element)
    {
        int index = 0;
        for (const char* name : names)
        {
            NumberRow(
                rows, name, Core::CPT_FLOAT, flags, empty,
                [element, index](Value& v) { return element(v, index); },
                [element, index](Value& v, float number) { element(v, index) = number; });
            ++index;
        }
        return rows;
    }
};

}

#endif
