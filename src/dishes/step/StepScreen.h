// The base of every cooking step. A screen gives it a StepSetup, builds its things in addSprites(),
// and in enterStage() brings in each stage's tool and says which Gesture it expects. StepScreen owns
// the rest: the kitchen, the HUD, the pointing hand, picking up and dropping, and the way out.
//
// A stage runs: ToolEntry -> the entrance script -> HandIndication arms the tool -> the player's
// gesture -> the tool's script -> ToolEntry again, or a flourish that reveals the Next button.
//
// What a recipe uses is public, so that the shared things in dishes/kitchen can use it too.
#pragma once

#include "dishes/step/Cues.h"
#include "dishes/step/Gesture.h"
#include "screens/HudScreen.h"

namespace game {

struct Table
{
    const char* picture;
    float y;
    bool standsOnScreen = false; // placed by onScreen() instead of at()
    bool isStretched = false;
};

inline constexpr Table frontTable{"table.png", 379};
inline constexpr Table topTable{"table_topview.png", 453};
inline constexpr Table stretchedFrontTable{"table.png", 379, true, true};
inline constexpr Table stretchedTopTable{"table_topview.png", 453, true, true};

struct StepSetup
{
    Banner banner = Banner::Shown;
    Interstitial interstitial = Interstitial::None;
    Table table = frontTable;
    // How far onTable() follows a tall screen upward: the design height of what should stay in place.
    float tableOffset = 0;

    const char* voice = nullptr;
    double voiceLength = 0;
    const char* pickUpSound = "tool_pick_up.mp3";
    bool missStopsSounds = true;

    bool startsWithInput = false;
    double firstStageDelay = 0;
    double armingDelay = 0.3;

    bool burstPraises = true;
    bool burstIsLifted = false;   // drawn over the whole scene
    bool nextHasFirework = false; // in place of its sparkle
    // A dish's last screen has its Next button higher, and a hand that keeps its shape.
    bool isFinal = false;

    void (*next)() = nullptr;
};

class StepScreen : public HudScreen
{
public:
    explicit StepScreen(const StepSetup& setup);
    ~StepScreen() override;

    // Placement. Besides these there is onScreen(), which scales y by the y factor.

    // A design point whose y scales with the pictures, so things stay together on a tall screen.
    Vec2 at(float x, float y) const { return {x * scaleFactorX, y * scaleFactorMin}; }
    Vec2 at(Vec2 point) const { return at(point.x, point.y); }
    // The same, lifted with a table that stretches.
    Vec2 onTable(float x, float y) const { return at(x, y) + Vec2{0, tableOffsetY}; }
    Vec2 onTable(Vec2 point) const { return onTable(point.x, point.y); }

    // A hidden sprite, of which only the box counts.
    Sprite* addZone(Vec2 position, const std::string& pictureName = "web_close.png");
    Sprite* addZone(Vec2 position, const std::string& pictureName, Vec2 scale);
    // A tool's own hand, for blinking(). It is `size` times as large as its picture.
    Sprite* addBlinkingHand(Sprite* tool, Vec2 position, float size = 1);

    // The tool protocol.

    void ToolEntry();
    // What the next HandIndication arms. Of several, a touch takes the first that it hits.
    void expect(Gesture gesture) { expectOneOf({std::move(gesture)}); }
    void expectOneOf(std::vector<Gesture> choices);
    const std::vector<Gesture>& expected() const { return gestures; }
    // Arms what is expected and shows its hint now; HandIndication also turns input on a moment later.
    void armTools();
    void HandIndication();
    void ArrowMove(const Hint& hint);

    // The parts of a Drag, for one that has its own onMove or onRelease.
    bool isToolPicked() const { return isHolding; }
    void followFinger();
    bool isOverTarget() const;
    // The tool has done its work: it is tagged used and let go, the hand hides and input goes off.
    void acceptDrop();
    // The same, but input stays on for the next tool.
    void letGo();
    // What a miss does first: input goes off, and all effects stop where the screen wants that.
    void lockAfterMiss();
    // The whole of a miss: that, the glide back to rest, the resting picture and HandIndication.
    void returnTool();

    // Steps for scripts. Those that act on a node act on it whichever node runs them.

    Action nextStage();
    Action arm();
    Action inputOn();
    // The screen's spoken line, and a wait until it is over.
    Action voice() const;
    // Gives the tool that was last picked up the picture it had before.
    Action restingPicture();
    // The success burst, by default in the node's centre.
    Action burstOn(Node* node, std::optional<Vec2> position = {}) const;
    // The Next button, enabled and shown with its sparkle.
    Action nextReveal();
    // The two endings. The short one reveals Next and gives input back at once; the completion
    // flourish does that 1.5 s later, with a praise.
    Action shortFlourish();
    Action flourish();
    // On to the next screen.
    Action leave();

    Sprite* bgSprite = nullptr;
    Sprite* tableSprite = nullptr;
    Sprite* hintHand = nullptr;
    // Stands at the finger, or at its offset, while a tool is dragged.
    Sprite* dragProbe = nullptr;
    Button* nextButton = nullptr;

protected:
    virtual void addSprites() = 0;
    virtual void enterStage() {}
    virtual void onNextLevel();

    // toolStage as the screen's own enum.
    template <typename Stage>
    Stage stage() const
    {
        return static_cast<Stage>(toolStage);
    }

    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;

    const StepSetup setup;
    const float tableOffsetY;
    int toolStage = 0;
    int workCount = 0; // units of work done in this stage

private:
    void init() final;
    void addKitchen();
    void addMenuItem();
    void onSound() final;
    void onHome() final;
    void onKeyReleased() final;

    void hideHint(const Hint& hint);
    void take(const Tap& tap);
    void take(const Drag& drag);

    std::vector<Gesture> gestures;
    Drag picked; // the last, also once it is let go
    std::string pickedPicture;
    bool isHolding = false;
};

} // namespace game
