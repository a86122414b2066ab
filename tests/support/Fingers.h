#pragma once

#include "runtime/display/DisplayObject.h"

#include <QPointF>
#include <QString>

#include <array>
#include <map>

/// Real touch and key events for the open window. Points are on the stage, and time is the Clock's virtual time.
namespace korvel::Fingers {

/// Long enough that the next touch is no double tap and no accidental repeat of a button.
inline constexpr int PAUSE_MS = 450;

using Pair = std::array<QPointF, 2>;

/// The middle of the object's bounds.
QPointF centerOf(const DisplayObject& object);

// Whole gestures. Each lets PAUSE_MS pass afterwards, and lifts its fingers from rest, so that nothing is flicked.

void tap(QPointF point);
void tap(const DisplayObject& object);
void doubleTap(QPointF point);
void longPress(QPointF point, int milliseconds = 600);
void drag(QPointF from, QPointF to);
/// From the middle of an object, by so many stage units.
void drag(const DisplayObject& object, QPointF by);
/// Two fingers land one after the other, move at the same time and lift together.
void pinch(const Pair& from, const Pair& to);

// Single events, which take no time. Fingers are numbered from 0.

void press(QPointF point, int finger = 0);
/// Moves the fingers that are named, in one event.
void moveFingers(const std::map<int, QPointF>& points);
void release(int finger = 0);
void releaseAll();
/// The system takes all touches away.
void cancel();

/// Moves the fingers that are named to their points in ten steps, a frame apart.
void slideFingers(const std::map<int, QPointF>& points);
inline void slide(QPointF point)
{
    slideFingers({{0, point}});
}

/// Types into the field that has the focus; '\n' is Enter and '\b' Backspace.
void type(const QString& text);

} // namespace korvel::Fingers
