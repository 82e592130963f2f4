#pragma once

#include "billing/ServicesCatalogue.h"
#include "gui/Form.h"

class QLineEdit;
class QListWidget;

// The services catalogue: the farm's services with their standard fees,
// names and fees in two lists kept in step. There is no cancel: every close
// writes the lists back.
class ServicesCatalogueWindow : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::ServicesCatalogue;
    explicit ServicesCatalogueWindow(WindowRegistry& windows);
    void load() override;
    void saveOnClosing() override;

private:
    void addService();
    void editService();
    void deleteService();

    void showServices();
    // Tells of the stored fees that are no amount, once as the window opens.
    void nameUnreadableFees();
    int selectedService() const;
    void lockName(bool locked);
    void refuse(const QString& text, const QString& title);

    billing::ServicesCatalogue catalogue_;
    QListWidget* serviceList;
    QListWidget* feeList;
    QLineEdit* serviceBox;
    QLineEdit* feeBox;
};
