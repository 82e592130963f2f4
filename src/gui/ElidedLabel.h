#pragma once

#include <QLabel>

// A label that shows a name, or a line that holds one: an owner's, a
// horse's, a location's. Names run as long as their boxes take, and a label
// as wide as its text would carry its window past the screen; this one takes
// the room its layout gives it. What does not fit is cut short with an
// ellipsis, and the whole text is then the label's tooltip. A label that
// wraps breaks a word too long for a line inside it and shows at most three
// lines. Plain text only.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // The whole text, shown as far as it fits; the tooltip follows.
    void setText(const QString& text);
    void clear();

    // Whether the label shows less than its whole text.
    bool isElided() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The width of so many average letters with the label's edges.
    int lettersWidth(int letters) const;
    // Where the text is drawn.
    QRect textRoom() const;
    void updateToolTip();
};

namespace namedwidgets {

// A window's label for a name, made with its object name.
ElidedLabel* elidedLabel(QWidget* parent, const QString& name, const QString& text = {});

} // namespace namedwidgets
