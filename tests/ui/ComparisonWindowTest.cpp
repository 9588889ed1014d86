/*
 * Drives the comparison window by keys, clicks and its own calls, and checks what it shows,
 * describes to a screen reader and copies to the clipboard. The usual path is to build a window,
 * show it, start a run, let the event loop turn until the window signals Measured, and then find
 * tables, charts and buttons by their Slovak names. Short settings let a run finish by itself,
 * while endless ones hold it running until the test stops it. Exceptions from a run land in a list
 * shared by the whole application, so tests that read it empty it first.
 */
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstddef>
#include <exception>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "chart/NValuesToChart.h"
#include "core/ControlInFileName.h"
#include "core/LargestN.h"
#include "core/ThreadStack.h"
#include "platform/ExceptionReport.h"
#include "platform/OnScreen.h"
#include "testing/RecordingApplication.h"
#include "tests/ui/ComparisonFixture.h"
#include "tests/ui/ShownMainWindow.h"
#include "ui/ComparisonWindow.h"
#include "ui/chart/CostChart.h"
#include "ui/chart/StepPicture.h"

namespace {

using namespace std::chrono_literals;

// Settings for a test that must catch the window while it still measures: the run does not end in
// the test's time, so the test has to stop it, close the window or destroy it. The thorough
// verdict is not set here and keeps its default.
ComparisonSettings Endless() { return {.verdict = fake::kEndless, .chartPerN = fake::kEndless}; }

// Searches at any depth, hidden tables included, by the name a screen reader gets, so a table on a
// tab at the back is found too. Gives nullptr where none matches; many callers use the result
// straight away, so a renamed table ends such a test with a crash instead of a failed check.
QTableWidget* TableNamed(const QWidget& window, const char* name) {
    for (auto* table : window.findChildren<QTableWidget*>()) {
        if (table->accessibleName() == QString::fromUtf8(name)) {
            return table;
        }
    }
    return nullptr;
}

// Like TableNamed, this also finds the chart that is not the chosen one. Tests depend on that to
// read the chart of memory while the chart of time is in front.
CostChart* ChartNamed(const QWidget& window, const char* name) {
    for (auto* chart : window.findChildren<CostChart*>()) {
        if (chart->accessibleName() == QString::fromUtf8(name)) return chart;
    }
    return nullptr;
}

// The text a control shows, or its name for a screen reader.
std::string NameOf(const QWidget* widget) {
    // No focus at all becomes a name of its own, so a walk by Tab that loses the focus shows up in
    // the compared list.
    if (widget == nullptr) return "(none)";
    // Check boxes and the charts' choice are abstract buttons too, so this branch gives their
    // visible text. The & that marks a mnemonic is removed, as otherwise no name written in these
    // tests would match.
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text().remove(u'&').toStdString();
    }
    // A tab bar is a single stop for Tab, so it goes by the tab in front: "Porovnanie" in the
    // walks below, though there are other tabs.
    if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
        return tabs->tabText(tabs->currentIndex()).toStdString();
    }
    return widget->accessibleName().toStdString();
}

// Takes the first widget in Qt's child order whose NameOf matches, of whatever class. Callers that
// need a spin box or a button cast the result, and a name borne by two widgets would give the
// earlier one.
QWidget* ControlNamed(const QWidget& window, const char* name) {
    for (auto* control : window.findChildren<QWidget*>()) {
        if (NameOf(control) == name) return control;
    }
    return nullptr;
}

// Where the focus goes with each press of Tab.
std::vector<std::string> NamesVisitedByTab(int presses, Qt::KeyboardModifiers modifiers) {
    std::vector<std::string> visited;
    for (int press = 0; press < presses; ++press) {
        // The key goes to whichever widget has the focus at that moment, asked anew at each press,
        // because the press before has moved it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        // Noted after the press, so the list leaves out where the walk began. A full round
        // therefore ends with the starting control: from "n", nine presses over nine stops end on
        // "n" again.
        visited.push_back(NameOf(QApplication::focusWidget()));
    }
    return visited;
}

// Walks the window twice, since a finished measurement adds stops. Before it there are 9; the copy
// button, the details and the two tables of figures make 13 after it. A control added to the
// window has to be entered here at its place, and the number of presses raised with it.
TEST_F(Comparison, TabWalksEveryControlInTheOrderTheyAreSeenAndNothingElse) {
    ComparisonWindow window(nullptr, disturbances, 13, Short());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(NameOf(QApplication::focusWidget()), "n");
    // Of the two charts' choice, the one chosen: the arrow keys move between them.
    EXPECT_EQ(NamesVisitedByTab(9, Qt::NoModifier),
              (std::vector<std::string>{"Merať", "dôkladne, asi 1 minútu", "graf do n",
                                        "Kresliť graf", "graf času", "logaritmická os n",
                                        "logaritmická zvislá os", "Porovnanie", "n"}));

    // With figures to copy and a table of them.
    MeasureAndWait(window);
    // The first walk ended on "n" and the measurement is started by a call, not a press, so this
    // round starts from "n" again.
    const std::vector<std::string> round = {"Merať",
                                            "dôkladne, asi 1 minútu",
                                            "Kopírovať",
                                            "graf do n",
                                            "Kresliť graf",
                                            "graf času",
                                            "logaritmická os n",
                                            "logaritmická zvislá os",
                                            "Podrobnosti",
                                            "Porovnanie",
                                            "Namerané hodnoty",
                                            "Zásobník metód",
                                            "n"};
    EXPECT_EQ(NamesVisitedByTab(13, Qt::NoModifier), round);
    // Backwards from "n", the first stop is the one listed just before it. So the reversed list
    // skips its leading "n", runs from "Zásobník metód" up to "Merať", which makes 12 names, and
    // gets "n" as the 13th when the round closes.
    std::vector<std::string> back(round.rbegin() + 1, round.rend());
    back.push_back("n");
    EXPECT_EQ(NamesVisitedByTab(13, Qt::ShiftModifier), back);
}

// A press that starts a measurement, and where the focus is meanwhile and after it.
struct FocusAround {
    // Becomes the end of the test's name, where GoogleTest takes letters, digits and underscores
    // and no spaces or accents. That is why it differs from the control's own name below.
    std::string name;
    const char* focused;
    QKeySequence keys;
    // Where the focus has to be once the run has started: on Zastaviť if the press disabled the
    // focused control, otherwise still on that control.
    const char* whileMeasuring;
    const char* after;
};

// GoogleTest finds this by the argument's namespace and uses it to print the parameter. Without
// it, a struct is printed as its raw bytes.
void PrintTo(const FocusAround& around, std::ostream* out) { *out << around.name; }

// The fixture is already a testing::Test, so the parameter comes in through WithParamInterface.
// TestWithParam would bring in a second testing::Test base.
class FocusWhileMeasuring : public Comparison, public testing::WithParamInterface<FocusAround> {};

