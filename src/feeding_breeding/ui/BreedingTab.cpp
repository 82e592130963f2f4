#include "feeding_breeding/ui/BreedingTab.h"

#include "gui/Form.h"

#include <QLabel>
#include <QVBoxLayout>
#include <utility>

BreedingTab::BreedingTab(Form& form, const QString& frameName, const QString& unavailableName,
                         const QString& unavailableText, QWidget* parent)
    : QWidget(parent), form_(form), frame_(new QWidget(this)), unavailable_(new QLabel(unavailableText, this))
{
    frame_->setObjectName(frameName);
    unavailable_->setObjectName(unavailableName);
    unavailable_->setAlignment(Qt::AlignCenter);
    QFont large = unavailable_->font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    unavailable_->setFont(large);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame_);
    layout->addWidget(unavailable_);
    setAvailable(false);
}

void BreedingTab::setAvailable(bool available)
{
    frame_->setVisible(available);
    unavailable_->setVisible(!available);
}

void BreedingTab::onClicked(QAbstractButton* button, std::function<void()> handler)
{
    form_.onClicked(button, std::move(handler));
}
