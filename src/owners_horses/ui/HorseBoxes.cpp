/*
 * Builds the horse window's edit widgets into two panels. The first is a grid of labelled line
 * edits, combo boxes, information check boxes and notes. The second is a Training group box of
 * check boxes. Each widget is bound through fields_ to a column, and the line edits come from the
 * lineBoxes table, whose pointer-to-member slots fill the public handles the window uses. show
 * pushes an entry's columns through fields_ and sets the owner and percent boxes from its share.
 * form, edits and showEdits read the typed state back or put it back.
 */
#include "owners_horses/ui/HorseBoxes.h"

#include "gui/DateBox.h"
#include "owners_horses/OwnerHorseRecords.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// A maxLength of this value means setMaxLength is not called.
constexpr int NoLimit = 0;
constexpr int LeftColumn = 0;
// Grid columns of the labels. Each box sits one column to the right, so columns 1 and 3 hold
// boxes.
constexpr int RightColumn = 2;

struct LineBox {
    const char* name;
    const char* label;
    const char* column;
    int maxLength;
    int row;
    int gridColumn;
    QLineEdit* HorseBoxes::*member;   // the window's handle on the box, if it needs one
};

// The plain boxes, in the order the user tabs through them.
const LineBox lineBoxes[] = {
    {"txtBoarding", "Boarding Fee", "BoardingFee", 150, 6, LeftColumn, &HorseBoxes::feeBox},
    {"Text5", "Birth Date", "BirthDate", 50, 7, LeftColumn, &HorseBoxes::birthDateBox},
    {"Text6", "Age", "Age", 50, 8, LeftColumn, nullptr},
    {"Text4", "Height", "Height", 150, 0, RightColumn, nullptr},
    {"Text13", "Weight", "Weight", 150, 1, RightColumn, nullptr},
    {"Text7", "Registration #", "Registartion #", 150, 2, RightColumn, nullptr},
    {"Text10", "Markings", "Markings", NoLimit, 3, RightColumn, nullptr},
    {"Text1", "Brand/Tattoos", "Brand/Tattoo", NoLimit, 4, RightColumn, nullptr},
    {"Text9", "Breeder", "Breeder", 150, 5, RightColumn, nullptr},
    {"Text15", "Sire", "Father", 150, 6, RightColumn, &HorseBoxes::sireBox},
    {"Text16", "Dam", "Mother", 150, 7, RightColumn, &HorseBoxes::damBox},
    {"Text14", "Previous Owner", "Previous Owner", 150, 8, RightColumn, nullptr},
};

