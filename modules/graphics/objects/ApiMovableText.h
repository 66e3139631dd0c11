#ifndef PRISMANE_APIMOVABLETEXT_H
#define PRISMANE_APIMOVABLETEXT_H

// The API object of a movable text. The text's user bindings hold the link,
// so removing the text (by the facade or the scene's reset) frees it too.

#include "graphics/bridge/Wrapper.h"

#include "graphics/scene/MovableText.h"

#include <string>

namespace TorvaneApi
{

/// A line of text drawn in the scene at its node.
class CMovableText_ : public CWrapper<IMovableText, Prismane::CMovableText>
{
public:
    /// Wraps the text; the object is named like it.
    CMovableText_(Prismane::CMovableText* text, const FacadeRef& theFacade);

    /// The font the text is drawn with (its material follows the font).
    void SetFontName(const std::string& fontName) override;
    /// Shows this Latin-1 caption.
    void SetCaption(const std::string& caption) override;
    /// Shows this wide caption; true when it differed and was taken.
    bool SetCaption(std::wstring caption) override;
    /// The colour of every character.
    void SetColor(CColourValue colour) override;
    /// The height of a line of text.
    void SetCharacterHeight(float height) override;
    /// The advance of a space.
    void SetSpaceWidth(float width) override;
    /// Left or centred; raised by nothing (top), half a line (centre) or a line (bottom).
    void SetTextAlignment(HORIZONTAL_ALLIGNEMENT horizontal, VERTICAL_ALLIGNEMENT vertical) override;
    /// The lift above the anchor.
    void SetAdditionalHeight(float height) override;
    /// Over everything or depth-tested; a text without a material keeps its state.
    void ShowOnTop(bool onTop) override;
    /// The font the text is drawn with.
    const std::string& GetFontName() override;
    /// The Latin-1 caption last set.
    const std::string& GetCaption() override;
    /// The colour of the characters.
    CColourValue GetColor() override;
    /// The height of a line, truncated.
    unsigned int GetCharacterHeight() override;
    /// The advance of a space, truncated.
    unsigned int GetSpaceWidth() override;
    /// The lift above the anchor.
    float GetAdditionalHeight() override;
    /// Whether the text is drawn over everything.
    bool GetShowOnTop() override;
    /// The node the text hangs from (a tag point's: the mesh instance's), or null.
    INode* GetParentNode() override;
    /// The tag point the text hangs from, or null.
    ITagPoint* GetParentTagPoint() override;
    /// Whether the text hangs from a node.
    bool IsAttached() override;
    /// Whether the text is in the scene graph.
    bool IsInScene() override;
    /// Shows or hides the text.
    void SetVisible(bool visible) override;
    /// Whether the text is set visible.
    bool GetVisible() override;
    /// Whether the text is effectively visible.
    bool IsVisible() override;
    /// The distance beyond which the text is not drawn.
    void SetRenderingDistance(float distance) override;
    /// The distance beyond which the text is not drawn.
    float GetRenderingDistance() override;
    /// The render queue group, from the low 8 bits.
    void SetRenderQueueGroup(std::int64_t group) override;
    /// The render queue group (0 to 255).
    std::int64_t GetRenderQueueGroup() override;
    /// Flags viewports select the text by.
    void SetVisibilityFlags(unsigned int flags) override;
    /// Adds visibility flags.
    void AddVisibilityFlags(unsigned int flags) override;
    /// Removes visibility flags.
    void RemoveVisibilityFlags(unsigned int flags) override;
    /// Flags viewports select the text by.
    unsigned int GetVisibilityFlags() override;
    /// Always false.
    bool GetNormaliseNormals() override { return false; }
    /// Whether the text's renderable casts shadows.
    bool GetCastsShadows() override;
    /// A shader parameter of the text's renderable.
    void SetCustomParameter(unsigned int index, TorvaneMath::CVector4 value) override;
    /// A shader parameter of the text's renderable; Ogre fails for one never set.
    TorvaneMath::CVector4 GetCustomParameter(unsigned int index) override;
    /// Whether the camera's detail level may override the text's.
    void SetPolygonModeOverrideable(bool overrideable) override;
    /// Whether the camera's detail level may override the text's.
    bool GetPolygonModeOverrideable() override;
    /// Whether the text casts shadows.
    void SetCastsShadows(bool cast) override;
    /// The facade's material of the text's material name; null without a facade.
    IMaterial* GetMaterial() override;
    /// Keeps the caller's flag with the text.
    void SetTextFlag(bool flag) override;
    /// The flag last kept (true for a new text).
    bool GetTextFlag() override;
    /// The wide caption last set.
    const std::wstring& GetWideCaption() override;

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override;

private:
    /// The caller's flag, kept inverted so a new object answers true.
    bool textFlagCleared = false;
    /// The text's UTF-16 caption as a wide string, for GetWideCaption's reference.
    std::wstring wideCaption;
};

}

#endif
