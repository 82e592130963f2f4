/*
 * Shows and edits the supplies and equipment lines of one location. A SupplyList holds the lines,
 * along with the line taken out for editing; three boxes hold a typed line, and four lists kept in
 * step show item, quantity, unit value and line total, with the grand total below them. Every
 * handler changes supplies_ first and then repaints from it through showLines(). Edit Item moves a
 * line into the boxes, and Add Item reads the boxes back together with that taken line. A location
 * change or a finished store-back lets the taken line go and empties the boxes.
 */
#include "facilities/ui/SuppliesPanel.h"
#include "gui/NamedWidgets.h"

#include "common/FieldForm.h"
#include "common/Services.h"
#include "gui/ElidedLabel.h"
#include "gui/Form.h"
#include "platform/LocaleFormat.h"
#include "platform/StoredMoneyReading.h"
#include "widgets/LinkedLists.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <tuple>

// The grid rows run: 0 box captions, 1 boxes, 2 list captions, 3 lists, 4 grand total, 5 buttons.
SuppliesPanel::SuppliesPanel(facilityui::TabContext context, QWidget* parent)
    : QWidget(parent), context_(std::move(context))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QGroupBox(QStringLiteral("Supplies and Equipment"), this);
    outer->addWidget(frame);
    auto* grid = new QGridLayout(frame);

    itemBox = namedwidgets::named<QLineEdit>(frame, QStringLiteral("txtItem"));
    quantityBox = namedwidgets::named<QLineEdit>(frame, QStringLiteral("txtQu"));
    valueBox = namedwidgets::named<QLineEdit>(frame, QStringLiteral("txtValue"));
    const QList<std::pair<QString, QLineEdit*>> boxes = {
        {QStringLiteral("Item"), itemBox}, {QStringLiteral("Quantity"), quantityBox},
        {QStringLiteral("Unit Value"), valueBox}};
    for (int i = 0; i < boxes.size(); ++i) {
        grid->addWidget(new QLabel(boxes[i].first, frame), 0, i);
        grid->addWidget(boxes[i].second, 1, i);
    }

    const std::array<std::pair<const char*, const char*>, 4> columns = {{
        {"lstItem", "Item"}, {"lstQu", "Quantity"}, {"lstValue", "Unit Value "}, {"lsttotal", "Total Value "}}};
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(new QLabel(QString::fromLatin1(columns[i].second), frame), 2, i);
        lists << facilityui::list(frame, QString::fromLatin1(columns[i].first));
        grid->addWidget(lists[i], 3, i);
    }
    // Edit and delete read the selected row from the first list only.
    facilityui::keepInStep(lists);
    for (int i = 0; i < 4; ++i)
        grid->setColumnStretch(i, i == 0 ? 3 : 2);

    auto* totalRow = new QHBoxLayout;
    // It may name a line that cannot be read in place of a total.
    grandTotalLabel = namedwidgets::elidedLabel(frame, QStringLiteral("lblGrandtotal"));
    grandTotalLabel->setWordWrap(true);
    totalRow->addStretch();
    totalRow->addWidget(new QLabel(QStringLiteral("Grand Total"), frame));
    totalRow->addWidget(grandTotalLabel, 1);
    grid->addLayout(totalRow, 4, 0, 1, 4);

    auto* buttons = new QHBoxLayout;
    const std::array<std::tuple<const char*, const char*, void (SuppliesPanel::*)()>, 3> actions = {{
        {"cmdAddItem", "Add Item", &SuppliesPanel::addItem},
        {"cmdEditItem", "Edit Item", &SuppliesPanel::editItem},
        {"cmdDeleteItem", "Delete Item", &SuppliesPanel::deleteItem}}};
    for (const auto& [name, caption, handler] : actions) {
        QPushButton* b = namedwidgets::button(frame, QString::fromLatin1(name), QString::fromLatin1(caption));
        // The member pointer is captured by value, and the lambda calls it on this panel when the
        // button is clicked.
        context_.window.onClicked(b, [this, handler] { (this->*handler)(); });
        buttons->addWidget(b);
    }
    grid->addLayout(buttons, 5, 0, 1, 4);
    // The lists and grand total are filled from the list's starting state before any location is
    // shown.
    showLines();
}

// A list that cannot be read is named here, so that the rest of the window
// still follows the location; the lists show none then, not the lines of
// the location before.
void SuppliesPanel::showLocation(qint64 locationId)
{
    // This must be read before open(), because opening may let go of the taken line; the boxes are
    // emptied only when such a line existed and is now gone.
    const bool wasEditing = supplies_.holdsTaken();
    // A failure inside open() is reported by guard() under the panel's caption instead of leaving
    // this method.
    context_.window.guard(QStringLiteral("Supplies and Equipment"), [&] { supplies_.open(locationId); });
    if (wasEditing && !supplies_.holdsTaken())
        clearBoxes();
    showLines();
}

