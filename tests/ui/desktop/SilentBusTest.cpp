// SPDX-License-Identifier: MIT
// A session bus that takes the connection and never speaks (a socket listened
// on and never answered): the window shows all the same, and closes.
#include "tests/support/WindowHarness.h"

#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class SilentBusTest : public QObject
{
    Q_OBJECT

  public:
    explicit SilentBusTest(int bus) : bus(bus) {}

  private slots:
    void windowShowsWhileTheBusSaysNothing()
    {
        TfrmMain window;
        QVERIFY(showWindow(window));
        // The program is on the line, waiting for the bus's greeting, with its window up.
        int caller = -1;
        const auto called = [&] { return caller >= 0 || (caller = accept(bus, nullptr, nullptr)) >= 0; };
        QTRY_VERIFY(called());
        QVERIFY(window.isVisible());
        // Hanging up lets the wait end, so that the program can end too.
        close(caller);
    }

  private:
    int bus;
};

int main(int argc, char* argv[])
{
    QTemporaryDir directory;
    const QByteArray path = directory.filePath(QStringLiteral("bus")).toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const int bus = socket(AF_UNIX, SOCK_STREAM, 0);
    if (!directory.isValid() || bus < 0 || path.size() >= int(sizeof(address.sun_path))) {
        std::fprintf(stderr, "no socket for the silent bus\n");
        return 1;
    }
    std::memcpy(address.sun_path, path.constData(), path.size());
    if (bind(bus, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 || listen(bus, 8) != 0 ||
        fcntl(bus, F_SETFL, O_NONBLOCK) != 0) {
        std::perror("silent bus");
        return 1;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + path);
    QApplication application(argc, argv);
    kelvaro::SetUpApplication();
    SilentBusTest test(bus);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "SilentBusTest.moc"
