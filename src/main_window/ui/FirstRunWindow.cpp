#include "main_window/ui/FirstRunWindow.h"

#include "main_window/FirstRun.h"
#include "gui/WindowRegistry.h"
#include "platform/Database.h"
#include "common/Services.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

FirstRunWindow::FirstRunWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("First Time Starting Up"))
{
    useCloseOnlyFrame();
    FrameFirst = new QFrame(this);
    FrameFirst->setObjectName(QStringLiteral("FrameFirst(0)"));
    FrameFirst->setFrameShape(QFrame::StyledPanel);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(FrameFirst);

    txtName = new QLineEdit(FrameFirst);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtLocation = new QLineEdit(FrameFirst);
    txtLocation->setObjectName(QStringLiteral("txtLocation"));
    Text1 = new QPlainTextEdit(FrameFirst);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    chkAgree = new QCheckBox(QStringLiteral("I have read and agree to terms of use."), FrameFirst);
    chkAgree->setObjectName(QStringLiteral("chkAgree"));
    cmdDone = new QPushButton(QStringLiteral("Done"), FrameFirst);
    cmdDone->setObjectName(QStringLiteral("cmdDone"));
    Image1 = new QLabel(FrameFirst);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setFixedSize(160, 120);
    Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/first_run.png")));

    auto* grid = new QGridLayout(FrameFirst);
    QLabel* intro = label(QStringLiteral("Label1"),
        QStringLiteral("This is the first time this software is being started. "
                       "Please enter information for setting the program up."));
    intro->setWordWrap(true);
    grid->addWidget(intro, 0, 0);
    grid->addWidget(Image1, 0, 1, 5, 1, Qt::AlignTop | Qt::AlignRight);
    grid->addWidget(label(QStringLiteral("Label2"), QStringLiteral("Enter Your Name")), 1, 0);
    grid->addWidget(txtName, 2, 0);
    grid->addWidget(label(QStringLiteral("Label3"),
                          QStringLiteral("The Name of the Main Boarding or Breeding Facility.")), 3, 0);
    grid->addWidget(txtLocation, 4, 0);
    grid->addWidget(label(QStringLiteral("Label4"), QStringLiteral("Terms Of Use")), 5, 0, 1, 2);
    grid->addWidget(Text1, 6, 0, 1, 2);
    grid->addWidget(chkAgree, 7, 0);
    grid->addWidget(cmdDone, 7, 1, Qt::AlignRight);
    grid->setRowStretch(6, 1);

    setTabOrder(txtName, txtLocation);
    setTabOrder(txtLocation, cmdDone);
    setTabOrder(cmdDone, Text1);
    setTabOrder(Text1, chkAgree);
    connect(cmdDone, &QPushButton::clicked, this, &FirstRunWindow::cmdDone_Click);
    resize(600, 520);
}

QLabel* FirstRunWindow::label(const QString& name, const QString& text)
{
    auto* l = new QLabel(text, FrameFirst);
    l->setObjectName(name);
    return l;
}

void FirstRunWindow::load()
{
    // 500 and 250 twips from the main window's corner.
    if (parentWidget())
        parentWidget()->move(33, 17);
    Text1->setPlainText(firstrun::termsOfUse());
}

void FirstRunWindow::unload()
{
    windows().show(WindowKey::StartPage);
}

void FirstRunWindow::cmdDone_Click()
{
    dialogs::DialogService& dialogs = services().dialogs;
    const firstrun::Refusal refusal = firstrun::check(chkAgree->isChecked(), txtName->text(), txtLocation->text());
    if (refusal.refused()) {
        dialogs.message(refusal.text, dialogs::Buttons::Ok, dialogs::Icon::None, refusal.title);
        return;
    }
    try {
        firstrun::finish(txtName->text(), txtLocation->text());
    } catch (const db::DbError& e) {
        dialogs.message(QStringLiteral("The set-up could not be stored: %1\r\nPlease try again.")
                            .arg(QString::fromUtf8(e.what())),
                        dialogs::Buttons::Ok, dialogs::Icon::Exclamation, QStringLiteral("First Time Starting Up"));
        return;
    }
    unloadSelf();
}
