/*
 * Creates fixed-size framed labels that stretch their picture, and fills them from the horse,
 * default and page picture sources or from a file. Missing horse or page pictures raise a critical
 * message through services.dialogs, while a picture that comes back null leaves the box as it was.
 * onClick adds an event filter that runs an action on mouse release.
 */
#include "widgets/PictureBoxes.h"

#include "common/Services.h"
#include "owners_horses/HorsePictures.h"
#include "platform/PictureFile.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>

namespace pictureboxes {

namespace {

// Parented to the watched widget, so it is destroyed with it; onClick keeps no pointer to it.
class ClickFilter : public QObject {
public:
    ClickFilter(QWidget& widget, std::function<void()> action)
        : QObject(&widget), action_(std::move(action))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Any button's release runs the action, and the event still goes on to the widget.
        if (event->type() == QEvent::MouseButtonRelease)
            action_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
};

} // namespace

QLabel* makeBox(QWidget* parent, const QString& objectName, QSize size)
{
    auto* box = new QLabel(parent);
    box->setObjectName(objectName);
    box->setScaledContents(true);
    box->setFixedSize(size);
    box->setFrameShape(QFrame::Panel);
    box->setFrameShadow(QFrame::Sunken);
    return box;
}

bool holdsPicture(const QLabel& box)
{
    return !box.pixmap().isNull();
}

void showHorsePicture(QLabel& box, const std::optional<QVariant>& picture, Services& services)
{
    const horsepictures::Shown shown = horsepictures::pictureFor(picture, holdsPicture(box), services.appFolder);
    if (shown.missing)
        services.dialogs.message(horsepictures::MissingText, dialogs::Buttons::Ok, dialogs::Icon::Critical,
                                 horsepictures::MissingTitle);
    // The missing message and the image are checked separately, so a null image leaves the box's
    // old picture in place.
    if (!shown.image.isNull())
        box.setPixmap(QPixmap::fromImage(shown.image));
}

void showDefaultPicture(QLabel& box, Services& services)
{
    const QImage picture = horsepictures::defaultPicture(services.appFolder);
    if (!picture.isNull())
        box.setPixmap(QPixmap::fromImage(picture));
}

bool showFile(QLabel& box, const QString& path)
{
    const QImage picture = picturefile::read(path);
    if (picture.isNull())
        return false;
    box.setPixmap(QPixmap::fromImage(picture));
    box.update();
    return true;
}

void showPagePicture(QLabel& box, pagepictures::Page page, Services& services)
{
    const pagepictures::PagePicture picture = pagepictures::pagePicture(services.appFolder, page);
    // A missing picture is reported and nothing is shown; an empty path without the missing flag
    // leaves the box untouched.
    if (picture.missing)
        services.dialogs.message(pagepictures::missingText(page), dialogs::Buttons::Ok, dialogs::Icon::Critical,
                                 pagepictures::MissingTitle);
    else if (!picture.path.isEmpty())
        showFile(box, picture.path);
}

void onClick(QWidget& widget, std::function<void()> action)
{
    new ClickFilter(widget, std::move(action));
}

} // namespace pictureboxes
