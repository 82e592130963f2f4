#include "main_window/ui/AboutWindow.h"

#include "common/Services.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

AboutWindow::AboutWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("About Brindlewick"))
{
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/brindlewick.png")));
    Image1->setScaledContents(true);
    Image1->setFixedSize(96, 96);
    Label1 = new QLabel(QStringLiteral("Brindlewick Version 2.1"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont heading = Label1->font();
    heading.setPointSizeF(heading.pointSizeF() * 1.5);
    heading.setBold(true);
    Label1->setFont(heading);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label3 = new QLabel(SupplierAddress, this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->installEventFilter(this);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(Image1, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(Label1, 0, 1);
    grid->addWidget(Label2, 1, 1);
    grid->addWidget(Label3, 2, 1);
    grid->addWidget(cmdClose, 3, 1, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    connect(cmdClose, &QPushButton::clicked, this, &AboutWindow::unloadSelf);
    resize(460, 230);
}

void AboutWindow::load()
{
    if (parentWidget())
        parentWidget()->move(0, 0);
    Label2->setText(QStringLiteral(
        "Brindlewick keeps the records of a horse boarding and breeding farm: owners and horses, "
        "health and performance, feeding and breeding, facilities, billing and reports.\n\n"
        "Copyright \u00a9 Brindlewick Software. All rights reserved. This program is licensed to "
        "its user under the terms of use accepted at the first start."));
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label3 && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        services().shell.open(SupplierAddress);
        return true;
    }
    return Form::eventFilter(watched, event);
}
