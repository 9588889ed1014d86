#include <gtest/gtest.h>

#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "app/TApplication.h"
#include "core/EConvertError.h"
#include "tests/app/ShownErrorBox.h"

namespace {

TApplication& Application() { return *qobject_cast<TApplication*>(QCoreApplication::instance()); }

TEST(TApplication, TitleIsTheExecutablesName) { EXPECT_EQ(Application().Title(), "app_tests"); }

TEST(TApplication, MainIconIsTheWindowIconAt32By32In16Colours) {
    const QImage icon(QStringLiteral(":/MAINICON"));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(32, 32));
    EXPECT_LE(icon.colorCount(), 16);
    EXPECT_GT(icon.colorCount(), 0);
    EXPECT_TRUE(QApplication::windowIcon().availableSizes().contains(QSize(32, 32)));
}

// Whatever the desktop's language, as the program's own texts are.
TEST(TApplication, GivesQtsOwnTextsInSlovak) {
    QLineEdit box;
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) texts << action->text().section(u'\t', 0, 0);
    }
    EXPECT_EQ(texts.join(u'|').toStdString(),
              "&Späť|Zn&ovu|Vys&trihnúť|&Kopírovať|V&ložiť|Odstrániť|Vybrať všetko");
}

// An object whose handling of an event throws.
class ThrowingReceiver : public QObject {
public:
    explicit ThrowingReceiver(std::function<void()> throwSomething)
        : throwSomething_(std::move(throwSomething)) {}

    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) throwSomething_();
        return QObject::event(event);
    }

private:
    std::function<void()> throwSomething_;
};

struct ThrownCase {
    const char* what;
    std::function<void()> throwSomething;
    const char* shown;
};

std::ostream& operator<<(std::ostream& out, const ThrownCase& thrown) { return out << thrown.what; }

class EscapingException : public testing::TestWithParam<ThrownCase> {};

TEST_P(EscapingException, IsShownInTheErrorBoxUnderTheTitle) {
    ThrowingReceiver receiver(GetParam().throwSomething);
    const ErrorBoxUser user;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &event);

    ASSERT_TRUE(user.Seen());
    EXPECT_EQ(user.Seen()->message, QString::fromUtf8(GetParam().shown));
    EXPECT_EQ(user.Seen()->caption, Application().Title());
    EXPECT_TRUE(user.Seen()->criticalIcon);
}

INSTANTIATE_TEST_SUITE_P(
    Thrown, EscapingException,
    testing::Values(ThrownCase{"ConversionFailure", [] { throw EConvertError(""); },
                               "'' is not a valid integer value."},
                    ThrownCase{"LogicError", [] { throw std::logic_error("state (broken)"); },
                               "state (broken)"},
                    ThrownCase{"Int", [] { throw 42; }, "Výnimka neznámeho typu."},
                    ThrownCase{"String", [] { throw std::string("not an exception class"); },
                               "Výnimka neznámeho typu."}),
    [](const testing::TestParamInfo<ThrownCase>& thrown) {
        return std::string(thrown.param.what);
    });

TEST(TApplication, GoesOnAfterTheErrorBox) {
    int handled = 0;
    ThrowingReceiver receiver([&handled] {
        if (++handled == 1) throw std::runtime_error("first");
    });
    const ErrorBoxUser user;
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::processEvents();

    ASSERT_TRUE(user.Seen());
    EXPECT_EQ(user.Seen()->message, "first.");
    EXPECT_EQ(handled, 2);
}

TEST(TApplication, HandsAnExceptionOverToTheErrorBox) {
    const ErrorBoxUser user;
    Application().HandleException(std::make_exception_ptr(3.5));

    ASSERT_TRUE(user.Seen());
    EXPECT_EQ(user.Seen()->message, "Výnimka neznámeho typu.");
}

}  // namespace
