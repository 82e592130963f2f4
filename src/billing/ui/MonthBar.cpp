/*
 * Builds a row holding the two step buttons, with the month and year captions centred between them
 * by stretches. showMonth only sets the captions through showCaptions. periodText reads them back
 * from the labels, so it returns whatever was shown last, even captions that are not a month.
 */
#include "billing/ui/MonthBar.h"

#include "gui/NamedWidgets.h"

#include <QHBoxLayout>

using namedwidgets::button;
using namedwidgets::label;

MonthBar::MonthBar(int index, QWidget* parent)
    : QWidget(parent),
      previous_(button(this, QStringLiteral("cmdPreviousMonth(%1)").arg(index), QStringLiteral("< Previous Month"))),
      month_(label(this, QStringLiteral("lblMonth(%1)").arg(index), QString())),
      year_(label(this, QStringLiteral("lblYear(%1)").arg(index), QString())),
      next_(button(this, QStringLiteral("cmdNextMonth(%1)").arg(index), QStringLiteral("Next Month >")))
{
    QFont font = month_->font();
    font.setBold(true);
    // The month and year share one font, bold and 1.2 times the label's size: a 10 point default
    // becomes 12 points.
    font.setPointSizeF(font.pointSizeF() * 1.2);
    month_->setFont(font);
    year_->setFont(font);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(previous_);
    row->addStretch();
    row->addWidget(month_);
    row->addWidget(year_);
    row->addStretch();
    row->addWidget(next_);
}

void MonthBar::showMonth(const billing::MonthOfYear& month)
{
    showCaptions(month.monthName(), month.yearText());
}

void MonthBar::showCaptions(const QString& month, const QString& year)
{
    month_->setText(month);
    year_->setText(year);
}

QString MonthBar::periodText() const
{
    return billing::periodText(month_->text(), year_->text());
}
