#include <map>
#include <string>

#include "tests/ui/ShownMainWindow.h"

namespace {

struct ClientSize {
    QSize size;
    bool horizontalBar;
    bool verticalBar;
};

void PrintTo(const ClientSize& client, std::ostream* out) {
    *out << client.size.width() << "x" << client.size.height();
}

class ScrollBars : public ShownMainWindow, public testing::WithParamInterface<ClientSize> {};

// The controls reach 361 across and 177 down; a bar of one kind takes room from the other.
TEST_P(ScrollBars, AppearOnlyWhenTheClientAreaIsSmallerThanTheControls) {
    form.resize(GetParam().size);
    QCoreApplication::processEvents();

    EXPECT_EQ(form.HorzScrollBar().isVisible(), GetParam().horizontalBar);
    EXPECT_EQ(form.VertScrollBar().isVisible(), GetParam().verticalBar);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScrollBars,
    testing::Values(ClientSize{{389, 231}, false, false}, ClientSize{{361, 177}, false, false},
                    ClientSize{{360, 400}, true, false}, ClientSize{{500, 176}, false, true},
                    ClientSize{{360, 177}, true, true}, ClientSize{{200, 100}, true, true}));

TEST_F(ShownMainWindow, ScrollsOverTheControlsExtentEightPixelsALine) {
    form.resize(200, 100);
    QCoreApplication::processEvents();
    const QWidget& viewport = *form.ClientArea().parentWidget();

    EXPECT_EQ(form.HorzScrollBar().maximum() + viewport.width(), 361);
    EXPECT_EQ(form.VertScrollBar().maximum() + viewport.height(), 177);
    form.VertScrollBar().triggerAction(QAbstractSlider::SliderSingleStepAdd);
    form.HorzScrollBar().triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(form.ClientArea().pos(), QPoint(-8, -8));
}

std::map<std::string, QRect> PlacesOfControls(const TForm1& form) {
    std::map<std::string, QRect> places;
    for (const QWidget* control : form.ClientArea().findChildren<QWidget*>()) {
        places[control->objectName().toStdString() + " " + control->metaObject()->className()] =
            QRect(control->mapTo(&form, QPoint(0, 0)), control->size());
    }
    return places;
}

TEST_F(ShownMainWindow, ResizingMovesAndResizesNoControl) {
    const auto designed = PlacesOfControls(form);
    for (const QSize size : {QSize(200, 100), QSize(800, 600), QSize(389, 231)}) {
        form.resize(size);
        QCoreApplication::processEvents();
        EXPECT_EQ(PlacesOfControls(form), designed) << size.width() << "x" << size.height();
    }
}

}  // namespace
