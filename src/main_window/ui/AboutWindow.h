#pragma once

#include "gui/Form.h"

class QLabel;
class QPushButton;

// The about box: the program's notice and a link to the supplier's site.
class AboutWindow : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::About;
    inline static const QString SupplierAddress = QStringLiteral("https://www.brindlewick.example/");

    explicit AboutWindow(WindowRegistry& windows);
    void load() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* picture;
    QLabel* titleLabel;
    QLabel* noticeLabel;
    QLabel* supplierLink;
    QPushButton* closeButton;
};
