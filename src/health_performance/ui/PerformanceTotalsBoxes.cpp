/*
 * Builds and fills the read-only boxes that show each performance log's totals. makeFigures lays
 * out one log's figures and records every box under its figure and element, so a figure can have
 * one box on its log tab and one on the summary; show() writes the same text into each box a
 * figure has. refresh() clears a log, then reads and formats its totals inside the window's guard
 * and keeps the texts naming records that stop a figure being made. A queued call later names
 * those records in a single message, each only once.
 */
#include "health_performance/ui/PerformanceTotalsBoxes.h"

#include "common/Services.h"
#include "gui/Form.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using performance::Figure;
using performance::Log;

namespace {

QString captionOf(Figure figure, PerformanceTotalsBoxes::Element element)
{
    switch (figure) {
    case Figure::TrainingCosts: return QStringLiteral("Total Training Costs");
    case Figure::AwardWinnings: return QStringLiteral("Total Award Winnings");
    case Figure::ShowCosts: return QStringLiteral("Total Show Costs");
    case Figure::RaceWinnings: return QStringLiteral("Total Race Winnings");
    case Figure::RaceCosts:
        // Only this caption differs between the two places: "fee" is lower case on the log tab.
        return element == PerformanceTotalsBoxes::OnLogTab ? QStringLiteral("Entry fee and Costs")
                                                           : QStringLiteral("Entry Fee and Costs");
    case Figure::ShowBalance:
    case Figure::RaceBalance: return QStringLiteral("Balance =");
    }
    return {};
}

} // namespace

QLineEdit* PerformanceTotalsBoxes::makeBox(Figure figure, Element element, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    // The box name is the figure's boxName with (0) on the log tab or (1) on the summary, so the
    // two copies share one base name.
    box->setObjectName(QStringLiteral("%1(%2)").arg(performance::boxName(figure)).arg(int(element)));
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(140);
    // The first box of a figure creates its pair with both entries null; show() skips a null
    // entry, so a figure made in only one place still works.
    auto& pair = boxes_[figure];
    pair[element] = box;
    return box;
}

QWidget* PerformanceTotalsBoxes::makeFigures(Log log, Element element, QWidget* parent)
{
    auto* figures = new QWidget(parent);
    auto* grid = new QGridLayout(figures);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    for (Figure figure : performance::figuresOf(log)) {
        const bool balance = figure == Figure::ShowBalance || figure == Figure::RaceBalance;
        // A balance gets a rule on its own row above its box, in the box column, so it reads like
        // the line under a sum.
        if (balance) {
            auto* rule = new QFrame(figures);
            rule->setFrameShape(QFrame::HLine);
            grid->addWidget(rule, row++, 2);
        }
        grid->addWidget(new QLabel(captionOf(figure, element), figures), row, 0, Qt::AlignRight);
        const bool costs = figure == Figure::ShowCosts || figure == Figure::RaceCosts;
        // On the log tab, costs get a minus sign in column 1, so the block reads winnings minus
        // costs equals balance.
        if (costs && element == OnLogTab)
            grid->addWidget(new QLabel(QStringLiteral("-"), figures), row, 1);
        grid->addWidget(makeBox(figure, element, figures), row++, 2);
    }
    // The spare column takes all extra width, keeping captions and boxes at their natural size on
    // the left.
    grid->setColumnStretch(3, 1);
    return figures;
}

void PerformanceTotalsBoxes::refresh(Form& window, Log log, qint64 horseId)
{
    // Clearing first means a failed read leaves the boxes empty and no unreadable records kept
    // from before.
    clear(log);
    window.guard(QStringLiteral("Adding up the totals"), [&] {
        const performance::LogTotals totals = performance::readTotals(log, horseId);
        show(log, performance::figureTexts(log, totals));
        unreadable_.insert(log, performance::unreadable(totals));
    });
    // Nothing to name, or a naming already queued: one queued call serves every refresh before it
    // runs, as when the summary tab refreshes all three logs.
    if (unreadable_.value(log).isEmpty() || namingDue_)
        return;
    namingDue_ = true;
    // Queued on the window, so the naming runs after the current action returns to the event loop.
    QMetaObject::invokeMethod(
        &window,
        [this, &window] {
            namingDue_ = false;
            nameUnreadable(window);
        },
        Qt::QueuedConnection);
}

void PerformanceTotalsBoxes::nameUnreadable(Form& window)
{
    QStringList unnamed;
    // Gathers across every log, skipping records named before and duplicates within this pass.
    for (const QStringList& messages : std::as_const(unreadable_))
        for (const QString& message : messages)
            if (!named_.contains(message) && !unnamed.contains(message))
                unnamed << message;
    if (unnamed.isEmpty())
        return;
    // Marked as named before the message shows, so later refreshes do not name them again.
    named_.unite(QSet<QString>(unnamed.cbegin(), unnamed.cend()));
    // Worded for one record or several.
    const QString until =
        unnamed.size() == 1
            ? QStringLiteral("The totals that count it cannot be made until it is corrected in its log or deleted.")
            : QStringLiteral("The totals that count them cannot be made until each is corrected in its log or deleted.");
    // '\r' puts each record and the closing sentence on lines of their own.
    window.services().dialogs.message(unnamed.join(QLatin1Char('\r')) + QLatin1Char('\r') + until,
                                      dialogs::Buttons::Ok, dialogs::Icon::Exclamation);
}

// A figure that names a record is longer than its box: it is read from
// its start, and whole in the box's tooltip.
void PerformanceTotalsBoxes::show(Log log, const QHash<Figure, QString>& texts)
{
    for (Figure figure : performance::figuresOf(log))
        for (QLineEdit* box : boxes_.value(figure))
            if (box) {
                // A figure missing from texts gives an empty string, which is how clear() empties
                // the boxes with an empty hash.
                box->setText(texts.value(figure));
                box->setCursorPosition(0);
                box->setToolTip(texts.value(figure));
            }
}

void PerformanceTotalsBoxes::clear(Log log)
{
    show(log, {});
    // named_ is kept, so a record named once is not named again while this object lives.
    unreadable_.remove(log);
}

void PerformanceTotalsBoxes::clearAll()
{
    for (const performance::LogTable& table : performance::tables())
        clear(table.log);
}
