#pragma once

#include "screen_saver/SaverSettings.h"

#include <QList>
#include <functional>
#include <optional>

// The order and timing of the show: each pass shows every picture once in
// a new shuffle; a picture stays for the seconds per picture, counted in
// ticks of one second.
class PictureShow {
public:
    using Picture = saversettings::Picture;
    // The pictures of a new pass, read afresh for each.
    using Source = std::function<QList<Picture>()>;
    // A uniform random number u, 0 <= u < 1.
    using Random = std::function<double()>;

    PictureShow(int secondsPerPicture, Source source, Random random);

    // Shuffles the first pass and gives its first picture, shown at once.
    std::optional<Picture> start();
    // One second has passed: the picture to show now, or none while the
    // current one stays.
    std::optional<Picture> tick();

    int secondsPerPicture() const { return seconds_; }
    // The current pass in its shuffled order.
    const QList<Picture>& order() const { return order_; }

private:
    void shuffle();

    int seconds_;
    Source source_;
    Random random_;
    QList<Picture> order_;
    int ticks_ = 0;
    qsizetype index_ = -1;
};

// A uniform generator seeded from the clock.
PictureShow::Random clockSeededRandom();

// The show's ending: the fifth mouse movement over the window or its
// picture ends it, and so does a key that types a character.
class ShowEnding {
public:
    // True when this movement ends the show.
    bool mouseMoved() { return ++moves_ >= MovesToEnd; }
    static bool keyEnds(const QString& typedText) { return !typedText.isEmpty(); }

private:
    static constexpr int MovesToEnd = 5;
    int moves_ = 0;
};
