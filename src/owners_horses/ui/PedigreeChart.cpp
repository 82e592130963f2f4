#include "owners_horses/ui/PedigreeChart.h"

#include "gui/ElidedLabel.h"
#include "owners_horses/Pedigree.h"
#include "owners_horses/PedigreeLines.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// Room left between the columns for the connecting lines.
constexpr int LineGap = 22;

QString fieldLabel(const QString& column, const QString& path, int generation)
{
    const QString field = column.mid(path.size());
    if (field.isEmpty())
        return QStringLiteral("Name");
    if (field == QLatin1String("Reg#"))
        return QStringLiteral("Reg #");
    if (field == QLatin1String("OwnerBreeder"))
        return QStringLiteral("Owner/Breeder");
    if (field == QLatin1String("Color"))
        return QStringLiteral("Color/Markings");
    return generation == 3 ? QStringLiteral("Performance") : QStringLiteral("Performance/Notes:");
}

QString ancestorTitle(const QString& path)
{
    QStringList words;
    for (int i = 0; i < path.size();) {
        const bool sire = path.mid(i).startsWith(QLatin1String("Sir"));
        words << (sire ? QStringLiteral("Sire") : QStringLiteral("Dam"));
        i += sire ? 3 : 4;
    }
    // Read from the horse outwards: the sire's dam is "Dam of Sire".
    std::reverse(words.begin(), words.end());
    return words.join(QStringLiteral(" of "));
}

QLabel* smallLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.9);
    label->setFont(font);
    return label;
}

// A notes box asks for a few lines only; it grows with the chart.
class NotesBox : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    QSize sizeHint() const override { return {minimumSizeHint().width(), 38}; }
};

// Where each field of an ancestor stands in its panel's grid of four
// columns (label, box, label, box): parents one field a row under its
// label, grandparents name and number side by side, great-grandparents
// two fields a row so eight of them fit one above the other.
struct Cell {
    int row;
    int column;
    int span;
};

Cell cellOf(int field, int generation)
{
    if (generation == 1)
        return {field * 2, 0, 4};
    if (generation == 2)
        return field < 2 ? Cell{0, field * 2, 1} : Cell{field - 1, 0, 3};
    return {field / 2, (field % 2) * 2, 1};
}

} // namespace

PedigreeChart::PedigreeChart(QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(LineGap);
    grid->setVerticalSpacing(4);
    grid->addWidget(buildHorse(), 0, 0, 8, 1);

    // Eight rows: a great-grandparent takes one, a grandparent two, a parent four.
    int rowInGeneration[4] = {0, 0, 0, 0};
    for (const pedigree::Ancestor& ancestor : pedigree::ancestors()) {
        QWidget* panel = buildAncestor(ancestor.path, ancestor.generation, ancestor.columns);
        const int span = 8 >> ancestor.generation;
        grid->addWidget(panel, rowInGeneration[ancestor.generation]++ * span, ancestor.generation, span, 1);
    }
    for (int row = 0; row < 8; ++row)
        grid->setRowStretch(row, 1);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 4);
    grid->setColumnStretch(2, 6);
    grid->setColumnStretch(3, 7);
}

QWidget* PedigreeChart::buildHorse()
{
    auto* column = new QWidget(this);
    auto* box = new QVBoxLayout(column);
    box->setContentsMargins(0, 0, 0, 0);
    horseName_ = namedwidgets::elidedLabel(column, QStringLiteral("lblHorse"));
    QFont bold = horseName_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    horseName_->setFont(bold);
    auto* sireLabel = new QLabel(QStringLiteral("Sire"), column);
    sireLabel->setObjectName(QStringLiteral("Label3"));
    auto* damLabel = new QLabel(QStringLiteral("Dam"), column);
    damLabel->setObjectName(QStringLiteral("Label4"));
    box->addStretch();
    box->addWidget(sireLabel);
    box->addWidget(horseName_);
    box->addWidget(damLabel);
    box->addStretch();
    nodes_.append({QString(), horseName_});
    return column;
}

QWidget* PedigreeChart::buildAncestor(const QString& path, int generation, const QStringList& columns)
{
    // Great-grandparents have no title: the lines tell whose parent each is.
    QWidget* panel = nullptr;
    if (generation == 3) {
        auto* frame = new QFrame(this);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setToolTip(ancestorTitle(path));
        panel = frame;
    } else {
        panel = new QGroupBox(ancestorTitle(path), this);
    }
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(4, generation == 3 ? 3 : 2, 4, 3);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(generation == 1 ? 1 : 3);

    QList<QPair<QString, QWidget*>> fields;
    if (generation == 1) {
        QLineEdit* name = new QLineEdit(panel);
        name->setObjectName(path == QLatin1String("Sir") ? QStringLiteral("txtSir") : QStringLiteral("txtDam"));
        (path == QLatin1String("Sir") ? sire_ : dam_) = name;
        fields.append({QStringLiteral("Name"), name});
    }
    for (const QString& column : columns) {
        const bool note = column.endsWith(QLatin1String("Note"));
        fields.append({fieldLabel(column, path, generation), textBox(panel, note && generation < 3)});
    }
    for (int i = 0; i < fields.size(); ++i) {
        QWidget* box = fields.at(i).second;
        QLabel* label = smallLabel(fields.at(i).first, panel);
        label->setBuddy(box);
        const Cell cell = cellOf(i, generation);
        if (generation == 1) {
            grid->addWidget(label, cell.row, 0, 1, 4);
            grid->addWidget(box, cell.row + 1, 0, 1, 4);
        } else {
            grid->addWidget(label, cell.row, cell.column);
            grid->addWidget(box, cell.row, cell.column + 1, 1, cell.span);
        }
    }
    // Names and owners need the room more than registration numbers.
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(3, generation == 2 ? 1 : 2);
    nodes_.append({path, panel});
    return panel;
}

QWidget* PedigreeChart::textBox(QWidget* panel, bool multiLine)
{
    // Made in the order of the chart, so the focus moves through it in that order.
    QWidget* box = nullptr;
    if (multiLine) {
        auto* text = new NotesBox(panel);
        text->setTabChangesFocus(true);
        text->setMinimumHeight(34);
        box = text;
    } else {
        box = new QLineEdit(panel);
    }
    box->setMinimumWidth(50);
    box->setObjectName(QStringLiteral("txtFix(%1)").arg(boxes_.size()));
    boxes_.append(box);
    return box;
}

void PedigreeChart::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QList<pedigreelines::Box> boxes;
    for (const Node& node : nodes_)
        boxes.append({node.path, QRect(node.widget->mapTo(this, QPoint(0, 0)), node.widget->size())});
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
    painter.drawLines(pedigreelines::connectors(boxes));
}
