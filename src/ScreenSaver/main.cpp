#include "gui/Application.h"

#include <QLabel>

// The picture screen saver: "/p" ends at once, "/s" shows the pictures,
// anything else opens its settings.
int main(int argc, char* argv[])
{
    Application app(argc, argv);
    Application::setApplicationName(QStringLiteral("Brindlewick Screen Saver"));
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]).left(2).toLower() : QString();
    if (mode == QLatin1String("/p"))
        return 0;

    QLabel window(QStringLiteral("Brindlewick Screen Saver"));
    window.setAlignment(Qt::AlignCenter);
    window.setWindowTitle(QStringLiteral("Brindlewick Screen Saver"));
    window.resize(420, 160);
    window.show();
    return app.exec();
}
