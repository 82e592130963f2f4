#include "billing/ui/SalesAndOtherIncomeTab.h"

#include "billing/ui/MonthBar.h"
#include "gui/NamedWidgets.h"
#include "gui/RecordGrid.h"
#include "gui/RecordsPanel.h"
#include "platform/Sql.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The columns that tie a row to its month.
const QString IncomePeriod = QStringLiteral("BreedingIncomeID");
const QString SalesPeriod = QStringLiteral("IncomeID");

// The column that ties a row to its month: the period text ("May/2005").
GridColumn periodColumn(const QString& name, const QString& caption)
{
    GridColumn column = GridColumn::text(name, caption).locked();
    column.hidden = true;
    return column;
}

struct GridPlan {
    RecordsPlan plan;
    QString periodColumn;
    QString exportName;
};

// The names a grid of the tab and its buttons go by.
struct GridNames {
    QString grid;
    QString caption;
    QString save;
    QString add;
    QString remove;
    QString exportName;
};

GridPlan planOf(GridSource source, const QString& periodColumn, const GridNames& names)
{
    RecordsPlan plan;
    // The date is the fourth column of both tables.
    plan.dateColumn = source.columns.at(3).name;
    plan.source = std::move(source);
    plan.gridName = names.grid;
    plan.caption = names.caption;
    plan.saveName = names.save;
    plan.addName = names.add;
    plan.deleteName = names.remove;
    plan.keyColumn = QStringLiteral("LocationID");
    // A new row's date cell opens for typing, its text selected.
    plan.typingColumn = plan.dateColumn;
    plan.deleteFailure = QStringLiteral("Unable to delete");
    return {plan, periodColumn, names.exportName};
}

GridPlan gridPlan(SalesAndOtherIncomeTab::Grid grid)
{
    using C = GridColumn;
    if (grid == SalesAndOtherIncomeTab::OtherIncome)
        // The period's caption ends in a blank, as the farm has always seen it.
        return planOf({QStringLiteral("tblBreedingIncome"), QStringLiteral("PriKey"),
                       {C::key(QStringLiteral("PriKey")),
                        periodColumn(IncomePeriod, QStringLiteral("BreedingIncomeID ")),
                        C::key(QStringLiteral("LocationID")),
                        C::date(QStringLiteral("PaidDate"), QStringLiteral("Date Paid")),
                        C::text(QStringLiteral("Service"), QStringLiteral("Service Provided")),
                        C::money(QStringLiteral("AmountRecieved"), QStringLiteral("Amount Recieved"))
                            .requiring(QStringLiteral("Enter the amount received.")),
                        C::text(QStringLiteral("Note"), QStringLiteral("Paid By"))}},
                      IncomePeriod,
                      {QStringLiteral("dgBreedingIncome"), QStringLiteral("Other Income"),
                       QStringLiteral("cmdUpdate(1)"), QStringLiteral("cmdUpdate(0)"), QStringLiteral("cmdDelete(0)"),
                       QStringLiteral("cmdExport(1)")});
    return planOf({QStringLiteral("tblBreedingSales"), QStringLiteral("PriKey"),
                   {C::key(QStringLiteral("PriKey")), periodColumn(SalesPeriod, SalesPeriod),
                    C::key(QStringLiteral("LocationID")),
                    C::date(QStringLiteral("SaleDate"), QStringLiteral("Date of Sale")),
                    C::text(QStringLiteral("NewOwner"), QStringLiteral("New Owner")),
                    C::text(QStringLiteral("OwnerAddress"), QStringLiteral("New Owner Address")),
                    C::text(QStringLiteral("HorseSold"), QStringLiteral("Horse Name")),
                    C::money(QStringLiteral("SoldFor"), QStringLiteral("Sold For")),
                    C::text(QStringLiteral("Notes"), QStringLiteral("Notes"))}},
                  SalesPeriod,
                  {QStringLiteral("dgHorseSales"), QStringLiteral("Horse Sales"), QStringLiteral("cmdUpdate(2)"),
                   QStringLiteral("cmdUpdate(3)"), QStringLiteral("cmdDelete(1)"), QStringLiteral("cmdExport(0)")});
}

} // namespace

SalesAndOtherIncomeTab::SalesAndOtherIncomeTab(Form& window, QWidget* parent)
    : QWidget(parent),
      // The tab's bar is element 1 of the window's month bars.
      monthBar_(new MonthBar(1, this))
{
    otherIncome_ = addPanel(window, OtherIncome, exportIncome_);
    horseSales_ = addPanel(window, HorseSales, exportSales_);

    auto* page = new QVBoxLayout(this);
    page->addWidget(monthBar_);
    page->addWidget(otherIncome_, 1);
    page->addWidget(horseSales_, 1);
}

RecordsPanel* SalesAndOtherIncomeTab::addPanel(Form& window, Grid grid, QPushButton*& exportButton)
{
    const GridPlan made = gridPlan(grid);
    auto* panel = new RecordsPanel(window, made.plan, this);
    panel->setStamp([this, column = made.periodColumn](QVariantMap& row) {
        row.insert(column, monthBar_->periodText());
    });
    exportButton = namedwidgets::button(panel, made.exportName, QStringLiteral("Export"));
    panel->buttonRow()->addWidget(exportButton);
    // Save, Add New and Delete read their own grid again; the other one is
    // read again too, as both list the same month.
    connect(panel, &RecordsPanel::changed, this, [this, panel] {
        reload(panel == otherIncome_ ? *horseSales_ : *otherIncome_);
    });
    return panel;
}

void SalesAndOtherIncomeTab::refresh(qint64 locationId)
{
    for (RecordsPanel* panel : {otherIncome_, horseSales_}) {
        // A refused text stays in its cell, over the rows it belongs to.
        if (!panel->grid()->commitPendingEdit())
            continue;
        // The rows of the month shown before go at once: a month whose rows
        // cannot be read shows none rather than another month's.
        panel->setShown(locationId);
        reload(*panel);
    }
}

void SalesAndOtherIncomeTab::reload(RecordsPanel& panel)
{
    const QString& column = &panel == otherIncome_ ? IncomePeriod : SalesPeriod;
    panel.setCondition(QStringLiteral("%1 = ?").arg(sql::quoteIdentifier(column)), {monthBar_->periodText()});
    panel.reload();
}
