/*
 * Builds the about box: a picture, a heading with the application version, a notice, the
 * supplier's address and a Close button, laid out in a grid. The constructor only creates widgets.
 * load fills in the notice and moves the frame to the corner. The address label has no link
 * behaviour of its own, so the event filter turns a left click on it into opening the address in
 * the desktop browser.
 */
#include "main_window/ui/AboutWindow.h"

#include "common/DesktopOpen.h"
#include "common/Services.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

AboutWindow::AboutWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("About Brindlewick"))
{
    picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(QPixmap(QStringLiteral(":/pictures/brindlewick.png")));
    picture->setScaledContents(true);
    // Scaled contents and a fixed size fit any picture into the same 96 by 96 square.
    picture->setFixedSize(96, 96);
    titleLabel = new QLabel(QStringLiteral("Brindlewick Version %1").arg(QCoreApplication::applicationVersion()), this);
    titleLabel->setObjectName(QStringLiteral("Label1"));
    QFont heading = titleLabel->font();
    // The heading is half again the label's own size; for example, 8 points becomes 12.
    heading.setPointSizeF(heading.pointSizeF() * 1.5);
    heading.setBold(true);
    titleLabel->setFont(heading);
    noticeLabel = new QLabel(this);
    noticeLabel->setObjectName(QStringLiteral("Label2"));
    noticeLabel->setWordWrap(true);
    supplierLink = new QLabel(SupplierAddress, this);
    supplierLink->setObjectName(QStringLiteral("Label3"));
    // A plain label styled to look like a link; its clicks arrive through the event filter
    // installed on it.
    supplierLink->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    supplierLink->setCursor(Qt::PointingHandCursor);
    supplierLink->installEventFilter(this);
    closeButton = new QPushButton(QStringLiteral("Close"), this);
    closeButton->setObjectName(QStringLiteral("cmdClose"));

    auto* grid = new QGridLayout(this);
    // The picture spans rows 0 to 2 of column 0, and column 1 stretches so the text takes the
    // spare width.
    grid->addWidget(picture, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(titleLabel, 0, 1);
    grid->addWidget(noticeLabel, 1, 1);
    grid->addWidget(supplierLink, 2, 1);
    grid->addWidget(closeButton, 3, 1, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    onClicked(closeButton, [this] { unloadSelf(); });
    resize(460, 230);
}

void AboutWindow::load()
{
    // The parent is the frame the registry put the form in, so the whole frame, title bar
    // included, moves to the top-left corner. A form without a parent stays where it is.
    if (parentWidget())
        parentWidget()->move(0, 0);
    noticeLabel->setText(QStringLiteral(
        "Brindlewick keeps the records of a horse boarding and breeding farm: owners and horses, "
        "health and performance, feeding and breeding, facilities, billing and reports.\n\n"
        "Copyright \u00a9 Brindlewick Software. All rights reserved. This program is licensed to "
        "its user under the terms of use accepted at the first start."));
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == supplierLink && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // Only a left-button release opens anything. It opens the fixed SupplierAddress rather
        // than whatever text the label shows; guard is handed the label text along with the
        // action.
        guard(supplierLink->text(), [this] { desktop::open(services(), SupplierAddress); });
        // Returning true consumes the release, so the label does nothing more with it.
        return true;
    }
    return Form::eventFilter(watched, event);
}
