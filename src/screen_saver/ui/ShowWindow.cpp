/*
 * Shows the pictures over the whole window. A one-second timer asks the PictureShow for a change,
 * and display() keeps the new picture and its description. reload() then loads only that picture
 * at the window's current size for paintEvent. A resize re-places the caption and reloads. When
 * the window is set to end by the user, a key or a mouse movement can close it, and closing stops
 * the clock and emits ended.
 */
#include "screen_saver/ui/ShowWindow.h"

#include "gui/NamedWidgets.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int CaptionPoints = 24;

void applyColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

ShowWindow::ShowWindow(std::unique_ptr<PictureShow> show, QColor background, QColor captionColour, Ending ending,
                       QWidget* parent)
    : QWidget(parent), show_(std::move(show)), ending_(ending),
      caption_(namedwidgets::label(this, QStringLiteral("lbldesc"), QString()))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Brindlewick Screen Saver"));
    // paintEvent fills the whole rectangle itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    applyColour(this, QPalette::Window, background);
    setCursor(Qt::BlankCursor);
    // Tracking lets movements without a pressed button reach mouseMoveEvent.
    setMouseTracking(true);
    // Strong focus lets key presses arrive at keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);

    QFont font = caption_->font();
    font.setPointSize(CaptionPoints);
    font.setBold(true);
    font.setUnderline(true);
    caption_->setFont(font);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setAutoFillBackground(false);
    applyColour(caption_, QPalette::WindowText, captionColour);
    // Movements over the caption reach the window, which leaves them uncounted.
    caption_->setAttribute(Qt::WA_TransparentForMouseEvents);

    clock_.setInterval(1000);
    connect(&clock_, &QTimer::timeout, this, &ShowWindow::tick);
}

void ShowWindow::start()
{
    // The first picture is shown at once instead of after the first second.
    if (const auto first = show_->start())
        display(*first);
    clock_.start();
}

void ShowWindow::tick()
{
    // When tick gives nothing, the current picture and caption stay.
    if (const auto next = show_->tick())
        display(*next);
}

QString ShowWindow::caption() const
{
    return caption_->text();
}

void ShowWindow::display(const PictureShow::Picture& picture)
{
    current_ = picture;
    reload();
    caption_->setText(picture.description);
}

void ShowWindow::reload()
{
    // Only the picture on screen is kept, at the size it is shown.
    shown_ = {};
    if (current_)
        shown_ = picturelayout::load(current_->path, size());
    update();
}

void ShowWindow::placeCaption()
{
    caption_->setGeometry(picturelayout::captionArea(size()));
}

void ShowWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (!shown_.image.isNull())
        painter.drawImage(shown_.area, shown_.image);
}

void ShowWindow::resizeEvent(QResizeEvent*)
{
    placeCaption();
    reload();
}

void ShowWindow::keyPressEvent(QKeyEvent* event)
{
    // A window ended by the host ignores keys.
    if (ending_ == Ending::ByUser && ShowEnding::keyEnds(event->text()))
        close();
}

void ShowWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (ending_ != Ending::ByUser || caption_->geometry().contains(event->position().toPoint()))
        return;
    if (userEnding_.mouseMoved())
        close();
}

void ShowWindow::closeEvent(QCloseEvent* event)
{
    // The clock is stopped so that no tick changes pictures after the window has closed.
    clock_.stop();
    event->accept();
    emit ended();
}
