#pragma once
// A server on this machine that never answers: a page that names it shows, by the connections the
// server was offered, whether anything was fetched from the network.

#include <QHostAddress>
#include <QString>
#include <QTcpServer>

class TNetworkTrap : public QTcpServer {
public:
    bool Listen() { return listen(QHostAddress::LocalHost); }

    // The server as a page names it, "http://127.0.0.1:PORT".
    QString Address() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }

    // Whether anything connected by now or does so within the milliseconds given.
    bool Contacted(int waitMilliseconds) {
        return waitForNewConnection(waitMilliseconds) || hasPendingConnections();
    }
};
