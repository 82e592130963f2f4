/*
 * Builds and runs the start page, three fixed columns: the owner box, the owner's horse list and
 * the chosen horse's panel; the action buttons and the page picture; and the horse picture with
 * the finance buttons. Choosing an owner refills the horse list from that owner's name, and
 * choosing a horse reads its row into horse_, which feeds the panel and the picture. The choice is
 * kept in state().CurOwnerName and CurHorseName, which other windows also use; activate reads them
 * back each time the page comes forward, unless dataChanged has set ownersChanged_, which clears
 * the choice instead. The buttons themselves go through act.
 */
#include "owners_horses/ui/StartPage.h"

#include "common/General.h"
#include "common/Services.h"
#include "gui/ElidedLabel.h"
#include "gui/Twips.h"
#include "gui/WindowRegistry.h"
#include "owners_horses/OwnerHorseRecords.h"
#include "owners_horses/ui/TypeAhead.h"
#include "platform/Database.h"
#include "platform/NameCompare.h"
#include "widgets/PictureBoxes.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {

const QColor PageColour(0xFF, 0xE0, 0xC0);
// The page's top offset, in twips; place divides it by TwipsPerPixel in integer arithmetic, so the
// pixel offset is truncated.
constexpr int TopTwips = 250;

// Indexed by the Button enum, so the order here must match it: caption i labels actionButtons[i].
const std::array<QString, StartPage::ButtonCount> ButtonCaptions = {
    QStringLiteral("Add New Owner"), QStringLiteral("Update Owner"), QStringLiteral("Emergency Info"),
    QStringLiteral("Add a Horse"), QStringLiteral("Edit Horse Info"), QStringLiteral("Horses Health"),
    QStringLiteral("Feeding Schedule"), QStringLiteral("Horse Breeding"), QStringLiteral("Performance"),
    QStringLiteral("Enter Picture")};

} // namespace

