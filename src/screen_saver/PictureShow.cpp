/*
 * Times the show: start shuffles a fresh pass and gives its first picture, and each tick counts a
 * second, giving the next picture once the seconds per picture have passed and reading and
 * shuffling a new pass once one is used up.
 */
#include "screen_saver/PictureShow.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <algorithm>
#include <memory>

PictureShow::PictureShow(int secondsPerPicture, Source source, Random random)
    : seconds_(std::max(1, secondsPerPicture)), source_(std::move(source)), random_(std::move(random))
{
}

std::optional<PictureShow::Picture> PictureShow::start()
{
    shuffle();
    index_ = -1;
    // With 10 seconds, ticks_ is 9 and the tick below reaches 10, so the first picture comes at
    // once.
    ticks_ = seconds_ - 1;
    return tick();
}

std::optional<PictureShow::Picture> PictureShow::tick()
{
    if (++ticks_ < seconds_)
        return std::nullopt;
    ticks_ = 0;
    if (++index_ >= order_.size()) {
        shuffle();
        index_ = 0;
    }
    // An empty source leaves nothing to show, and is read again at each picture's turn.
    if (order_.isEmpty())
        return std::nullopt;
    return order_.at(index_);
}

void PictureShow::shuffle()
{
    // Draws one picture after another out of the file's order.
    QList<Picture> remaining = source_();
    order_.clear();
    order_.reserve(remaining.size());
    while (!remaining.isEmpty()) {
        // With 4 left and u = 0.6, 2.4 truncates to slot 2; the clamp keeps a u of 1 or more
        // inside the list.
        const auto drawn = static_cast<qsizetype>(double(remaining.size()) * random_());
        order_.append(remaining.takeAt(std::clamp<qsizetype>(drawn, 0, remaining.size() - 1)));
    }
}

PictureShow::Random clockSeededRandom()
{
    // Shared, so that every copy of the function draws from one sequence.
    auto generator = std::make_shared<QRandomGenerator>(quint32(QDateTime::currentMSecsSinceEpoch()));
    return [generator] { return generator->generateDouble(); };
}
