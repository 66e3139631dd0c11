#ifndef CORE_COREPROPERTY_H
#define CORE_COREPROPERTY_H

#include <string>
#include <vector>

#include <Core/SerializableObject.h>

namespace Core
{

class CBase;
class CPropertiesCollection;

/// One typed, text-valued property of a properties collection.
///
/// The value is always kept as text; the typed setters and getters convert.
/// Booleans are "True" and "False", and only the exact text "True" reads as
/// true. Numbers are written and read in the C locale whatever the process
/// locale is, floats and doubles in their shortest form that reads back to the
/// same value. A text that does not start with a number reads as 0.
class CCoreProperty : public CSerializableObject
{
public:
    /// Property types. The numbers and the names (GetStringFromType) are stored
    /// in project files, so neither may change; the odd spellings
    /// (CPT_UNSINGNEDINT, CPT_OVELAYELEMENT, CPT_SOUNFFILTERSLOT) are the
    /// stored names.
    enum COREPROPERTY_TYPE
    {
        CPT_NONE = 0,
        CPT_BOOL,
        CPT_INT,
        CPT_FLOAT,
        CPT_DOUBLE,
        CPT_STRING,
        CPT_COLOUR,
        CPT_UNSINGNEDINT,
        CPT_LONG,
        CPT_UNSIGNEDLONG,
        CPT_MATERIAL = 10,
        CPT_TEXTURE,
        CPT_IMAGE,
        CPT_SHADER,
        CPT_SHADERPROGRAM,
        CPT_CAMERA,
        CPT_LIGHT,
        CPT_NODE,
        CPT_SKELETON,
        CPT_BILLBOARD,
        CPT_BILLBOARDSET = 20,
        CPT_BILLBOARDCHAIN,
        CPT_BILLBOARDCHAINELEMENT,
        CPT_RIBBONTRAIL,
        CPT_ENTITY,
        CPT_GPUPROGRAM,
        CPT_MANUALOBJECT,
        CPT_COMPOSITOR,
        CPT_FONT,
        CPT_OVERLAY,
        CPT_OVELAYELEMENT = 30,
        CPT_OVERLAYPANEL,
        CPT_OVERLAYELEMENT,
        CPT_OVERLAYTEXTAREA,
        CPT_ANIMATION,
        CPT_ANIMATION_COLLECTION,
        CPT_ANIMATION_STATE,
        CPT_PAGEDGEOMETRY,
        CPT_BONE,
        CPT_MESH,
        CPT_PARTICLESYSTEM = 40,
        CPT_PARTICLEAFFECTOR,
        CPT_PARTICLEEMITTER,
        CPT_PARTICLETEMPLATE,
        CPT_PASS,
        CPT_TECHNIQUE,
        CPT_VIEWPORT,
        CPT_TEXTUREUNIT,
        CPT_PATH,
        CPT_PATHFLOW,
        CPT_PLANE = 50,
        CPT_RENDERABLELINE,
        CPT_RENDERTEXTURE,
        CPT_RENDERWINDOW,
        CPT_STATICGEOMETRY,
        CPT_SUBENTITY,
        CPT_TAGPOINT,
        CPT_TERRAIN,
        CPT_TERRAINBRUSH,
        CPT_TERRAINDESCRIPTION,
        CPT_TERRAINSPLATTING = 60,
        CPT_TRIGGEREDAREA,
        CPT_VEHICLEENGINE,
        CPT_VEHICLEWHEEL,
        CPT_BODY,
        CPT_GEOMETRY,
        CPT_WORLD,
        CPT_PHYSICSMATERIAL,
        CPT_SPACE,
        CPT_JOINT,
        CPT_RAY = 70,
        CPT_TRIGGER,
        CPT_FORCE,
        CPT_VEHICLE,
        CPT_RAGDOLL,
        CPT_SOUNDSOURCE,
        CPT_SOUNDBUFFER,
        CPT_SOUNDRESOURCE,
        CPT_SOUNDSTREAM,
        CPT_SOUNDFILTER,
        CPT_SOUNDEFFECT = 80,
        CPT_SOUNFFILTERSLOT,
        CPT_GRAPH,
        CPT_GRAPHNODE,
        CPT_GRAPHSEGMENT,
        CPT_BASE = 85
    };

