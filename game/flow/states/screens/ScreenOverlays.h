#ifndef ASHGRAVE_SCREENOVERLAYS_H
#define ASHGRAVE_SCREENOVERLAYS_H

// The full-screen pictures of the fade, death and credits screens: Ogre
// overlays whose material's first texture unit carries the picture and its
// opacity, and the scene's pickup hints, which only the running game shows.
// Every call is made inside the graphics interface's context; a missing
// overlay or material is reported once and the screen goes on.

#include <set>
#include <string>

namespace Ashgrave
{

/// The overlay and material steps of the game's screens.
class CScreenOverlays
{
public:
    /// Shows the overlay of that name.
    void Show(const std::string& overlay);
    /// Hides the overlay of that name.
    void Hide(const std::string& overlay);
    /// Shows (`shown`) or hides the overlay of that name when there is one:
    /// an overlay a scene may lack (its pickup hints) is no fault when missing.
    void ShowIfPresent(const std::string& overlay, bool shown);
    /// Makes the overlay panel element of that name use the material.
    void UseMaterial(const std::string& element, const std::string& material);
    /// Puts the picture in texture unit 0 of pass 0 of technique 0 of the material.
    void SetPicture(const std::string& material, const std::string& picture);
    /// Sets that texture unit's alpha to a manual value (0 clear, 1 opaque).
    void SetAlpha(const std::string& material, float alpha);

private:
    /// Logs a failed step once per text.
    void Report(const std::string& text);

    std::set<std::string> reported;
};

}

#endif
