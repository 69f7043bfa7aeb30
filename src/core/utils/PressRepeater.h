#pragma once

// The accelerating repeat of a held button: each wait is a step shorter than the last, down to that step.
class PressRepeater {
public:
    void Press(float firstDelay);
    void Release() { isDown = false; }
    // Whether a repeat is due after this much more time.
    bool Advance(float seconds);

private:
    bool isDown = false;
    // Since the press or the last repeat.
    float downTime = 0;
    float pressTempTime = 0;
};
