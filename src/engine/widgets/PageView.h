// Pages side by side that come to rest one at a time, with a row of dots that shows which.
#pragma once

#include "engine/core/Color.h"
#include "engine/widgets/ScrollView.h"

namespace engine {

class PageView : public ScrollView
{
public:
    struct Indicator
    {
        Vec2 position; // of the row's middle
        Color current = white;
        Color others = white.faded(128);
    };

    explicit PageView(Vec2 pageSize);

    // By default the dots stand at the bottom, in the middle.
    Indicator indicator;

    // An empty page of the view's size, after the others.
    Node* addPage();
    int pageCount() const { return static_cast<int>(content()->children().size()); }
    // The page that shows, or that it is gliding to. The first is 0.
    int currentPage() const { return page; }
    // Does nothing for a page that does not exist.
    void scrollToPage(int index);

    void paintContent(Painter& painter, const Transform& world) const override;

private:
    void settle(float speed) override;

    int page = 0;
};

} // namespace engine
