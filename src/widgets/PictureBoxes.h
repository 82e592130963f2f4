#pragma once

#include "owners_horses/PagePictures.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class QLabel;
class QWidget;
struct Services;

// A window that shows one of the page pictures (start page, owner page,
// facility page): the page pictures window hands it a newly chosen picture.
class PagePictureShower {
public:
    virtual ~PagePictureShower() = default;
    virtual void showPagePictureFile(const QString& path) = 0;
};

// Showing pictures in the windows' picture boxes, which stretch their
// picture to the box.
namespace pictureboxes {

QLabel* makeBox(QWidget* parent, const QString& objectName, QSize size);
bool holdsPicture(const QLabel& box);

// The horse picture routine: the row's picture (nothing when the row source
// has no row), the "Picture Missing" message when its file cannot be shown,
// and the default picture for a horse without one.
void showHorsePicture(QLabel& box, const std::optional<QVariant>& picture, Services& services);

// The farm's default horse picture.
void showDefaultPicture(QLabel& box, Services& services);

// Loads the picture file into the box; false, and the box as it was, when
// it cannot be read.
bool showFile(QLabel& box, const QString& path);

// A page's own picture by its page file, or the page's missing message.
void showPagePicture(QLabel& box, pagepictures::Page page, Services& services);

// Runs `action` when the widget is clicked, even a read-only or disabled-looking one.
void onClick(QWidget& widget, std::function<void()> action);

} // namespace pictureboxes
