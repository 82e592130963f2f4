#pragma once

#include <QColor>
#include <QString>

// How the show reads record 1 of the settings, and the settings window's
// check of the seconds.
namespace showrules {

// Seconds per picture when the settings give less than one.
inline constexpr int FallbackSeconds = 10;

// The number the text begins with, blanks anywhere ignored and the period
// as decimal point; 0 when it does not begin with a number.
double leadingNumber(const QString& text);

// The seconds per picture of the seconds text: its leading number rounded,
// halves to the even neighbour (2.5 gives 2, 3.5 gives 4); below 1, the
// fallback.
int secondsPerPicture(const QString& text);

// True when the whole text reads as a number ("0", "2.5", " 60 ").
bool readsAsNumber(const QString& text);

// The show's background for a colour name; black for any other name.
QColor backgroundColour(const QString& name);

// A colour number as red + 256 x green + 65536 x blue.
QColor colourOf(qint64 number);

} // namespace showrules
