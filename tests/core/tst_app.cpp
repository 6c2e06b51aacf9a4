/*
 * Checks the application's life cycle: IsCreated turns true with Create and false with Release,
 * and in between the given prompts object comes back by address and a screen answers although the
 * test supplies none.
 */
#include "core/App.h"
#include "platform/IScreen.h"
#include "support/FakePrompts.h"
#include "support/TestMain.h"

class TestApp : public QObject {
    Q_OBJECT
private slots:
    void createsAndReleasesOnce()
    {
        FakePrompts prompts;
        Services services;
        services.prompts = &prompts;
        QVERIFY(!app::IsCreated());
        app::Create(services);
        QVERIFY(app::IsCreated());
        QCOMPARE(&app::prompts(), static_cast<IPrompts*>(&prompts));
        QCOMPARE(app::screen().WidthTwips(), 11550);
        app::Release();
        QVERIFY(!app::IsCreated());
    }
};

QUORREL_TEST_MAIN(TestApp)
#include "tst_app.moc"
