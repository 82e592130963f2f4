#include "owners_horses/ui/HorseBoxes.h"

#include "owners_horses/OwnerHorseRecords.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

constexpr int NoLimit = 0;
constexpr int LeftColumn = 0;
constexpr int RightColumn = 2;

struct LineBox {
    const char* name;
    const char* label;
    const char* column;
    int maxLength;
    int row;
    int gridColumn;
};

// The plain boxes, in the order the user tabs through them.
const LineBox lineBoxes[] = {
    {"txtBoarding", "Boarding Fee", "BoardingFee", 150, 6, LeftColumn},
    {"Text5", "Birth Date", "BirthDate", 50, 7, LeftColumn},
    {"Text6", "Age", "Age", 50, 8, LeftColumn},
    {"Text4", "Height", "Height", 150, 0, RightColumn},
    {"Text13", "Weight", "Weight", 150, 1, RightColumn},
    {"Text7", "Registration #", "Registartion #", 150, 2, RightColumn},
    {"Text10", "Markings", "Markings", NoLimit, 3, RightColumn},
    {"Text1", "Brand/Tattoos", "Brand/Tattoo", NoLimit, 4, RightColumn},
    {"Text9", "Breeder", "Breeder", 150, 5, RightColumn},
    {"Text15", "Sire", "Father", 150, 6, RightColumn},
    {"Text16", "Dam", "Mother", 150, 7, RightColumn},
    {"Text14", "Previous Owner", "Previous Owner", 150, 8, RightColumn},
};

struct Flag {
    const char* caption;
    const char* column;
};

const Flag infoFlags[] = {{"Blood Typed ?", "Blood Type"}, {"Insured ?", "Insured"}};

const Flag trainingFlags[] = {
    {"Ground Work", "Ground Work"},         {"Dressage", "Drassage"},
    {"Driving", "Driving"},                {"Jumping", "Jumping"},
    {"Tricks", "Tricks"},                  {"Roping", "Roping"},
    {"Cutting", "Cutting"},                {"Trail Riding", "Trail"},
    {"3 day eventing", "3 day eventing"},  {"Western Pleasure", "Western Pleasure"},
    {"Trailer Loading", "TrailerLoading"}, {"Hunter Class", "Hunter Class"},
    {"Cross Country", "Cross Country"},    {"Barrel Racing", "Barrel Racing"},
    {"Reining", "Reinning"},               {"Endurance", "Edurance"},
};

QString name(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace

HorseBoxes::HorseBoxes(QWidget& window)
{
    buildDetails(window);
    buildTraining(window);
}

void HorseBoxes::buildDetails(QWidget& window)
{
    details_ = new QWidget(&window);
    grid_ = new QGridLayout(details_);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setColumnStretch(1, 1);
    grid_->setColumnStretch(3, 1);

    txtHorseName = addLine("txtHorseName", QStringLiteral("Horse Name"), QStringLiteral("HorseName"), 150, 0, LeftColumn);

    txtOwner = new QLineEdit(details_);
    txtOwner->setObjectName(QStringLiteral("txtOwner"));
    txtOwner->setMaxLength(150);
    txtPercent = new QLineEdit(details_);
    txtPercent->setObjectName(QStringLiteral("txtPercent"));
    txtPercent->setMaxLength(150);
    txtPercent->setReadOnly(true);
    txtPercent->setAlignment(Qt::AlignRight);
    txtPercent->setMaximumWidth(64);
    auto* ownerRow = new QHBoxLayout;
    ownerRow->addWidget(txtOwner, 1);
    ownerRow->addWidget(txtPercent);
    ownerRow->addWidget(new QLabel(QStringLiteral("%"), details_));
    addLabel(QStringLiteral("Current Owner"), txtOwner, 1, LeftColumn);
    grid_->addLayout(ownerRow, 1, LeftColumn + 1);

    cboSex = addCombo("cboSex", QStringLiteral("Sex"), QStringLiteral("Sex"), 2, LeftColumn);
    cboSex->addItems(ownerhorse::HorseSexes);
    cboSex->setCurrentIndex(-1);
    cboBreed = addCombo("cboBreed", QStringLiteral("Breed"), QStringLiteral("Breed"), 3, LeftColumn);
    cboColor = addCombo("cboColor", QStringLiteral("Color"), QStringLiteral("Color"), 4, LeftColumn);
    cboLocation = addCombo("cboLocation", QStringLiteral("Location"), QStringLiteral("LocationID"), 5, LeftColumn);

    for (const LineBox& box : lineBoxes)
        addLine(box.name, name(box.label), name(box.column), box.maxLength, box.row, box.gridColumn);
    txtBoarding = details_->findChild<QLineEdit*>(QStringLiteral("txtBoarding"));
    txtBoarding->setAlignment(Qt::AlignRight);
    Text5 = details_->findChild<QLineEdit*>(QStringLiteral("Text5"));
    Text15 = details_->findChild<QLineEdit*>(QStringLiteral("Text15"));
    Text16 = details_->findChild<QLineEdit*>(QStringLiteral("Text16"));

    auto* infoRow = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* box = new QCheckBox(name(infoFlags[i].caption), details_);
        box->setObjectName(QStringLiteral("chkInfo(%1)").arg(i));
        flags_.append({box, name(infoFlags[i].column)});
        infoRow->addWidget(box);
    }
    infoRow->addStretch();
    grid_->addLayout(infoRow, 9, LeftColumn + 1, 1, 3);

    Text17 = new QPlainTextEdit(details_);
    Text17->setObjectName(QStringLiteral("Text17"));
    Text17->setTabChangesFocus(true);
    Text17->setMinimumHeight(70);
    texts_.append({Text17, QStringLiteral("Notes")});
    addLabel(QStringLiteral("Notes"), Text17, 10, LeftColumn, Qt::AlignTop);
    grid_->addWidget(Text17, 10, LeftColumn + 1, 1, 3);
    grid_->setRowStretch(10, 1);
}

