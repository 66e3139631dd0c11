/*
 * Reads a GUI file, and the files it names in turn, and gives the reason to refuse it or none,
 * along with the names of textures the load would define. One walker object lives for each call:
 * it resolves the resource group, reads the bytes through Ogre and runs XML kinds through CEGUI's
 * own parser into a handler for that kind. The handler only notes the first refusal and the files
 * named; the walker opens those after the parse, one by one, until one is refused. Looks, the
 * window count, texture names and the chain of open layouts are shared by the whole walk. CEGUI's
 * system and Ogre's resource group manager must exist first.
 */
#include "graphics/gui/resources/GUIFileCheck.h"

#include "graphics/bridge/ValueLimits.h"
#include "graphics/gui/GuiText.h"

#include <Core/ValueGuard.h>

#include <CEGUI/DataContainer.h>
#include <CEGUI/Exceptions.h>
#include <CEGUI/Font.h>
#include <CEGUI/ImageManager.h>
#include <CEGUI/Renderer.h>
#include <CEGUI/ResourceProvider.h>
#include <CEGUI/Scheme.h>
#include <CEGUI/System.h>
#include <CEGUI/WindowManager.h>
#include <CEGUI/XMLAttributes.h>
#include <CEGUI/XMLHandler.h>
#include <CEGUI/XMLParser.h>
#include <CEGUI/falagard/WidgetLookFeel.h>
#include <CEGUI/falagard/WidgetLookManager.h>