    /// Number of property types (CPT_NONE .. CPT_BASE).
    static constexpr int TYPE_COUNT = 86;

    /// A property named name, at place index of collection (which may be null).
    /// It starts visible, not read-only, not linked, not destroyable, of type
    /// CPT_NONE, with an empty value, no options and flags 0.
    CCoreProperty(std::string theName, CPropertiesCollection* collection, int theIndex);

    /// Copies every field, options included. The copy belongs to no
    /// collection even though it names the same parent (only the collection
    /// that created a property owns it).
    CCoreProperty(const CCoreProperty& other);

    /// Copies every field. A property held by a collection keeps its own place
    /// (parent and index) so that the collection's bookkeeping stays right; its
    /// collection learns the new name.
    CCoreProperty& operator=(const CCoreProperty& other);

    ~CCoreProperty() override;

    /// The number of the type with exactly this name (case-sensitive);
    /// CPT_NONE for any other text.
    static COREPROPERTY_TYPE GetTypeFromString(const std::string& text);
    /// The name of a type; "CPT_NONE" for a number outside the table.
    static std::string GetStringFromType(COREPROPERTY_TYPE type);

    const std::string& GetValue() const;
    void SetValue(const std::string& value);

    void SetValueAsInt(int value);
    void SetValueAsUnsignedInt(unsigned int value);
    void SetValueAsBool(bool value);
    void SetValueAsFloat(float value);
    void SetValueAsString(const std::string& value);
    void SetValueAsDouble(double value);
    void SetValueAsLong(long value);
    void SetValueAsUnsignedLong(unsigned long value);
    /// Keeps the object and stores its name as the value text (empty for
    /// null). Any other setter forgets the object.
    void SetValueAsBase(CBase* value);

    std::string GetName() const;
    /// Renames the property; the owning collection finds it under the new name.
    void SetName(const std::string& name);

    void SetReadonly(bool readonly);
    bool GetReadonly() const;
    bool GetLinked() const;
    void SetLinked(bool linked);
    void SetDescription(const std::string& description);
    std::string GetDescription() const;

    bool GetValueAsBool() const;
    std::string GetValueAsString() const;
    int GetValueAsInt() const;
    unsigned int GetValueAsUnsignedInt() const;
    double GetValueAsDouble() const;
    float GetValueAsFloat() const;
    long GetValueAsLong() const;
    unsigned long GetValueAsUnsignedLong() const;
    /// The object last given to SetValueAsBase, or null.
    CBase* GetValueAsBase() const;

    void SetType(COREPROPERTY_TYPE type);
    COREPROPERTY_TYPE GetType() const;

    /// The property's place in its collection (kept up to date by the collection).
    int GetIndex() const;
    void SetIndex(int index);

    void SetVisible(bool visible);
    bool GetVisible() const;
    void SetDestroyable(bool destroyable);
    bool GetDestroyable() const;

    /// Flag bits; 0x1 marks a custom property, whose type, description and
    /// options are stored with it.
    void SetFlags(unsigned int flags);
    void AddFlags(unsigned int flags);
    void RemoveFlags(unsigned int flags);
    /// True when every bit of mask is set (always true for 0).
    bool HasFlags(unsigned int mask) const;
    unsigned int GetFlags() const;

    void AddOption(const std::string& option);
    int GetOptionsSize() const;
    /// The option at index, or the empty text when there is none.
    std::string GetOption(short index) const;
    short GetDefaultOptionIndex() const;
    void SetDefaultOptionIndex(short index);
    void ReleaseOptions();

    CPropertiesCollection* GetCollectionParent() const;

private:
    friend class CPropertiesCollection;
    friend class CPropertyTable;

    /// Stores a value text and forgets the object of SetValueAsBase.
    void StoreText(std::string text);

