// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

namespace handwritten {

// Damage to write into a file on purpose.
struct Damage
{
    int zeroOffset = 0; // this object's cross-reference entry points at offset 0
    bool cut = false; // the file ends before the lines that say where its table is
};

// A PDF written object by object, numbered from 1, for structures no writer makes.
class HandWritten
{
public:
    int reserve()
    {
        m_objects.append(QByteArray());
        return int(m_objects.size());
    }
    int add(const QByteArray &object)
    {
        m_objects.append(object);
        return int(m_objects.size());
    }
    void set(int number, const QByteArray &object) { m_objects[number - 1] = object; }
    int stream(const QByteArray &data)
    {
        return add("<< /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data +
                   "\nendstream");
    }
    // A page of 300 x 300 points, unless it inherits otherwise: its number large in the
    // middle and "head" at its top.
    int numberedContent(int number)
    {
        return stream("BT /F1 72 Tf 110 120 Td (" + QByteArray::number(number) +
                      ") Tj ET BT /F1 12 Tf 130 280 Td (head) Tj ET");
    }

    // With `information` as the document information, where it is not 0.
    QByteArray bytes(int catalog, int information = 0, Damage damage = {}) const
    {
        QByteArray pdf = "%PDF-1.4\n";
        QList<qsizetype> offsets;
        for (qsizetype i = 0; i < m_objects.size(); ++i) {
            offsets.append(pdf.size());
            pdf += QByteArray::number(i + 1) + " 0 obj\n" + m_objects.at(i) + "\nendobj\n";
        }
        const qsizetype table = pdf.size();
        pdf += "xref\n0 " + QByteArray::number(m_objects.size() + 1) + "\n0000000000 65535 f \n";
        for (qsizetype i = 0; i < offsets.size(); ++i) {
            const qsizetype at = i + 1 == damage.zeroOffset ? 0 : offsets.at(i);
            pdf += QByteArray::number(at).rightJustified(10, '0') + " 00000 n \n";
        }
        pdf += "trailer\n<< /Size " + QByteArray::number(m_objects.size() + 1) + " /Root " +
            QByteArray::number(catalog) + " 0 R";
        if (information != 0)
            pdf += " /Info " + QByteArray::number(information) + " 0 R";
        pdf += " >>\n";
        if (!damage.cut)
            pdf += "startxref\n" + QByteArray::number(table) + "\n%%EOF\n";
        return pdf;
    }

    bool write(const QString &path, int catalog) const
    {
        const QByteArray pdf = bytes(catalog);
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size();
    }

private:
    QList<QByteArray> m_objects;
};

inline QByteArray reference(int number) { return QByteArray::number(number) + " 0 R"; }

} // namespace handwritten
