#pragma once

#include "main_window/Form.h"

class QLabel;
class QPushButton;

// The about box: the program's notice and a link to the supplier's site.
class frmAbout : public Form {
    Q_OBJECT
public:
    inline static const QString SupplierAddress = QStringLiteral("https://www.brindlewick.example/");

    explicit frmAbout(WindowRegistry& windows);
    void load() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* cmdClose;
};
