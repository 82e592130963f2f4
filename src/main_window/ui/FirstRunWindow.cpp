/*
 * Builds and runs the first-run set-up window: a frame holding a name box, a facility box, a
 * read-only terms box, an agreement check box, a Done button and a picture. The constructor lays
 * these out and wires Done to finishSetUp, and load fills the terms box from firstrun::termsOfUse.
 * finishSetUp hands the check box state and both names to firstrun::check. It shows any refusal
 * and stops there; otherwise it calls firstrun::finish and closes the window. unload then asks the
 * window registry for the start page.
 */
#include "main_window/ui/FirstRunWindow.h"

#include "main_window/FirstRun.h"
#include "gui/WindowRegistry.h"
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
    // Every child widget is parented to this frame, and the outer layout has zero margins, so the
    // frame fills the whole window.
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("FrameFirst(0)"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    userNameBox = new QLineEdit(frame);
    userNameBox->setObjectName(QStringLiteral("txtName"));
    facilityNameBox = new QLineEdit(frame);
    facilityNameBox->setObjectName(QStringLiteral("txtLocation"));
    termsBox = new QPlainTextEdit(frame);
    termsBox->setObjectName(QStringLiteral("Text1"));
    termsBox->setReadOnly(true);
    termsBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    agreeBox = new QCheckBox(QStringLiteral("I have read and agree to terms of use."), frame);
    agreeBox->setObjectName(QStringLiteral("chkAgree"));
    doneButton = new QPushButton(QStringLiteral("Done"), frame);
    doneButton->setObjectName(QStringLiteral("cmdDone"));
    picture = new QLabel(frame);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setScaledContents(true);
    // The size is fixed and the contents are scaled, so the pixmap is stretched to 160 by 120
    // pixels whatever its own size.
    picture->setFixedSize(160, 120);
    picture->setPixmap(QPixmap(QStringLiteral(":/pictures/first_run.png")));

    auto* grid = new QGridLayout(frame);
    QLabel* intro = label(QStringLiteral("Label1"),
        QStringLiteral("This is the first time this software is being started. "
                       "Please enter information for setting the program up."));
    intro->setWordWrap(true);
    grid->addWidget(intro, 0, 0);
    // The picture spans rows 0 to 4 of column 1, beside the intro and both boxes; the terms
    // heading and the terms box in rows 5 and 6 span both columns.
    grid->addWidget(picture, 0, 1, 5, 1, Qt::AlignTop | Qt::AlignRight);
    grid->addWidget(label(QStringLiteral("Label2"), QStringLiteral("Enter Your Name")), 1, 0);
    grid->addWidget(userNameBox, 2, 0);
    grid->addWidget(label(QStringLiteral("Label3"),
                          QStringLiteral("The Name of the Main Boarding or Breeding Facility.")), 3, 0);
    grid->addWidget(facilityNameBox, 4, 0);
    grid->addWidget(label(QStringLiteral("Label4"), QStringLiteral("Terms Of Use")), 5, 0, 1, 2);
    grid->addWidget(termsBox, 6, 0, 1, 2);
    grid->addWidget(agreeBox, 7, 0);
    grid->addWidget(doneButton, 7, 1, Qt::AlignRight);
    // Only row 6, the terms box, takes extra height when the window is made taller.
    grid->setRowStretch(6, 1);

    // Tab goes from the name to the facility and then straight to Done, reaching the terms and the
    // agreement box only after Done.
    setTabOrder(userNameBox, facilityNameBox);
    setTabOrder(facilityNameBox, doneButton);
    setTabOrder(doneButton, termsBox);
    setTabOrder(termsBox, agreeBox);
    onClicked(doneButton, [this] { finishSetUp(); });
    resize(600, 520);
}

QLabel* FirstRunWindow::label(const QString& name, const QString& text)
{
    auto* l = new QLabel(text, frame);
    l->setObjectName(name);
    return l;
}

void FirstRunWindow::load()
{
    // 500 and 250 twips from the main window's corner.
    if (parentWidget())
        parentWidget()->move(33, 17);
    // The terms are set again each time the window is loaded, not in the constructor.
    termsBox->setPlainText(firstrun::termsOfUse());
}

void FirstRunWindow::unload()
{
    windows().show(WindowKey::StartPage);
}

void FirstRunWindow::finishSetUp()
{
    const firstrun::Refusal refusal =
        firstrun::check(agreeBox->isChecked(), userNameBox->text(), facilityNameBox->text());
    // On a refusal nothing is stored and both boxes keep what was typed; the message uses the
    // refusal's own text and title.
    if (refusal.refused()) {
        services().dialogs.message(refusal.text, dialogs::Buttons::Ok, dialogs::Icon::None, refusal.title);
        return;
    }
    // A failure leaves the window open with what was typed, to try again.
    firstrun::finish(userNameBox->text(), facilityNameBox->text());
    unloadSelf();
}
