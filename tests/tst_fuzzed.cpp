// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fuzzer's run on inputs that once went wrong, each a row: hand-made damage first,
// then each finding of make fuzz (its bytes base64 encoded), before it was mended. Each
// ends in a Failure that is the document's, or imposes; none crashes or blames the
// program. Run under the sanitizers too (make test-sanitize).

#include "fuzzedrun.h"
#include "handwritten.h"

#include <QTest>

namespace {

// Settings bytes: folio, both sides, marks and collation, a4.
QByteArray chosen() { return QByteArrayLiteral("\x00\x05\x03\x20"); }

QByteArray damaged(const QByteArray &from, const QByteArray &to)
{
    handwritten::HandWritten pdf;
    pdf.add("<< /Type /Catalog /Pages 2 0 R >>");
    pdf.add("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    pdf.add("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 300] /Contents 4 0 R "
            "/Resources << /Font << /F1 5 0 R >> >> >>");
    pdf.numberedContent(1);
    pdf.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    QByteArray bytes = pdf.bytes(1);
    if (!from.isEmpty())
        bytes.replace(from, to);
    return bytes;
}

} // namespace

// QTEST_GUILESS_MAIN makes the test object; it never has a parent.
class TestFuzzed : public QObject // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

private slots:
    void neverTheProgramsFault_data();
    void neverTheProgramsFault();
};

void TestFuzzed::neverTheProgramsFault_data()
{
    QTest::addColumn<QByteArray>("input"); // the settings' bytes, then the document
    QTest::addColumn<bool>("imposes");
    QTest::newRow("sound") << chosen() + damaged({}, {}) << true;
    QTest::newRow("a startxref past any size")
        << chosen() + damaged("startxref\n", "startxref\n9999999999999999994360\n%") << false;
    QTest::newRow("a /Prev past any size")
        << chosen() + damaged("trailer\n<<", "trailer\n<< /Prev 99999999999999999999") << false;
    QTest::newRow("a generation past 32 bits")
        << chosen() + damaged("\n3 0 obj", "\n3 4294967296 obj") << false;
    QTest::newRow("cut in the middle of an object")
        << chosen() + damaged({}, {}).left(200) << false;
    QTest::newRow("no settings' bytes to speak of") << QByteArray("\x01") << true;
}

void TestFuzzed::neverTheProgramsFault()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, imposes);
    const std::optional<impose::Failure> failure = fuzzed::run(input);
    if (imposes) {
        QVERIFY2(!failure, failure ? impose::kindName(failure->kind) : "");
        return;
    }
    QVERIFY(failure);
    QVERIFY2(failure->kind != impose::Failure::Kind::Internal, impose::kindName(failure->kind));
}

QTEST_GUILESS_MAIN(TestFuzzed)
#include "tst_fuzzed.moc"
