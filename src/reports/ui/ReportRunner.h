#pragma once

#include <QString>

class QWidget;
struct Services;

namespace reports {

// Runs a report template on its staging tables and shows it in a print
// preview, from which the user prints it or saves it as a PDF. The preview
// stays open beside the program; nothing waits for it. A missing or broken
// template is reported. Returns whether the preview opened.
bool RunReport(const QString& templateFile, Services& services, QWidget* parent);

} // namespace reports
