// List view over a small list model: rows and their texts, the selected entry with its row number and
// data pointer, the selection signal, Reset, the selection colour on screen, the Qt adapter.

#include "OxListView.h"
#include "OxGuiTestSupport.h"
#include "OxListItemModel.h"
#include "OxListSelection.h"
#include "OxQtWidget.h"
#include "OxWidget.h"
#include "YonHasSlots.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QImage>
#include <QListView>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using OX::OxCore::OxColor;
using OX::OxCore::OxListModelIndex;
using OX::OxCore::OxRectI;
using OX::OxGui::OxListView;
using OxGuiTest::Artifact;
using OxGuiTest::SelectionCounter;

/// One entry per non-empty name; an entry's row is its position in arrNames (empty names are skipped, as
/// a list model skips empty slots), its data pointer the name.
class NameListModel : public OX::OxCore::OxListItemModel {
public:
    // The entries point at these strings. Assigning to the vector or growing it can move them, so
    // UpdateSyncModel must run afterwards, before an entry's data pointer is used.
    std::vector<std::string> arrNames;

    // Rebuilds the map from nothing. {"alpha", "", "beta", "gamma"} gives three entries with the
    // rows 0, 2 and 3, so the place of an entry in the view and its own row number differ after a
    // gap: beta is second in the view but carries row 2.
    void UpdateSyncModel() override {
        GetEntryMap().Clear();
        for (std::size_t i = 0; i < arrNames.size(); ++i) {
            if (arrNames[i].empty())
                continue;
            GetEntryMap().insert(OxListModelIndex(arrNames[i], static_cast<int>(i), &arrNames[i]),
                                 &arrNames[i]);
        }
    }
};

// The cast is not checked at run time; it relies on the Qt widget behind an OxListView being a
// QListView.
QListView* QtList(OxListView* list) { return static_cast<QListView*>(OX::OxGui::OxQtWidget(list)); }

class ListViewTest : public ::testing::Test {
protected:
    // The map is filled before the model is handed over, so the view finds its entries at once and
    // needs no Reset.
    void SetUp() override {
        m_objModel.arrNames = {"alpha", "", "beta", "gamma"};
        m_objModel.UpdateSyncModel();
        m_objList.Set_objFrame(OxRectI(0, 200, 0, 150));
        m_objList.SetListModel(&m_objModel);
    }

    NameListModel m_objModel; // outlives the view
    OxListView m_objList;
};

TEST_F(ListViewTest, ShowsOneRowPerEntryWithItsText) {
    QAbstractItemModel* adapter = QtList(&m_objList)->model();
    // Four names, one of them empty, make three rows, numbered 0 to 2 without a gap.
    ASSERT_EQ(adapter->rowCount(), 3);
    EXPECT_EQ(adapter->data(adapter->index(0, 0)).toString().toStdString(), "alpha");
    EXPECT_EQ(adapter->data(adapter->index(1, 0)).toString().toStdString(), "beta");
    EXPECT_EQ(adapter->data(adapter->index(2, 0)).toString().toStdString(), "gamma");
}

TEST_F(ListViewTest, AHugeTextIsShownCutAndKeptWholeInTheModel) {
    // Slot 2 of arrNames is row 1 of the view. Its million characters are shown as the first 4000
    // plus one ellipsis, 4001 in all.
    m_objModel.arrNames[2] = std::string(1000000, 'b');
    m_objModel.UpdateSyncModel();
    // Rebuilding the model is followed by Reset wherever a test changes the names, which makes the
    // view take up the new entries.
    m_objList.Reset();
    QAbstractItemModel* adapter = QtList(&m_objList)->model();
    EXPECT_EQ(adapter->data(adapter->index(1, 0)).toString(), QString(4000, 'b') + QChar(0x2026));
    EXPECT_EQ(m_objModel.GetIndex(1)->Get_strText().size(), 1000000u);
}

TEST_F(ListViewTest, SelectionNamesTheEntryWithItsOwnRowNumberAndDataPointer) {
    SelectionCounter counter;
    m_objList.sigSelChanged.Connect(&counter, &SelectionCounter::OnSelChanged);
    EXPECT_EQ(m_objList.GetSelection(), nullptr);

    // SelectRow counts view rows, so 1 means beta. The entry then names slot 2 by its own row and
    // points at arrNames[2].
    ASSERT_EQ(m_objList.SelectRow(1), 1); // beta, which sits behind a skipped slot
    EXPECT_EQ(counter.intCalls, 1);
    ASSERT_NE(m_objList.GetSelection(), nullptr);
    const OxListModelIndex* entry = m_objList.GetSelection()->Get_ptrTopLeft();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Get_strText(), "beta");
    EXPECT_EQ(entry->Get_intRow(), 2);
    EXPECT_EQ(entry->Get_ptrData(), &m_objModel.arrNames[2]);

    // With three entries row 3 is one past the last. The call returns 0, keeps beta selected and
    // sends no signal.
    EXPECT_EQ(m_objList.SelectRow(3), 0);
    EXPECT_EQ(m_objList.GetSelection()->Get_ptrTopLeft()->Get_strText(), "beta");
    EXPECT_EQ(counter.intCalls, 1);
}

