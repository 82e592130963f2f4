#include "billing/ui/IncomeSummaryTab.h"

#include "billing/ui/MonthBar.h"
#include "gui/NamedWidgets.h"
#include "platform/StoredMoneyReading.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

using namedwidgets::label;

IncomeSummaryTab::IncomeSummaryTab(QWidget* parent)
    : QWidget(parent),
      // The tab's bar is element 2 of the window's month bars.
      monthBar_(new MonthBar(2, this)),
      services_(label(this, QStringLiteral("lblBoarding"), QStringLiteral("$0.00"))),
      sales_(label(this, QStringLiteral("lblSales"), QStringLiteral("$0.00"))),
      other_(label(this, QStringLiteral("lblBreeding"), QStringLiteral("$0.00"))),
      grand_(label(this, QStringLiteral("lblGrandTotal"), QStringLiteral("$0.00")))
{
    auto* totals = new QFormLayout;
    totals->setLabelAlignment(Qt::AlignRight);
    // The captions keep their leading blanks, as the farm has always seen them.
    totals->addRow(QStringLiteral("          Income From Services:"), services_);
    totals->addRow(QStringLiteral(" Total Horse Sales:"), sales_);
    totals->addRow(QStringLiteral("               Total Other Income:"), other_);
    totals->addRow(QStringLiteral("Grand Total:"), grand_);
    // A total may name a record it cannot read in its place.
    for (QLabel* total : {services_, sales_, other_, grand_})
        total->setWordWrap(true);
    QFont font = grand_->font();
    font.setBold(true);
    grand_->setFont(font);

    auto* page = new QVBoxLayout(this);
    page->addWidget(monthBar_);
    page->addSpacing(24);
    page->addLayout(totals);
    page->addStretch();
}

void IncomeSummaryTab::clearTotals()
{
    for (QLabel* total : {services_, sales_, other_, grand_})
        total->clear();
}

// A total a record keeps from being made names that record.
void IncomeSummaryTab::showTotals(const income::MonthTotals& totals)
{
    services_->setText(storedmoney::sumText(totals.services));
    sales_->setText(storedmoney::sumText(totals.horseSales));
    other_->setText(storedmoney::sumText(totals.otherIncome));
    grand_->setText(storedmoney::sumText(totals.grandTotal()));
}
