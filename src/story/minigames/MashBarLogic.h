#pragma once

namespace Narrex {

/// The rules of the mash bar: it drifts towards the losing end, and each tap pushes it towards the winning one.
class MashBarLogic {
public:
    static constexpr double Minimum = 0;
    static constexpr double Maximum = 100;

    MashBarLogic(double decayRate, double pressStep, bool isReversed)
        : _decayRate(decayRate), _sliderPlus(pressStep), _isReversed(isReversed) {}

    /// Taps count from here on.
    void Play() { _isPlay = true; }
    bool IsPlaying() const { return _isPlay && !IsOver(); }
    void OnButtonClicked();
    void Drain(double seconds) { Push(-_decayRate * seconds); }

    double Value() const { return _value; }
    void SetValue(double value);
    bool IsOver() const { return _value == Minimum || _value == Maximum; }
    bool IsWon() const { return _value == (_isReversed ? Minimum : Maximum); }

private:
    void Push(double towardsWin) { SetValue(_value + (_isReversed ? -towardsWin : towardsWin)); }

    double _decayRate;
    double _sliderPlus;
    bool _isReversed;
    bool _isPlay = false;
    double _value = (Minimum + Maximum) / 2;
};

} // namespace Narrex
