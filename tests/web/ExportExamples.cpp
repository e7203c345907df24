// Writes the worked examples down for the web page's tests, so that the page is checked against
// the same rows as the desktop's windows.
//
// Usage: grimhollow-web-examples FILE

#include "tests/support/WorkedExamples.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

using namespace grimhollow::testing;

namespace {

// Turns kCalculators and kCubeRows into one JSON object with two arrays, "calculators" and "cube",
// and writes it to the file named on the command line. Row gives a calculator's two fixed examples
// and its further rows the same shape, so a reader can treat them alike. The exit code is 2 for a
// wrong number of arguments, 1 for a failed write and 0 otherwise.
QJsonObject Row(const char* what, const Example& example) {
    return {{"what", what},
            {"typed", QJsonArray::fromStringList(example.typed)},
            {"choose", example.choose},
            {"shown", example.shown}};
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    QJsonArray calculators;
    for (const CalculatorCase* calculator : kCalculators) {
        QJsonArray rows{Row("example", calculator->example),
                        Row("another example", calculator->another)};
        for (const AnswerRow& row : calculator->rows) {
            rows << Row(row.what, row.example);
        }
        calculators << QJsonObject{
            {"window", QString::fromUtf8(calculator->window.data(), calculator->window.size())},
            {"initialTexts", QJsonArray::fromStringList(calculator->initialTexts)},
            {"afterResult", calculator->afterResult},
            {"rows", rows}};
    }
    QJsonArray cube;
    for (const CubeRow& row : kCubeRows) {
        cube << QJsonObject{{"what", row.what},
                            {"choices", QJsonArray::fromStringList(row.choices)},
                            {"shown", row.shown}};
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    const QByteArray json =
        QJsonDocument(QJsonObject{{"calculators", calculators}, {"cube", cube}}).toJson();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(json) != json.size()) {
        std::fprintf(stderr, "%s: could not write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
