#ifndef PRISMANE_TERRAINBRUSH_H
#define PRISMANE_TERRAINBRUSH_H

// The API object of a terrain brush (a kit array brush), with the name of
// the image its intensities came from (empty for one shaped from an image
// in memory). Every setter recomputes the brush's bounds.

#include "graphics/objects/KitObjectWrapper.h"

#include "graphics/terrain/ArrayBrush.h"

#include <string>

namespace TorvaneApi
{

class CTerrainBrush : public CKitObjectWrapper<ITerrainBrush, ET::ArrayBrush>
{
public:
    /// Stands for the brush kept under `name`; made without a facade.
    CTerrainBrush(ET::ArrayBrush* brush, const std::string& name);

    /// The brush's property table (every brush shares it).
    static const Core::CPropertyTable& ClassProperties();

    /// Records the image file the brush was shaped from.
    void SetImageFileName(const std::string& fileName) { imageFileName = fileName; }
    /// The image file the brush was shaped from; empty when none.
    const std::string& GetImageFileName() const { return imageFileName; }

    /// Finite, from 0 to the largest brush size.
    void SetSize(const TorvaneMath::CVector2& size) override;
    /// Finite, from 0 to the largest brush size.
    void SetWidth(float width) override;
    /// Finite, from 0 to the largest brush size.
    void SetHeight(float height) override;
    float GetWidth() override { return GetEngineObject()->getWidth(); }
    float GetHeight() override { return GetEngineObject()->getHeight(); }
    /// Finite.
    void SetRotation(const TorvaneMath::CRadian& angle) override;
    TorvaneMath::CRadian GetRotation() override;
    std::pair<bool, TorvaneMath::CVector2> TestPoint(const TorvaneMath::CVector2& centre,
                                                    const TorvaneMath::CVector2& point) override;
    float GetIntensity(const TorvaneMath::CVector2& coordinates) override;
    TorvaneMath::CRectangle GetBounds() override;
    std::string GetImageName() override { return imageFileName; }
    /// The image of that name in group "Custom"; its pixels become the intensities.
    void SetImage(const std::string& name) override;

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    std::string imageFileName;
};

}

#endif
