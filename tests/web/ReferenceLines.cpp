// The exact reference's answers for the web page's soak, a line at a time: each line on stdin a
// request {"window": name, "boxes": {box: text}, "chosen": [option names]}, each line on stdout
// its answer {"answer": text, "kind": k}, or {"answer": null, "kind": "kept"} where the window
// keeps its result label, or {"error": why} for a request it cannot read; the kind is "answer",
// "error" (the error text) or "request" (the difficulty request), for the soak's figures.
//
// A box's text reaches the reference as the desktop's soak hands it over: its UTF-16 as Qt
// converts it to UTF-8, NUL and all, each lone surrogate becoming '?'. The page's boxes hold
// UTF-16 too; node writes a lone surrogate as a \u escape, which Qt's JSON reader keeps as that
// one unit, so a text that is not valid UTF-16 reads here as it would on the desktop.
//
// Usage: grimhollow-web-reference < requests > answers

#include "tests/reference/ReferenceAnswers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

using namespace grimhollow;

namespace {

QByteArray Line(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray Refused(const QString& why) {
    return Line({{"error", why}});
}

QString KindOf(const std::optional<std::string>& answer) {
    if (!answer) {
        return "kept";
    }
    return *answer == reference::kErrorText           ? "error"
           : *answer == reference::kDifficultyRequest ? "request"
                                                      : "answer";
}

QByteArray Answer(const QByteArray& line) {
    QJsonParseError parsing;
    const QJsonDocument request = QJsonDocument::fromJson(line, &parsing);
    if (parsing.error != QJsonParseError::NoError || !request.isObject()) {
        return Refused("not a request: " + parsing.errorString());
    }
    const QJsonObject fields = request.object();
    const std::string window = fields["window"].toString().toStdString();
    if (!reference::AnswersWindow(window)) {
        return Refused("the reference has no answers for " + QString::fromStdString(window));
    }
    reference::Entered entered;
    const QJsonObject boxes = fields["boxes"].toObject();
    for (auto box = boxes.begin(); box != boxes.end(); ++box) {
        if (!box.value().isString()) {
            return Refused("the box " + box.key() + " holds no text");
        }
        entered.boxes.emplace(box.key().toStdString(), box.value().toString().toStdString());
    }
    for (const QJsonValue& option : fields["chosen"].toArray()) {
        entered.chosen.insert(option.toString().toStdString());
    }
    try {
        const std::optional<std::string> answer = reference::WindowAnswer(window, entered);
        return Line({{"answer", answer ? QJsonValue(QString::fromStdString(*answer))
                                       : QJsonValue(QJsonValue::Null)},
                     {"kind", KindOf(answer)}});
    } catch (const std::exception& error) {
        return Refused(QString::fromUtf8(error.what()));
    }
}

} // namespace

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        const QByteArray answer = Answer(QByteArray::fromStdString(line));
        std::fwrite(answer.constData(), 1, static_cast<std::size_t>(answer.size()), stdout);
        std::fflush(stdout);
    }
    return 0;
}
