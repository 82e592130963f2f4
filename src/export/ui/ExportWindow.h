#pragma once

#include "export/ExportFormat.h"
#include "export/ExportKind.h"
#include "gui/Form.h"

#include <optional>

class QButtonGroup;
class DateBox;
class ElidedLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Export": writes one kind of the farm's money movements, of the location
// or horse its opener handed over, to a file for an accounting program. The
// kind comes in ModeStr, the location in CurLocationID, the horse in
// CurHorseID and CurHorseName; the opener stays disabled while it is open.
class ExportWindow : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::ExportSettings;
    explicit ExportWindow(WindowRegistry& windows);
    void load() override;

    // The window the export serves, by the mode it was opened in.
    static std::optional<WindowKey> openerFor(OpenMode mode);

private:
    QWidget* formatBox();
    QWidget* datesBox();
    QWidget* accountsBox();
    void layOutWindow();
    // The location's name, or the owner and horse, the opener shows.
    void takeOverOpenerTexts();

    exporting::Format chosenFormat() const;
    std::optional<exporting::DateRange> chosenRange() const;
    // Whether the range chosen is all dates or two dates; false, after the
    // message, when a day of it is no date.
    bool rangeHoldsDates() const;
    void exportRows();
    // Stores the account names typed; a data base that will not take them
    // after a file was written is told, the file standing.
    void keepAccountNames(bool fileWritten);
    // Asks for the path and writes the file; false when the user cancelled.
    bool saveFile(const exporting::Rows& rows);
    // Why the file could not be written, or empty.
    QString writeFile(const QString& path, exporting::Format format, const exporting::Rows& rows) const;
    void reportLeftOut(int undated);

    ElidedLabel* messageLabel_;
    QButtonGroup* formatGroup_;
    QRadioButton* allDatesOption_;
    QRadioButton* fromOption_;
    DateBox* firstDayPicker_;
    DateBox* lastDayPicker_;
    QLineEdit* bankBox_;
    QLineEdit* expenseBox_;
    QLineEdit* incomeBox_;
    QPushButton* exportButton_;
    QPushButton* closeButton_;

    std::optional<exporting::Kind> kind_;
    qint64 locationOrHorse_ = 0;
    exporting::Context context_;
};
