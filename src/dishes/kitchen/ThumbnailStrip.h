// A row of thumbnails in a window that the finger scrolls sideways. A tap on a thumbnail chooses it;
// a drag along the row only scrolls it.
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

#include <functional>
#include <span>
#include <vector>

namespace game {

using namespace engine;

// Where thumbnail n of a row stands in the scrolling content, from n = 1.
struct ThumbnailRow
{
    Vec2 first{60, 95};
    float step = 140;
    float scale = 1;
    int z = 10;

    Vec2 place(int n) const { return first + Vec2{step * static_cast<float>(n - 1), 0}; }
};

class ThumbnailStrip
{
public:
    ThumbnailStrip() = default;
    // A window of `viewSize` with its lower left at `corner` of the parent, onto content of `contentSize`.
    ThumbnailStrip(Node* parent, Vec2 corner, Vec2 viewSize, Vec2 contentSize, int z = 10,
                   ThumbnailRow row = {});

    // Thumbnail n of the row, with its tag. The click hands over the thumbnail.
    Button* add(const std::string& pictureName, int n, int tag, std::function<void(Button*)> onClick);
    // Shows these thumbnails alone, laid out again in a content of that width.
    void showOnly(std::span<Button* const> items, float contentWidth);
    // Off: neither the window nor its thumbnails take a touch.
    void setEnabled(bool on) { view->setEnabled(on); }

    ScrollView* view = nullptr;
    std::vector<Button*> thumbnails;

private:
    ThumbnailRow row;
};

} // namespace game