    int index;
    CPropertiesCollection* parent;
    std::string name;
    std::string value;
    bool readonly;
    bool linked;
    COREPROPERTY_TYPE type;
    std::string description;
    CBase* baseValue;             ///< the object of SetValueAsBase; not owned
    std::vector<std::string> options;
    short defaultOptionIndex;
    bool visible;
    bool destroyable;
    unsigned int flags;
    bool ownedByParent;           ///< true while parent holds (and will delete) this property
    /// The row of the owning collection's class table this property stands
    /// for, so that its value keeps going through the row's accessors; -1
    /// for a property added to one object alone.
    int declaredRow;
};

/// The property types at namespace level too, so that both CPT_BOOL (inside
/// namespace Core) and CCoreProperty::CPT_BOOL name them.
typedef CCoreProperty::COREPROPERTY_TYPE COREPROPERTY_TYPE;
constexpr COREPROPERTY_TYPE CPT_NONE = CCoreProperty::CPT_NONE;
constexpr COREPROPERTY_TYPE CPT_BOOL = CCoreProperty::CPT_BOOL;
constexpr COREPROPERTY_TYPE CPT_INT = CCoreProperty::CPT_INT;
constexpr COREPROPERTY_TYPE CPT_FLOAT = CCoreProperty::CPT_FLOAT;
constexpr COREPROPERTY_TYPE CPT_DOUBLE = CCoreProperty::CPT_DOUBLE;
constexpr COREPROPERTY_TYPE CPT_STRING = CCoreProperty::CPT_STRING;
constexpr COREPROPERTY_TYPE CPT_COLOUR = CCoreProperty::CPT_COLOUR;
constexpr COREPROPERTY_TYPE CPT_UNSINGNEDINT = CCoreProperty::CPT_UNSINGNEDINT;
constexpr COREPROPERTY_TYPE CPT_LONG = CCoreProperty::CPT_LONG;
constexpr COREPROPERTY_TYPE CPT_UNSIGNEDLONG = CCoreProperty::CPT_UNSIGNEDLONG;
constexpr COREPROPERTY_TYPE CPT_MATERIAL = CCoreProperty::CPT_MATERIAL;
constexpr COREPROPERTY_TYPE CPT_TEXTURE = CCoreProperty::CPT_TEXTURE;
constexpr COREPROPERTY_TYPE CPT_IMAGE = CCoreProperty::CPT_IMAGE;
constexpr COREPROPERTY_TYPE CPT_SHADER = CCoreProperty::CPT_SHADER;
constexpr COREPROPERTY_TYPE CPT_SHADERPROGRAM = CCoreProperty::CPT_SHADERPROGRAM;
constexpr COREPROPERTY_TYPE CPT_CAMERA = CCoreProperty::CPT_CAMERA;
constexpr COREPROPERTY_TYPE CPT_LIGHT = CCoreProperty::CPT_LIGHT;
constexpr COREPROPERTY_TYPE CPT_NODE = CCoreProperty::CPT_NODE;
constexpr COREPROPERTY_TYPE CPT_SKELETON = CCoreProperty::CPT_SKELETON;
constexpr COREPROPERTY_TYPE CPT_BILLBOARD = CCoreProperty::CPT_BILLBOARD;
constexpr COREPROPERTY_TYPE CPT_BILLBOARDSET = CCoreProperty::CPT_BILLBOARDSET;
constexpr COREPROPERTY_TYPE CPT_BILLBOARDCHAIN = CCoreProperty::CPT_BILLBOARDCHAIN;
constexpr COREPROPERTY_TYPE CPT_BILLBOARDCHAINELEMENT = CCoreProperty::CPT_BILLBOARDCHAINELEMENT;
constexpr COREPROPERTY_TYPE CPT_RIBBONTRAIL = CCoreProperty::CPT_RIBBONTRAIL;
constexpr COREPROPERTY_TYPE CPT_ENTITY = CCoreProperty::CPT_ENTITY;
constexpr COREPROPERTY_TYPE CPT_GPUPROGRAM = CCoreProperty::CPT_GPUPROGRAM;
constexpr COREPROPERTY_TYPE CPT_MANUALOBJECT = CCoreProperty::CPT_MANUALOBJECT;
constexpr COREPROPERTY_TYPE CPT_COMPOSITOR = CCoreProperty::CPT_COMPOSITOR;
constexpr COREPROPERTY_TYPE CPT_FONT = CCoreProperty::CPT_FONT;
constexpr COREPROPERTY_TYPE CPT_OVERLAY = CCoreProperty::CPT_OVERLAY;
constexpr COREPROPERTY_TYPE CPT_OVELAYELEMENT = CCoreProperty::CPT_OVELAYELEMENT;
constexpr COREPROPERTY_TYPE CPT_OVERLAYPANEL = CCoreProperty::CPT_OVERLAYPANEL;
constexpr COREPROPERTY_TYPE CPT_OVERLAYELEMENT = CCoreProperty::CPT_OVERLAYELEMENT;
constexpr COREPROPERTY_TYPE CPT_OVERLAYTEXTAREA = CCoreProperty::CPT_OVERLAYTEXTAREA;
constexpr COREPROPERTY_TYPE CPT_ANIMATION = CCoreProperty::CPT_ANIMATION;
constexpr COREPROPERTY_TYPE CPT_ANIMATION_COLLECTION = CCoreProperty::CPT_ANIMATION_COLLECTION;
constexpr COREPROPERTY_TYPE CPT_ANIMATION_STATE = CCoreProperty::CPT_ANIMATION_STATE;
constexpr COREPROPERTY_TYPE CPT_PAGEDGEOMETRY = CCoreProperty::CPT_PAGEDGEOMETRY;
constexpr COREPROPERTY_TYPE CPT_BONE = CCoreProperty::CPT_BONE;
constexpr COREPROPERTY_TYPE CPT_MESH = CCoreProperty::CPT_MESH;
constexpr COREPROPERTY_TYPE CPT_PARTICLESYSTEM = CCoreProperty::CPT_PARTICLESYSTEM;
constexpr COREPROPERTY_TYPE CPT_PARTICLEAFFECTOR = CCoreProperty::CPT_PARTICLEAFFECTOR;
constexpr COREPROPERTY_TYPE CPT_PARTICLEEMITTER = CCoreProperty::CPT_PARTICLEEMITTER;
constexpr COREPROPERTY_TYPE CPT_PARTICLETEMPLATE = CCoreProperty::CPT_PARTICLETEMPLATE;
constexpr COREPROPERTY_TYPE CPT_PASS = CCoreProperty::CPT_PASS;
constexpr COREPROPERTY_TYPE CPT_TECHNIQUE = CCoreProperty::CPT_TECHNIQUE;
constexpr COREPROPERTY_TYPE CPT_VIEWPORT = CCoreProperty::CPT_VIEWPORT;
constexpr COREPROPERTY_TYPE CPT_TEXTUREUNIT = CCoreProperty::CPT_TEXTUREUNIT;
constexpr COREPROPERTY_TYPE CPT_PATH = CCoreProperty::CPT_PATH;
constexpr COREPROPERTY_TYPE CPT_PATHFLOW = CCoreProperty::CPT_PATHFLOW;
constexpr COREPROPERTY_TYPE CPT_PLANE = CCoreProperty::CPT_PLANE;
constexpr COREPROPERTY_TYPE CPT_RENDERABLELINE = CCoreProperty::CPT_RENDERABLELINE;
constexpr COREPROPERTY_TYPE CPT_RENDERTEXTURE = CCoreProperty::CPT_RENDERTEXTURE;
constexpr COREPROPERTY_TYPE CPT_RENDERWINDOW = CCoreProperty::CPT_RENDERWINDOW;
constexpr COREPROPERTY_TYPE CPT_STATICGEOMETRY = CCoreProperty::CPT_STATICGEOMETRY;
constexpr COREPROPERTY_TYPE CPT_SUBENTITY = CCoreProperty::CPT_SUBENTITY;
constexpr COREPROPERTY_TYPE CPT_TAGPOINT = CCoreProperty::CPT_TAGPOINT;
constexpr COREPROPERTY_TYPE CPT_TERRAIN = CCoreProperty::CPT_TERRAIN;
constexpr COREPROPERTY_TYPE CPT_TERRAINBRUSH = CCoreProperty::CPT_TERRAINBRUSH;
constexpr COREPROPERTY_TYPE CPT_TERRAINDESCRIPTION = CCoreProperty::CPT_TERRAINDESCRIPTION;
constexpr COREPROPERTY_TYPE CPT_TERRAINSPLATTING = CCoreProperty::CPT_TERRAINSPLATTING;
constexpr COREPROPERTY_TYPE CPT_TRIGGEREDAREA = CCoreProperty::CPT_TRIGGEREDAREA;
constexpr COREPROPERTY_TYPE CPT_VEHICLEENGINE = CCoreProperty::CPT_VEHICLEENGINE;
constexpr COREPROPERTY_TYPE CPT_VEHICLEWHEEL = CCoreProperty::CPT_VEHICLEWHEEL;
constexpr COREPROPERTY_TYPE CPT_BODY = CCoreProperty::CPT_BODY;
constexpr COREPROPERTY_TYPE CPT_GEOMETRY = CCoreProperty::CPT_GEOMETRY;
constexpr COREPROPERTY_TYPE CPT_WORLD = CCoreProperty::CPT_WORLD;
constexpr COREPROPERTY_TYPE CPT_PHYSICSMATERIAL = CCoreProperty::CPT_PHYSICSMATERIAL;
constexpr COREPROPERTY_TYPE CPT_SPACE = CCoreProperty::CPT_SPACE;
constexpr COREPROPERTY_TYPE CPT_JOINT = CCoreProperty::CPT_JOINT;
constexpr COREPROPERTY_TYPE CPT_RAY = CCoreProperty::CPT_RAY;
constexpr COREPROPERTY_TYPE CPT_TRIGGER = CCoreProperty::CPT_TRIGGER;
constexpr COREPROPERTY_TYPE CPT_FORCE = CCoreProperty::CPT_FORCE;
constexpr COREPROPERTY_TYPE CPT_VEHICLE = CCoreProperty::CPT_VEHICLE;
constexpr COREPROPERTY_TYPE CPT_RAGDOLL = CCoreProperty::CPT_RAGDOLL;
constexpr COREPROPERTY_TYPE CPT_SOUNDSOURCE = CCoreProperty::CPT_SOUNDSOURCE;
constexpr COREPROPERTY_TYPE CPT_SOUNDBUFFER = CCoreProperty::CPT_SOUNDBUFFER;
constexpr COREPROPERTY_TYPE CPT_SOUNDRESOURCE = CCoreProperty::CPT_SOUNDRESOURCE;
constexpr COREPROPERTY_TYPE CPT_SOUNDSTREAM = CCoreProperty::CPT_SOUNDSTREAM;
constexpr COREPROPERTY_TYPE CPT_SOUNDFILTER = CCoreProperty::CPT_SOUNDFILTER;
constexpr COREPROPERTY_TYPE CPT_SOUNDEFFECT = CCoreProperty::CPT_SOUNDEFFECT;
constexpr COREPROPERTY_TYPE CPT_SOUNFFILTERSLOT = CCoreProperty::CPT_SOUNFFILTERSLOT;
constexpr COREPROPERTY_TYPE CPT_GRAPH = CCoreProperty::CPT_GRAPH;
constexpr COREPROPERTY_TYPE CPT_GRAPHNODE = CCoreProperty::CPT_GRAPHNODE;
constexpr COREPROPERTY_TYPE CPT_GRAPHSEGMENT = CCoreProperty::CPT_GRAPHSEGMENT;
constexpr COREPROPERTY_TYPE CPT_BASE = CCoreProperty::CPT_BASE;

}

#endif
