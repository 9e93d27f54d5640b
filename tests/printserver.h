// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A CUPS scheduler of the test's own: its configuration, spool, logs and socket in a
// temporary folder, a queue whose device is a file there, started and ended by its id.
// The backend is a small script in a folder of programs of its own, so that every job's
// document lands in the file as the server received it.

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <array>
#include <csignal>
#include <cups/cups.h>
#include <memory>
#include <sys/stat.h>

class PrintServer
{
public:
    PrintServer()
    {
        const QString root = m_dir.path();
        for (const char *folder : { "spool", "tmp", "cache", "state", "log", "bin/backend" })
            QDir(root).mkpath(QLatin1String(folder));
        QDir(root).mkpath(QStringLiteral("out"));
        ::chmod(QFile::encodeName(root).constData(), 0755);
        ::chmod(QFile::encodeName(root + QStringLiteral("/out")).constData(), 0777);
        // The scheduler runs its helpers from ServerBin: the system's, and our backend.
        QFile::link(QStringLiteral("/usr/lib/cups/daemon"), root + QStringLiteral("/bin/daemon"));
        QFile::link(QStringLiteral("/usr/lib/cups/filter"), root + QStringLiteral("/bin/filter"));
        write(QStringLiteral("bin/backend/capture"),
              "#!/bin/sh\n"
              "if [ $# -eq 0 ]; then echo 'direct capture \"Unknown\" \"Capture\"'; exit 0; fi\n"
              "out=${DEVICE_URI#capture:}\n"
              "if [ -n \"$6\" ]; then cat \"$6\" > \"$out\"; else cat > \"$out\"; fi\n",
              0755);
        m_socket = root + QStringLiteral("/cups.sock");
        const QByteArray at = QFile::encodeName(root);
        write(QStringLiteral("cupsd.conf"),
              "Listen " + QFile::encodeName(m_socket) +
                  "\nLogLevel info\nWebInterface No\nBrowsing No\nPreserveJobHistory Yes\n"
                  "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                  "<Policy default>\n<Limit All>\nOrder allow,deny\nAllow all\n</Limit>\n"
                  "</Policy>\n",
              0644);
        write(QStringLiteral("cups-files.conf"),
              "ServerRoot " + at + "\nServerBin " + at + "/bin\nRequestRoot " + at +
                  "/spool\nTempDir " + at + "/tmp\nCacheDir " + at + "/cache\nStateDir " + at +
                  "/state\nErrorLog " + at + "/log/error_log\nAccessLog " + at +
                  "/log/access_log\nPageLog " + at + "/log/page_log\nUser lp\nGroup lp\n",
              0644);
        m_scheduler.setProgram(QStringLiteral("/usr/sbin/cupsd"));
        m_scheduler.setArguments({ QStringLiteral("-f"), QStringLiteral("-c"),
                                   root + QStringLiteral("/cupsd.conf"), QStringLiteral("-s"),
                                   root + QStringLiteral("/cups-files.conf") });
        m_scheduler.start();
        if (!m_scheduler.waitForStarted())
            return;
        for (int i = 0; i < 100 && !QFile::exists(m_socket); ++i)
            QThread::msleep(50);
        qputenv("CUPS_SERVER", QFile::encodeName(m_socket));
    }

    ~PrintServer()
    {
        // Ended by its own id, and waited for.
        if (m_scheduler.state() != QProcess::NotRunning) {
            ::kill(pid_t(m_scheduler.processId()), SIGTERM);
            if (!m_scheduler.waitForFinished(10000))
                m_scheduler.kill();
            m_scheduler.waitForFinished();
        }
    }
    Q_DISABLE_COPY_MOVE(PrintServer)

    bool running() const
    {
        return m_scheduler.state() == QProcess::Running && QFile::exists(m_socket);
    }
    QString socket() const { return m_socket; }
    // Where queue `queue` puts what it prints.
    QString captured(const QString &queue) const
    {
        return m_dir.path() + QStringLiteral("/out/") + queue + QStringLiteral(".pdf");
    }

    // A command of the CUPS client, against this server; its exit code.
    static int client(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished(30000) ? process.exitCode() : -1;
    }

    // A queue printing into its file, accepting and enabled; the default if asked.
    bool addQueue(const QString &queue, bool asDefault) const
    {
        if (client(QStringLiteral("lpadmin"),
                   { QStringLiteral("-p"), queue, QStringLiteral("-E"), QStringLiteral("-v"),
                     QStringLiteral("capture:") + captured(queue), QStringLiteral("-m"),
                     QStringLiteral("raw") }) != 0)
            return false;
        return !asDefault ||
            client(QStringLiteral("lpadmin"), { QStringLiteral("-d"), queue }) == 0;
    }

private:
    void write(const QString &name, const QByteArray &text, int mode)
    {
        QFile file(m_dir.path() + QLatin1Char('/') + name);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
        file.close();
        ::chmod(QFile::encodeName(file.fileName()).constData(), mode_t(mode));
    }

    QTemporaryDir m_dir;
    QString m_socket;
    QProcess m_scheduler;
};

// What the server holds, asked through IPP as the jobs' owner.
namespace ipp {

struct HttpClose
{
    void operator()(http_t *http) const { httpClose(http); }
};

// A job's attributes as the server reports them, each as text.
inline QHash<QString, QString> jobAttributes(const QString &socket, int id)
{
    const std::unique_ptr<http_t, HttpClose> http(
        httpConnect2(QFile::encodeName(socket).constData(), 0, nullptr, AF_LOCAL,
                     HTTP_ENCRYPTION_NEVER, 1, 30000, nullptr));
    QHash<QString, QString> found;
    if (!http)
        return found;
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(id);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "all");
    // As the job's owner, who sees its name.
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ipp_t *response = cupsDoRequest(http.get(), request, "/");
    for (ipp_attribute_t *attribute = ippFirstAttribute(response); attribute != nullptr;
         attribute = ippNextAttribute(response)) {
        if (ippGetName(attribute) == nullptr)
            continue;
        std::array<char, 1024> text {};
        ippAttributeString(attribute, text.data(), text.size());
        found.insert(QString::fromUtf8(ippGetName(attribute)), QString::fromUtf8(text.data()));
    }
    ippDelete(response);
    return found;
}

// The jobs the server holds, done or not.
inline int jobCount(const QString &socket)
{
    const std::unique_ptr<http_t, HttpClose> http(
        httpConnect2(QFile::encodeName(socket).constData(), 0, nullptr, AF_LOCAL,
                     HTTP_ENCRYPTION_NEVER, 1, 30000, nullptr));
    if (!http)
        return -1;
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(http.get(), &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(count, jobs);
    return count;
}

// The jobs the server holds, oldest first, with their attributes.
inline QList<QHash<QString, QString>> jobsAfter(const QString &socket, int before)
{
    QList<QHash<QString, QString>> jobs;
    for (int id = before + 1;; ++id) {
        const QHash<QString, QString> job = jobAttributes(socket, id);
        if (!job.contains(QStringLiteral("job-state")))
            break;
        jobs.append(job);
    }
    return jobs;
}

inline int lastJobId(const QString &socket)
{
    int id = 0;
    while (jobAttributes(socket, id + 1).contains(QStringLiteral("job-state")))
        ++id;
    return id;
}

} // namespace ipp
