/*
 * Keeps a named property whose value is held as text, whatever type it is set or read as. The
 * typed setters turn their argument into text through StoreText, and the typed getters parse that
 * text again on each call. An object value has its name as the text and its pointer in baseValue;
 * setting any other value clears the pointer, so the two do not drift apart. A property marked
 * ownedByParent also reports each change of name to its collection.
 */
#include <Core/CoreProperty.h>

#include <Core/Base.h>
#include <Core/PropertiesCollection.h>

#include <Core/PropertyText.h>

namespace Core
{

namespace
{

// Indexed by type number; the spellings are the ones stored in project files.
const char* const typeNames[CCoreProperty::TYPE_COUNT] = {
    "CPT_NONE",          "CPT_BOOL",          "CPT_INT",
    "CPT_FLOAT",         "CPT_DOUBLE",        "CPT_STRING",
    "CPT_COLOUR",        "CPT_UNSINGNEDINT",  "CPT_LONG",
    "CPT_UNSIGNEDLONG",  "CPT_MATERIAL",      "CPT_TEXTURE",
    "CPT_IMAGE",         "CPT_SHADER",        "CPT_SHADERPROGRAM",
    "CPT_CAMERA",        "CPT_LIGHT",         "CPT_NODE",
    "CPT_SKELETON",      "CPT_BILLBOARD",     "CPT_BILLBOARDSET",
    "CPT_BILLBOARDCHAIN", "CPT_BILLBOARDCHAINELEMENT", "CPT_RIBBONTRAIL",
    "CPT_ENTITY",        "CPT_GPUPROGRAM",    "CPT_MANUALOBJECT",
    "CPT_COMPOSITOR",    "CPT_FONT",          "CPT_OVERLAY",
    "CPT_OVELAYELEMENT", "CPT_OVERLAYPANEL",  "CPT_OVERLAYELEMENT",
    "CPT_OVERLAYTEXTAREA", "CPT_ANIMATION",   "CPT_ANIMATION_COLLECTION",
    "CPT_ANIMATION_STATE", "CPT_PAGEDGEOMETRY", "CPT_BONE",
    "CPT_MESH",          "CPT_PARTICLESYSTEM", "CPT_PARTICLEAFFECTOR",
    "CPT_PARTICLEEMITTER", "CPT_PARTICLETEMPLATE", "CPT_PASS",
    "CPT_TECHNIQUE",     "CPT_VIEWPORT",      "CPT_TEXTUREUNIT",
    "CPT_PATH",          "CPT_PATHFLOW",      "CPT_PLANE",
    "CPT_RENDERABLELINE", "CPT_RENDERTEXTURE", "CPT_RENDERWINDOW",
    "CPT_STATICGEOMETRY", "CPT_SUBENTITY",    "CPT_TAGPOINT",
    "CPT_TERRAIN",       "CPT_TERRAINBRUSH",  "CPT_TERRAINDESCRIPTION",
    "CPT_TERRAINSPLATTING", "CPT_TRIGGEREDAREA", "CPT_VEHICLEENGINE",
    "CPT_VEHICLEWHEEL",  "CPT_BODY",          "CPT_GEOMETRY",
    "CPT_WORLD",         "CPT_PHYSICSMATERIAL", "CPT_SPACE",
    "CPT_JOINT",         "CPT_RAY",           "CPT_TRIGGER",
    "CPT_FORCE",         "CPT_VEHICLE",       "CPT_RAGDOLL",
    "CPT_SOUNDSOURCE",   "CPT_SOUNDBUFFER",   "CPT_SOUNDRESOURCE",
    "CPT_SOUNDSTREAM",   "CPT_SOUNDFILTER",   "CPT_SOUNDEFFECT",
    "CPT_SOUNFFILTERSLOT", "CPT_GRAPH",       "CPT_GRAPHNODE",
    "CPT_GRAPHSEGMENT",  "CPT_BASE"};

}

// A new property starts visible, with type CPT_NONE, empty text and no object. Passing a
// collection only records it as parent: ownedByParent stays false, so renames are not reported to
// it yet.
CCoreProperty::CCoreProperty(std::string theName, CPropertiesCollection* collection, int theIndex)
    : index(theIndex),
      parent(collection),
      name(std::move(theName)),
      readonly(false),
      linked(false),
      type(CPT_NONE),
      baseValue(nullptr),
      defaultOptionIndex(0),
      visible(true),
      destroyable(false),
      flags(0),
      ownedByParent(false),
      declaredRow(-1)
{
}

// The copy keeps the source's parent, index and declaredRow but is never marked as owned. Renaming
// the copy therefore does not call the collection, which would otherwise be told about a property
// it does not hold.
CCoreProperty::CCoreProperty(const CCoreProperty& other)
    : CSerializableObject(other),
      index(other.index),
      parent(other.parent),
      name(other.name),
      value(other.value),
      readonly(other.readonly),
      linked(other.linked),
      type(other.type),
      description(other.description),
      baseValue(other.baseValue),
      options(other.options),
      defaultOptionIndex(other.defaultOptionIndex),
      visible(other.visible),
      destroyable(other.destroyable),
      flags(other.flags),
      ownedByParent(false),
      declaredRow(other.declaredRow)
{
}

CCoreProperty& CCoreProperty::operator=(const CCoreProperty& other)
{
    if (this == &other)
        return *this;
    CSerializableObject::operator=(other);
    // An owned property keeps its own place in its collection and takes over only the content. One
    // that is not owned takes the source's index, parent and declaredRow too.
    if (!ownedByParent)
    {
        index = other.index;
        parent = other.parent;
        declaredRow = other.declaredRow;
    }
    value = other.value;
    readonly = other.readonly;
    linked = other.linked;
    type = other.type;
    description = other.description;
    baseValue = other.baseValue;
    options = other.options;
    defaultOptionIndex = other.defaultOptionIndex;
    visible = other.visible;
    destroyable = other.destroyable;
    flags = other.flags;
    // The name goes through SetName instead of a plain assignment, so that an owning collection
    // hears of the change. Coming last, it lets the collection see the other fields already in
    // their new state.
    SetName(other.name);
    return *this;
}

CCoreProperty::~CCoreProperty() {}

CCoreProperty::COREPROPERTY_TYPE CCoreProperty::GetTypeFromString(const std::string& text)
{
    // The match is exact, including case: "CPT_FLOAT" gives 3. Unknown text gives CPT_NONE, which
    // a caller cannot tell from a stored "CPT_NONE".
    for (int i = 0; i < TYPE_COUNT; ++i)
        if (text == typeNames[i])
            return static_cast<COREPROPERTY_TYPE>(i);
    return CPT_NONE;
}

std::string CCoreProperty::GetStringFromType(COREPROPERTY_TYPE type)
{
    // As an unsigned number a negative type becomes very large, so the single comparison below
    // catches values off both ends of the table and answers "CPT_NONE".
    const unsigned int number = static_cast<unsigned int>(type);
    return number < static_cast<unsigned int>(TYPE_COUNT) ? typeNames[number] : typeNames[CPT_NONE];
}

// Common end of the typed setters: takes over the finished text and drops any object set before,
// whose name the text no longer is.
void CCoreProperty::StoreText(std::string text)
{
    value = std::move(text);
    baseValue = nullptr;
}

const std::string& CCoreProperty::GetValue() const { return value; }

void CCoreProperty::SetValue(const std::string& text)
{
    // Assign in place: keeps the string's buffer when the new text fits.
    value = text;
    baseValue = nullptr;
}

// Changes the text only; the type field stays as it was, here and in the other typed setters.
void CCoreProperty::SetValueAsInt(int number) { StoreText(PropertyText::FromNumber(number)); }

void CCoreProperty::SetValueAsUnsignedInt(unsigned int number) { StoreText(PropertyText::FromNumber(number)); }

void CCoreProperty::SetValueAsBool(bool flag) { StoreText(PropertyText::FromBool(flag)); }

void CCoreProperty::SetValueAsFloat(float number) { StoreText(PropertyText::FromNumber(number)); }

void CCoreProperty::SetValueAsString(const std::string& text) { SetValue(text); }

void CCoreProperty::SetValueAsDouble(double number) { StoreText(PropertyText::FromNumber(number)); }

void CCoreProperty::SetValueAsLong(long number) { StoreText(PropertyText::FromNumber(number)); }

void CCoreProperty::SetValueAsUnsignedLong(unsigned long number) { StoreText(PropertyText::FromNumber(number)); }

void CCoreProperty::SetValueAsBase(CBase* object)
{
    // The order matters: StoreText clears baseValue, so the pointer is set after it. Null leaves
    // empty text and no object. The text is the object's name at this moment and does not follow a
    // later rename.
    StoreText(object != nullptr ? object->GetName() : std::string());
    baseValue = object;
}

std::string CCoreProperty::GetName() const { return name; }

void CCoreProperty::SetName(const std::string& newName)
{
    // An unchanged name causes no report. This also covers newName being a reference to the name
    // field itself, which the swap below would empty.
    if (newName == name)
        return;
    std::string oldName;
    oldName.swap(name);
    name = newName;
    // The field already holds the new name when the collection is called, so the old one is passed
    // along for finding whatever it keeps under that name.
    if (ownedByParent && parent != nullptr)
        parent->OnPropertyRenamed(this, oldName);
}

// Only records the mark; the value setters in this class do not test it.
void CCoreProperty::SetReadonly(bool flag) { readonly = flag; }

bool CCoreProperty::GetReadonly() const { return readonly; }

bool CCoreProperty::GetLinked() const { return linked; }

void CCoreProperty::SetLinked(bool flag) { linked = flag; }

void CCoreProperty::SetDescription(const std::string& text) { description = text; }

std::string CCoreProperty::GetDescription() const { return description; }

bool CCoreProperty::GetValueAsBool() const { return PropertyText::ToBool(value); }

std::string CCoreProperty::GetValueAsString() const { return value; }

int CCoreProperty::GetValueAsInt() const { return PropertyText::ToInteger<int>(value); }

unsigned int CCoreProperty::GetValueAsUnsignedInt() const { return PropertyText::ToInteger<unsigned int>(value); }

double CCoreProperty::GetValueAsDouble() const { return PropertyText::ToFloating<double>(value); }

float CCoreProperty::GetValueAsFloat() const { return PropertyText::ToFloating<float>(value); }

long CCoreProperty::GetValueAsLong() const { return PropertyText::ToInteger<long>(value); }

unsigned long CCoreProperty::GetValueAsUnsignedLong() const { return PropertyText::ToInteger<unsigned long>(value); }

// Null unless the value was last set, or copied from a property set, through SetValueAsBase with
// an object; text that happens to be an object's name is not looked up.
CBase* CCoreProperty::GetValueAsBase() const { return baseValue; }

void CCoreProperty::SetType(COREPROPERTY_TYPE newType) { type = newType; }

CCoreProperty::COREPROPERTY_TYPE CCoreProperty::GetType() const { return type; }

int CCoreProperty::GetIndex() const { return index; }

void CCoreProperty::SetIndex(int newIndex) { index = newIndex; }

void CCoreProperty::SetVisible(bool flag) { visible = flag; }

bool CCoreProperty::GetVisible() const { return visible; }

void CCoreProperty::SetDestroyable(bool flag) { destroyable = flag; }

bool CCoreProperty::GetDestroyable() const { return destroyable; }

void CCoreProperty::SetFlags(unsigned int newFlags) { flags = newFlags; }

void CCoreProperty::AddFlags(unsigned int bits) { flags |= bits; }

void CCoreProperty::RemoveFlags(unsigned int bits) { flags &= ~bits; }

// True only when every bit of the mask is set: with flags 5, mask 4 gives true and mask 6 gives
// false, as 5 & 6 is 4. A mask of 0 is always true.
bool CCoreProperty::HasFlags(unsigned int mask) const { return (flags & mask) == mask; }

unsigned int CCoreProperty::GetFlags() const { return flags; }

void CCoreProperty::AddOption(const std::string& option) { options.push_back(option); }

int CCoreProperty::GetOptionsSize() const { return static_cast<int>(options.size()); }

std::string CCoreProperty::GetOption(short optionIndex) const
{
    // With three options the valid indexes are 0 to 2; anything else gives an empty string, which
    // looks the same as an option with empty text.
    if (optionIndex < 0 || static_cast<size_t>(optionIndex) >= options.size())
        return std::string();
    return options[static_cast<size_t>(optionIndex)];
}

short CCoreProperty::GetDefaultOptionIndex() const { return defaultOptionIndex; }

// The index is not checked against the options, so it may be set before they are added.
void CCoreProperty::SetDefaultOptionIndex(short optionIndex) { defaultOptionIndex = optionIndex; }

// The default index and the current value stay as they are; GetOption answers empty text until
// options are added again.
void CCoreProperty::ReleaseOptions() { options.clear(); }

CPropertiesCollection* CCoreProperty::GetCollectionParent() const { return parent; }

}
