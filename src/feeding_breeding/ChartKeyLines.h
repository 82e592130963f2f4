#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The chart key as its editor holds it: the lines sorted without regard to
// letter case, and the line Edit took out into the text box until it is
// saved again. A line taken out and never saved is not lost.
class ChartKeyLines {
public:
    explicit ChartKeyLines(const QStringList& lines = {});

    const QStringList& lines() const { return lines_; }

    // Takes the line out of the list for editing and returns it. A line
    // taken out before and not saved goes back into the list.
    QString takeForEdit(int row);
    // The text box is emptied for a new line: a line taken out goes back.
    void startNew();
    // Adds the text at its sorted place and returns its row; a line taken
    // out is then replaced by it. Nothing is added for an empty text or one
    // already listed (-1, or that line's row).
    int save(const QString& text);
    void remove(int row);

    // What the key file keeps: the list, with a line still out for editing
    // back in its place.
    QStringList linesToKeep() const;

private:
    int insertSorted(const QString& line);
    void putBackTaken();

    QStringList lines_;
    std::optional<QString> taken_;
};
