#pragma once

#include "screen_saver/PictureLayout.h"
#include "screen_saver/PictureShow.h"

#include <QColor>
#include <QTimer>
#include <QWidget>
#include <memory>

class QLabel;

// The show: the pictures one after another on the background colour, each
// centred with its description beneath. Full screen and above the other
// windows, it ends at a typed key or the fifth mouse movement; drawn into a
// screen saver host's window, it leaves the ending to the host.
class ShowWindow : public QWidget {
    Q_OBJECT
public:
    enum class Ending { ByUser, ByHost };

    ShowWindow(std::unique_ptr<PictureShow> show, QColor background, QColor captionColour, Ending ending,
               QWidget* parent = nullptr);

    // Shows the first picture and starts the clock.
    void start();
    // One second of the show; the clock calls it, tests may too.
    void tick();

    const PictureShow& pictureShow() const { return *show_; }
    // What is on screen now.
    const picturelayout::ShownPicture& shown() const { return shown_; }
    QString caption() const;

signals:
    void ended();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void display(const PictureShow::Picture& picture);
    void reload();
    void placeCaption();

    std::unique_ptr<PictureShow> show_;
    Ending ending_;
    QLabel* caption_;
    QTimer clock_;
    ShowEnding userEnding_;
    std::optional<PictureShow::Picture> current_;
    picturelayout::ShownPicture shown_;
};
