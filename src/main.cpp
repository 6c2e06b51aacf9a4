// The quorrel program: the Qt services, the long-lived objects, the product,
// then the splash and the main window.
#include "core/App.h"
#include "core/m_Main.h"
#include "core/ui/StartUp.h"
#include "platform/qt/QtServices.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QtServices services;
    m_Main::CreateObjects(services.AsServices());
    m_Main::SetupProduct();

    StartUp startUp(services, m_Main::CommandLine(application.arguments().mid(1)));
    startUp.ShowSplash();
    const int result = application.exec();
    // A run that ends without the main window closing still lets go of
    // the objects (after a normal shut-down this does nothing).
    app::Release();
    return result;
}
