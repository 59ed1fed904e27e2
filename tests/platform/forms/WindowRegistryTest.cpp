/*
 * Tests WindowRegistry, which builds child windows on demand from registered factories inside a
 * client widget and tracks the active one. CountingWindow writes each call the registry makes into
 * a shared log, and it refuses to unload while its flag in refuse is set. With these, the tests
 * check which windows stay loaded and the order of activation, deactivation, unload and commit
 * calls.
 */
#include "platform/forms/WindowRegistry.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace cindral {
namespace {

// A page that counts what the registry tells it.
class CountingWindow : public ChildWindow {
public:
    CountingWindow(const QString& name, bool* refuse, QStringList* log)
        : ChildWindow(name, {}), refuse_(refuse), log_(log) {
        next_ = new QPushButton(QStringLiteral("&Next >"), this);
        next_->setFocusPolicy(Qt::StrongFocus);
    }
    QAbstractButton* NextButton() override { return next_; }
    void CommitEdits() override { *log_ << Name() + QStringLiteral(" commit"); }
    // Returning false keeps the window loaded through Unload and UnloadAll.
    bool QueryUnload() override { return !*refuse_; }
    void Unload() override { *log_ << Name() + QStringLiteral(" unload"); }
    void Activated() override { *log_ << Name() + QStringLiteral(" active"); }
    void Deactivated() override { *log_ << Name() + QStringLiteral(" inactive"); }

private:
    bool* refuse_;
    QStringList* log_;
    QPushButton* next_;
};

class Registry : public ::testing::Test {
protected:
    void SetUp() override {
        client.resize(400, 300);
        client.show();
        for (const char* name : {"Intro", "General", "RCash"}) {
            const QString n = QLatin1String(name);
            // std::map keeps its elements at fixed addresses, so the pointer taken here still sees
            // a flag a test sets later; the factory runs on each load.
            registry.Register(n, [this, n] { return std::make_unique<CountingWindow>(n, &refuse[n], &log); });
        }
    }
    QWidget client;
    WindowRegistry registry{&client};
    std::map<QString, bool> refuse;
    QStringList log;
};

TEST_F(Registry, LoadMakesTheWindowOnceAndFillsTheClientArea) {
    // Load makes the window only the first time; a second Load returns the same pointer, and an
    // unregistered name gives nullptr.
    ChildWindow* intro = registry.Load(QStringLiteral("Intro"));
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(registry.Load(QStringLiteral("Intro")), intro);
    EXPECT_EQ(intro->geometry(), client.rect());
    EXPECT_EQ(registry.ActiveWindow(), intro);
    EXPECT_EQ(registry.Load(QStringLiteral("Nothing")), nullptr);
    client.resize(500, 320);
    // The resize reaches the window only once pending events are processed.
    QApplication::processEvents();
    EXPECT_EQ(intro->size(), QSize(500, 320));
}

// A small window that places itself, as the question index does.
class PlacedWindow : public ChildWindow {
public:
    PlacedWindow() : ChildWindow(QStringLiteral("Jumper"), {}) { setGeometry(10, 0, 50, 40); }
    // Returning false keeps the registry from fitting this window to the client area, even after a
    // resize.
    bool FillsClientArea() const override { return false; }
};

TEST_F(Registry, AWindowThatPlacesItselfKeepsItsPlace) {
    registry.Register(QStringLiteral("Jumper"), [] { return std::make_unique<PlacedWindow>(); });
    ChildWindow* placed = registry.Show(QStringLiteral("Jumper"));
    ASSERT_NE(placed, nullptr);
    client.resize(500, 320);
    QApplication::processEvents();
    registry.Show(placed);
    EXPECT_EQ(placed->geometry(), QRect(10, 0, 50, 40));
}

TEST_F(Registry, WithoutAutoShowALoadedWindowStaysHidden) {
    // With auto-show off, a loaded window stays hidden and does not become active until it is
    // shown.
    registry.SetAutoShowChildren(false);
    ChildWindow* general = registry.Load(QStringLiteral("General"));
    EXPECT_TRUE(general->isHidden());
    EXPECT_EQ(registry.ActiveWindow(), nullptr);
    registry.Show(general);
    EXPECT_EQ(registry.ActiveWindow(), general);
}

TEST_F(Registry, TheWindowShownLastIsActiveAndTheOneBelowTakesOver) {
    ChildWindow* intro = registry.Show(QStringLiteral("Intro"));
    ChildWindow* report = registry.Show(QStringLiteral("RCash"));
    EXPECT_EQ(registry.ActiveWindow(), report);
    ASSERT_TRUE(registry.Unload(report));
    EXPECT_EQ(registry.ActiveWindow(), intro);
    EXPECT_EQ(registry.Find(QStringLiteral("RCash")), nullptr);
    // Showing a second window deactivates the first. Unloading the active one calls Unload before
    // Deactivated and then reactivates the window below it.
    EXPECT_EQ(log, (QStringList{"Intro active", "Intro inactive", "RCash active", "RCash unload", "RCash inactive",
                                "Intro active"}));
}

TEST_F(Registry, AWindowThatRefusesStaysLoadedAndUnloadAllPassesOverIt) {
    registry.Show(QStringLiteral("Intro"));
    registry.Show(QStringLiteral("General"));
    refuse[QStringLiteral("General")] = true;
    // UnloadAll returns how many windows it unloaded and passes over any that refuse.
    EXPECT_EQ(registry.UnloadAll(), 1);
    ASSERT_EQ(registry.LoadedWindows().size(), 1u);
    EXPECT_EQ(registry.LoadedWindows().front()->Name(), "General");
}

TEST_F(Registry, ARegistrationReplacesTheEarlierOneForTheNextLoad) {
    ChildWindow* first = registry.Load(QStringLiteral("Intro"));
    // A new registration leaves a loaded window alone; the next Load uses the new factory only
    // after that window is unloaded.
    registry.Register(QStringLiteral("Intro"),
                      [] { return std::make_unique<ChildWindow>(QStringLiteral("Intro"), QStringLiteral("BPLAN")); });
    EXPECT_EQ(registry.Load(QStringLiteral("Intro")), first);
    registry.Unload(first);
    EXPECT_EQ(registry.Load(QStringLiteral("Intro"))->FormTag(), "BPLAN");
}

TEST_F(Registry, CommitPendingEditsStoresTheActiveWindowsAnswer) {
    registry.Show(QStringLiteral("Intro"));
    registry.Show(QStringLiteral("General"));
    log.clear();
    // Only the active window commits, not every loaded one.
    CommitPendingEdits(registry);
    EXPECT_EQ(log, QStringList{"General commit"});
}

TEST_F(Registry, CommitPendingEditsWithoutAWindowDoesNothing) {
    // With no active window there is nothing to commit.
    CommitPendingEdits(registry);
    EXPECT_TRUE(log.isEmpty());
}

}  // namespace
}  // namespace cindral
