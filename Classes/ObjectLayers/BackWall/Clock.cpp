/*
 * Leads from the clock to its two parts, and in the second round keeps its bells ringing until one
 * of them is entered.
 */
#include "Classes/ObjectLayers/BackWall/Clock.h"

#include "Classes/ObjectLayers/BackWall/BackWallState.h"
#include "Classes/ObjectLayers/BackWall/ClockBottom.h"
#include "Classes/ObjectLayers/BackWall/ClockNeedle.h"
#include "Classes/ObjectLayers/BackWall/ClockTop.h"
#include "Classes/ObjectLayers/Bells.h"
#include "Classes/ObjectLayers/Locks/Box.h"

bool Clock::init() {
    if (!initFromScene(LAYER_NAME, Floats::YES)) return false;
    upperLock = front()->get(ObjectName::INPUT);
    setWidgetEvent(front()->get(ObjectName::TOP), [this] {
        // The lock is visible only in the first round, when no bells ring, so there is nothing to
        // stop.
        if (upperLock->isVisible()) return showNextLayer(ClockTop::create());
        showNextLayer(ClockNeedle::create());
        stopBellAction();
    });
    setWidgetEvent(front()->get(ObjectName::BOTTOM), [this] {
        showNextLayer(ClockBottom::create());
        stopBellAction();
    });
    return finishInit();
}

void Clock::loadLayer() {
    loadNeighbours(*front());
    upperLock->setVisible(!isSecondRound());
    if (isSecondRound()) action();
}

void Clock::action() {
    const auto strike = [] { playEffect(fileName::CLOCK_BELL, {.volume = 0.3f}); };
    // Hands itself on as what to do next, so the code repeats until stopBellAction() ends it.
    ringBells(*front(), {.order = Box::CORRECT_ARRAY, .onStrike = strike, .again = [this] { action(); }});
}

void Clock::stopBellAction() {
    // Names the same bells as action() rings.
    stopBells(*front(), Box::CORRECT_ARRAY);
}
