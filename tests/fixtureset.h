// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The documents the command line's tests impose, each made once per run in a folder of
// its own, and a password made up for the run.

#include "fixtures.h"

#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <QTemporaryDir>

namespace fixtureset {

// The fixtures, made once per run.
class Fixtures
{
public:
    QString path(const QString &name)
    {
        QString file = m_dir.filePath(name + QLatin1String(".pdf"));
        if (QFile::exists(file))
            return file;
        bool made = false;
        if (name == QLatin1String("mixed")) {
            // Portrait, landscape, stored on its side with /Rotate 90, small, large.
            made = fixtures::writeNumbered(file,
                                           { { { 148, 210 }, false },
                                             { { 210, 148 }, false },
                                             { { 148, 210 }, true },
                                             { { 105, 148 }, false },
                                             { { 297, 420 }, false },
                                             { { 100, 300 }, false },
                                             { { 148, 210 }, true } });
        } else if (name == QLatin1String("text")) {
            made = fixtures::writeText(file, 40);
        } else if (name == QLatin1String("protected")) {
            made = fixtures::encrypt(path(QStringLiteral("30")), file, password());
        } else if (name == QLatin1String("empty")) {
            made = fixtures::writeWithoutPages(file);
        } else if (name == QLatin1String("a4")) {
            made = fixtures::writeNumbered(file, 8, { 210, 297 });
        } else if (name == QLatin1String("oblong")) {
            made = fixtures::writeNumbered(file, 8, { 297, 210 });
        } else {
            made = fixtures::writeNumbered(file, name.toInt());
        }
        return made ? file : QString();
    }

    // Made up for this run: no password is written into the project.
    QByteArray password()
    {
        if (m_password.isEmpty())
            m_password = QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        return m_password;
    }

    QString passwordFile(const QByteArray &password)
    {
        QString file = m_dir.filePath(QStringLiteral("password-") + QString::number(++m_files));
        QFile out(file);
        if (out.open(QIODevice::WriteOnly))
            out.write(password + "\n");
        return file;
    }

    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_password;
    int m_files = 0;
};

inline Fixtures &fixtureSet()
{
    static Fixtures set;
    return set;
}

} // namespace fixtureset