StartPage::StartPage(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Start"))
{
    useCloseOnlyFrame();
    QPalette colours = palette();
    colours.setColor(QPalette::Window, PageColour);
    setPalette(colours);
    // Without auto-fill the palette's Window colour is never painted behind the page.
    setAutoFillBackground(true);
    buildControls();
}

// ---------------------------------------------------------------- layout

void StartPage::buildControls()
{
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(8, 8, 8, 8);
    columns->setSpacing(10);
    columns->addWidget(buildChoiceColumn(), 0, Qt::AlignTop);
    columns->addWidget(buildButtonColumn(), 0, Qt::AlignTop);
    columns->addWidget(buildPictureColumn(), 0, Qt::AlignTop);
    // The page takes exactly its columns' size hint and cannot be resized larger or smaller.
    columns->setSizeConstraint(QLayout::SetFixedSize);
    // Fixed from the start, so the main window sizes the frame to fit.
    columns->activate();

    // Tab order runs owner box, horse list, the ten action buttons in enum order, then the finance
    // buttons, and ends at Horse Reports although that button sits in the first column.
    setTabOrder(ownerCombo, horseList);
    setTabOrder(horseList, actionButtons[0]);
    for (int i = 1; i < ButtonCount; ++i)
        setTabOrder(actionButtons[i - 1], actionButtons[i]);
    setTabOrder(actionButtons[ButtonCount - 1], facilityButton);
    setTabOrder(facilityButton, expensesButton);
    setTabOrder(expensesButton, incomeButton);
    setTabOrder(incomeButton, facilityReportsButton);
    setTabOrder(facilityReportsButton, horseReportsButton);
}

QLabel* StartPage::label(const QString& name, const QString& text)
{
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    return l;
}

QPushButton* StartPage::button(const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    // Every button starts 193 pixels wide; the finance buttons narrow this to 169.
    b->setFixedWidth(193);
    return b;
}

QWidget* StartPage::buildChoiceColumn()
{
    auto* column = new QWidget(this);
    auto* box = new QVBoxLayout(column);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(4);

    QLabel* step1 = label(QStringLiteral("Label1"), QStringLiteral("Step 1: Select Horse Owner Account"));
    QFont bold = step1->font();
    bold.setBold(true);
    step1->setFont(bold);
    box->addWidget(step1);
    ownerCombo = new QComboBox(this);
    ownerCombo->setObjectName(QStringLiteral("ComboOwner"));
    // Completes typed names in the stored letter case, so a name typed in
    // lower case still names the owner exactly.
    TypeAhead::attach(*ownerCombo, typeahead::Style::StoredCase);
    // The names as they are read, without an item of their own each.
    ownerNames_ = new QStringListModel(ownerCombo);
    // refreshOwners replaces this model's whole list, which is why the box gets no items of its
    // own.
    ownerCombo->setModel(ownerNames_);
    ownerCombo->setFixedWidth(201);
    // Of a fixed width, it needs no measure of its names, and its list takes
    // one row's height for all: a farm's thousands of owners would each be
    // measured at every start.
    ownerCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Uniform row sizes are set only when the popup view really is a QListView.
    if (auto* list = qobject_cast<QListView*>(ownerCombo->view()))
        list->setUniformItemSizes(true);
    box->addWidget(ownerCombo);
    box->addSpacing(18);

    QLabel* step2 = label(QStringLiteral("Label2"), QStringLiteral("Step 2: Select Horse"));
    step2->setFont(bold);
    box->addWidget(step2);
    horseList = new QListWidget(this);
    horseList->setObjectName(QStringLiteral("lstHorse"));
    horseList->setFixedSize(201, 100);
    // Mouse events go to the list's viewport rather than to the list, so the filter watches the
    // viewport.
    horseList->viewport()->installEventFilter(this);
    box->addWidget(horseList);
    box->addSpacing(8);

    auto* panel = new QGridLayout;
    panel->setHorizontalSpacing(6);
    panel->setVerticalSpacing(6);
    // captions, values and valueNames are parallel: row i pairs caption i with the label stored
    // through values[i] under the name valueNames[i].
    const std::array<std::pair<QString, QString>, 6> captions = {{
        {QStringLiteral("Label5"), QStringLiteral("Location:")}, {QStringLiteral("Label8"), QStringLiteral("Boarding:")},
        {QStringLiteral("Label4"), QStringLiteral("Breed:")}, {QStringLiteral("Label6"), QStringLiteral("Color:")},
        {QStringLiteral("Label3"), QStringLiteral("Sex:")}, {QStringLiteral("Label7"), QStringLiteral("Age:")}}};
    const std::array<ElidedLabel**, 6> values = {&locationLabel, &boardingLabel, &breedLabel,
                                                 &colorLabel,    &sexLabel,      &ageLabel};
    const std::array<QString, 6> valueNames = {QStringLiteral("Label9"), QStringLiteral("Label11"),
        QStringLiteral("Label12"), QStringLiteral("Label13"), QStringLiteral("Label14"), QStringLiteral("Label15")};
    for (int row = 0; row < 6; ++row) {
        panel->addWidget(label(captions[row].first, captions[row].second), row, 0);
        // A location's name, or a breed or colour from the farm's lists,
        // may be longer than the column: it is cut short, whole in its tooltip.
        *values[row] = namedwidgets::elidedLabel(this, valueNames[row]);
        (*values[row])->setFixedWidth(145);
        panel->addWidget(*values[row], row, 1);
    }
    box->addLayout(panel);
    box->addSpacing(10);

    horseReportsButton = button(QStringLiteral("cmdShowHorseReports"), QStringLiteral("Horse Reports"));
    horseReportsButton->setMinimumHeight(33);
    box->addWidget(horseReportsButton);
    onClicked(horseReportsButton, [this] { windows().show(WindowKey::HorseReports); });

    connect(ownerCombo, &QComboBox::editTextChanged, this, &StartPage::ownerChanged);
    // currentRowChanged also fires on arrow keys, which are handled at once; during a mouse press
    // it waits, and eventFilter calls horsePicked on release.
    connect(horseList, &QListWidget::currentRowChanged, this, [this] {
        // A mouse click is handled when the button is released.
        if (!mouseInHorseList_)
            horsePicked();
    });
    return column;
}

QWidget* StartPage::buildButtonColumn()
{
    auto* column = new QWidget(this);
    auto* box = new QVBoxLayout(column);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    // The loop stops before EnterPicture, which goes in the picture column; spacing before
    // AddAHorse and HorsesHealth makes groups of buttons 0-2, 3-4 and 5-8.
    for (int i = 0; i < EnterPicture; ++i) {
        // Owner, horse and care buttons stand in three groups.
        if (i == AddAHorse || i == HorsesHealth)
            box->addSpacing(8);
        actionButtons[i] = button(QStringLiteral("cmdshow(%1)").arg(i), ButtonCaptions[i]);
        box->addWidget(actionButtons[i]);
    }
    box->addSpacing(8);
    pagePicture = pictureboxes::makeBox(this, QStringLiteral("Image2"), QSize(193, 163));
    pagePicture->setPixmap(QPixmap(QStringLiteral(":/pictures/start_page.png")));
    box->addWidget(pagePicture);
    pictureboxes::onClick(*pagePicture, [this] {
        services().dialogs.message(QStringLiteral("Go to File 'Change Pictures' to change this picture"),
                                   dialogs::Buttons::Ok, dialogs::Icon::None, QStringLiteral("Change Picture"));
    });
    return column;
}

QWidget* StartPage::buildPictureColumn()
{
    auto* column = new QWidget(this);
    auto* box = new QVBoxLayout(column);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(4);
    horsePicture = pictureboxes::makeBox(this, QStringLiteral("Image1"), QSize(207, 185));
    box->addWidget(horsePicture);
    pictureDescriptionLabel = namedwidgets::elidedLabel(this, QStringLiteral("Label10"));
    pictureDescriptionLabel->setFixedWidth(209);
    box->addWidget(pictureDescriptionLabel);
    actionButtons[EnterPicture] = button(QStringLiteral("cmdshow(%1)").arg(int(EnterPicture)), ButtonCaptions[EnterPicture]);
    box->addWidget(actionButtons[EnterPicture]);
    // Connected only here, after EnterPicture exists, so all ten buttons are wired: button i calls
    // act(Button(i)).
    for (int i = 0; i < ButtonCount; ++i)
        onClicked(actionButtons[i], [this, i] { act(Button(i)); });

    financesFrame = new QGroupBox(QStringLiteral("Finances"), this);
    financesFrame->setObjectName(QStringLiteral("Frame1"));
    auto* finances = new QVBoxLayout(financesFrame);
    finances->setSpacing(4);
    // Each entry holds the member to fill, the object name and the caption.
    const std::array<std::pair<QPushButton**, std::pair<QString, QString>>, 4> money = {{
        {&facilityButton, {QStringLiteral("cmdBudget"), QStringLiteral("Facility Management")}},
        {&expensesButton, {QStringLiteral("cmdExpenses"), QStringLiteral("Facility Expenses")}},
        {&incomeButton, {QStringLiteral("cmdIncome"), QStringLiteral("Facility Income")}},
        {&facilityReportsButton, {QStringLiteral("cmdFinReports"), QStringLiteral("Facility Reports")}}}};
    for (const auto& [member, names] : money) {
        *member = button(names.first, names.second);
        (*member)->setFixedWidth(169);
        (*member)->setMinimumHeight(33);
        finances->addWidget(*member, 0, Qt::AlignHCenter);
    }
    box->addSpacing(4);
    box->addWidget(financesFrame);

    const auto opens = [this](QPushButton* b, WindowKey window) {
        onClicked(b, [this, window] { windows().show(window); });
    };
    opens(facilityButton, WindowKey::Facility);
    opens(expensesButton, WindowKey::Expenses);
    opens(incomeButton, WindowKey::Income);
    // Facility Reports goes through openFacilityReports rather than a plain show.
    onClicked(facilityReportsButton, [this] { openFacilityReports(); });
    return column;
}

void StartPage::place()
{
    centreAcross(TopTwips / TwipsPerPixel);
}

void StartPage::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    // Placed again on every resize so the page stays centred.
    place();
}

