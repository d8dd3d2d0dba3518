/*
 * Shows the entries of a list model in a QListView, with an OxQtListModelAdapter between them that
 * presents the entries as Qt rows. Qt's selection changes come out as sigSelChanged, and
 * GetSelection turns the selected Qt row back into the model's own entry key. SelectRow goes
 * through Qt as well, so a selection made by the program is reported in the same way as one made
 * by the user.
 */
#include "OxListView.h"

#include "OxListItemModel.h"
#include "OxListSelection.h"
#include "OxQtBacking.h"
#include "OxQtConvert.h"
#include "OxQtListModelAdapter.h"
#include "OxQtWidget.h"

#include <QItemSelectionModel>
#include <QListView>

namespace OX::OxGui {

using OX::OxCore::OxColor;
using OX::OxCore::OxListItemModel;
using OX::OxCore::OxListModelIndex;
using OX::OxCore::OxObject;

namespace {

OxQtBacking ListBacking() {
    return OxQtBacking{[](OxWidget*) -> QWidget* {
                           auto* list = new QListView();
                           // GetSelection relies on this mode: it looks only at the first selected
                           // range.
                           list->setSelectionMode(QAbstractItemView::SingleSelection);
                           list->setEditTriggers(QAbstractItemView::NoEditTriggers);
                           // Qt may measure one row and use its size for the rest, which is
                           // quicker on long lists but needs rows of equal height.
                           list->setUniformItemSizes(true);
                           return list;
                       },
                       QPalette::Base};
}

} // namespace

struct OxListView::Impl {
    QListView* ptrList = nullptr; ///< owned by the OxWidget part
    std::unique_ptr<OxQtListModelAdapter> ptrAdapter;
    /// Context of every Qt connection made here; destroyed first, so that no slot outlives the view.
    std::unique_ptr<QObject> ptrLinks;
    // Reused for each GetSelection result, so a later call changes the entry that an earlier
    // returned pointer names.
    OxListSelection objSelection;
};

OxListView::OxListView(OxObject* parent)
    : OxWidget(parent, ListBacking()), m_ptrImpl(std::make_unique<Impl>()) {
    Set_strType("OxListView");
    Impl* impl = m_ptrImpl.get();
    impl->ptrList = static_cast<QListView*>(OxQtWidget(this));
    impl->ptrAdapter = std::make_unique<OxQtListModelAdapter>();
    impl->ptrLinks = std::make_unique<QObject>();
    impl->ptrList->setModel(impl->ptrAdapter.get());
    m_objSelColor = OxFromQt(impl->ptrList->palette().color(QPalette::Active, QPalette::Highlight));
    // This has to follow setModel, which gives the list a new selection model; a connection made
    // earlier would watch the old one.
    QObject::connect(impl->ptrList->selectionModel(), &QItemSelectionModel::selectionChanged,
                     impl->ptrLinks.get(), [this] { sigSelChanged.Emit(); });
}

OxListView::~OxListView() {
    // The Qt list outlives this part (the OxWidget part deletes it): cut it off from everything here first.
    m_ptrImpl->ptrLinks.reset();
    // The list loses its model here while the view's signal is still alive, but with the links
    // already gone no selection change can reach sigSelChanged.
    m_ptrImpl->ptrAdapter.reset();
}

void OxListView::SetListModel(OxListItemModel* model) { m_ptrImpl->ptrAdapter->SetListModel(model); }

OxListItemModel* OxListView::GetListModel() const { return m_ptrImpl->ptrAdapter->GetListModel(); }

void OxListView::Reset() { m_ptrImpl->ptrAdapter->Reset(); }

OxListSelection* OxListView::GetSelection() {
    const QItemSelection selection = m_ptrImpl->ptrList->selectionModel()->selection();
    OxListItemModel* model = GetListModel();
    if (selection.isEmpty() || !model)
        return nullptr;
    // The Qt row serves as the entry position, so a selection on the third row asks the model for
    // index 2. The model may have no such entry, hence the null check.
    OxListModelIndex* topLeft = model->GetIndex(static_cast<unsigned>(selection.first().top()));
    if (!topLeft)
        return nullptr;
    m_ptrImpl->objSelection.Set_ptrTopLeft(topLeft);
    return &m_ptrImpl->objSelection;
}

void OxListView::Set_objSelColor(const OxColor& color) {
    m_objSelColor = color;
    SetModified(true);
    // The lightness is the mean of the largest and smallest colour channel, from 0 to 255. A pale
    // blue (180, 200, 255) gives about 217 and black text; a dark blue (0, 0, 128) gives 64 and
    // white text.
    const QColor highlight = OxToQt(color);
    // Dark text on a light highlight, light text on a dark one.
    const QColor text = highlight.lightness() >= 128 ? QColor(Qt::black) : QColor(Qt::white);
    QListView* list = m_ptrImpl->ptrList;
    QPalette palette = list->palette();
    // Setting the inactive group too keeps the colour when the window loses the focus. The
    // disabled group keeps the style's colours.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, highlight);
        palette.setColor(group, QPalette::HighlightedText, text);
    }
    list->setPalette(palette);
}

int OxListView::SelectRow(unsigned row) {
    QAbstractItemModel* adapter = m_ptrImpl->ptrAdapter.get();
    // Checked while still unsigned, before the cast to int; an empty list refuses row 0 too.
    // Selecting the row that is already selected passes and returns 1, though no signal follows.
    if (row >= static_cast<unsigned>(adapter->rowCount()))
        return 0;
    m_ptrImpl->ptrList->setCurrentIndex(adapter->index(static_cast<int>(row), 0));
    return 1;
}

} // namespace OX::OxGui