void SuppliesPanel::takenStoredBack()
{
    // Nothing is cleared or repainted when there was no taken line to let go.
    if (supplies_.letGoOfTaken()) {
        clearBoxes();
        showLines();
    }
}

// The grand total follows every change, and a location without lines
// shows a zero total. A line that cannot be read is listed as stored and
// marked, to be corrected with "Edit Item" or deleted; while it is there
// the grand total names it in place of a sum that would be wrong.
void SuppliesPanel::showLines()
{
    const QList<supplies::SupplyLine>& lines = supplies_.lines();
    QList<QStringList> rows;
    for (const supplies::SupplyLine& line : lines) {
        // A line without a computable total gets an empty last cell instead of a figure.
        const std::optional<Currency> total = line.total();
        rows << QStringList{line.item, line.quantityText(), line.unitValueText(),
                            total ? localeformat::currencyText(*total) : QString()};
    }
    facilityui::fill(lists, rows);
    // Marking comes after fill() because fill() rewrites every row of the four lists.
    for (int i = 0; i < lines.size(); ++i)
        if (!lines[i].readable())
            linkedlists::markUnreadable(lists, i, lines[i].unreadable);
    // With a grand total, the method ends here, so the naming below runs only while no sum can be
    // made.
    if (const std::optional<Currency> total = supplies_.grandTotal()) {
        grandTotalLabel->setText(localeformat::currencyText(*total));
        return;
    }
    // The first unreadable line is named both in the label and, once, in a message.
    const QString unreadable = supplies::firstUnreadable(lines)->unreadable;
    grandTotalLabel->setText(storedmoney::noSumText(unreadable));
    nameOnce(unreadable);
}

// named_ remembers each text already reported: asking again with the same text shows nothing,
// while a different unreadable line is reported anew.
void SuppliesPanel::nameOnce(const QString& unreadable)
{
    if (named_.contains(unreadable))
        return;
    named_.insert(unreadable);
    context_.window.services().dialogs.message(
        QStringLiteral("%1\rThe grand total cannot be made until that line is corrected (Edit Item) or deleted.")
            .arg(unreadable),
        dialogs::Buttons::Ok, dialogs::Icon::Exclamation, QStringLiteral("Supplies and Equipment"));
}

void SuppliesPanel::clearBoxes()
{
    for (QLineEdit* box : {itemBox, quantityBox, valueBox})
        box->clear();
}

// The typed line is checked before anything changes; each refusal returns with the list untouched,
// and the boxes keep their text for correction.
void SuppliesPanel::addItem()
{
    const supplies::TypedLine typed{itemBox->text(), quantityBox->text(), valueBox->text()};
    dialogs::DialogService& dialogs = context_.window.services().dialogs;
    switch (supplies::check(typed)) {
    case supplies::Refusal::NoItem:
        dialogs.message(QStringLiteral("You must first enter at least an Item!"), dialogs::Buttons::Ok,
                        dialogs::Icon::None, QStringLiteral("Enter Item"));
        return;
    case supplies::Refusal::QuantityNotANumber:
        dialogs.message(QStringLiteral("The quantity is not a number. Enter a number, or leave it empty."),
                        dialogs::Buttons::Ok, dialogs::Icon::Exclamation, QStringLiteral("Quantity"));
        quantityBox->setFocus();
        return;
    case supplies::Refusal::ValueNotANumber:
        dialogs.message(fieldform::moneyRefusal(
                            {typed.unitValue},
                            QStringLiteral("The unit value is not an amount. Enter an amount, or leave it empty.")),
                        dialogs::Buttons::Ok, dialogs::Icon::Exclamation, QStringLiteral("Unit Value"));
        valueBox->setFocus();
        return;
    case supplies::Refusal::None:
        break;
    }
    // The line taken out for editing, if any, is passed along with the typed text; the boxes are
    // emptied only after the line is added and shown.
    supplies_.add(supplies::read(typed, supplies_.taken()));
    showLines();
    clearBoxes();
}

void SuppliesPanel::editItem()
{
    // An empty result, for example with no row selected, leaves the boxes and lists as they are.
    const std::optional<supplies::SupplyLine> line = supplies_.takeForEdit(facilityui::selectedLine(*lists.first()));
    if (!line)
        return;
    const supplies::TypedLine typed = supplies::typed(*line);
    itemBox->setText(typed.item);
    quantityBox->setText(typed.quantity);
    valueBox->setText(typed.unitValue);
    // The repaint is needed because the taken line no longer appears among the listed lines.
    showLines();
}

void SuppliesPanel::deleteItem()
{
    // Repainting happens only when remove() reports that a line went.
    if (supplies_.remove(facilityui::selectedLine(*lists.first())))
        showLines();
}