// ---------------------------------------------------------------- load and activation

void StartPage::load()
{
    place();
    pictureboxes::showPagePicture(*pagePicture, pagepictures::Page::Start, services());
    // Owners are read before an owner is set, because setOwnerText fills the horse list through
    // ownerChanged against owners_; the first listed owner is chosen when there is any.
    refreshOwners();
    pictureboxes::showDefaultPicture(*horsePicture, services());
    if (!owners_.isEmpty())
        setOwnerText(owners_.constFirst());
}

void StartPage::activate()
{
    // ownersChanged_ is reset only after setOwnerText, so ownerChanged still sees it set and
    // leaves CurHorseName and the value labels alone.
    if (ownersChanged_) {
        state().CurOwnerName.clear();
        state().CurHorseName.clear();
        refreshOwners();
        setOwnerText(QString());
        setHorseList(QString());
        ownersChanged_ = false;
        return;
    }
    // Otherwise the owner, the listed horse, the panel and the picture are all read again from the
    // shared names, picking up changes other windows made.
    refreshOwners();
    setOwnerText(state().CurOwnerName);
    setHorseList(state().CurOwnerName);
    setListedHorse(state().CurHorseName);
    requeryHorse();
    showHorsePicture();
}

void StartPage::refreshOwners()
{
    owners_ = startpage::ownerNames();
    // Blocked so that replacing the list and resetting the index fire no ownerChanged; the typed
    // text is saved first because both steps change the edit text.
    const QSignalBlocker blocker(ownerCombo);
    const QString text = ownerCombo->currentText();
    ownerNames_->setStringList(owners_);
    ownerCombo->setCurrentIndex(-1);
    ownerCombo->setEditText(text);
}

void StartPage::setOwnerText(const QString& text)
{
    ownerCombo->setEditText(text);
    // The box reports no change when it shows the text already.
    ownerChanged(text);
}

