// A freshly built main window, shown off screen, for one test.
#pragma once

#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "app/big_ideas_window.h"
#include "app/tamrel.h"

namespace ostrevan::testing {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<Tamrel>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        window.reset();
        BigIdeasWindow::ReleaseInstance();
    }
    // Resizes the window's content area and lets the layout follow.
    void ResizeContent(int width, int height) {
        window->resize(width, height + (window->height() - window->Height()));
        QCoreApplication::processEvents();
    }
    Tamrel& w() { return *window; }

    std::unique_ptr<Tamrel> window;
};

}  // namespace ostrevan::testing
