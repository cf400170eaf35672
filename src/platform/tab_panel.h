// The tab panel: a row of tabs over pages that all lie at the panel's origin, so
// a control placed on a page stands in window coordinates. Only the selected
// page's controls show; a control hidden on its own stays hidden on its page.
// The panel's help tag shows over its tabs and its bare pages, never over a
// control that has none of its own.
#pragma once

#include <QTabBar>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace ostrevan {

class TabPanel : public QWidget {
public:
    TabPanel(const std::vector<std::string>& captions, QWidget* parent = nullptr);

    // The selected page, 0-based.
    int Value() const { return bar_->currentIndex(); }
    // Selects a page as a click on its tab would; Change runs when it changes.
    void SetValue(int page) { bar_->setCurrentIndex(page); }
    int PageCount() const { return static_cast<int>(pages_.size()); }

    // The surface that holds the controls of a page.
    QWidget* Page(int page) const;
    QTabBar* Bar() const { return bar_; }

    void OnChange(std::function<void()> handler) { change_ = std::move(handler); }
    // Runs after every resize with the panel's new width and height.
    void OnResize(std::function<void(int, int)> handler) { resize_ = std::move(handler); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowPage(int page);

    QTabBar* bar_;
    std::vector<QWidget*> pages_;
    std::function<void()> change_;
    std::function<void(int, int)> resize_;
};

}  // namespace ostrevan