void StartPage::ownerChanged(const QString& text)
{
    // Setting the text the box already shows is no change.
    if (text == ownerText_)
        return;
    ownerText_ = text;
    // The box changes on every key the user types, outside any button.
    guard(QStringLiteral("Select Horse Owner Account"), [this, text] {
        state().CurOwnerName = text;
        // The owner is valid only when startpage::isValidOwner finds the text among owners_;
        // ownerCheck refuses the owner buttons otherwise.
        ownerValid_ = startpage::isValidOwner(text, owners_);
        setHorseList(text);
        // An owner with no horses clears the horse name and the panel, unless a pending data
        // change will clear the choice anyway.
        if (horses_.isEmpty()) {
            if (!ownersChanged_) {
                state().CurHorseName.clear();
                clearValueLabels();
            }
            return;
        }
        // An empty first name shows only the default picture, leaving the horse name and the panel
        // as they were.
        if (horses_.constFirst().isEmpty()) {
            pictureboxes::showDefaultPicture(*horsePicture, services());
            return;
        }
        // The owner's first horse is chosen automatically; listedHorse reads it back, so the
        // shared name is the list's own text.
        setListedHorse(horses_.constFirst());
        state().CurHorseName = listedHorse();
        requeryHorse();
        showHorsePicture();
    });
}

void StartPage::setHorseList(const QString& ownerName)
{
    horses_ = ownerhorse::horseNamesOf(ownerName);
    // Blocked so that refilling the list does not reach horsePicked; row -1 leaves no horse
    // chosen.
    const QSignalBlocker blocker(horseList);
    horseList->clear();
    horseList->addItems(horses_);
    horseList->setCurrentRow(-1);
}

void StartPage::setListedHorse(const QString& horseName)
{
    // An exact match wins; otherwise the first name that names::same accepts; with neither, row -1
    // clears the selection.
    int row = horses_.indexOf(horseName);
    if (row < 0)
        for (int i = 0; i < horses_.size() && row < 0; ++i)
            if (names::same(horses_.at(i), horseName))
                row = i;
    const QSignalBlocker blocker(horseList);
    horseList->setCurrentRow(row);
}

QString StartPage::listedHorse() const
{
    const QListWidgetItem* item = horseList->currentItem();
    // Empty when there is no current item or it is not selected, so a current but unselected row
    // counts as no horse.
    return item && item->isSelected() ? item->text() : QString();
}

bool StartPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == horseList->viewport()) {
        // Release handles the pick even when the row did not change, so clicking the chosen horse
        // again reads its row afresh.
        if (event->type() == QEvent::MouseButtonPress) {
            mouseInHorseList_ = true;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            mouseInHorseList_ = false;
            horsePicked();
        }
    }
    // The event is never consumed here; the list still receives every press and release.
    return Form::eventFilter(watched, event);
}

void StartPage::horsePicked()
{
    // With no owner text the pick is refused, and the shared horse name and panel stay unchanged.
    if (ownerCombo->currentText().isEmpty()) {
        services().dialogs.message(QStringLiteral("First Select an Owner!"), dialogs::Buttons::Ok,
                                   dialogs::Icon::None, QStringLiteral("Select Owner First"));
        return;
    }
    guard(QStringLiteral("Select Horse"), [this] {
        state().CurHorseName = listedHorse();
        requeryHorse();
        showHorsePicture();
    });
}

void StartPage::requeryHorse()
{
    // horse_ is empty when no row matches the owner and horse pair, and showPanel then clears the
    // labels.
    horse_ = startpage::horseRow(state().CurOwnerName, state().CurHorseName);
    showPanel();
}

void StartPage::showPanel()
{
    // With no row, every value label and the picture description are cleared.
    if (!horse_) {
        clearValueLabels();
        pictureDescriptionLabel->clear();
        return;
    }
    locationLabel->setText(horse_->location.toString());
    boardingLabel->setText(startpage::feeText(horse_->boardingFee));
    breedLabel->setText(horse_->breed.toString());
    colorLabel->setText(horse_->color.toString());
    sexLabel->setText(horse_->sex.toString());
    ageLabel->setText(horse_->age.toString());
    pictureDescriptionLabel->setText(horse_->picDesc.toString());
}

void StartPage::clearValueLabels()
{
    for (ElidedLabel* value : {locationLabel, boardingLabel, breedLabel, colorLabel, sexLabel, ageLabel})
        value->clear();
}

void StartPage::showHorsePicture()
{
    // Passes nullopt when there is no row, and the row's picture value otherwise.
    pictureboxes::showHorsePicture(*horsePicture, horse_ ? std::optional<QVariant>(horse_->picture) : std::nullopt,
                                   services());
}

void StartPage::showPagePictureFile(const QString& path)
{
    // The page picture alone shows the chosen file; the horse picture is untouched.
    pictureboxes::showFile(*pagePicture, path);
}
