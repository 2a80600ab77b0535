/*
 * Fills a horizontal scroll view with buttons and can narrow it to a chosen few. Buttons are made
 * once, by add(); after that showOnly() just hides, moves and shows them, so pointers held by the
 * caller stay good for later selections.
 */
#include "dishes/kitchen/ThumbnailStrip.h"

namespace game {

ThumbnailStrip::ThumbnailStrip(Node* parent, Vec2 corner, Vec2 viewSize, Vec2 contentSize, int z,
                               ThumbnailRow row)
    : view(parent->addChild(create<ScrollView>(ScrollView::Direction::Horizontal, viewSize, contentSize),
                            corner, z)),
      row(row)
{
}

Button* ThumbnailStrip::add(const std::string& pictureName, int n, int tag,
                            std::function<void(Button*)> onClick)
{
    // The click needs the button, which does not exist yet when the click is given to it.
    const auto self = std::make_shared<Button*>();
    // A child of the content and not of the window, so it scrolls along.
    Button* button = view->content()->addChild(
        create<Button>(pictureName, [self, onClick = std::move(onClick)] { onClick(*self); }), row.place(n),
        row.z);
    *self = button;
    button->setZoom(0);
    button->setTag(tag);
    button->setScale(row.scale);
    thumbnails.push_back(button);
    return button;
}

void ThumbnailStrip::showOnly(std::span<Button* const> items, float contentWidth)
{
    // All go off first, so a thumbnail left out of items can neither be seen nor tapped.
    for (Button* thumbnail : thumbnails) {
        thumbnail->setVisible(false);
        thumbnail->setEnabled(false);
    }
    view->setContentSize({contentWidth, view->content()->size().y});
    // Places count from 1, so index 0 stands at row.first. With the default row, index 2 becomes
    // place 3, at x = 60 + 2 * 140 = 340.
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->setPosition(row.place(static_cast<int>(i) + 1));
        items[i]->setVisible(true);
        items[i]->setEnabled(true);
    }
}

} // namespace game
