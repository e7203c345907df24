// The answer's selection on a real X display: what the mouse selects in the result label is
// offered as the PRIMARY selection, for the middle button of any program, and leaves the
// clipboard as it was; only Ctrl+C puts it on the clipboard. Both are read back by xclip, as
// another program on the desktop pastes them, while other programs hold what was there before.

#include "shell/ResultLabel.h"
#include "tests/support/CalculatorTesting.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <memory>
#include <utility>

using namespace grimhollow;
using namespace grimhollow::testing;

namespace {

// What other programs hold when the answer is shown.
const QString kElsewhereCopied = QStringLiteral("copied in another program");
const QString kElsewhereSelected = QStringLiteral("selected in another program");

enum class Gesture {
    Click,       // a press and a release on the run's first character
    Drag,        // from before the run's first character to past its last
    DragBack,    // the same drag, right to left
    DragAll,     // from the label's top-left corner to its bottom-right one
    DoubleClick, // on the run's middle character
};

// xclip, reading or holding one of the display's selections: "primary" or "clipboard".
std::unique_ptr<QProcess> Xclip(const char* selection, const QStringList& arguments) {
    auto xclip = std::make_unique<QProcess>();
    xclip->setProgram(QStringLiteral("xclip"));
    xclip->setArguments(QStringList{QStringLiteral("-selection"), QString::fromLatin1(selection)} +
                        arguments);
    xclip->start();
    if (!xclip->waitForStarted()) {
        qFatal("xclip does not start: %s", qPrintable(xclip->errorString()));
    }
    return xclip;
}

// What a program pasting the selection gets. The event loop runs meanwhile, since the program
// that holds it may be this one.
QString Held(const char* selection) {
    const std::unique_ptr<QProcess> xclip = Xclip(selection, {QStringLiteral("-o")});
    QSignalSpy finished(xclip.get(), &QProcess::finished);
    if (!finished.wait(10000)) {
        return QStringLiteral("<xclip still waiting for the %1 selection>").arg(selection);
    }
    if (xclip->exitStatus() != QProcess::NormalExit || xclip->exitCode() != 0) {
        return QStringLiteral("<nothing: %1>")
            .arg(QString::fromUtf8(xclip->readAllStandardError()).trimmed());
    }
    return QString::fromUtf8(xclip->readAllStandardOutput());
}

// Another program holding the selection with the text, until it loses it or this ends.
class HeldElsewhere {
public:
    HeldElsewhere(const char* selection, const QString& text)
        : xclip_(Xclip(selection, {QStringLiteral("-quiet")})) {
        xclip_->write(text.toUtf8());
        xclip_->closeWriteChannel();
    }
    ~HeldElsewhere() {
        xclip_->kill();
        xclip_->waitForFinished();
    }
    HeldElsewhere(const HeldElsewhere&) = delete;
    HeldElsewhere& operator=(const HeldElsewhere&) = delete;

private:
    std::unique_ptr<QProcess> xclip_;
};

// Where a plain label draws the first character of its text: inside the margin and the indent
// that a frame brings, half an "x", at the top left as the result labels align.
QPointF TextOrigin(const QLabel* label) {
    const int indent = label->indent() < 0 && label->frameWidth()
                           ? label->fontMetrics().horizontalAdvance(u'x') / 2
                           : label->margin() + std::max(label->indent(), 0);
    return QPointF(label->contentsRect().topLeft()) + QPointF(indent, indent);
}

// On the label's first line, at the given distance from the text's start.
QPoint OnFirstLine(const QLabel* label, qreal x) {
    const QPointF origin = TextOrigin(label);
    return QPointF(origin.x() + x, origin.y() + QFontMetricsF(label->font()).height() / 2)
        .toPoint();
}

void Perform(ResultLabel* label, Gesture gesture, const QString& run) {
    const QString firstLine = label->ShownLines().value(0);
    const qsizetype start = firstLine.indexOf(run);
    if (gesture != Gesture::DragAll && (run.isEmpty() || start < 0)) {
        qFatal("%s: \"%s\" is not on the first line, \"%s\"", QTest::currentDataTag(),
               qPrintable(run), qPrintable(firstLine));
    }
    const QFontMetricsF metrics(label->font());
    const auto before = [&](qsizetype offset) {
        return OnFirstLine(label, metrics.horizontalAdvance(firstLine.first(offset)));
    };
    const qsizetype middle = start + run.size() / 2;
    switch (gesture) {
    case Gesture::Click:
        QTest::mouseClick(label, Qt::LeftButton, {}, before(start) + QPoint(1, 0));
        break;
    case Gesture::Drag:
        Drag(label, before(start), before(start + run.size()));
        break;
    case Gesture::DragBack:
        Drag(label, before(start + run.size()), before(start));
        break;
    case Gesture::DragAll:
        Drag(label, label->contentsRect().topLeft(), label->contentsRect().bottomRight());
        break;
    case Gesture::DoubleClick:
        QTest::mouseDClick(label, Qt::LeftButton, {}, (before(middle) + before(middle + 1)) / 2);
        break;
    }
}

} // namespace

class ResultLabelSelectionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(QGuiApplication::clipboard()->supportsSelection());
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty(),
                 "no xclip: scripts/install-dependencies.sh test installs it");
        SetUpCalculatorWindowTests();
    }

    void theMouseSelectsForTheMiddleButtonAndCtrlCCopies_data() {
        QTest::addColumn<const CalculatorCase*>("calculator");
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<QString>("run"); // the part of the first line gone over
        QTest::addColumn<bool>("ctrlC");  // pressed after the gesture
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("copied");

        const QString base = QStringLiteral("Base");
        QTest::newRow("drag over part of two words")
            << &kMonsterBaseExperience << Gesture::Drag << QStringLiteral("ase Exp") << false
            << QStringLiteral("ase Exp") << kElsewhereCopied;
        QTest::newRow("drag right to left")
            << &kExperienceLoss << Gesture::DragBack << QStringLiteral("Loss is") << false
            << QStringLiteral("Loss is") << kElsewhereCopied;
        // The text as the answer has it, without what keeps a range on one line.
        QTest::newRow("drag over a whole answer of lines, a range among them")
            << &kMeleeDamage << Gesture::DragAll << QString() << false << kMeleeDamage.example.shown
            << kElsewhereCopied;
        QTest::newRow("double-click inside a word")
            << &kMonsterBaseExperience << Gesture::DoubleClick << QStringLiteral("peri") << false
            << QStringLiteral("Experience") << kElsewhereCopied;
        QTest::newRow("double-click on a number")
            << &kAttackRating << Gesture::DoubleClick << QStringLiteral("422") << false
            << QStringLiteral("422") << kElsewhereCopied;
        // Nothing selected, nothing offered: the other program keeps its selection.
        QTest::newRow("a click selects nothing")
            << &kMonsterBaseExperience << Gesture::Click << base << false << kElsewhereSelected
            << kElsewhereCopied;
        QTest::newRow("Ctrl+C after a drag")
            << &kMonsterBaseExperience << Gesture::Drag << base << true << base << base;
        QTest::newRow("Ctrl+C after a double-click")
            << &kManaRegeneration << Gesture::DoubleClick << QStringLiteral("gene") << true
            << QStringLiteral("Regeneration") << QStringLiteral("Regeneration");
        QTest::newRow("Ctrl+C after a click copies nothing")
            << &kMonsterBaseExperience << Gesture::Click << base << true << kElsewhereSelected
            << kElsewhereCopied;
    }

    void theMouseSelectsForTheMiddleButtonAndCtrlCCopies() {
        QFETCH(const CalculatorCase*, calculator);
        QFETCH(Gesture, gesture);
        QFETCH(QString, run);
        QFETCH(bool, ctrlC);
        QFETCH(QString, selected);
        QFETCH(QString, copied);
        WindowRecordGuard record;
        QWidget* window = ShowAnswer(*calculator);
        QCOMPARE(ResultText(window), calculator->example.shown);
        auto* result = Child<ResultLabel>(window, "lblResult");

        const HeldElsewhere copiedElsewhere("clipboard", kElsewhereCopied);
        const HeldElsewhere selectedElsewhere("primary", kElsewhereSelected);
        QTRY_COMPARE(Held("clipboard"), kElsewhereCopied);
        QTRY_COMPARE(Held("primary"), kElsewhereSelected);

        Perform(result, gesture, run);
        // Where the other program keeps its selection, the label has none.
        QCOMPARE(result->SelectedText(), selected == kElsewhereSelected ? QString() : selected);
        if (ctrlC) {
            QCOMPARE(window->focusWidget(), result);
            QTest::keyClick(window->focusWidget(), Qt::Key_C, Qt::ControlModifier);
        }
        // What another program pastes with the middle button and with Ctrl+V, and what the
        // program itself pastes.
        QCOMPARE(std::pair(Held("primary"), Held("clipboard")), std::pair(selected, copied));
        QClipboard* clipboard = QGuiApplication::clipboard();
        QCOMPARE(std::pair(clipboard->text(QClipboard::Selection),
                           clipboard->text(QClipboard::Clipboard)),
                 std::pair(selected, copied));
    }
};

QTEST_MAIN(ResultLabelSelectionTest)
#include "ResultLabelSelectionTest.moc"
