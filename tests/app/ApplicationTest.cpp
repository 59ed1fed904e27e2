#include "model/Error.h"
#include "shell/Application.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace cindral {
namespace {

class ApplicationEnvironment final : public ::testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<Application>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[14] = "cindral_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<Application> app_;
};

const ::testing::Environment* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

Application& App() {
    return *static_cast<Application*>(QApplication::instance());
}

// Clicks a button whose slot throws. The exception unwinds through Qt's event dispatch, whose
// frames are not exception-safe and leave what they held behind (the event's points, the weak
// references of their guards, whose shared counts may be older than the click): the leak checker
// looks away while a test that clicks so lives (LeakCheckerLooksAway), and only then.
void FailingClick(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// From its making to its end, what is allocated is not checked for leaks.
struct LeakCheckerLooksAway {
#if defined(__SANITIZE_ADDRESS__)
    LeakCheckerLooksAway() {
        __lsan_disable();
    }
    ~LeakCheckerLooksAway() {
        __lsan_enable();
    }
    LeakCheckerLooksAway(const LeakCheckerLooksAway&) = delete;
    LeakCheckerLooksAway& operator=(const LeakCheckerLooksAway&) = delete;
#endif
};

// A window with unsaved work whose buttons fail: one throws the program's own error, one a
// standard exception, one something else; a last one works.
struct FailingSlots : ::testing::Test {
    FailingSlots() {
        App().SetReporter([this](const QString& message) { reported.append(message); });
        auto* layout = new QVBoxLayout(&window);
        for (QPushButton* button : {ownError, standardError, oddThrow, works}) layout->addWidget(button);
        QObject::connect(ownError, &QPushButton::clicked, [] { throw Error("The amount is too large."); });
        QObject::connect(standardError, &QPushButton::clicked, [] { throw std::out_of_range("vector index"); });
        QObject::connect(oddThrow, &QPushButton::clicked, [] { throw 42; });
        QObject::connect(works, &QPushButton::clicked, [this] { ++worked; });
        window.show();
    }
    ~FailingSlots() override { App().SetReporter({}); }

    LeakCheckerLooksAway lookAway;  // first: it outlives everything the test makes (FailingClick)
    QDialog window;
    QPushButton* ownError = new QPushButton(QStringLiteral("Own"));
    QPushButton* standardError = new QPushButton(QStringLiteral("Standard"));
    QPushButton* oddThrow = new QPushButton(QStringLiteral("Odd"));
    QPushButton* works = new QPushButton(QStringLiteral("Works"));
    QStringList reported;
    int worked = 0;
};

TEST_F(FailingSlots, AnExceptionFromASlotIsShownAndTheProgramGoesOn) {
    FailingClick(ownError);
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].startsWith(QStringLiteral("The amount is too large.\n"))) << reported[0].toStdString();
    EXPECT_TRUE(reported[0].contains(QStringLiteral("Your plan is still open")));

    FailingClick(standardError);
    FailingClick(oddThrow);
    ASSERT_EQ(reported.size(), 3);
    EXPECT_TRUE(reported[1].contains(QStringLiteral("vector index")));
    EXPECT_TRUE(reported[2].startsWith(QStringLiteral("An unexpected error occurred.")));

    // The window is still there and its other buttons still work, also the failing one again.
    EXPECT_TRUE(window.isVisible());
    QTest::mouseClick(works, Qt::LeftButton);
    EXPECT_EQ(worked, 1);
    FailingClick(ownError);
    EXPECT_EQ(reported.size(), 4);
}

TEST_F(FailingSlots, AFailureWhileOneIsShownIsNotShownOnTopOfIt) {
    // The reporter itself runs events that fail again (as a message box's loop can).
    App().SetReporter([this](const QString& message) {
        reported.append(message);
        FailingClick(standardError);
    });
    FailingClick(ownError);
    EXPECT_EQ(reported.size(), 1);
    QTest::mouseClick(works, Qt::LeftButton);
    EXPECT_EQ(worked, 1);
}

}  // namespace
}  // namespace cindral
