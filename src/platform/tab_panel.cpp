#include "platform/tab_panel.h"

#include <QHelpEvent>
#include <QResizeEvent>
#include <QToolTip>

#include "platform/controls.h"

namespace ostrevan {

TabPanel::TabPanel(const std::vector<std::string>& captions, QWidget* parent) : QWidget(parent) {
    for (size_t i = 0; i < captions.size(); ++i) {
        auto* page = new QWidget(this);
        page->setObjectName(QStringLiteral("page%1").arg(i));
        page->setGeometry(rect());
        page->setVisible(i == 0);
        page->installEventFilter(this);
        pages_.push_back(page);
    }
    bar_ = new QTabBar(this);
    bar_->setExpanding(false);
    bar_->setDrawBase(true);
    for (const auto& caption : captions) bar_->addTab(ToQString(caption));
    bar_->setCurrentIndex(0);
    // The tabs lie above the pages, which span the whole panel.
    bar_->raise();
    connect(bar_, &QTabBar::currentChanged, this, [this](int page) {
        ShowPage(page);
        if (change_) change_();
    });
}

QWidget* TabPanel::Page(int page) const {
    if (page < 0 || page >= static_cast<int>(pages_.size())) return nullptr;
    return pages_[static_cast<size_t>(page)];
}

void TabPanel::ShowPage(int page) {
    // Show the new page before hiding the old one, so that focus does not wander.
    if (QWidget* p = Page(page)) p->setVisible(true);
    for (int i = 0; i < static_cast<int>(pages_.size()); ++i)
        if (i != page) pages_[static_cast<size_t>(i)]->setVisible(false);
}

bool TabPanel::eventFilter(QObject* watched, QEvent* event) {
    // A control without a help tag of its own shows none: Qt would otherwise hand
    // the tooltip on to the panel, whose tag belongs only to its bare surface.
    if (event->type() == QEvent::ToolTip) {
        auto* page = qobject_cast<QWidget*>(watched);
        const auto* help = static_cast<QHelpEvent*>(event);
        if (page && page->childAt(help->pos())) {
            QToolTip::hideText();
            event->accept();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TabPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (QWidget* page : pages_) page->setGeometry(rect());
    bar_->setGeometry(0, 0, std::min(width(), bar_->sizeHint().width()), bar_->sizeHint().height());
    if (resize_) resize_(width(), height());
}

}  // namespace ostrevan