// Table strings are read as Latin-1.
QString name(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace

HorseBoxes::HorseBoxes(QWidget& window, const Clock& clock) : clock_(clock)
{
    buildDetails(window);
    buildTraining(window);
}

void HorseBoxes::buildDetails(QWidget& window)
{
    details_ = new QWidget(&window);
    grid_ = new QGridLayout(details_);
    grid_->setContentsMargins(0, 0, 0, 0);
    // Only the box columns stretch; label columns 0 and 2 keep their natural width.
    grid_->setColumnStretch(1, 1);
    grid_->setColumnStretch(3, 1);

    nameBox = addLine("txtHorseName", QStringLiteral("Horse Name"), QStringLiteral("HorseName"), 150, 0, LeftColumn);

    ownerBox = new QLineEdit(details_);
    ownerBox->setObjectName(QStringLiteral("txtOwner"));
    ownerBox->setMaxLength(150);
    percentBox = new QLineEdit(details_);
    percentBox->setObjectName(QStringLiteral("txtPercent"));
    percentBox->setMaxLength(150);
    percentBox->setReadOnly(true);
    percentBox->setAlignment(Qt::AlignRight);
    percentBox->setMaximumWidth(64);
    auto* ownerRow = new QHBoxLayout;
    ownerRow->addWidget(ownerBox, 1);
    ownerRow->addWidget(percentBox);
    ownerRow->addWidget(new QLabel(QStringLiteral("%"), details_));
    addLabel(QStringLiteral("Current Owner"), ownerBox, 1, LeftColumn);
    // The owner row shares one grid cell among the owner box, the percent box and the % sign, so
    // addLine is not used for it. The owner box is bound to no column and is set from the entry's
    // share.
    grid_->addLayout(ownerRow, 1, LeftColumn + 1);

    sexCombo = addCombo("cboSex", QStringLiteral("Sex"), QStringLiteral("Sex"), 2, LeftColumn);
    sexCombo->addItems(ownerhorse::HorseSexes);
    // No sex is selected until an entry is shown.
    sexCombo->setCurrentIndex(-1);
    breedCombo = addCombo("cboBreed", QStringLiteral("Breed"), QStringLiteral("Breed"), 3, LeftColumn);
    colorCombo = addCombo("cboColor", QStringLiteral("Color"), QStringLiteral("Color"), 4, LeftColumn);
    locationCombo = addCombo("cboLocation", QStringLiteral("Location"), QStringLiteral("LocationID"), 5, LeftColumn);

    for (const LineBox& box : lineBoxes) {
        QLineEdit* line = addLine(box.name, name(box.label), name(box.column), box.maxLength, box.row, box.gridColumn);
        // Rows with a member pointer store the new box into that public field. feeBox must be set
        // here before the alignment line below dereferences it.
        if (box.member)
            this->*box.member = line;
    }
    feeBox->setAlignment(Qt::AlignRight);

    auto* infoRow = new QHBoxLayout;
    const QList<horserecord::Flag>& information = horserecord::informationFlags();
    for (int i = 0; i < information.size(); ++i)
        infoRow->addWidget(addFlag(details_, QStringLiteral("chkInfo(%1)").arg(i), information[i]));
    infoRow->addStretch();
    // The flags span the three grid columns right of the first label, on row 9.
    grid_->addLayout(infoRow, 9, LeftColumn + 1, 1, 3);

    notesBox = new QPlainTextEdit(details_);
    notesBox->setObjectName(QStringLiteral("Text17"));
    notesBox->setTabChangesFocus(true);
    notesBox->setMinimumHeight(70);
    fields_.bind(notesBox, QStringLiteral("Notes"));
    addLabel(QStringLiteral("Notes"), notesBox, 10, LeftColumn, Qt::AlignTop);
    grid_->addWidget(notesBox, 10, LeftColumn + 1, 1, 3);
    // Row 10 takes the spare height, so the notes box grows with the window.
    grid_->setRowStretch(10, 1);
}

void HorseBoxes::buildTraining(QWidget& window)
{
    training_ = new QGroupBox(QStringLiteral("Training"), &window);
    training_->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(training_);
    // Flags fill columns top to bottom, eight per column: flag 9 goes to row 1, column 1 (9 % 8, 9
    // / 8).
    const int perColumn = 8;
    const QList<horserecord::Flag>& training = horserecord::trainingFlags();
    for (int i = 0; i < training.size(); ++i)
        grid->addWidget(addFlag(training_, QStringLiteral("chkTraining(%1)").arg(i), training[i]), i % perColumn,
                        i / perColumn);
}

QCheckBox* HorseBoxes::addFlag(QWidget* parent, const QString& objectName, const horserecord::Flag& flag)
{
    auto* box = new QCheckBox(flag.caption, parent);
    box->setObjectName(objectName);
    fields_.bind(box, flag.column);
    return box;
}

QLineEdit* HorseBoxes::addLine(const char* objectName, const QString& label, const QString& column, int maxLength,
                               int row, int gridColumn)
{
    // A date is typed into the kit's date box; the record judges the text.
    QLineEdit* box = nullptr;
    // formOf is asked for each column. Date columns get a DateBox built on the clock, and every
    // other column gets a plain line edit bound together with its form.
    if (horserecord::formOf(column) == fieldform::Form::Date) {
        auto* date = new DateBox(clock_, details_);
        fields_.bind(date, column);
        box = date;
    } else {
        box = new QLineEdit(details_);
        fields_.bind(box, column, horserecord::formOf(column));
    }
    box->setObjectName(name(objectName));
    // With NoLimit the box keeps Qt's default maximum length.
    if (maxLength != NoLimit)
        box->setMaxLength(maxLength);
    addLabel(label, box, row, gridColumn);
    grid_->addWidget(box, row, gridColumn + 1);
    return box;
}

QComboBox* HorseBoxes::addCombo(const char* objectName, const QString& label, const QString& column, int row,
                                int gridColumn)
{
    auto* box = new QComboBox(details_);
    box->setObjectName(name(objectName));
    // The window makes it editable with its type-ahead. Long names do not
    // widen the window; the list opens wide enough.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(12);
    fields_.bind(box, column);
    addLabel(label, box, row, gridColumn);
    grid_->addWidget(box, row, gridColumn + 1);
    return box;
}

void HorseBoxes::addLabel(const QString& text, QWidget* buddy, int row, int gridColumn, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, details_);
    label->setBuddy(buddy);
    grid_->addWidget(label, row, gridColumn, alignment);
}

void HorseBoxes::show(const HorseEntry& entry)
{
    fields_.show(entry.columns);
    // Without a share the owner and percent boxes keep their text. clearHorse relies on this to
    // keep them, and clearAll empties them itself.
    if (entry.share) {
        ownerBox->setText(entry.share->owner);
        percentBox->setText(horserecord::percentText(entry.share->percent));
    }
}

void HorseBoxes::clearHorse()
{
    show(HorseEntry{});
}

void HorseBoxes::clearAll()
{
    clearHorse();
    ownerBox->clear();
    percentBox->clear();
}

horserecord::HorseForm HorseBoxes::form() const
{
    // The owner text is passed beside the bound texts and checks because the owner box is not
    // bound.
    return {fields_.texts(), fields_.checks(), ownerBox->text(), fields_.row()};
}

HorseBoxes::Edits HorseBoxes::edits(const HorseEntry& shown) const
{
    Edits edits{fields_.typedChanges(), std::nullopt};
    // The owner counts as edited only when its text differs from the shown entry's owner name.
    if (ownerBox->text() != shown.ownerName())
        edits.owner = ownerBox->text();
    return edits;
}

void HorseBoxes::showEdits(const Edits& edits)
{
    fields_.showTyped(edits.horse.texts, edits.horse.checks);
    if (edits.owner)
        ownerBox->setText(*edits.owner);
}

void HorseBoxes::fillList(QComboBox& box, const QStringList& rows)
{
    // clear() would lose typed text, so the text is saved first and put back as edit text with no
    // item selected.
    const QString text = box.currentText();
    box.clear();
    box.addItems(rows);
    box.setCurrentIndex(-1);
    box.setEditText(text);
}

void HorseBoxes::rewriteFee()
{
    FieldBinder::showAmountAsCurrency(*feeBox);
}

QWidget* HorseBoxes::boxFor(horserecord::Field field) const
{
    // Owner has no single bound box, so callers get null for it, as for any value outside the
    // switch.
    switch (field) {
    case horserecord::Field::HorseName: return nameBox;
    case horserecord::Field::Owner: return nullptr;
    case horserecord::Field::Breed: return breedCombo;
    case horserecord::Field::Sex: return sexCombo;
    case horserecord::Field::Location: return locationCombo;
    case horserecord::Field::BoardingFee: return feeBox;
    case horserecord::Field::BirthDate: return birthDateBox;
    }
    return nullptr;
}
