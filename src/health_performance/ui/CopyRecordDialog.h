#pragma once

#include "gui/Form.h"
#include "health_performance/HealthCopy.h"

#include <optional>

class QLabel;
class QListWidget;
class QPushButton;

// "Apply Record To Other Horse": copies the health record the health window
// handed over (BatchTable, BatchRecordID) to the horses chosen from the list
// of every ownership share. The health window stays disabled while it is open.
class CopyRecordDialog : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::CopyHealthRecord;
    explicit CopyRecordDialog(WindowRegistry& windows);
    void load() override;

private:
    void apply();
    QList<qint64> chosenHorses() const;

    QLabel* recordLabel_;
    QListWidget* horseList_;
    QPushButton* applyButton_;
    QPushButton* cancelButton_;
    std::optional<health::Kind> kind_;
    qint64 recordId_ = 0;
    QList<healthcopy::ShareLine> lines_;
};
