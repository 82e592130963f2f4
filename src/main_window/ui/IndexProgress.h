#pragma once

#include "platform/Indexes.h"

#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

// What the user sees while an older farm's indexes are made on its first
// start: a window-modal dialog over the main window, from the first index
// to the last, so that a wait of some seconds is not taken for a hang. It
// has no Cancel: the indexes are made all together or not at all.
class IndexProgress {
public:
    static const char* const LabelText;

    explicit IndexProgress(QWidget* parent) : parent_(parent) {}
    ~IndexProgress();
    IndexProgress(const IndexProgress&) = delete;
    IndexProgress& operator=(const IndexProgress&) = delete;

    // Hands on what the index maker tells; the dialog comes up at its first word.
    indexes::Progress reporter();
    void report(int made, int count);

private:
    void open(int count);

    QWidget* parent_;
    QPointer<QProgressDialog> dialog_;
};