TEST_F(ListViewTest, AClickSelectsTheRowUnderThePointer) {
    SelectionCounter counter;
    m_objList.sigSelChanged.Connect(&counter, &SelectionCounter::OnSelChanged);
    m_objList.Show();
    QListView* list = QtList(&m_objList);
    // visualRect is given in viewport coordinates, so the click has to go to the viewport and not
    // to the list around it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(list->model()->index(2, 0)).center());
    EXPECT_EQ(counter.intCalls, 1);
    ASSERT_NE(m_objList.GetSelection(), nullptr);
    EXPECT_EQ(m_objList.GetSelection()->Get_ptrTopLeft()->Get_strText(), "gamma");
}

TEST_F(ListViewTest, ResetShowsTheRebuiltEntriesAndDropsTheSelectionSilently) {
    SelectionCounter counter;
    m_objList.SelectRow(0);
    // Connected after the first selection, so the counter would see only what Reset sends, and
    // that must be nothing.
    m_objList.sigSelChanged.Connect(&counter, &SelectionCounter::OnSelChanged);
    m_objModel.arrNames.push_back("delta");
    m_objModel.UpdateSyncModel();
    m_objList.Reset();
    EXPECT_EQ(m_objList.GetSelection(), nullptr);
    EXPECT_EQ(counter.intCalls, 0);
    // delta is the fourth entry, so row 3, out of range with the names from SetUp, can now be
    // selected.
    ASSERT_EQ(m_objList.SelectRow(3), 1);
    EXPECT_EQ(m_objList.GetSelection()->Get_ptrTopLeft()->Get_strText(), "delta");
}

TEST_F(ListViewTest, WithoutModelThereAreNoRows) {
    // Null is a valid argument and takes the model away; afterwards even row 0 is refused.
    m_objList.SetListModel(nullptr);
    EXPECT_EQ(QtList(&m_objList)->model()->rowCount(), 0);
    EXPECT_EQ(m_objList.SelectRow(0), 0);
    EXPECT_EQ(m_objList.GetSelection(), nullptr);
}

TEST_F(ListViewTest, SelectedRowIsPaintedInTheSelectionColour) {
    OxColor yellow(255, 255, 0, 255);
    m_objList.Set_objSelColor(yellow);
    m_objList.Set_objBackBrush(OX::OxCore::OxBrush(OxColor(255, 255, 255, 255), OX::OxCore::OxSolidBrush));
    EXPECT_EQ(m_objList.Get_objSelColor(), yellow);
    m_objList.SelectRow(1);
    const std::string path = Artifact("list-view.png");
    ASSERT_EQ(m_objList.RenderToPng(path), 1);

    QImage picture(QString::fromStdString(path));
    ASSERT_FALSE(picture.isNull());
    const QRect beta = QtList(&m_objList)->visualRect(QtList(&m_objList)->model()->index(1, 0));
    // The picture covers the whole list while visualRect is relative to the viewport, so the point
    // is mapped to allow for the viewport's offset.
    const QPoint inBeta = QtList(&m_objList)->viewport()->mapTo(QtList(&m_objList), beta.center());
    // x = 150 lies to the right of the short names, so the pixel shows the row's background and
    // not a letter.
    const QPoint rightOfBeta(150, inBeta.y());
    EXPECT_EQ(picture.pixelColor(rightOfBeta), QColor(255, 255, 0));
    const QRect alpha = QtList(&m_objList)->visualRect(QtList(&m_objList)->model()->index(0, 0));
    const QPoint inAlpha = QtList(&m_objList)->viewport()->mapTo(QtList(&m_objList), alpha.center());
    EXPECT_EQ(picture.pixelColor(150, inAlpha.y()), QColor(255, 255, 255));
}

TEST_F(ListViewTest, AdapterPassesQtsModelTesterThroughRebuilds) {
    // A Qt message handler is a plain function pointer, so the lambda cannot capture; it can reach
    // a static without capturing. Since a static outlives the test, it is cleared before use.
    static std::vector<std::string> failures;
    failures.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
            if (context.category && std::string(context.category) == "qt.modeltest")
                failures.push_back(text.toStdString());
        });
    {
        // Warning mode logs a broken model rule instead of aborting. The tester lives in an inner
        // block so that it is gone before the previous message handler comes back.
        QAbstractItemModelTester tester(QtList(&m_objList)->model(),
                                        QAbstractItemModelTester::FailureReportingMode::Warning);
        // Takes the adapter from three rows to one, then to none, while the tester listens.
        m_objModel.arrNames = {"one"};
        m_objModel.UpdateSyncModel();
        m_objList.Reset();
        m_objList.SetListModel(nullptr);
    }
    qInstallMessageHandler(previous);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(failures.empty()) << failures.front();
}

} // namespace
