#include "main_window/MDIForm1.h"

#include "main_window/Windows.h"

#include <QCloseEvent>
#include <QMdiArea>

MDIForm1::MDIForm1(Services& services, QWidget* parent)
    : QMainWindow(parent), services_(services), area_(new QMdiArea(this)), windows_(*area_, services)
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Brindlewick Software"));
    area_->setObjectName(QStringLiteral("mdiArea"));
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setBackground(QColor(0x80, 0x80, 0x80));
    setCentralWidget(area_);
    resize(1024, 740);
    registerWindows(windows_);
}

void MDIForm1::closeEvent(QCloseEvent* event)
{
    // The open windows store what they keep when they close.
    if (windows_.unloadAll())
        event->accept();
    else
        event->ignore();
}
