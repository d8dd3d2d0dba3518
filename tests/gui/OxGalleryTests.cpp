// One of each control in a window, rendered to artifacts/gallery.png (to be looked at) and checked where
// a control must have painted itself: a native control paints over its parent, and takes its back brush.

#include "OxAction.h"
#include "OxButton.h"
#include "OxComboBox.h"
#include "OxDateDialog.h"
#include "OxGuiTestSupport.h"
#include "OxHorizScrollBar.h"
#include "OxLabel.h"
#include "OxMainWindow.h"
#include "OxMenu.h"
#include "OxSimpleTextEdit.h"
#include "OxSlider.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace OX::OxGui;
using OX::OxCore::OxBrush;
using OX::OxCore::OxColor;
using OX::OxCore::OxRectI;
using OX::OxCore::OxSolidBrush;

namespace {

// Builds a window with its controls at fixed frames and colours, saves it as a picture, and
// samples single pixels to see that each background was painted where it should be. The Place
// template makes a control, sets its frame, back brush and text, shows it and adds it to the
// parent. The test then gives some controls entries or values, shows the window, writes the
// picture and grabs the window separately for the pixel checks. A date dialog is rendered last,
// and only the success of writing its picture is checked.
template <typename T>
T* Place(OxWidget& parent, const OxRectI& frame, const char* text, const OxColor& back) {
    auto* control = new T(&parent);
    control->Set_objFrame(frame);
    control->Set_objBackBrush(OxBrush(back, OxSolidBrush));
    control->Set_strText(text);
    control->SetVisible(true);
    parent.AddSubWidget(control);
    return control;
}

TEST(Gallery, EveryControlPaintsInItsFrame) {
    const OxColor grey(200, 200, 200);
    OxMainWindow window;
    window.Set_objFrame(OxRectI(0, 420, 0, 300));
    window.Set_objBackBrush(OxBrush(grey, OxSolidBrush));
    window.Set_strText("Gallery");
    auto* menu = Place<OxMenu>(window, OxRectI(0, 75, 0, 25), "Project", OxColor(180, 180, 180));
    auto* action = new OxAction(menu);
    action->Set_strText("NEW Project");
    menu->AddAction(action);
    Place<OxMenu>(window, OxRectI(75, 125, 0, 25), "Task", OxColor(180, 180, 180));
    Place<OxLabel>(window, OxRectI(10, 110, 40, 65), "Task Name", OxColor(255, 255, 200));
    Place<OxSimpleTextEdit>(window, OxRectI(120, 300, 40, 65), "Design", OxColor(255, 255, 255));
    Place<OxButton>(window, OxRectI(10, 110, 80, 105), "OK", OxColor(150, 200, 150));
    Place<OxButton>(window, OxRectI(120, 220, 80, 105), "CANCEL", OxColor(200, 200, 200));
    auto* combo = Place<OxComboBox>(window, OxRectI(10, 135, 120, 145), "SelMode", OxColor(255, 255, 255));
    for (const char* entry : {"YEARS", "MONTHS", "DAYS"})
        combo->AddItem(OxComboBoxItem(entry));
    // Moves the combo to "DAYS", which replaces the "SelMode" text it was placed with.
    combo->Set_intCurrIndex(2);
    auto* slider = Place<OxSlider>(window, OxRectI(150, 400, 120, 145), "", grey);
    slider->Set_intMax(10);
    slider->Set_intValue(3);
    auto* bar = Place<OxHorizScrollBar>(window, OxRectI(10, 400, 275, 300), "", grey);
    bar->Set_intMax(510);
    bar->Set_intValue(120);
    auto* frame = Place<OxFrame>(window, OxRectI(10, 200, 160, 260), "OxFrame", OxColor(230, 230, 250));
    (void)frame;
    window.Show();

    // The folder is made first, as it may not exist yet when the pictures are written.
    QDir().mkpath(OX_ARTIFACTS_DIR);
    EXPECT_EQ(window.RenderToPng(OX_ARTIFACTS_DIR "/gallery.png"), 1);
    // Rendered anew from the widget rather than read from the file, so the pixel checks do not
    // depend on the PNG.
    const QImage image = OxGuiTest::Grab(window);
    using OxGuiTest::Rgb;
    // The sample points lie on flat colour, away from text and borders, and have to move with the
    // frames above. This one is right of the frame, which ends at 200, and above the scroll bar,
    // which starts at 275.
    EXPECT_EQ(Rgb(image, 300, 200), "200,200,200") << "window background";
    EXPECT_EQ(Rgb(image, 12, 55), "255,255,200") << "label background";
    EXPECT_EQ(Rgb(image, 100, 240), "230,230,250") << "frame background";
    EXPECT_EQ(Rgb(image, 25, 92), "150,200,150") << "the OK button's face, left of its text";
    // OK ends at 110 and CANCEL starts at 120, so 115 shows the window itself. CANCEL has the same
    // grey, so this point mainly shows that OK stays within its right edge.
    EXPECT_EQ(Rgb(image, 115, 92), "200,200,200") << "the window between the buttons";
    EXPECT_EQ(Rgb(image, 250, 52), "255,255,255") << "the edit, right of its text";

    OxDateDialog picker;
    picker.Set_intYear(2016);
    picker.Set_intMonth(3);
    picker.Set_intDay(1);
    // Called once the three date parts are set and before Show, so that the dialog is drawn with
    // them.
    picker.OnUpdateData();
    picker.Show();
    EXPECT_EQ(picker.RenderToPng(OX_ARTIFACTS_DIR "/gallery-date.png"), 1);
}

} // namespace
