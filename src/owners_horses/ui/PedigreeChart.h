#pragma once

#include <QList>
#include <QWidget>

class ElidedLabel;
class QLineEdit;

// The chart of the pedigree window: the horse on the left, then one column
// a generation (parents, grandparents, great-grandparents), each horse
// joined to its sire and dam by lines. It lays itself out to fit a window
// of about 1000 × 560 points and grows with it.
class PedigreeChart : public QWidget {
    Q_OBJECT
public:
    explicit PedigreeChart(QWidget* parent);

    ElidedLabel* horseName() const { return horseName_; }
    QLineEdit* sire() const { return sire_; }
    QLineEdit* dam() const { return dam_; }
    // The sixty boxes of the pedigree row, in the order of its text columns.
    const QList<QWidget*>& ancestorBoxes() const { return boxes_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Node {
        QString path;
        QWidget* widget;
    };
    QWidget* buildHorse();
    QWidget* buildAncestor(const QString& path, int generation, const QStringList& columns);
    QWidget* textBox(QWidget* panel, bool multiLine);

    ElidedLabel* horseName_;
    QLineEdit* sire_;
    QLineEdit* dam_;
    QList<QWidget*> boxes_;
    QList<Node> nodes_;
};
