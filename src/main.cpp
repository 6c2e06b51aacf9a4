// The quorrel program: the Qt services, the long-lived objects, the product,
// then the splash and the main window.
#include "core/App.h"
#include "app/Lifecycle.h"
#include "app/ui/SingleWindow.h"
#include "app/ui/StartUp.h"
#include "platform/qt/QtServices.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString commandLine = Lifecycle::CommandLine(application.arguments().mid(1));
    // One window per user: a window already running takes the file.
    if (SingleWindow::HandOver(commandLine)) return 0;
    SingleWindow single;
    if (!single.Listen()) qWarning("Later starts cannot reach this window: %s", qPrintable(SingleWindow::ServerName()));

    QtServices services;
    Lifecycle::CreateObjects(services.AsServices());
    Lifecycle::SetupProduct();

    StartUp startUp(services, commandLine);
    QObject::connect(&single, &SingleWindow::FileHanded, &startUp, &StartUp::OpenHandedFile);
    startUp.ShowSplash();
    const int result = application.exec();
    // A run that ends without the main window closing still lets go of
    // the objects (after a normal shut-down this does nothing).
    app::Release();
    return result;
}
