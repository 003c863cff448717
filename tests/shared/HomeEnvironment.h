#pragma once
// A test's own HOME and XDG_DATA_HOME, and the application's name, put back as they were by Restore()
// or at the end of the scope, so that one case leaves the next the environment it found.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

class THomeEnvironment {
public:
    // HOME and XDG_DATA_HOME become the folders `home` and `dataHome` under `root`, or unset for "-";
    // the application is named `application`.
    THomeEnvironment(const QString& root, const QString& home, const QString& dataHome,
                     const QString& application)
        : m_name(QCoreApplication::applicationName()), m_home(qgetenv("HOME")),
          m_dataHome(qgetenv("XDG_DATA_HOME")), m_hadHome(qEnvironmentVariableIsSet("HOME")),
          m_hadDataHome(qEnvironmentVariableIsSet("XDG_DATA_HOME")) {
        Set("HOME", root, home);
        Set("XDG_DATA_HOME", root, dataHome);
        QCoreApplication::setApplicationName(application);
    }
    ~THomeEnvironment() { Restore(); }
    THomeEnvironment(const THomeEnvironment&) = delete;
    THomeEnvironment& operator=(const THomeEnvironment&) = delete;

    void Restore() {
        if (m_restored)
            return;
        m_restored = true;
        QCoreApplication::setApplicationName(m_name);
        m_hadHome ? qputenv("HOME", m_home) : qunsetenv("HOME");
        m_hadDataHome ? qputenv("XDG_DATA_HOME", m_dataHome) : qunsetenv("XDG_DATA_HOME");
    }

private:
    static void Set(const char* variable, const QString& root, const QString& value) {
        if (value == u"-")
            qunsetenv(variable);
        else
            qputenv(variable, QFile::encodeName(QDir(root).filePath(value)));
    }

    QString m_name;
    QByteArray m_home;
    QByteArray m_dataHome;
    bool m_hadHome;
    bool m_hadDataHome;
    bool m_restored = false;
};
