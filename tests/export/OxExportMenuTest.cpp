// The view's export and print commands, driven as a user would through the modal dialogs: the entries of
// the "Project" menu, what is exported against what the window shows, the picture's kind by the name
// chosen, the paper by the filter chosen, the messages of a failure, and the print preview and printing.

#include "OxAction.h"
#include "OxButton.h"
#include "OxChartExport.h"
#include "OxDateRuler.h"
#include "OxExportTestSupport.h"
#include "OxFileSaveDialog.h"
#include "OxMessageBox.h"
#include "OxModalScript.h"
#include "OxPrintDialog.h"
#include "OxPrintPreview.h"
#include "OxPrintPreviewDialog.h"
#include "OxProjectView.h"
#include "OxTestFolder.h"
#include "OxTreeView.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using OX::OxGui::OxFileSaveDialog;
using OX::OxGui::OxMessageBox;
using OX::OxGui::OxPrintDialog;
using OX::OxGui::OxPrintPreviewDialog;
using OX::OxProject::OxChartExport;
using OX::OxProject::OxExportOptions;
using OX::OxProject::OxProjectView;
using OxExportTest::SmallPlan;
using OxTest::Date;
using OxTest::ModalScript;

/// A view of 900 x 650 showing the small plan (ruler on days from 1 January 2016: 13 days across).
class OxExportMenuTest : public ::testing::Test {
protected:
    // Members are built in the order of their declaration, so the plan already fills the view's
    // model when this body resets the tree. The folder is named after the running test, which
    // keeps the files of different tests apart.
    OxExportMenuTest()
        : folder(
              OxTest::OxTestFolder::Fresh(::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        view.Set_objFrame(OX::OxCore::OxRectI(0, 900, 0, 650));
        view.Get_ptrTreeView()->Reset();
        view.Get_ptrTreeView()->SetColumnWidth(0, 200);
        view.GetModelPtr()->Set_strName("Small plan");
    }

    fs::path folder;
    OxProjectView view{nullptr};
    // The plan keeps a reference to the view's model and pointers to the tasks it creates there.
    // It must therefore be declared after view, so that it is built later and destroyed earlier.
    SmallPlan plan{*view.GetModelPtr()};
};

TEST_F(OxExportMenuTest, TheEntriesFollowTheSpecifiedOnesAndPrintHasItsKey) {
    // These are assertions rather than expectations because the pointers are dereferenced right
    // below.
    ASSERT_NE(view.Get_ptrActFileExportImage(), nullptr);
    ASSERT_NE(view.Get_ptrActFileExportPdf(), nullptr);
    ASSERT_NE(view.Get_ptrActFilePrint(), nullptr);
    EXPECT_EQ(view.Get_ptrActFileProperties()->Get_strText(), "Proj. Properties");
    EXPECT_EQ(view.Get_ptrActFileExportImage()->Get_strText(), "Export Image…");
    EXPECT_EQ(view.Get_ptrActFileExportPdf()->Get_strText(), "Export PDF…");
    EXPECT_EQ(view.Get_ptrActFilePrint()->Get_strText(), "Print…");
    EXPECT_EQ(view.Get_ptrActFilePrint()->Get_arrShortcuts(), (std::vector<std::string>{"Ctrl+P"}));
}

TEST_F(OxExportMenuTest, WhatIsExportedIsWhatTheWindowShows) {
    const fs::path shown = folder / "window.png";
    // The window is drawn to a file first, before any export, and serves as the reference for the
    // exported picture.
    ASSERT_EQ(view.RenderToPng(shown.string()), 1);
    const OxTest::OxTestPicture window = OxTest::OxTestPicture::FromPng(shown.string());
    // The answer to a dialog is queued before the action is triggered, since the line after
    // Trigger already reads the file that the dialog's answer produced.
    ModalScript script;
    script.Then<OxFileSaveDialog>(
        [&](OxFileSaveDialog& dialog) { dialog.ChooseFile((folder / "chart.png").string()); });
    view.Get_ptrActFileExportImage()->Trigger();
    const OxTest::OxTestPicture exported = OxTest::OxTestPicture::FromPng((folder / "chart.png").string());
    ASSERT_FALSE(window.IsNull());
    ASSERT_FALSE(exported.IsNull());
    // The export runs over the ruler's whole range: its first 13 days are the window's width.
    ASSERT_GE(exported.Width(), 900);
    // The row is the task's place from the top of the chart, counting from 0. It gives the bar's
    // height in the exported picture, independently of the frame the view holds for the task.
    struct Row {
        const char* name;
        OX::OxProject::OxProjectTask* task;
        int row;
    };
    const Row rows[] = {{"Alpha", plan.alpha, 0}, {"Alpha one", plan.alphaOne, 1}, {"Beta", plan.beta, 2}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(r.task->Get_blnVisible());
        // Every pixel across the chart, on a line through the bar, in both pictures.
        for (const int into : {0, 3, 7, 13}) {
            const int windowY = r.task->Get_objDrawFrame().Get_intTop() + into;
            // The terms are the 50 pixel ruler, 24 pixels for each row and 5 pixels from the row's
            // top to the bar. Beta in row 2 gives 50 + 48 + 5 = 103. The offsets 0 to 13 then take
            // in the first and last pixel lines of a 14 pixel high bar.
            const int exportY = 50 + 24 * r.row + 5 + into;
            // The same x is used in both pictures, which holds because both start at the same day.
            // The columns at the chart's two edges, 250 and 899, are left out.
            for (int x = 251; x < 899; ++x)
                ASSERT_EQ(window.At(x, windowY), exported.At(x, exportY))
                    << "x " << x << ", " << into << " into the bar";
        }
    }
}

TEST_F(OxExportMenuTest, ExportImageWritesTheKindTheNameEndsIn) {
    // Four steps answer three exports: the first two need only a file name, while the third, with
    // a name ending in .txt, also brings up the message box. The steps are queued in the order in
    // which the dialogs appear.
    ModalScript script;
    script.Then<OxFileSaveDialog>([&](OxFileSaveDialog& dialog) {
        EXPECT_EQ(dialog.GetFilters(), (std::vector<std::string>{"PNG image (*.png)", "SVG image (*.svg)"}));
        dialog.ChooseFile((folder / "chart.svg").string());
    });
    // The ending is in capitals here, and the file must still come out as a PNG picture.
    script.Then<OxFileSaveDialog>(
        [&](OxFileSaveDialog& dialog) { dialog.ChooseFile((folder / "chart.PNG").string()); });
    script.Then<OxFileSaveDialog>(
        [&](OxFileSaveDialog& dialog) { dialog.ChooseFile((folder / "chart.txt").string()); });
    script.Then<OxMessageBox>([&](OxMessageBox& box) {
        EXPECT_EQ(box.Get_strTitle(), "Export Image…");
        EXPECT_NE(box.Get_strText().find("chart.txt"), std::string::npos) << box.Get_strText();
        EXPECT_NE(box.Get_strText().find(".png or .svg"), std::string::npos) << box.Get_strText();
        box.Accept();
    });
    for (int i = 0; i < 3; ++i)
        view.Get_ptrActFileExportImage()->Trigger();
    std::ifstream svg(folder / "chart.svg");
    std::string head(5, ' ');
    // The offset is fixed, so a declaration of another length would make this read something other
    // than the root element's start.
    svg.seekg(39); // past the XML declaration
    svg.read(head.data(), 4);
    EXPECT_EQ(head.substr(0, 4), "<svg");
    EXPECT_FALSE(OxTest::OxTestPicture::FromPng((folder / "chart.PNG").string()).IsNull());
    // A refused name must leave nothing behind on the disk, not even an empty file.
    EXPECT_FALSE(fs::exists(folder / "chart.txt"));
}

TEST_F(OxExportMenuTest, ExportPdfLaysThePagesOnThePaperOfTheFilterChosen) {
    struct Case {
        int filter;
        const char* size;
    };
    // Sizes are written as pdfinfo prints them, width first: filters 0 and 1 give landscape pages
    // and filter 3 an upright one.
    const Case cases[] = {
        {0, "842 x 595 pts (A4)"}, {1, "792 x 612 pts (letter)"}, {3, "612 x 792 pts (letter)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // Each filter writes a file of its own, such as chart0.pdf, so no case can pass by reading
        // the pages of the one before.
        const fs::path pdf = folder / ("chart" + std::to_string(c.filter) + ".pdf");
        ModalScript script;
        script.Then<OxFileSaveDialog>([&](OxFileSaveDialog& dialog) {
            dialog.SelectFilter(c.filter);
            dialog.ChooseFile(pdf.string());
        });
        view.Get_ptrActFileExportPdf()->Trigger();
        const std::string info = OxExportTest::Output("pdfinfo '" + pdf.string() + "'");
        EXPECT_NE(info.find(c.size), std::string::npos) << info;
        EXPECT_NE(OxExportTest::PdfText(pdf, 1).find("Small plan"), std::string::npos) << "the plan's name";
    }
}

TEST_F(OxExportMenuTest, AFailedExportSaysWhichFileAndWhy) {
    // The folder "missing" is never created, so the file cannot be opened for writing. The last
    // check makes sure that the export does not create the folder itself.
    const fs::path pdf = folder / "missing" / "chart.pdf";
    ModalScript script;
    script.Then<OxFileSaveDialog>([&](OxFileSaveDialog& dialog) { dialog.ChooseFile(pdf.string()); });
    script.Then<OxMessageBox>([&](OxMessageBox& box) {
        // The box carries the menu entry's text as its title, and its text must name the full path
        // as well as the reason.
        EXPECT_EQ(box.Get_strTitle(), "Export PDF…");
        EXPECT_NE(box.Get_strText().find(pdf.string()), std::string::npos) << box.Get_strText();
        EXPECT_NE(box.Get_strText().find("cannot be written"), std::string::npos) << box.Get_strText();
        box.Accept();
    });
    view.Get_ptrActFileExportPdf()->Trigger();
    EXPECT_FALSE(fs::exists(pdf.parent_path()));
}

TEST_F(OxExportMenuTest, PrintPreviewsAndPrintsTheSamePagesAsThePdf) {
    // Days over the ruler's range (1 January 2016 to 25 May 2017): pages across in time.
    OxExportOptions options;
    options.blnRange = true;
    options.objFrom = Date(2016, 1, 1);
    options.objTo = Date(2017, 5, 25);
    std::string error;
    const fs::path exported = folder / "exported.pdf";
    // This export bypasses the menu and the dialogs. Its page count is the measure for both the
    // preview and the printed file.
    ASSERT_EQ(OxChartExport::WritePdf(*view.GetModelPtr(), options, exported.string(), error), 1) << error;
    const int pages = OxExportTest::PdfPages(exported);
    // More than one page is needed because the text of page 2 is read at the end.
    ASSERT_GT(pages, 1);

    const fs::path printed = folder / "printed.pdf";
    // The value stays 0 if the preview never opens, and the comparison with pages then fails.
    int previewed = 0;
    ModalScript script;
    script.Then<OxPrintPreviewDialog>([&](OxPrintPreviewDialog& preview) {
        // A failed assertion in here leaves only this lambda, not the test, so the checks after
        // Trigger still run.
        ASSERT_NE(preview.Get_ptrPreview(), nullptr);
        previewed = preview.Get_ptrPreview()->CountPages();
        ASSERT_NE(preview.Get_ptrBtnPrint(), nullptr);
        preview.Get_ptrBtnPrint()->Click();
    });
    // The preview's Print button leads to this second dialog, where choosing a file sends the
    // pages to a PDF that can be counted and read.
    script.Then<OxPrintDialog>([&](OxPrintDialog& dialog) { dialog.ChooseFile(printed.string()); });
    view.Get_ptrActFilePrint()->Trigger();
    EXPECT_EQ(previewed, pages);
    EXPECT_EQ(OxExportTest::PdfPages(printed), pages);
    // Page 2 is the first one that shows whether the task names are repeated and the pages
    // numbered against the total, for example "2 / 5" if there were five.
    const std::string text = OxExportTest::PdfText(printed, 2);
    EXPECT_NE(text.find("Alpha one"), std::string::npos) << "the names on every page:\n" << text;
    EXPECT_NE(text.find("2 / " + std::to_string(pages)), std::string::npos) << text;
}

} // namespace