// The run is endless so that it cannot finish between the key press and the look at the focus.
// Stopping it by its own button then gives the second half: the focus has to return to the control
// it was taken from.
TEST_P(FocusWhileMeasuring, GoesToZastavitFromTheControlThatGotDisabledAndBack) {
    ComparisonWindow window(nullptr, disturbances, 13, Endless());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* focused = ControlNamed(window, GetParam().focused);
    focused->setFocus();
    QTest::keySequence(focused, GetParam().keys);
    // A mnemonic clicks once the button has shown itself down.
    ASSERT_TRUE(QTest::qWaitFor([&window] { return window.Measuring(); }, 5'000));
    EXPECT_EQ(NameOf(QApplication::focusWidget()), GetParam().whileMeasuring);

    // The spy has to exist before the click, since it records only what is signalled after it was
    // made.
    QSignalSpy measured(&window, &ComparisonWindow::Measured);
    ButtonOf(window, "Zastaviť")->click();
    ASSERT_TRUE(measured.wait(10'000));
    EXPECT_EQ(NameOf(QApplication::focusWidget()), GetParam().after);
}

// The first three rows start from a control that is disabled during a run, so the focus goes to
// Zastaviť and comes back. The axis box stays usable while measuring, so in the last row the focus
// must not move at all, even though the same Alt+M starts the run.
INSTANTIATE_TEST_SUITE_P(
    Table, FocusWhileMeasuring,
    testing::Values(FocusAround{"SpaceOnMerat", "Merať", QKeySequence(Qt::Key_Space), "Zastaviť",
                                "Merať"},
                    FocusAround{"SpaceOnKreslitGraf", "Kresliť graf", QKeySequence(Qt::Key_Space),
                                "Zastaviť", "Kresliť graf"},
                    FocusAround{"AltMInTheNBox", "n", QKeySequence(Qt::AltModifier | Qt::Key_M),
                                "Zastaviť", "n"},
                    FocusAround{"AltMOnTheAxisBox", "logaritmická os n",
                                QKeySequence(Qt::AltModifier | Qt::Key_M), "logaritmická os n",
                                "logaritmická os n"}),
    [](const auto& test) { return test.param.name; });

// Both presses go to whatever has the focus, as from a user who presses Space twice without
// looking. The second one must reach Zastaviť; had the focus passed on to the axis box instead, it
// would have ticked that box and left the run going, which the last check and the wait would show.
TEST_F(Comparison, StopsOnASecondSpaceRatherThanTickingTheAxisBox) {
    ComparisonWindow window(nullptr, disturbances, 13, Endless());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ButtonOf(window, "Merať")->setFocus();
    QSignalSpy measured(&window, &ComparisonWindow::Measured);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // Checked without waiting: Space clicks a button as the key is released, within keyClick,
    // unlike a mnemonic, which clicks a little later.
    ASSERT_TRUE(window.Measuring());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(measured.wait(10'000));
    EXPECT_TRUE(window.accessibleDescription().contains(QString::fromUtf8("bolo zastavené")))
        << window.accessibleDescription().toStdString();
    EXPECT_FALSE(qobject_cast<QCheckBox*>(ControlNamed(window, "logaritmická os n"))->isChecked());
}

// A number typed into a box outside its range, and the press that would start with it.
struct OutOfRange {
    std::string name;
    const char* box;
    const char* typed;
    const char* button;
    bool byKeyboard;  // its mnemonic, the focus staying in the box; otherwise a click
    // Compared with the beginning of the window's description only, so a row may give just the
    // first part of the sentence.
    const char* notice;
};

void PrintTo(const OutOfRange& typed, std::ostream* out) { *out << typed.name; }

class TypedOutOfRange : public Comparison, public testing::WithParamInterface<OutOfRange> {
protected:
    // Selects and deletes what is there before typing, so the text replaces the old number instead
    // of joining it. With an empty text the box is left empty, which is a case of its own.
    static void Type(QWidget* box, const char* typed) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, QString::fromUtf8(typed));
    }

    // The two ways differ in what they do to the focus: a mnemonic is sent to the focused box and
    // leaves the focus there, while a click goes to the button itself. The key is derived from the
    // & in the button's text, so it follows a change of the mnemonic.
    static void Press(QAbstractButton* button, bool byKeyboard) {
        if (byKeyboard) {
            QTest::keySequence(QApplication::focusWidget(), QKeySequence::mnemonic(button->text()));
            // A mnemonic clicks once the button has shown itself down.
            ASSERT_TRUE(QTest::qWaitFor([button] { return !button->isDown(); }, 5'000));
        } else {
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }
};

// Runs each row twice over the same window: first with a number the box refuses, then with 3,
// which lies in both ranges, from 1 and from 2 up to 20 000. The second half shows that a refusal
// leaves nothing behind that would keep a later press from starting.
TEST_P(TypedOutOfRange, StartsNothingSaysWhyAndKeepsTheFocusInTheBox) {
    const OutOfRange& tested = GetParam();
    ComparisonWindow window(nullptr, disturbances, 13, Endless());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* box = qobject_cast<QSpinBox*>(ControlNamed(window, tested.box));
    auto* button = qobject_cast<QAbstractButton*>(ControlNamed(window, tested.button));
    Type(box, tested.typed);
    Press(button, tested.byKeyboard);

    EXPECT_FALSE(window.Measuring());
    // A spin box may put its own value in place of a text it does not accept. The text has to stay
    // as typed, so that the notice and the box speak of the same thing.
    EXPECT_EQ(box->text().toStdString(), tested.typed);
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_TRUE(window.accessibleDescription().startsWith(QString::fromUtf8(tested.notice)))
        << window.accessibleDescription().toStdString();

    // Once it holds a number it takes, the same press starts, and the notice goes.
    Type(box, "3");
    Press(button, tested.byKeyboard);
    EXPECT_TRUE(window.Measuring());
    // "Pole" is the word each of the notices begins with, so its absence means the notice is gone.
    EXPECT_FALSE(window.accessibleDescription().contains(QString::fromUtf8("Pole")));
    // The settings are endless, so the run has to be ended here. Stop only asks for the end, and
    // the loop has to turn until the window reports that it no longer measures.
    window.Stop();
    EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.Measuring(); }, 10'000));
}

// The numbers lie one step outside: 1 where the chart needs at least 2, and 20001 where n may be
// at most 20 000. The same 20001 is tried by key and by click, as only the click could take the
// focus from the box. The last two rows give the beginning of their notices.
INSTANTIATE_TEST_SUITE_P(
    Table, TypedOutOfRange,
    testing::Values(
        OutOfRange{"GraphToOneThenAltG", "graf do n", "1", "Kresliť graf", true,
                   "Pole \u201Egraf do n\u201C berie celé číslo od 2 do 20\u00A0000; opravte ho a "
                   "stlačte Kresliť graf znova."},
        OutOfRange{"NOf20001ThenAltM", "n", "20001", "Merať", true,
                   "Pole \u201En\u201C berie celé číslo od 1 do 20\u00A0000; opravte ho a "
                   "stlačte Merať znova."},
        OutOfRange{"NOf20001ThenAClick", "n", "20001", "Merať", false,
                   "Pole \u201En\u201C berie celé číslo od 1 do 20\u00A0000"},
        OutOfRange{"EmptyGraphToThenAClick", "graf do n", "", "Kresliť graf", false,
                   "Pole \u201Egraf do n\u201C berie celé číslo od 2"}),
    [](const auto& test) { return test.param.name; });

struct OpenedWith {
    const char* typed;
    // What the n box must hold after opening: the main window's number where a comparison takes
    // it, otherwise 13.
    int n;
    const char* notice;  // what the window says of the n it starts with, or nullptr
};

// The quotes make the empty text and the leading space of " $14" visible in the test's output.
void PrintTo(const OpenedWith& opened, std::ostream* out) { *out << '"' << opened.typed << '"'; }

class OpeningTheComparison : public ShownMainWindow,
                             public testing::WithParamInterface<OpenedWith> {};

// Goes through the main window: the text is put into its edit box, its button's handler opens the
// comparison, and the n arrives in the first spin box. Where that n was not taken, the reason has
// to be the first line of the description; otherwise the description begins with the invitation to
// press Merať.
TEST_P(OpeningTheComparison, TakesTheMainWindowsNWhereAComparisonTakesIt) {
    form.LabeledEdit1->setText(QString::fromUtf8(GetParam().typed));
    form.Button3Click();
    ComparisonWindow* window = form.Comparison();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Porovnanie metód"));
    EXPECT_EQ(window->findChild<QSpinBox*>()->value(), GetParam().n);
    for (const char* text : {"Merať", "Zastaviť", "Kopírovať"}) {
        EXPECT_NE(ButtonOf(*window, text), nullptr) << text;
    }
    // Said where the verdict goes, and so read with the window.
    const QString description = window->accessibleDescription();
    if (GetParam().notice == nullptr) {
        EXPECT_TRUE(description.startsWith(QString::fromUtf8("Stlačte Merať")))
            << description.toStdString();
    } else {
        EXPECT_TRUE(description.startsWith(QString::fromUtf8(GetParam().notice) + u'\n'))
            << description.toStdString();
    }
}

// Shared by the rows for "abc" and for an empty text and by the test of repeated openings. It
// holds no-break spaces around the equals sign, and an ordinary space there would not match.
constexpr const char* kNotANumber =
    "Porovnanie začína pri n\u00A0=\u00A013: v poli n hlavného okna nie je celé číslo.";

// " $14" is read as hexadecimal with its leading space passed over: 1 x 16 + 4 = 20. 20000 and
// 20001 stand on the two sides of the upper bound, and 0 is just below the lower one. The notice
// writes -5 with the minus sign U+2212, not with a hyphen.
INSTANTIATE_TEST_SUITE_P(
    Table, OpeningTheComparison,
    testing::Values(
        OpenedWith{"7", 7, nullptr}, OpenedWith{" $14", 20, nullptr},
        OpenedWith{"20000", 20000, nullptr},
        OpenedWith{"20001", 13,
                   "Porovnanie začína pri n\u00A0=\u00A013: n\u00A0=\u00A020\u00A0001 z "
                   "hlavného okna nie je od 1 do 20\u00A0000."},
        OpenedWith{"0", 13,
                   "Porovnanie začína pri n\u00A0=\u00A013: n\u00A0=\u00A00 z hlavného "
                   "okna nie je od 1 do 20\u00A0000."},
        OpenedWith{"-5", 13,
                   "Porovnanie začína pri n\u00A0=\u00A013: n\u00A0=\u00A0\u22125 z hlavného "
                   "okna nie je od 1 do 20\u00A0000."},
        OpenedWith{"abc", 13, kNotANumber}, OpenedWith{"", 13, kNotANumber}));

// Each opening takes the main window's n anew, unless a measurement runs, or says why it does
// not; a verdict at another n is still marked as such below what it says.
TEST_F(ShownMainWindow, TakesTheMainWindowsNAtEveryOpeningOfTheComparison) {
    form.LabeledEdit1->setText(QStringLiteral("7"));
    form.Button3Click();
    ComparisonWindow* window = form.Comparison();
    auto* nBox = window->findChild<QSpinBox*>();
    ASSERT_EQ(nBox->value(), 7);
    // Closing leaves the window object in place, and the next opening shows the same one. That is
    // why nBox may be used to the end of the test.
    window->close();

    form.LabeledEdit1->setText(QStringLiteral("20"));
    form.Button3Click();
    EXPECT_EQ(nBox->value(), 20);

    window->Measure();
    // Opened while the run at 20 goes on, the window has to keep its 20: taking the 9 would put
    // another n beside a measurement already under way.
    form.LabeledEdit1->setText(QStringLiteral("9"));
    form.Button3Click();
    EXPECT_EQ(nBox->value(), 20);
    window->Stop();
    ASSERT_TRUE(QTest::qWaitFor([window] { return !window->Measuring(); }, 10'000));

    form.LabeledEdit1->setText(QStringLiteral("x"));
    form.Button3Click();
    EXPECT_EQ(nBox->value(), 13);
    // Two lines in a fixed order: why the box starts at 13, then that the verdict below was
    // measured at 20. The stopped run at 20 is thus still shown, marked as being for another n.
    EXPECT_TRUE(window->accessibleDescription().startsWith(
        QString::fromUtf8(kNotANumber) +
        QString::fromUtf8("\nTento verdikt platí pre n\u00A0=\u00A020, nie pre n\u00A0=\u00A013")))
        << window->accessibleDescription().toStdString();
}

// The comparison is kept by the main window and used again, so closing and opening must give the
// same object and leave one child of that type. A second window made at each opening would be
// counted by the last check.
TEST_F(ShownMainWindow, OpensOneComparisonAndRaisesItAgain) {
    form.Button3Click();
    ComparisonWindow* first = form.Comparison();
    first->close();
    form.Button3Click();
    EXPECT_EQ(form.Comparison(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(form.findChildren<ComparisonWindow*>().size(), 1);
}

TEST_F(ShownMainWindow, LeavesButton3OutOfTheTabOrderAndOpensTheComparisonByAltP) {
    EXPECT_EQ(form.Button3->focusPolicy(), Qt::ClickFocus);
    QTest::keyClick(&form, Qt::Key_P, Qt::AltModifier);
    // The mnemonic's click comes a moment after the key, so the window is waited for and not
    // expected at once.
    EXPECT_TRUE(QTest::qWaitFor([this] { return form.Comparison() != nullptr; }, 5'000));
}

// One finished run is checked in each place that repeats it: the table, the description, the
// labels, the progress bar and the copy. The timings differ from run to run, so the checks hold to
// names, n, state and the order of the parts and leave the figures alone.
TEST_F(Comparison, ShowsTheVerdictTheTableAndTheirCopy) {
    ComparisonWindow window(nullptr, disturbances, 13, Short());
    window.show();
    MeasureAndWait(window);

    const auto* table = TableNamed(window, "Namerané hodnoty");
    ASSERT_EQ(table->rowCount(), 5);
    EXPECT_EQ(table->item(0, 0)->text(), QString::fromUtf8("krok s rekurziou"));
    EXPECT_EQ(table->item(2, 0)->text(), QString::fromUtf8("réžia kroku"));
    EXPECT_EQ(table->item(4, 0)->text(), QString::fromUtf8("výpočet cyklom"));
    EXPECT_EQ(table->item(0, 1)->text(), "13");
    EXPECT_EQ(table->item(0, 8)->text(), QString::fromUtf8("dokončené"));
    // Words to the left, figures to the right, by column.
    const auto rightAligned = [table](int column) {
        // The alignment is a set of flags that also holds the vertical part, so the right-hand
        // flag is tested alone and not compared for equality.
        return (table->item(0, column)->textAlignment() & Qt::AlignRight) != 0;
    };
    EXPECT_FALSE(rightAligned(0));
    EXPECT_TRUE(rightAligned(3));
    EXPECT_FALSE(rightAligned(8));

    // The answer first, the statistics folded under it; a screen reader gets both with the
    // window, and the copy has both.
    const QString description = window.accessibleDescription();
    EXPECT_TRUE(description.contains(QString::fromUtf8("Bez réžie kroku trvá výpočet rekurziou")))
        << description.toStdString();
    // Finds the labels by what they say, not by their place: text that is also in the description
    // and names n = 13. The headline comes first in child order and the details second, which the
    // indices below rely on.
    std::vector<const QLabel*> saying;
    for (const auto* label : window.findChildren<QLabel*>()) {
        if (!label->text().isEmpty() && description.contains(label->text()) &&
            label->text().contains(QString::fromUtf8("n\u00A0=\u00A013"))) {
            saying.push_back(label);
        }
    }
    // An assertion and not an expectation, because the lines below index both labels.
    ASSERT_EQ(saying.size(), 2u);  // the headline and the details
    EXPECT_TRUE(saying[0]->isVisible());
    EXPECT_FALSE(saying[1]->isVisible());
    // Whatever this short run could tell (under load it may not tell the methods apart), the
    // description begins with the headline the window shows.
    EXPECT_TRUE(saying[0]->text().startsWith(QString::fromUtf8("Pri n\u00A0=\u00A013 ")));
    EXPECT_TRUE(description.startsWith(saying[0]->text())) << description.toStdString();
    EXPECT_EQ(window.findChild<QProgressBar*>()->value(),
              window.findChild<QProgressBar*>()->maximum());
    EXPECT_EQ(window.findChild<QProgressBar*>()->text(), QString::fromUtf8("100\u00A0%"));

    // The copy is expected to begin with the headline and to hold the table after an empty line,
    // its cells parted by tabs, then also the details that are folded away on screen, and the
    // table of runs.
    ButtonOf(window, "Kopírovať")->click();
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(saying[0]->text())) << copied.toStdString();
    EXPECT_TRUE(copied.contains(QString::fromUtf8("\n\ndruh\tn\t"))) << copied.toStdString();
    EXPECT_TRUE(copied.contains(saying[1]->text())) << copied.toStdString();
    EXPECT_TRUE(copied.contains(QString::fromUtf8("beh\tzačiatok\tn\t"))) << copied.toStdString();
}

// Ticked, Merať measures with the thorough settings, and the verdict says what its interval
// covers and how far the ratio wandered; unticked again, a run says its interval is of itself.
TEST_F(Comparison, MeasuresThoroughlyWhenAskedAndSaysWhatEachIntervalCovers) {
    // Uses one window for both runs, so it also shows that the box is read at each start: the
    // second run has to drop the sentences about thorough measuring that the first one brought.
    ComparisonWindow window(nullptr, disturbances, 13, Short());
    window.show();
    QCheckBox* thorough = nullptr;
    for (auto* box : window.findChildren<QCheckBox*>()) {
        if (box->text().remove(u'&') == QString::fromUtf8("dôkladne, asi 1 minútu")) thorough = box;
    }
    ASSERT_NE(thorough, nullptr);
    thorough->setChecked(true);
    MeasureAndWait(window);
    const auto* table = TableNamed(window, "Namerané hodnoty");
    ASSERT_NE(table, nullptr);
    // The count in column 2 tells which settings the run really took. It is tied to
    // kThoroughBatches, so a change of that constant carries through to here.
    EXPECT_EQ(table->item(0, 2)->text().toInt(), 2 * comparison::kThoroughBatches);
    QString description = window.accessibleDescription();
    EXPECT_TRUE(description.contains(QString::fromUtf8("Dôkladné meranie trvalo")))
        << description.toStdString();
    EXPECT_TRUE(description.contains(
        QString::fromUtf8("čas kroku s rekurziou ÷ čas kroku s cyklom sa počas neho pohyboval od")))
        << description.toStdString();

    thorough->setChecked(false);
    MeasureAndWait(window);
    description = window.accessibleDescription();
    EXPECT_FALSE(description.contains(QString::fromUtf8("Dôkladné meranie")))
        << description.toStdString();
    EXPECT_TRUE(description.contains(QString::fromUtf8("ako presne sa zmeral tento beh")))
        << description.toStdString();
}

// The stacks are made up, so the sentences can be compared to the byte: n = 13 goes 12 levels
// deep, 12 x 16 B + 0 B = 192 B, the loop takes 0 B, and 8 MiB of room is written as 8 388 608 B.
// The same figures must appear in the description, the table and the copy.
TEST_F(Comparison, ShowsEachMethodsStackBesideTheVerdictInItsTableAndInTheCopy) {
    ComparisonWindow window(nullptr, disturbances, 13, WithFakeStacks(8 * kMiB));
    window.show();
    MeasureAndWait(window);

    const QString description = window.accessibleDescription();
    EXPECT_TRUE(description.startsWith(QString::fromUtf8("Pri n\u00A0=\u00A013 ")))
        << description.toStdString();
    EXPECT_TRUE(description.contains(QString::fromUtf8(
        "\nZásobník jedného volania pri n\u00A0=\u00A013 (skúšobné), navyše oproti volaniu, "
        "ktoré nerobí nič: rekurzia 12\u00A0úrovní\u00A0×\u00A016\u00A0B + 0\u00A0B = "
        "192\u00A0B, cyklus 0\u00A0B.")))
        << description.toStdString();
    EXPECT_TRUE(
        description.contains(QString::fromUtf8("\nHlavnému vláknu, v ktorom počítajú tlačidlá, "
                                               "ostáva na rekurziu 8\u00A0388\u00A0608\u00A0B")))
        << description.toStdString();

    // The formula's terms in the columns of the table, beside the bytes measured.
    const auto* table = TableNamed(window, "Zásobník metód");
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(0, 0)->text(), QString::fromUtf8("rekurzia"));
    EXPECT_EQ(table->item(0, 2)->text(), "12");
    EXPECT_EQ(table->item(0, 3)->text(), "16");
    EXPECT_EQ(table->item(0, 4)->text(), "0");
    EXPECT_EQ(table->item(0, 5)->text(), "192");
    EXPECT_EQ(table->item(1, 0)->text(), QString::fromUtf8("cyklus"));
    EXPECT_EQ(table->item(1, 5)->text(), "0");
    EXPECT_EQ(table->item(1, 6)->text(), QString::fromUtf8("skúšobné"));

    ButtonOf(window, "Kopírovať")->click();
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains(
        QString::fromUtf8("metóda\tn\túrovne\tna úroveň (B)\tnajhlbšie volanie (B)\tzásobník "
                          "(B)\tzostavenie\nrekurzia\t13\t12\t16\t0\t192\t")))
        << copied.toStdString();
    EXPECT_TRUE(copied.contains(QString::fromUtf8("Zásobník jedného volania pri n")))
        << copied.toStdString();
}

TEST_F(Comparison, OpensWideEnoughForEachRowOfControls) {
    ComparisonWindow window(nullptr, disturbances, 13, Short());
    window.show();
    // Lets the layout settle first; a scroll bar that is not needed might otherwise be judged by
    // sizes not yet final.
    QApplication::processEvents();
    // Direct children only, as the verdict has a scroll area of its own further in, which is not
    // what this test is about.
    for (auto* area : window.findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    }
}

// Whether all of `widget` lies within what `viewport` shows.
bool ShownWhole(const QWidget& widget, const QWidget& viewport) {
    // The widget's corner is carried into the viewport's coordinates, so the answer takes the
    // present scroll position into account. mapTo needs the viewport to be an ancestor of the
    // widget.
    return viewport.rect().contains(QRect(widget.mapTo(&viewport, QPoint(0, 0)), widget.size()));
}

// Whether the comparison's tables show every row, with no need to scroll them.
void ExpectEveryRowOfTheComparisonShown(const ComparisonWindow& window) {
    for (const char* name : {"Namerané hodnoty", "Zásobník metód"}) {
        const QTableWidget* table = TableNamed(window, name);
        // With no rows the loop below would check nothing and pass. The assertion leaves this
        // helper only; the test that called it goes on, already failed.
        ASSERT_GT(table->rowCount(), 0) << name;
        EXPECT_TRUE(ShownWhole(*table, *window.findChild<QTabWidget*>())) << name;
        for (int row = 0; row < table->rowCount(); ++row) {
            EXPECT_TRUE(
                table->viewport()->rect().contains(table->visualItemRect(table->item(row, 0))))
                << name << ", row " << row;
        }
    }
}

// ctest runs this on a 1024 x 768 screen: the window as it opens there, fitted to the screen,
// shows the answer, its picture and every row of the comparison's tables without scrolling.
TEST_F(Comparison, ShowsTheAnswerAndEveryRowWithoutScrollingOnA1024By768Screen) {
    // The sizes checked here mean something on that screen only, so on another one the test is
    // skipped and not failed.
    if (QGuiApplication::primaryScreen()->size() != QSize(1024, 768)) {
        GTEST_SKIP() << "for a 1024 x 768 screen";
    }
    ComparisonWindow window(nullptr, disturbances, 13, WithFakeStacks(8 * 1024 * 1024));
    window.show();
    KeepOnScreen(window);
    MeasureAndWait(window);
    QApplication::processEvents();
    ASSERT_LE(window.frameGeometry().height(), 768);

    const QScrollArea* answerArea = nullptr;
    for (auto* area : window.findChildren<QScrollArea*>()) {
        // The outer area around the whole window holds the picture as well, but also the tabs.
        // Asking for the picture without a tab widget singles out the answer's own area.
        if (area->widget()->findChild<StepPicture*>() != nullptr &&
            area->widget()->findChild<QTabWidget*>() == nullptr) {
            answerArea = area;
        }
    }
    ASSERT_NE(answerArea, nullptr);
    const auto* picture = answerArea->widget()->findChild<StepPicture*>();
    EXPECT_TRUE(picture->isVisible());
    EXPECT_TRUE(ShownWhole(*picture, *answerArea->viewport()));
    for (const auto* label : answerArea->widget()->findChildren<QLabel*>()) {
        // The details are folded away and have no place on screen, so only the labels now visible
        // have to fit.
        if (label->isVisible()) {
            EXPECT_TRUE(ShownWhole(*label, *answerArea->viewport()));
        }
    }
    ExpectEveryRowOfTheComparisonShown(window);
}

TEST_F(Comparison, LeavesTheChartItsRoomBelowALongVerdict) {
    // Smaller than the window opens on a 1024 x 768 screen, with the verdict of a noisy run and
    // the stack's sentences.
    ComparisonWindow window(nullptr, disturbances, 13, WithFakeStacks(8 * kMiB));
    window.resize(780, 560);
    window.show();
    // Measured twice so that the sentence about several runs joins the verdict and makes it
    // longer.
    MeasureAndWait(window);
    MeasureAndWait(window);
    QApplication::processEvents();
    const auto* chart = ChartNamed(window, "Graf času podľa n");
    EXPECT_GE(chart->height(), chart->minimumSizeHint().height());
    // Everything fits the window: only the verdict scrolls, in its own area.
    QScrollArea* outer = nullptr;
    // Keeps the last direct scroll area found, which is the one around the window's whole content;
    // the verdict's own lies deeper and is left out.
    for (auto* area : window.findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly)) outer = area;
    ASSERT_NE(outer, nullptr);
    EXPECT_FALSE(outer->verticalScrollBar()->isVisible());
    // The answer above takes what its headline and picture need, and no more than leaves the
    // chart its smallest size; the opening size on a real 1024 x 768 screen, where every row of
    // the comparison shows too, is checked by the test for that screen.
    EXPECT_GE(window.findChild<QTabWidget*>()->currentWidget()->height(),
              chart->minimumSizeHint().height());
}

// n = 500 needs 499 x 16 B = 7 984 B, but the main thread has 100 x 16 B = 1 600 B left, which
// holds 100 levels and so n = 101. The thread that measures has 8 MiB, far more than the 19 999
// levels of the largest n would take, so the run itself succeeds and the sentence can tell the two
// threads apart.
TEST_F(Comparison, ExplainsAnNTheMainWindowRefusesForItsStackWithTheSameFigures) {
    // Room for 100 levels of 16 B on the main thread: n = 101 and no more.
    ComparisonWindow window(nullptr, disturbances, 500, WithFakeStacks(100 * kBytesPerLevel));
    window.show();
    MeasureAndWait(window);
    EXPECT_TRUE(window.accessibleDescription().contains(QString::fromUtf8(
        "\nPri n\u00A0=\u00A0500 by rekurzia potrebovala 499\u00A0úrovní\u00A0×\u00A016\u00A0B + "
        "0\u00A0B = 7\u00A0984\u00A0B, ale hlavnému vláknu, v ktorom počítajú tlačidlá, ostáva "
        "na ňu len 1\u00A0600\u00A0B zásobníka; zmestí sa doň najviac n\u00A0=\u00A0101 "
        "(100\u00A0úrovní\u00A0×\u00A016\u00A0B + 0\u00A0B = 1\u00A0600\u00A0B), väčšie n "
        "hlavné okno odmietne. Vlastnému vláknu porovnania, v ktorom merajú Merať a Kresliť graf, "
        "ostáva na rekurziu 8\u00A0388\u00A0608\u00A0B zásobníka; zmestí sa doň aj najväčšie n")))
        << window.accessibleDescription().toStdString();
}

TEST_F(Comparison, DrawsEachMethodsStackAgainstNOnTheChartOfMemory) {
    ComparisonWindow window(nullptr, disturbances, 13, WithFakeStacks(8 * kMiB));
    window.show();
    DrawChartAndWait(window, 20);

    auto* stackChart = ChartNamed(window, "Graf zásobníka podľa n");
    ASSERT_NE(stackChart, nullptr);
    EXPECT_FALSE(stackChart->isVisible());
    // The n values are asked of the same function with the same spacing and not written out, so
    // the test follows a change in how they are chosen.
    const std::vector<std::int32_t> ns = chart::NValuesToChart(20, chart::NSpacing::Even);
    const auto& recursion = stackChart->Points(comparison::StepKind::Recursive);
    const auto& loop = stackChart->Points(comparison::StepKind::Iterative);
    ASSERT_EQ(recursion.size(), ns.size());
    ASSERT_EQ(loop.size(), ns.size());
    for (std::size_t index = 0; index < ns.size(); ++index) {
        EXPECT_EQ(recursion[index].n, ns[index]);
        // One level fewer than n, at 16 B each: 0 at n = 1, 16 at n = 2 and 304 at n = 20. The
        // figures are made up and exact, so they are compared for equality.
        EXPECT_EQ(recursion[index].value, static_cast<double>(16 * (ns[index] - 1)));
        EXPECT_EQ(loop[index].value, 0.0);
    }
    // The looked-up step has no stack figure among a method's stacks, so on this chart it has no
    // points, unlike on the chart of time.
    EXPECT_TRUE(stackChart->Points(comparison::StepKind::LookedUp).empty());
    EXPECT_TRUE(stackChart->accessibleDescription().contains(
        QString::fromUtf8("rekurzia 16\u00A0B na úroveň")))
        << stackChart->accessibleDescription().toStdString();

    // The choice shows it, and Uložiť graf saves what is shown.
    qobject_cast<QAbstractButton*>(ControlNamed(window, "graf pamäte"))->click();
    EXPECT_TRUE(stackChart->isVisible());
    EXPECT_FALSE(ChartNamed(window, "Graf času podľa n")->isVisible());
    EXPECT_TRUE(ButtonOf(window, "Uložiť graf…")->isEnabled());

    // A row per n, the methods side by side.
    EXPECT_EQ(TableNamed(window, "Hodnoty grafu pamäte")->rowCount(), static_cast<int>(ns.size()));
    ButtonOf(window, "Kopírovať")->click();
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(
        copied.contains(QString::fromUtf8("n\trekurzia (B)\tcyklus (B)\n1\t0\t0\n2\t16\t0\n")))
        << copied.toStdString();
    // Above its figures, what the chart says, its lesson with it.
    EXPECT_TRUE(copied.contains(stackChart->accessibleDescription() + u'\n'))
        << copied.toStdString();
    EXPECT_TRUE(stackChart->accessibleDescription().endsWith(
        QString::fromUtf8("Zásobník rekurzie rastie s n, zásobník cyklu nerastie.")))
        << stackChart->accessibleDescription().toStdString();
}

TEST_F(Comparison, KeepsTheRunsSideBySideAndMarksAVerdictForAnotherN) {
    ComparisonWindow window(nullptr, disturbances, 13, Short());
    window.show();
    MeasureAndWait(window);
    MeasureAndWait(window);
    const auto* runs = TableNamed(window, "Behy merania");
    ASSERT_EQ(runs->rowCount(), 2);
    EXPECT_EQ(runs->item(1, 0)->text(), "2");
    EXPECT_EQ(runs->item(1, 2)->text(), "13");
    EXPECT_TRUE(window.accessibleDescription().contains(
        QString::fromUtf8("Spolu 2\u00A0behy pri n\u00A0=\u00A013:")))
        << window.accessibleDescription().toStdString();

    // Changing the box is enough to mark the verdict as being for another n, and setting it back
    // to 13 takes the mark away, without a new measurement in between.
    window.findChild<QSpinBox*>()->setValue(1000);
    EXPECT_TRUE(window.accessibleDescription().startsWith(QString::fromUtf8(
        "Tento verdikt platí pre n\u00A0=\u00A013, nie pre n\u00A0=\u00A01\u00A0000")))
        << window.accessibleDescription().toStdString();
    window.findChild<QSpinBox*>()->setValue(13);
    EXPECT_TRUE(window.accessibleDescription().startsWith(QString::fromUtf8("Pri n")));
}

// A text the n box does not take marks the verdict too, as typed: the box's value stays the
// last one it took, which once read as "n = 2 500" for 25000 typed, and an empty box as nothing.
TEST_F(Comparison, MarksTheVerdictForWhateverTheBoxHoldsAsTyped) {
    ComparisonWindow window(nullptr, disturbances, 13, Short());
    window.show();
    MeasureAndWait(window);
    auto* box = window.findChild<QSpinBox*>();
    box->setFocus();
    // A number in range is named as n, with its thousands parted; one out of range is quoted just
    // as typed, and an empty box is called empty. The last row types 13 again, so the mark must
    // also go after all the others.
    const struct {
        const char* typed;
        const char* mark;
    } cases[] = {
        {"2500", "Tento verdikt platí pre n\u00A0=\u00A013, nie pre n\u00A0=\u00A02\u00A0500"},
        {"25000", "Tento verdikt platí pre n\u00A0=\u00A013, nie pre \u201E25000\u201C v poli"},
        {"", "Tento verdikt platí pre n\u00A0=\u00A013, nie pre prázdne pole"},
        {"0", "Tento verdikt platí pre n\u00A0=\u00A013, nie pre \u201E0\u201C v poli"},
        {"13", "Pri n\u00A0=\u00A013 "}};
    for (const auto& tested : cases) {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, QString::fromUtf8(tested.typed));
        EXPECT_TRUE(window.accessibleDescription().startsWith(QString::fromUtf8(tested.mark)))
            << tested.typed << ": " << window.accessibleDescription().toStdString();
    }
}

// Merať shows its figures whatever tab was in front.
TEST_F(Comparison, BringsTheComparisonsTablesForwardWhenItMeasures) {
    ComparisonWindow window(nullptr, disturbances, 13, Short());
    window.show();
    DrawChartAndWait(window, 5);
    auto* tabs = window.findChild<QTabWidget*>();
    // Makes sure that drawing had brought the chart's tab to the front; without that, the check at
    // the end would prove nothing.
    ASSERT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("Graf"));
    MeasureAndWait(window);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("Porovnanie"));
}

TEST_F(Comparison, DrawsEachKindAtEveryNOfTheChartAndCopiesTheFigures) {
    ComparisonWindow window(nullptr, disturbances, 13, Short());
    window.show();
    DrawChartAndWait(window, 20);

    const auto* chart = ChartNamed(window, "Graf času podľa n");
    const std::vector<std::int32_t> ns = chart::NValuesToChart(20, chart::NSpacing::Even);
    for (const comparison::StepKind kind :
         {comparison::StepKind::Recursive, comparison::StepKind::Iterative,
          comparison::StepKind::LookedUp}) {
        const auto& points = chart->Points(kind);
        ASSERT_EQ(points.size(), ns.size());
        for (std::size_t index = 0; index < ns.size(); ++index) {
            EXPECT_EQ(points[index].n, ns[index]);
            EXPECT_LE(points[index].interval.low, points[index].value);
            EXPECT_GE(points[index].interval.high, points[index].value);
        }
    }
    // A row per n: n, then each kind's median and interval side by side.
    const auto* table = TableNamed(window, "Hodnoty grafu");
    EXPECT_EQ(table->rowCount(), static_cast<int>(ns.size()));
    // n and then three columns for each of the three kinds, 1 + 3 x 3 = 10. The second kind
    // therefore starts at column 1 + 3 = 4, whose heading is checked next.
    EXPECT_EQ(table->columnCount(), 10);
    EXPECT_EQ(table->item(0, 0)->text(), "1");
    EXPECT_TRUE(table->horizontalHeaderItem(4)->text().startsWith(
        QString::fromUtf8("krok s cyklom, medián (")));
    EXPECT_TRUE(ButtonOf(window, "Uložiť graf…")->isEnabled());

    ButtonOf(window, "Kopírovať")->click();
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    // Looks for a line equal to the whole description, so it also holds the description to one
    // line. The table has to follow at once: its heading on the next line, the row for n = 1 on
    // the one after.
    const auto description = lines.indexOf(chart->accessibleDescription());
    ASSERT_GE(description, 0) << QGuiApplication::clipboard()->text().toStdString();
    EXPECT_TRUE(
        lines[description + 1].startsWith(QString::fromUtf8("n\tkrok s rekurziou, medián (")));
    EXPECT_TRUE(lines[description + 2].startsWith(QString::fromUtf8("1\t")));
}

TEST_F(Comparison, StopsOnRequestAndKeepsWhatItMeasured) {
    ComparisonWindow window(nullptr, disturbances, 13, Endless());
    window.show();
    QSignalSpy measured(&window, &ComparisonWindow::Measured);
    window.Measure();
    EXPECT_FALSE(ButtonOf(window, "Merať")->isEnabled());
    QTest::qWait(500);  // long enough for some samples of each kind
    ButtonOf(window, "Zastaviť")->click();
    ASSERT_TRUE(measured.wait(10'000));
    EXPECT_TRUE(ButtonOf(window, "Merať")->isEnabled());
    EXPECT_FALSE(ButtonOf(window, "Zastaviť")->isEnabled());
    const auto* table = TableNamed(window, "Namerané hodnoty");
    EXPECT_GT(table->item(0, 2)->text().toInt(), 0);
    EXPECT_EQ(table->item(0, 8)->text(), QString::fromUtf8("zastavené"));
    // Too few rounds for a verdict: no figure, and the bar stays where it stopped.
    EXPECT_EQ(table->item(0, 3)->text(), QString::fromUtf8("\u2013"));
    EXPECT_TRUE(
        window.accessibleDescription().contains(QString::fromUtf8("bolo zastavené, keď malo")))
        << window.accessibleDescription().toStdString();
    // A stopped run must not pass for a finished one, so the bar stays below its end, while a
    // finished run fills it to 100 %.
    EXPECT_LT(window.findChild<QProgressBar*>()->value(),
              window.findChild<QProgressBar*>()->maximum());
}

// Stopped while it measures the stack, after an earlier Merať was stopped too: both charts
// say they are incomplete, and the window says that it was the chart that was stopped, above
// the verdict's own "bolo zastavené".
TEST_F(Comparison, MarksAStoppedChartAsIncompleteAndSaysItWasTheChart) {
    ComparisonSettings settings = Endless();
    // Each n takes at least 50 ms here, so twenty of them take at least a second. That leaves time
    // to stop the chart after its second value and well before its last.
    settings.measuring.stacks = [](std::int32_t n) {
        std::this_thread::sleep_for(50ms);
        return comparison::MethodStacks{
            .n = n,
            .recursion = kBytesPerLevel * static_cast<std::size_t>(n - 1),
            .loop = 0,
            .recursionStack = {.perLevel = kBytesPerLevel, .deepestCall = 0},
            .build = "skúšobné"};
    };
    ComparisonWindow window(nullptr, disturbances, 13, settings);
    window.show();
    QSignalSpy measured(&window, &ComparisonWindow::Measured);
    window.Measure();
    QTest::qWait(200);
    window.Stop();
    ASSERT_TRUE(measured.wait(10'000));

    window.DrawChart();
    auto* stackChart = ChartNamed(window, "Graf zásobníka podľa n");
    // Waits for points to appear and not for a fixed time, so the stop falls into the measuring of
    // stacks however fast the machine is. The chart of time has no value by then, hence the "0 z
    // 20" below.
    QTRY_VERIFY_WITH_TIMEOUT(stackChart->Points(comparison::StepKind::Iterative).size() >= 2,
                             10'000);
    window.Stop();
    ASSERT_TRUE(measured.wait(10'000));

    // How many were reached depends on when the stop took effect, so the number is read from the
    // chart and put into each expected text.
    const auto reached = stackChart->Points(comparison::StepKind::Iterative).size();
    ASSERT_LT(reached, 20u);
    const auto incomplete = stackChart->Incomplete();
    ASSERT_TRUE(incomplete.has_value());
    EXPECT_EQ(incomplete->measured, static_cast<int>(reached));
    EXPECT_EQ(incomplete->planned, 20);
    const QString mark = QString::fromUtf8("neúplný: %1 z 20 hodnôt n").arg(reached);
    EXPECT_EQ(stackChart->Layout().noteText, mark);
    EXPECT_TRUE(stackChart->accessibleDescription().contains(mark));
    EXPECT_TRUE(window.accessibleDescription().startsWith(
        QString::fromUtf8("Kreslenie grafu bolo zastavené; neúplné sú graf pamäte (%1 z 20 "
                          "hodnôt n) a graf času (0 z 20 hodnôt n).\n")
            .arg(reached)))
        << window.accessibleDescription().toStdString();
    ButtonOf(window, "Kopírovať")->click();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(mark));

    // A chart drawn anew starts whole.
    window.DrawChart();
    // Checked right after the call, before the loop turns: the mark has to go when the drawing
    // starts, not when it ends.
    EXPECT_FALSE(stackChart->Incomplete().has_value());
    EXPECT_FALSE(stackChart->accessibleDescription().contains(QString::fromUtf8("neúplný")));
    window.Stop();
    ASSERT_TRUE(measured.wait(10'000));
}

// Stands in for the user at the next file dialog: once it is active, opens the folder and
// pastes each name in turn over the one there, with Enter, while the dialog stays open; closes
// it where it is still open after the last. A dialog that does not come within the patience
// fails the test and is closed, so that the test ends.
class FileDialogUser {
public:
    // The patience of ten seconds runs from here, so this has to be made just before the call that
    // opens the dialog. It works from a timer because that call does not return until the dialog
    // is closed.
    FileDialogUser(QString folder, QStringList pasted)
        : folder_(std::move(folder)), pasted_(std::move(pasted)) {
        waited_.start();
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] { AnswerDialogIfShown(); });
        poll_.start();
    }

private:
    void AnswerDialogIfShown() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // Tested before anything else, so a dialog that is open but never becomes active ends the
        // wait too. Rejecting it lets the blocked call return.
        if (waited_.elapsed() > 10'000) {
            poll_.stop();
            ADD_FAILURE() << "no file dialog became active";
            if (dialog != nullptr) dialog->reject();
            return;
        }
        // An inactive dialog has no focus to type into yet, so the next tick tries again.
        if (dialog == nullptr || !dialog->isActiveWindow()) return;
        // Stopped before the typing, as the events handled meanwhile could let another tick in,
        // and that one would start over with the first name.
        poll_.stop();
        dialog->setDirectory(folder_);
        for (const QString& name : pasted_) {
            // An accepted name closes the dialog, and the names left over are then not needed. A
            // refused one leaves it open for the next.
            if (!dialog->isVisible()) return;
            // Pasted and not typed, since a tab or a line break among the keys would act on the
            // dialog instead of becoming part of the name.
            QGuiApplication::clipboard()->setText(name);
            QWidget* nameBox = QApplication::focusWidget();
            QTest::keyClick(nameBox, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(nameBox, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(nameBox, Qt::Key_Return);
        }
        if (dialog->isVisible()) dialog->reject();
    }

    QString folder_;
    QStringList pasted_;
    QElapsedTimer waited_;
    QTimer poll_;
};

struct SavedAs {
    std::vector<const char*> pasted;
    // The files in the folder afterwards, joined by a slash. A slash cannot be part of a file's
    // name, so a second file written by mistake would show as such.
    const char* written;
    std::size_t refused;  // names refused before it, for a control character
};

void PrintTo(const SavedAs& saved, std::ostream* out) {
    *out << testing::PrintToString(
        std::vector<std::string>(saved.pasted.begin(), saved.pasted.end()));
}

class SavingTheChart : public Comparison, public testing::WithParamInterface<SavedAs> {};

TEST_P(SavingTheChart, GivesANameWithoutAnExtensionPngAndRefusesControlCharacters) {
    // The list belongs to the application and outlives a test, so what an earlier one left there
    // would be counted as a refusal here.
    fake::RecordingApplication::Instance().received.clear();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ComparisonWindow window(nullptr, disturbances, 13, Short());
    window.show();
    QStringList pasted;
    for (const char* name : GetParam().pasted) pasted.append(QString::fromUtf8(name));
    const FileDialogUser user(folder.path(), pasted);
    window.SaveChart();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).join(u'/').toStdString(),
              GetParam().written);
    const auto& received = fake::RecordingApplication::Instance().received;
    ASSERT_EQ(received.size(), GetParam().refused);
    for (std::size_t index = 0; index < received.size(); ++index) {
        // An exception_ptr does not tell its type, so it is thrown again to be sorted by the
        // handlers.
        try {
            std::rethrow_exception(received[index]);
        } catch (const core::EControlInFileName& refused) {
            // The refused names come first in each row and in the order pasted, so the refusal's
            // index is also the name's.
            EXPECT_TRUE(refused.Quoted().starts_with(GetParam().pasted[index]))
                << refused.Message();
        } catch (...) {
            ADD_FAILURE() << "refused for another reason: " << MessageOf(received[index]).text;
        }
    }
}

// A name without an extension gets .png, and one that has it is left as it is. U+0085 is a control
// character too, though not an ASCII one. In the last row the tab and the carriage return are
// refused in turn before "ok" is taken, so two refusals are expected.
INSTANTIATE_TEST_SUITE_P(Table, SavingTheChart,
                         testing::Values(SavedAs{{"noext"}, "noext.png", 0},
                                         SavedAs{{"graf.png"}, "graf.png", 0},
                                         SavedAs{{"graf\n1.png", "graf1.png"}, "graf1.png", 1},
                                         SavedAs{{"graf\u0085", "graf"}, "graf.png", 1},
                                         SavedAs{{"a\tb", "\rc.png", "ok"}, "ok.png", 2}));

TEST_F(Comparison, StopsWhenClosedAndWhenDestroyedMidway) {
    {
        // The largest n a comparison takes, so a single step is long and the end comes while there
        // is work in progress. Closing keeps the object, so the end can be watched on it; the
        // second half cannot do that.
        ComparisonWindow window(nullptr, disturbances, 20000, Endless());
        window.show();
        window.Measure();
        window.close();
        EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.Measuring(); }, 10'000));
    }
    // Destroyed while measuring, as when the program ends: no report reaches a window gone.
    auto window = std::make_unique<ComparisonWindow>(nullptr, disturbances, 20000, Endless());
    window->Measure();
    window.reset();
    // Delivers what was still queued when the window went. A report sent to it after its end would
    // show itself here and not in some later test.
    QCoreApplication::processEvents();
}

}  // namespace

namespace {

// Steps that fail on their first sample, as a refused n would.
class FailingSteps final : public comparison::StepTimer {
public:
    // Ignores its arguments and fails at the first call, so the run ends before it has one sample.
    // The text is what the test later finds in the error box's list.
    std::chrono::nanoseconds Time(comparison::StepKind, std::int32_t, int) override {
        throw std::runtime_error("krok zlyhal");
    }
};

// The largest n the window says its own thread, where Merať and Kresliť graf compute, holds;
// 0 where it says none.
std::int32_t OwnThreadsLargestN(const QString& description) {
    // Both numbers may hold no-break spaces between their thousands, so the classes admit them.
    // The sentence for a thread that holds even the largest n has no "najviac" and does not match,
    // which gives 0.
    static const QRegularExpression kOwnThread(QString::fromUtf8(
        "Vlastnému vláknu porovnania, v ktorom merajú Merať a Kresliť graf, ostáva na rekurziu "
        "[0-9\u00A0]+\u00A0B zásobníka; zmestí sa doň najviac n\u00A0=\u00A0([0-9\u00A0]+) "
        "\\("));
    const QRegularExpressionMatch match = kOwnThread.match(description);
    // The no-break spaces are removed first, as toInt takes digits without grouping: "1 234" has
    // to become 1234.
    return match.hasMatch() ? match.captured(1).remove(QChar(0xA0)).toInt() : 0;
}

// The n each refusal received names as the largest that fits.
std::vector<std::int32_t> NamedByRefusals(const std::vector<std::exception_ptr>& received) {
    // A refusal for another reason is reported as a failure and adds no number, so the list then
    // also comes out shorter than the caller expects.
    std::vector<std::int32_t> named;
    for (const std::exception_ptr& refusal : received) {
        try {
            std::rethrow_exception(refusal);
        } catch (const core::ENTooDeep& error) {
            named.push_back(error.LargestThatFits());
        } catch (...) {
            ADD_FAILURE() << MessageOf(refusal).text;
        }
    }
    return named;
}

TEST_F(Comparison, RefusesOnItsOwnThreadJustWhatItsSentenceSaysDoesNotFitThere) {
    // A measuring thread as small as a lowered main thread's stack: the sentence, Kresliť graf
    // and Merať speak of the one stack with one largest n.
    ComparisonSettings settings = Short();
    settings.measuring.stackBytes = 256 * 1024;
#if defined(_WIN32)
    // wine makes every thread's stack at least 1 MiB, whatever the thread asks for, and at
    // 48 B a level 1 MiB holds the recursion at the bound: only Windows itself runs this.
    std::size_t left = 0;
    // Asks a thread of the requested size how much stack it really got. The function passed has no
    // captures, so the result travels through the pointer to left.
    core::RunOnThreadOfStack(
        settings.measuring.stackBytes,
        [](void* out) { *static_cast<std::size_t*>(out) = core::StackLeftAtThreadStart(); }, &left);
    if (left > settings.measuring.stackBytes) GTEST_SKIP() << "a thread's stack size not kept";
#endif
    ComparisonWindow window(nullptr, disturbances, 13, settings);
    window.show();
    auto& received = fake::RecordingApplication::Instance().received;
    received.clear();
    MeasureAndWait(window);
    const std::int32_t largest = OwnThreadsLargestN(window.accessibleDescription());
    // 0 would mean that the sentence was not found. The upper check matters for what follows:
    // largest + 1 still has to be a number the boxes accept, or nothing would start.
    ASSERT_GT(largest, 1) << window.accessibleDescription().toStdString();
    ASSERT_LT(largest, core::kLargestN);
    EXPECT_TRUE(received.empty());

    // One n too many, first for the chart and then for Merať. Each has to be refused and to name
    // the same largest n, and the run still has to signal its end, as both calls wait for it.
    DrawChartAndWait(window, largest + 1);
    window.findChild<QSpinBox*>()->setValue(largest + 1);
    MeasureAndWait(window);
    EXPECT_EQ(NamedByRefusals(received), (std::vector<std::int32_t>{largest, largest}));

    // The largest itself runs there, and the sentence names it again.
    received.clear();
    // The other side of the bound: the n named as the largest has to run without a refusal, so the
    // sentence is neither too generous nor too strict.
    window.findChild<QSpinBox*>()->setValue(largest);
    MeasureAndWait(window);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(OwnThreadsLargestN(window.accessibleDescription()), largest);
}

// A step that throws on the measuring thread must reach the application's handler once, with its
// own text, and still end the run: Measured is signalled, Merať can be pressed again and the bar
// stays short of its end.
TEST_F(Comparison, ShowsAFailingStepInTheErrorBoxAndIsReadyAgain) {
    ComparisonSettings settings = Short();
    settings.measuring.steps = [] { return std::make_unique<FailingSteps>(); };
    ComparisonWindow window(nullptr, disturbances, 13, settings);
    window.show();
    auto& received = fake::RecordingApplication::Instance().received;
    received.clear();
    MeasureAndWait(window);
    // Has to hold before front() is used, which needs a list that is not empty.
    ASSERT_EQ(received.size(), 1U);
    try {
        std::rethrow_exception(received.front());
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "krok zlyhal");
    }
    // Emptied for the tests after this one, which share the list.
    received.clear();
    EXPECT_TRUE(ButtonOf(window, "Merať")->isEnabled());
    EXPECT_LT(window.findChild<QProgressBar*>()->value(),
              window.findChild<QProgressBar*>()->maximum());
}

}  // namespace
