// The frame round a step: its set-up, HUD and endings. ToolProtocol.cpp has the rest of the class.
#include "dishes/step/StepScreen.h"

#include "engine/storage/Settings.h"

namespace game {

// The table's offset grows with the height that the screen has beyond the even scale: with scales
// of 1.2 and 1.0 and an offset of 100 it is 20, and with equal scales 0.
StepScreen::StepScreen(const StepSetup& setup)
    : HudScreen(setup.banner, setup.interstitial), setup(setup),
      tableOffsetY((scaleFactorY - scaleFactorMin) * setup.tableOffset)
{
}

// A script may start a loop while the screen leaves, and then never gets to stop it.
StepScreen::~StepScreen()
{
    audio().stopLoops();
}

void StepScreen::init()
{
    // The kitchen comes first, so that addSprites() finds the table, the hand and the probe in
    // place. The first stage starts last, when everything it may use exists.
    addKitchen();
    addMenuItem();
    addSprites();
    applyStoredSound(soundButton);
    // A step that starts without input stays so until something turns it on, as inputOn() does.
    TouchStatus(setup.startsWithInput);
    run(wait(setup.firstStageDelay), nextStage());
}

void StepScreen::addKitchen()
{
    bgSprite = addBackdrop("bg.png");
    const Table& table = setup.table;
    tableSprite = addSprite(table.picture, table.standsOnScreen ? onScreen(384, table.y) : at(384, table.y));
    if (table.isStretched)
        tableSprite->setScale(stretched());

    hintHand = addSprite("Indication_Hand.png", {}, setup.isFinal ? 12 : 16);
    // The final screen keeps the scale that addSprite() gave the hand, other steps stretch it with
    // the screen, and both then shrink it to 70 %.
    hintHand->setScale((setup.isFinal ? hintHand->scale() : stretched()) * 0.7F);
    hintHand->setVisible(false);
    // It serves only by its box, which ontoCircle() tests in place of the tool's.
    dragProbe = addZone(onScreen(502, 394), "detectSpr_img.png", stretched());
}

void StepScreen::addMenuItem()
{
    addHud({});
    nextButton = addMenuButton("BT_Level_Next.png", onScreen(710, setup.isFinal ? 850 : 830),
                               [this] { onNextLevel(); });
    // The pulse runs from the start, even while the button is hidden, so nextReveal() only has to
    // enable and show it.
    nextButton->run(forever(scaleTo(0.5, 0.95F * scaleFactorMin), scaleTo(0.5, 1.05F * scaleFactorMin)));
    // In debug mode a step can be skipped at once; otherwise the button waits for nextReveal().
    nextButton->setEnabled(state.isDebug);
    nextButton->setVisible(state.isDebug);
}

Sprite* StepScreen::addZone(Vec2 position, const std::string& pictureName)
{
    return addZone(position, pictureName, {scaleFactorMin, scaleFactorMin});
}

Sprite* StepScreen::addZone(Vec2 position, const std::string& pictureName, Vec2 scale)
{
    // A zone is never drawn: the picture only gives its box a size, and the scale fits that to the
    // screen.
    Sprite* zone = addSprite(pictureName, position);
    zone->setScale(scale);
    zone->setVisible(false);
    return zone;
}

void StepScreen::onSound()
{
    soundButton->run(pulse(0.9));
    playClick();
    // The stored value is what gets flipped, and the result is both shown and saved, so button and
    // setting agree.
    const bool on = !settings().getBool(soundKey);
    showSoundState(soundButton, on);
    settings().setBool(soundKey, on);
}

void StepScreen::onHome()
{
    audio().stopAllEffects();
    playClick();
    // A disabled menu also makes onKeyReleased() do nothing, so no exit alert opens while the
    // screen is leaving.
    hudMenu->setEnabled(false);
    ScreenManager::onLevelSelect();
}

void StepScreen::onKeyReleased()
{
    if (!hudMenu->isEnabled())
        return;
    playClick();
    openExitAlert();
}

void StepScreen::onNextLevel()
{
    audio().stopAllEffects();
    playClick();
    TouchStatus(false);
    nextButton->setEnabled(false);
    // The step changes only after the pulse. Input and button are off by then, so a second tap
    // cannot start leave() again.
    nextButton->run(pulse(0.95), leave());
}

Action StepScreen::inputOn()
{
    return call(this, &StepScreen::TouchStatus, true);
}

Action StepScreen::voice() const
{
    // Starting the sound takes no time in the script; the wait is what holds back the next step
    // until the voice is over.
    return sequence(sound(setup.voice), wait(setup.voiceLength));
}

Action StepScreen::burstOn(Node* node, std::optional<Vec2> position) const
{
    // Runs when the script gets here, so the node must still exist then.
    return call([=, this] {
        sparkle(node, "success.plist", position)->setGlobalZ(setup.burstIsLifted ? 1 : 0);
        if (setup.burstPraises)
            onFeedBackSound();
    });
}

Action StepScreen::nextReveal()
{
    return call([this] {
        nextButton->setEnabled(true);
        nextButton->setVisible(true);
        setup.nextHasFirework ? randomFirework(nextButton)
                              : sparkle(nextButton, "successSparkle_small.plist");
    });
}

Action StepScreen::shortFlourish()
{
    return sequence(nextReveal(), inputOn());
}

Action StepScreen::flourish()
{
    // The inner script runs on the button, so the calling script goes on at once. After 1.5 s the
    // button appears and input comes back, then the praise follows.
    return call([this] { nextButton->run(wait(1.5), shortFlourish(), praise()); });
}

Action StepScreen::leave()
{
    // onNextLevel() has turned input off already, but a script that ends in leave() may not have.
    return call([this] {
        TouchStatus(false);
        setup.next();
    });
}

} // namespace game
