#include "feeding_breeding/ui/ChartTab.h"

#include "common/Services.h"
#include "feeding_breeding/ChartKey.h"
#include "gui/Form.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

ChartTab::ChartTab(Form& form, QWidget* parent)
    : BreedingTab(form, QStringLiteral("FramMare1"), QStringLiteral("Label1(0)"),
                  QStringLiteral("Unavailable to Stallions"), parent)
{
    auto* key = new QGroupBox(QStringLiteral("Chart Key"), &frame());
    keyList = new QListWidget(key);
    keyList->setObjectName(QStringLiteral("lstKey"));
    auto* keyLayout = new QVBoxLayout(key);
    keyLayout->addWidget(keyList);

    auto* layout = new QHBoxLayout(&frame());
    layout->addStretch(1);
    layout->addWidget(key);
}

void ChartTab::showKey()
{
    const QString folder = form().services().appFolder;
    chartkey::ensureFile(folder);
    keyList->clear();
    keyList->addItems(chartkey::read(folder));
}