void HorseBoxes::buildTraining(QWidget& window)
{
    training_ = new QGroupBox(QStringLiteral("Training"), &window);
    training_->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(training_);
    const int perColumn = 8;
    for (int i = 0; i < 16; ++i) {
        auto* box = new QCheckBox(name(trainingFlags[i].caption), training_);
        box->setObjectName(QStringLiteral("chkTraining(%1)").arg(i));
        flags_.append({box, name(trainingFlags[i].column)});
        grid->addWidget(box, i % perColumn, i / perColumn);
    }
}

QLineEdit* HorseBoxes::addLine(const char* objectName, const QString& label, const QString& column, int maxLength,
                               int row, int column_)
{
    auto* box = new QLineEdit(details_);
    box->setObjectName(name(objectName));
    if (maxLength != NoLimit)
        box->setMaxLength(maxLength);
    texts_.append({box, column});
    addLabel(label, box, row, column_);
    grid_->addWidget(box, row, column_ + 1);
    return box;
}

QComboBox* HorseBoxes::addCombo(const char* objectName, const QString& label, const QString& column, int row,
                                int column_)
{
    auto* box = new QComboBox(details_);
    box->setObjectName(name(objectName));
    // The window makes it editable with its type-ahead. Long names do not
    // widen the window; the list opens wide enough.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(12);
    texts_.append({box, column});
    addLabel(label, box, row, column_);
    grid_->addWidget(box, row, column_ + 1);
    return box;
}

void HorseBoxes::addLabel(const QString& text, QWidget* buddy, int row, int column_, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, details_);
    label->setBuddy(buddy);
    grid_->addWidget(label, row, column_, alignment);
}

QString HorseBoxes::boxText(const QWidget* box)
{
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (auto* combo = qobject_cast<const QComboBox*>(box))
        return combo->currentText();
    if (auto* notes = qobject_cast<const QPlainTextEdit*>(box))
        return notes->toPlainText();
    return {};
}

void HorseBoxes::setBoxText(QWidget* box, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(box))
        combo->setEditText(text);
    else if (auto* notes = qobject_cast<QPlainTextEdit*>(box))
        notes->setPlainText(text);
}

void HorseBoxes::show(const HorseEntry& entry)
{
    for (const TextBinding& binding : std::as_const(texts_))
        setBoxText(binding.box, horserecord::displayText(binding.column, entry.columns.value(binding.column)));
    for (const FlagBinding& binding : std::as_const(flags_))
        binding.box->setChecked(db::fromYesNo(entry.columns.value(binding.column)));
    if (entry.share) {
        txtOwner->setText(entry.share->owner);
        txtPercent->setText(horserecord::percentText(entry.share->percent));
    }
}

void HorseBoxes::clearHorse()
{
    show(HorseEntry{});
}

void HorseBoxes::clearAll()
{
    clearHorse();
    txtOwner->clear();
    txtPercent->clear();
}

horserecord::HorseForm HorseBoxes::form() const
{
    horserecord::HorseForm form;
    for (const TextBinding& binding : texts_)
        form.texts.insert(binding.column, boxText(binding.box));
    for (const FlagBinding& binding : flags_)
        form.flags.insert(binding.column, binding.box->isChecked());
    form.owner = txtOwner->text();
    return form;
}

void HorseBoxes::fillList(QComboBox& box, const QStringList& rows)
{
    const QString text = box.currentText();
    box.clear();
    box.addItems(rows);
    box.setCurrentIndex(-1);
    box.setEditText(text);
}

void HorseBoxes::rewriteFee()
{
    if (const std::optional<Currency> fee = localeformat::parseCurrency(txtBoarding->text()))
        txtBoarding->setText(localeformat::currencyText(*fee));
}

QWidget* HorseBoxes::boxFor(horserecord::Field field) const
{
    switch (field) {
    case horserecord::Field::HorseName: return txtHorseName;
    case horserecord::Field::Owner: return nullptr;
    case horserecord::Field::Breed: return cboBreed;
    case horserecord::Field::Sex: return cboSex;
    case horserecord::Field::Location: return cboLocation;
    case horserecord::Field::BoardingFee: return txtBoarding;
    case horserecord::Field::BirthDate: return Text5;
    }
    return nullptr;
}