#include <OGRE/OgreException.h>
#include <OGRE/OgreResourceGroupManager.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Prismane
{
namespace GuiFiles
{

namespace
{

using GuiText::FromCegui;
using GuiText::ToCegui;
using Core::ValueGuard::SRange;

// Passed to the value guard as the function at fault; NumberRefusal keeps only the reason of what
// it throws.
const char* const kCheckFunction = "Prismane::GuiFiles::CheckFile";

/// The root element of each kind's file, and the words a reason names the kind with.
struct SKindWords
{
    const char* root;
    const char* name;
};

// The switch has no default, so a compiler that warns of unhandled enumerators points here when a
// kind is added.
SKindWords WordsOf(EKind kind)
{
    switch (kind)
    {
    case EKind::Scheme:
        return {"GUIScheme", "scheme"};
    case EKind::ImageSet:
        return {"Imageset", "image set"};
    case EKind::Look:
        return {"Falagard", "look"};
    case EKind::Font:
        return {"Font", "font"};
    case EKind::Layout:
        return {"GUILayout", "layout"};
    // These kinds are not parsed as XML, so no root element is ever compared with the empty name.
    case EKind::Picture:
    case EKind::Binary:
        break;
    }
    return {"", "file"};
}

/// The group CEGUI reads a file of `kind` from when it is given `group`:
/// the kind's own default, else its resource provider's.
std::string GroupFor(EKind kind, const std::string& group)
{
    // A group the caller or the naming file gives wins over every default.
    if (!group.empty())
        return group;
    CEGUI::String fallback;
    switch (kind)
    {
    case EKind::Scheme:
        fallback = CEGUI::Scheme::getDefaultResourceGroup();
        break;
    // A picture shares the image sets' default and a font file the fonts' default, so a file named
    // without a group is looked for beside the kind that names it.
    case EKind::ImageSet:
    case EKind::Picture:
        fallback = CEGUI::ImageManager::getImagesetDefaultResourceGroup();
        break;
    case EKind::Look:
        fallback = CEGUI::WidgetLookManager::getDefaultResourceGroup();
        break;
    case EKind::Font:
    case EKind::Binary:
        fallback = CEGUI::Font::getDefaultResourceGroup();
        break;
    case EKind::Layout:
        fallback = CEGUI::WindowManager::getDefaultResourceGroup();
        break;
    }
    if (fallback.empty())
        fallback = CEGUI::System::getSingleton().getResourceProvider()->getDefaultResourceGroup();
    // With no default set anywhere, Ogre is left to search its groups for the file.
    return fallback.empty() ? Ogre::RGN_AUTODETECT : FromCegui(fallback);
}

/// Reads the file's bytes, at most one more than the bound (only its size
/// when `whole` is false); the reason it is refused, or empty.
std::string Read(const std::string& file, const std::string& group, bool whole, std::string& bytes)
{
    Ogre::DataStreamPtr stream;
    try
    {
        stream = Ogre::ResourceGroupManager::getSingleton().openResource(file, group);
    }
    catch (const Ogre::Exception& failure)
    {
        return "it cannot be read (" + failure.getDescription() + ")";
    }
    // A null stream is refused like an exception, as the code below reads through it at once.
    if (!stream)
        return "it cannot be read";
    bytes.clear();
    if (!whole)
    {
        // Only the size is asked here and `bytes` stays empty, so a caller passing `whole` as
        // false must not look at the content.
        if (stream->size() > static_cast<std::size_t>(Limits::kMaxGuiFileBytes))
            return "it is larger than " + std::to_string(Limits::kMaxGuiFileBytes) + " bytes";
        return stream->size() == 0 ? "it is empty" : std::string();
    }
    char chunk[65536];
    // The size is tested before each chunk, so a huge file stops the loop once the bound is
    // passed: at most one chunk of 65536 bytes is held beyond it.
    while (!stream->eof() && bytes.size() <= static_cast<std::size_t>(Limits::kMaxGuiFileBytes))
    {
        const std::size_t got = stream->read(chunk, sizeof chunk);
        // A read that yields nothing ends the loop even if the stream does not report its end;
        // without this it could spin forever.
        if (got == 0)
            break;
        bytes.append(chunk, got);
    }
    // A file of exactly the bound passes; one byte more is refused.
    if (bytes.size() > static_cast<std::size_t>(Limits::kMaxGuiFileBytes))
        return "it is larger than " + std::to_string(Limits::kMaxGuiFileBytes) + " bytes";
    if (bytes.empty())
        return "it is empty";
    return std::string();
}

/// The value guard's words for a number CEGUI would read from `text` that
/// it refuses ("is not a finite number"), or empty.
std::string NumberRefusal(const std::string& text, const SRange& range)
{
    try
    {
        // The number itself is dropped: only whether the guard throws matters. Exceptions other
        // than its refusal go on to the caller.
        Core::ValueGuard::FiniteText<double>(text, kCheckFunction, range);
        return std::string();
    }
    catch (const Core::ValueGuard::CValueRefusal& refusal)
    {
        return refusal.GetReason();
    }
}

/// A file another names, with the words its refusal is introduced by.
struct SNamedFile
{
    EKind kind;
    std::string role;   ///< "image set", "picture", ... as "its <role> 'file'" names it
    std::string file;
    // As written in the naming file, so it may be empty; GroupFor resolves it when the file is
    // checked.
    std::string group;
    long long depth;    ///< for a layout's import: the depth of the window it goes under
};

/// What every check's handler shares: the root's kind, the first refusal,
/// the files named for a check of their own.
class CCheckHandler : public CEGUI::XMLHandler
{
public:
    explicit CCheckHandler(EKind theKind) : kind(theKind) {}

    const CEGUI::String& getDefaultResourceGroup() const override
    {
        // Returned by reference, so the string has to outlive the call.
        static const CEGUI::String none;
        return none;
    }

    void elementStart(const CEGUI::String& element, const CEGUI::XMLAttributes& attributes) override
    {
        // Counted before the refusal is looked at, as elementEnd counts down in any case;
        // otherwise the depth would drift after a refusal.
        ++depth;
        // The parser is not stopped by a refusal: it runs to the end of the file while the handler
        // ignores what it reports.
        if (!refusal.empty())
            return;
        // Only the root is compared. A font file given as a layout is refused with "it is no
        // layout file (its root element is 'Font')".
        if (depth == 1 && element != WordsOf(kind).root)
        {
            Refuse(std::string("it is no ") + WordsOf(kind).name + " file (its root element is '" +
                   FromCegui(element) + "')");
            return;
        }
        Start(FromCegui(element), attributes);
    }

    void elementEnd(const CEGUI::String& element) override
    {
        if (refusal.empty())
            End(FromCegui(element));
        --depth;
    }

    void text(const CEGUI::String& text) override
    {
        if (refusal.empty())
            Text(FromCegui(text));
    }

    /// The first reason the file is refused; empty while it is sound.
    std::string refusal;
    /// The files it names, in the order CEGUI reads them.
    std::vector<SNamedFile> named;

protected:
    virtual void Start(const std::string& element, const CEGUI::XMLAttributes& attributes) = 0;
    virtual void End(const std::string&) {}
    virtual void Text(const std::string&) {}

    void Refuse(const std::string& reason)
    {
        // A handler may go on checking an element after a refusal: an Image with both xPos and
        // width out of range is reported for xPos, which is checked first.
        if (refusal.empty())
            refusal = reason;
    }

    /// Refuses the attribute's number when it is there and refused.
    void Number(const CEGUI::XMLAttributes& attributes, const std::string& subject, const char* field,
                const SRange& range)
    {
        // An absent attribute is no refusal; an attribute that is there but empty still goes to
        // the guard.
        if (!attributes.exists(field))
            return;
        const std::string text = Value(attributes, field);
        const std::string refused = NumberRefusal(text, range);
        if (!refused.empty())
            Refuse(subject + " " + field + " '" + text + "' " + refused);
    }

    static std::string Value(const CEGUI::XMLAttributes& attributes, const char* name)
    {
        return FromCegui(attributes.getValueAsString(name));
    }

    const EKind kind;
    /// The depth of the element being read (1: the root).
    long long depth = 0;
};

// ---- the kinds -------------------------------------------------------------------

const SRange kNativeResolution = Core::ValueGuard::Between(1.0, double(Limits::kMaxGuiNativeResolution));
// For positions and sizes on the texture, which are counted from its corner and so not below 0.
const SRange kTextureSide = Core::ValueGuard::Between(0.0, double(Limits::kMaxTextureSize));
// An offset may shift an image either way: xOffset '-1' is taken where xPos '-1' is refused.
const SRange kTextureOffset = Core::ValueGuard::Between(-double(Limits::kMaxTextureSize),
                                                        double(Limits::kMaxTextureSize));

// Notes what a scheme names without opening it; the walker checks those files once the scheme has
// parsed. The texture names go straight into the walker's record, which outlives this handler.
class CSchemeHandler : public CCheckHandler
{
public:
    explicit CSchemeHandler(SMade& theMade) : CCheckHandler(EKind::Scheme), made(theMade) {}

protected:
    void Start(const std::string& element, const CEGUI::XMLAttributes& attributes) override
    {
        if (element == "Imageset")
            Name(EKind::ImageSet, "image set", attributes);
        else if (element == "ImagesetFromFile")
        {
            // CEGUI names the texture and its one image after the set.
            made.textures.insert(Value(attributes, "name"));
            Name(EKind::Picture, "picture", attributes);
        }
        else if (element == "Font")
            Name(EKind::Font, "font", attributes);
        else if (element == "LookNFeel")
            Name(EKind::Look, "look file", attributes);
        else if (element == "WindowSet" || element == "WindowRendererSet")
        {
            // CEGUI loads the library the name gives: a path could be any.
            const std::string module = Value(attributes, "filename");
            // Either kind of slash refuses the name on every platform: "lib/CoreSet" is refused,
            // "CoreSet" passes. The module is not added to the named files, so it is not opened by
            // the check.
            if (module.find_first_of("/\\") != std::string::npos)
                Refuse(element + " filename '" + module + "' is a path: only the name of an installed module is taken");
        }
    }

private:
    void Name(EKind namedKind, const char* role, const CEGUI::XMLAttributes& attributes)
    {
        // The depth is 0 because only a layout's import makes use of it.
        named.push_back({namedKind, role, Value(attributes, "filename"), Value(attributes, "resourceGroup"), 0});
    }

    SMade& made;
};

class CImageSetHandler : public CCheckHandler
{
public:
    explicit CImageSetHandler(SMade& theMade) : CCheckHandler(EKind::ImageSet), made(theMade) {}

protected:
    void Start(const std::string& element, const CEGUI::XMLAttributes& attributes) override
    {
        if (element == "Imageset")
        {
            const std::string name = Value(attributes, "name");
            const std::string subject = "Imageset '" + name + "'";
            // The range starts at 1, which keeps out a set made for a screen of no size, whose
            // images would scale without end.
            Number(attributes, subject, "nativeHorzRes", kNativeResolution);
            Number(attributes, subject, "nativeVertRes", kNativeResolution);
            // CEGUI takes a texture of the set's name that is there already
            // and reads no picture then.
            if (CEGUI::System::getSingleton().getRenderer()->isTextureDefined(ToCegui(name)))
                return;
            // Reached only when no texture has the set's name yet, so an image set adds just the
            // textures its own load would define.
            made.textures.insert(name);
            named.push_back({EKind::Picture, "picture", Value(attributes, "imagefile"),
                             Value(attributes, "resourceGroup"), 0});
        }
        else if (element == "Image")
        {
            const std::string subject = "Image '" + Value(attributes, "name") + "'";
            // These four describe the area on the texture; the offsets below have their own range
            // because they may be negative.
            for (const char* field : {"xPos", "yPos", "width", "height"})
                Number(attributes, subject, field, kTextureSide);
            for (const char* field : {"xOffset", "yOffset"})
                Number(attributes, subject, field, kTextureOffset);
            Number(attributes, subject, "nativeHorzRes", kNativeResolution);
            Number(attributes, subject, "nativeVertRes", kNativeResolution);
        }
    }

private:
    SMade& made;
};

/// The looks of one load: each look's name and the look it inherits ("" for none).
typedef std::map<std::string, std::string> LookParents;

// Fills the walker's map of looks and checks the numbers of their dimensions. Who inherits whom is
// judged by CCheck::Parents after the file has been parsed, since a look may name one that stands
// further down.
class CLookHandler : public CCheckHandler
{
public:
    explicit CLookHandler(LookParents& theLooks) : CCheckHandler(EKind::Look), looks(theLooks) {}

protected:
    void Start(const std::string& element, const CEGUI::XMLAttributes& attributes) override
    {
        if (element == "WidgetLook")
        {
            look = Value(attributes, "name");
            // A look defined twice keeps its last parent. The map is shared by all look files of
            // the walk, so a look can inherit one from a file read earlier.
            looks[look] = Value(attributes, "inherits");
            return;
        }
        // Dimensions lie deep inside a look and carry no name of their own, so the last WidgetLook
        // begun is named for them, as in "WidgetLook 'Button' UnifiedDim scale".
        const std::string subject = "WidgetLook '" + look + "' " + element;
        if (element == "AbsoluteDim")
            Number(attributes, subject, "value", SRange());
        else if (element == "UnifiedDim")
        {
            Number(attributes, subject, "scale", SRange());
            Number(attributes, subject, "offset", SRange());
        }
        else if (element == "FontDim")
            Number(attributes, subject, "padding", SRange());
    }

private:
    LookParents& looks;
    std::string look;
};

class CFontHandler : public CCheckHandler
{
public:
    CFontHandler() : CCheckHandler(EKind::Font) {}

protected:
    void Start(const std::string& element, const CEGUI::XMLAttributes& attributes) override
    {
        // Elements inside the font, such as a pixmap font's mappings, are passed over.
        if (element != "Font")
            return;
        const std::string subject = "Font '" + Value(attributes, "name") + "'";
        Number(attributes, subject, "size",
               SRange{0.0, double(Limits::kMaxFontSize), false, true});
        Number(attributes, subject, "nativeHorzRes", kNativeResolution);
        Number(attributes, subject, "nativeVertRes", kNativeResolution);
        // A pixmap font draws the images of an image set; a FreeType font its font file.
        const bool pixmap = Value(attributes, "type") == "Pixmap";
        // The type also picks the depth of the check: an image set is parsed and its picture
        // checked, while a font file is only tested for its size. Without a resourceGroup, the
        // first falls back to the image sets' default group and the second to the fonts'.
        named.push_back({pixmap ? EKind::ImageSet : EKind::Binary, pixmap ? "image set" : "font file",
                         Value(attributes, "filename"), Value(attributes, "resourceGroup"), 0});
    }
};

/// The properties of a window's area: CEGUI lays every window out from them.
bool IsAreaProperty(const std::string& name)
{
    // Compared exactly, case included. A property that sets a window's area under a name not
    // listed here is not checked.
    static const char* const kAreas[] = {"Area",  "Position", "XPosition", "YPosition", "Size",
                                         "Width", "Height",   "MinSize",   "MaxSize"};
    for (const char* area : kAreas)
        if (name == area)
            return true;
    return false;
}

/// The windows one layout load counts, its imports included.
struct SLayoutCount
{
    // Held by the walker and lent to each layout handler, so the bound applies to the sum over all
    // imports; a layout imported twice counts twice.
    long long windows = 0;
};

class CLayoutHandler : public CCheckHandler
{
public:
    CLayoutHandler(SLayoutCount& theCount, long long theBaseDepth)
        : CCheckHandler(EKind::Layout), count(theCount), baseDepth(theBaseDepth)
    {
    }

protected:
    void Start(const std::string& element, const CEGUI::XMLAttributes& attributes) override
    {
        if (element == "Window" || element == "AutoWindow")
        {
            // Pushed before the depth is compared, so the window itself counts as a level, and
            // popped in End.
            windows.push_back(Value(attributes, element == "Window" ? "name" : "namePath"));
            // The base depth carries on from the importing layout: an import inside three nested
            // windows starts with 3, so its outermost window is at level 4.
            if (baseDepth + static_cast<long long>(windows.size()) > Limits::kMaxGuiLayoutDepth)
                Refuse("its windows nest deeper than " + std::to_string(Limits::kMaxGuiLayoutDepth) + " levels");
            // The test on the left keeps an AutoWindow out of the count, though it does count as a
            // level of depth.
            if (element == "Window" && ++count.windows > Limits::kMaxGuiLayoutWindows)
                Refuse("it makes more than " + std::to_string(Limits::kMaxGuiLayoutWindows) + " windows");
        }
        else if (element == "Property")
        {
            property = Value(attributes, "name");
            // Starts afresh for each property, so no text of an earlier one is left in it.
            value = attributes.exists("value") ? Value(attributes, "value") : std::string();
            // The value is not checked yet, as it may still follow as text; End does that once the
            // element is complete.
            inProperty = true;
        }
        else if (element == "LayoutImport")
            named.push_back({EKind::Layout, "import", Value(attributes, "filename"),
                             Value(attributes, "resourceGroup"),
                             baseDepth + static_cast<long long>(windows.size())});
    }

    void End(const std::string& element) override
    {
        if (element == "Window" || element == "AutoWindow")
        {
            if (!windows.empty())
                windows.pop_back();
        }
        else if (element == "Property" && inProperty)
        {
            // Stops Text from gathering the blanks and line breaks between elements.
            inProperty = false;
            if (IsAreaProperty(property))
                CheckArea();
        }
    }

    // A parser may hand over one text in several pieces, so they are appended; checking a single
    // piece could split a number in two.
    void Text(const std::string& text) override
    {
        // A value may be the element's text instead of its attribute.
        if (inProperty)
            value += text;
    }

private:
    /// Refuses an area whose numbers are not all finite.
    void CheckArea()
    {
        // A property outside any window is still checked and is reported with an empty window
        // name.
        const std::string subject = "Window '" + (windows.empty() ? std::string() : windows.back()) + "' " + property;
        std::size_t at = 0;
        while (at < value.size())
        {
            // Braces, commas and blanks all separate numbers, so one loop reads single values and
            // nested areas alike. In "{{0.5,10},{0,nan}}" the first number runs from 2 up to 5,
            // the next from 6 up to 8, then come "0" and "nan", which is refused. An empty value
            // holds no number and passes.
            const std::size_t start = value.find_first_not_of("{}, \t\r\n", at);
            if (start == std::string::npos)
                break;
            // A number that ends the text has no separator after it: find_first_of then gives
            // npos, which is cut to the size.
            const std::size_t end = std::min(value.find_first_of("{}, \t\r\n", start), value.size());
            const std::string number = value.substr(start, end - start);
            const std::string refused = NumberRefusal(number, SRange());
            if (!refused.empty())
            {
                Refuse(subject + " '" + value + "': '" + number + "' " + refused);
                return;
            }
            at = end;
        }
    }

    SLayoutCount& count;
    const long long baseDepth;
    /// The names of the windows the element being read lies in.
    std::vector<std::string> windows;
    std::string property;
    std::string value;
    bool inProperty = false;
};

// ---- the walk ----------------------------------------------------------------------

/// One check of a file and what it names, and what they hold together.
class CCheck
{
public:
    /// The reason the file is refused, or empty.
    std::string File(EKind kind, const std::string& file, const std::string& givenGroup, long long depth = 0)
    {
        // Resolved once and used both to open the file and to name a layout in the chain, so both
        // mean the same group.
        const std::string group = GroupFor(kind, givenGroup);
        std::string bytes;
        // CEGUI hands a font's file to FreeType, which judges it.
        const std::string unread = Read(file, group, kind != EKind::Binary, bytes);
        // A font file's check ends here, with or without a reason; its bytes were not read.
        if (!unread.empty() || kind == EKind::Binary)
            return unread;
        if (kind == EKind::Picture)
            return Picture(bytes);
        // A layout is in the chain only while it and its imports are being read. Importing the
        // same layout twice side by side is therefore no loop: the first has been popped when the
        // second begins.
        if (kind == EKind::Layout)
            layouts.push_back(Key(file, group));
        const std::string reason = Parsed(kind, bytes, depth);
        if (kind == EKind::Layout)
            layouts.pop_back();
        return reason;
    }

    // Filled as the walk goes on, so after a refusal it holds only the names met up to then.
    SMade made;

private:
    std::string Parsed(EKind kind, const std::string& bytes, long long depth)
    {
        std::unique_ptr<CCheckHandler> handler;
        switch (kind)
        {
        case EKind::Scheme:
            handler = std::make_unique<CSchemeHandler>(made);
            break;
        case EKind::ImageSet:
            handler = std::make_unique<CImageSetHandler>(made);
            break;
        case EKind::Look:
            handler = std::make_unique<CLookHandler>(looks);
            break;
        case EKind::Font:
            handler = std::make_unique<CFontHandler>();
            break;
        case EKind::Layout:
            handler = std::make_unique<CLayoutHandler>(count, depth);
            break;
        // File has returned for these before it comes here; the cases keep the handler from being
        // used while null.
        case EKind::Picture:
        case EKind::Binary:
            return std::string();
        }
        // The handler's lists are complete only when the parser returns. Broken XML is reported
        // ahead of any refusal the handler noted on the way.
        const std::string unparsed = Parse(bytes, *handler);
        if (!unparsed.empty())
            return unparsed;
        // A file refused for its own content is not followed further: none of the files it names
        // is opened.
        if (!handler->refusal.empty())
            return handler->refusal;
        // Done once the whole file is parsed, so the order of looks within a file does not matter.
        // A parent from another look file must have been read earlier in the walk or be loaded
        // already.
        if (kind == EKind::Look)
        {
            const std::string parents = Parents();
            if (!parents.empty())
                return parents;
        }
        for (const SNamedFile& named : handler->named)
        {
            // CEGUI refuses a file that names none itself.
            if (named.file.empty())
                continue;
            // Only layouts can name a file of their own kind. Schemes lead to image sets,
            // pictures, fonts and looks, fonts to image sets or font files, and image sets to
            // pictures, so those chains end by themselves.
            if (named.kind == EKind::Layout)
            {
                // Built from the resolved group, so an import that leaves the group out matches
                // one that spells out the same default.
                const std::string key = Key(named.file, GroupFor(named.kind, named.group));
                // File pushed the layout being parsed last, so the back of the chain is the
                // importer itself.
                if (key == layouts.back())
                    return "it imports itself";
                // If A imports B and B imports A, the chain is A, B when A is met again, and the
                // walk stops instead of recursing without end.
                if (std::find(layouts.begin(), layouts.end(), key) != layouts.end())
                    return "it imports '" + named.file + "', which imports it";
            }
            // Reasons nest along the way, as in "its image set 'a.imageset' is refused: its
            // picture 'a.png' is refused: it is empty".
            const std::string reason = File(named.kind, named.file, named.group, named.depth);
            if (!reason.empty())
                return "its " + named.role + " '" + named.file + "' is refused: " + reason;
        }
        return std::string();
    }

    /// A layout as the import loop sees it.
    static std::string Key(const std::string& file, const std::string& group) { return group + "\n" + file; }

    /// Parses the bytes with CEGUI's own XML parser; the reason they are
    /// refused when they do not parse, or empty.
    static std::string Parse(const std::string& bytes, CEGUI::XMLHandler& handler)
    {
        // The container only lends the bytes: it must not free them.
        struct SLent
        {
            CEGUI::RawDataContainer data;
            ~SLent()
            {
                // This body runs before the member's own destructor, also when the parser throws,
                // so the container has nothing left to free. Without it the string's buffer would
                // be freed twice.
                data.setData(nullptr);
                data.setSize(0);
            }
        } lent;
        // The container takes only a pointer to writable bytes, hence the casts; `bytes` must
        // outlive the parse.
        lent.data.setData(reinterpret_cast<CEGUI::uint8*>(const_cast<char*>(bytes.data())));
        lent.data.setSize(bytes.size());
        try
        {
            CEGUI::System::getSingleton().getXMLParser()->parseXML(handler, lent.data, "");
        }
        catch (const CEGUI::Exception& failure)
        {
            return "it is not well-formed XML (" + FromCegui(failure.getMessage()) + ")";
        }
        return std::string();
    }

    /// The reason the looks read so far are refused for what they inherit, or empty.
    std::string Parents() const
    {
        // Follows each look's parents up to one that inherits nothing. Every step either adds a
        // new name to `seen` or returns, so a ring of looks cannot keep the walk going.
        CEGUI::WidgetLookManager& loaded = CEGUI::WidgetLookManager::getSingleton();
        for (const auto& look : looks)
        {
            std::set<std::string> seen{look.first};
            std::string parent = look.second;
            while (!parent.empty())
            {
                if (!seen.insert(parent).second)
                {
                    // The ring need not hold the look it was found from. With A from B, B from C
                    // and C from B, the walk from A meets B twice and says that A inherits B,
                    // which inherits itself. With A from B and B from A it says that A inherits
                    // itself through B.
                    if (parent != look.first)
                        return "WidgetLook '" + look.first + "' inherits '" + parent + "', which inherits itself";
                    return "WidgetLook '" + look.first + "' inherits itself" +
                           (look.second == look.first ? std::string() : " through '" + look.second + "'");
                }
                // The looks being checked are asked before the loaded ones, so a parent defined in
                // both is followed as the files give it.
                const auto own = looks.find(parent);
                if (own != looks.end())
                    parent = own->second;
                else if (loaded.isWidgetLookAvailable(ToCegui(parent)))
                    parent = FromCegui(loaded.getWidgetLook(ToCegui(parent)).getInheritedWidgetLookName());
                else
                    return "WidgetLook '" + look.first + "' inherits '" + parent + "', which is not loaded";
            }
        }
        return std::string();
    }

    // Judges a picture by its header alone; the pixels are not decoded.
    static std::string Picture(const std::string& bytes)
    {
        long long width = 0, height = 0;
        if (!PictureSize(bytes, width, height))
            return "it is no picture the GUI reads (not PNG, JPEG, BMP, GIF, DDS or TGA)";
        if (width <= 0 || height <= 0)
            return "its header gives no pixels (" + std::to_string(width) + " x " + std::to_string(height) + ")";
        // The sides are compared first, so the product is formed only from two bounded numbers. A
        // DDS header can give 4294967295 for each side, whose product would overflow a long long.
        if (width > Limits::kMaxTextureSize || height > Limits::kMaxTextureSize ||
            width * height > Limits::kMaxTexturePixels)
            return "its header gives " + std::to_string(width) + " x " + std::to_string(height) +
                   " pixels, more than a texture holds (" + std::to_string(Limits::kMaxTextureSize) + " a side)";
        return std::string();
    }

    LookParents looks;
    SLayoutCount count;
    /// The layouts being read, outermost first, each as "group\nfile".
    std::vector<std::string> layouts;
};

// ---- picture headers -------------------------------------------------------------------

std::uint32_t Byte(const std::string& bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }
// None of these readers checks the length, so callers must make sure the bytes are there. The
// bytes 01 02 read as 258 here and as 513 in Little16.
std::uint32_t Big16(const std::string& b, std::size_t at) { return Byte(b, at) << 8 | Byte(b, at + 1); }
std::uint32_t Big32(const std::string& b, std::size_t at) { return Big16(b, at) << 16 | Big16(b, at + 2); }
std::uint32_t Little16(const std::string& b, std::size_t at) { return Byte(b, at) | Byte(b, at + 1) << 8; }
std::uint32_t Little32(const std::string& b, std::size_t at) { return Little16(b, at) | Little16(b, at + 2) << 16; }

bool StartsWith(const std::string& bytes, const char* magic, std::size_t length)
{
    return bytes.size() >= length && bytes.compare(0, length, magic, length) == 0;
}

/// A JPEG's size from its first start-of-frame segment.
bool JpegSize(const std::string& bytes, long long& width, long long& height)
{
    // Skips the two bytes of the start marker that PictureSize has matched.
    std::size_t at = 2;
    // Four bytes are the marker and its segment length, so the reads up to `at + 3` stay inside
    // the file.
    while (at + 4 <= bytes.size())
    {
        if (Byte(bytes, at) != 0xFF)
            return false;
        const std::uint32_t marker = Byte(bytes, at + 1);
        if (marker == 0xFF)
        {
            // Moves by one byte only, as the second 0xFF may itself begin the marker.
            ++at;   // fill byte
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
        {
            at += 2;   // a marker without a segment
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA)
            return false;   // the picture's end or its data, before any frame
        const std::uint32_t length = Big16(bytes, at + 2);
        // C4, C8 and CC lie in the range of the frame markers but start no frame; C4, for one,
        // holds Huffman tables.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame)
        {
            // A frame begins with its marker (2 bytes), length (2), sample precision (1), height
            // (2) and width (2): nine bytes, with the height ahead of the width.
            if (at + 9 > bytes.size())
                return false;
            height = Big16(bytes, at + 5);
            width = Big16(bytes, at + 7);
            return true;
        }
        // The length counts its own two bytes, so a smaller one is broken.
        if (length < 2)
            return false;
        // The length leaves out the marker, hence the 2 added: a segment at 2 with length 16 is
        // followed by the next marker at 20.
        at += 2 + length;
    }
    return false;
}

}

// Tries the formats with a signature first and TGA last, as its test is the weakest. Whenever it
// returns false, both sizes are 0; when it returns true they are what the header says, which may
// be 0 or far too large, so the caller has to judge them.
bool PictureSize(const std::string& bytes, long long& width, long long& height)
{
    width = height = 0;
    if (StartsWith(bytes, "\x89PNG\r\n\x1a\n", 8))
    {
        // The signature takes 8 bytes and the first chunk's length 4, so its type is at 12 and the
        // two sizes follow at 16 and 20.
        if (bytes.size() < 24 || bytes.compare(12, 4, "IHDR") != 0)
            return false;
        width = Big32(bytes, 16);
        height = Big32(bytes, 20);
        return true;
    }
    // A file with this signature gets the JPEG answer even when it is false; it is not tried as a
    // TGA.
    if (StartsWith(bytes, "\xFF\xD8", 2))
        return JpegSize(bytes, width, height);
    if (StartsWith(bytes, "BM", 2))
    {
        if (bytes.size() < 26)
            return false;
        // The sign is restored from the 32 bits first, and the absolute value is taken in long
        // long, where even -2147483648 has a positive counterpart.
        width = std::llabs(static_cast<std::int32_t>(Little32(bytes, 18)));
        height = std::llabs(static_cast<std::int32_t>(Little32(bytes, 22)));   // below 0: drawn top down
        return true;
    }
    if (StartsWith(bytes, "GIF87a", 6) || StartsWith(bytes, "GIF89a", 6))
    {
        if (bytes.size() < 10)
            return false;
        width = Little16(bytes, 6);
        height = Little16(bytes, 8);
        return true;
    }
    if (StartsWith(bytes, "DDS ", 4))
    {
        if (bytes.size() < 20)
            return false;
        // A DDS header gives the height before the width.
        height = Little32(bytes, 12);
        width = Little32(bytes, 16);
        return true;
    }
    // TGA has no signature: its header's fields must all be possible.
    if (bytes.size() >= 18 && Byte(bytes, 1) <= 1)
    {
        // Types 1 to 3 are plain pictures (colour-mapped, true colour, grey) and 9 to 11 the same
        // with run-length packing.
        const std::uint32_t type = Byte(bytes, 2);
        const std::uint32_t bits = Byte(bytes, 16);
        const bool knownType = type == 1 || type == 2 || type == 3 || type == 9 || type == 10 || type == 11;
        const bool knownBits = bits == 8 || bits == 15 || bits == 16 || bits == 24 || bits == 32;
        if (knownType && knownBits)
        {
            // The bytes 00 01 80 00 from 12 on give 256 x 128.
            width = Little16(bytes, 12);
            height = Little16(bytes, 14);
            return true;
        }
    }
    return false;
}

// Each call has its own walker, so looks, window counts and texture names do not carry over to the
// next check.
SVerdict CheckFile(EKind kind, const std::string& file, const std::string& group)
{
    CCheck check;
    SVerdict verdict;
    verdict.refusal = check.File(kind, file, group);
    // Moved out only after the walk has filled it, and handed over for a refused file too; a
    // caller must look at the refusal before relying on the names.
    verdict.made = std::move(check.made);
    return verdict;
}

}
}
