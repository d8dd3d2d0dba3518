/*
 * Keeps a widget's state next to one Qt widget: the frame, text and brush setters store the value,
 * then push it to Qt. Two relations run side by side. The owner, fixed at construction, decides
 * who deletes a widget; the host, set by AddSubWidget, decides where it is shown. Both are plain
 * pointers matched by a list on the other side, so teardown has to cut both ends before the Qt
 * widget goes. Root, offset and ancestor walks follow the logical parent, which may differ from
 * owner and host.
 */
#include "OxWidget.h"

#include "OxApplication.h"
#include "OxPainter.h"
#include "OxQtBacking.h"
#include "OxQtConvert.h"
#include "OxQtPainted.h"
#include "OxQtWidget.h"

#include <QAbstractScrollArea>
#include <QMetaObject>
#include <QPixmap>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace OX::OxGui {

using OX::OxCore::OxBrush;
using OX::OxCore::OxEvent;
using OX::OxCore::OxObject;
using OX::OxCore::OxPoint3DI;
using OX::OxCore::OxRectI;

struct OxWidget::Impl {
    QWidget* ptrWidget = nullptr; ///< owned; deleted last by ~OxWidget
    // Palette role that receives the back brush; with NoRole, ApplyBackBrush leaves the palette
    // alone and just asks for a repaint.
    QPalette::ColorRole enmBackRole = QPalette::NoRole;
};

namespace {

OxQtBacking PlainBacking() {
    return OxQtBacking{[](OxWidget* owner) -> QWidget* { return new OxQtPainted<QWidget>(owner); },
                       QPalette::NoRole};
}

// Removes the first entry equal to item and keeps the order of the rest. An item that is not
// listed is ignored, so callers may unregister without looking first.
template <typename T> void EraseOne(std::vector<T*>& list, const void* item) {
    const auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end())
        list.erase(it);
}

} // namespace

OxWidget::OxWidget(OxObject* parent) : OxObject(parent) { Construct(parent, PlainBacking()); }

OxWidget::OxWidget(OxObject* parent, const OxQtBacking& backing) : OxObject(parent) {
    Construct(parent, backing);
}

void OxWidget::Construct(OxObject* parent, const OxQtBacking& backing) {
    Set_strType("OxWidget");
    m_ptrImpl = std::make_unique<Impl>();
    m_ptrImpl->enmBackRole = backing.enmBackRole;
    // The object is still a plain OxWidget while its constructor runs, so a virtual call made from
    // fnMake would not reach a subclass's override.
    m_ptrImpl->ptrWidget = backing.fnMake(this);
    if (auto* owner = dynamic_cast<OxWidget*>(parent)) {
        m_ptrOwner = owner;
        // Appending here is what makes release run last created first: ReleaseOwnedChildren pops
        // from the back.
        owner->m_arrOwned.push_back(this);
    }
}

OxWidget::~OxWidget() {
    QWidget* qt = m_ptrImpl->ptrWidget;
    if (auto* link = dynamic_cast<OxQtPaintedLink*>(qt))
        link->Detach();
    // Must precede the deletion of the Qt widget. A QWidget deletes its Qt children, so a
    // sub-widget still parented to it would lose its Qt widget and later delete it a second time.
    DeleteAllSubWidgets();
    if (m_ptrHost)
        m_ptrHost->RemoveSubWidget(this);
    // EraseOne compares raw addresses and the list holds OxObject pointers; the cast makes sure
    // the address looked for is the one that was stored.
    if (m_ptrOwner)
        EraseOne(m_ptrOwner->m_arrOwned, static_cast<OxObject*>(this));
    delete qt;
}

void OxWidget::ReleaseOwnedChildren() {
    // A child's destructor unregisters it from this list; taking each one off first keeps that harmless,
    // even when a child releases a sibling.
    while (!m_arrOwned.empty()) {
        OxObject* child = m_arrOwned.back();
        m_arrOwned.pop_back();
        delete child;
    }
}

void OxWidget::DeleteAllSubWidgets() {
    // Also shrinks m_arrSubWidgets: a child destroyed here takes itself off its host's list, so
    // the loop below meets only widgets that are owned elsewhere.
    ReleaseOwnedChildren();
    for (OxWidget* sub : m_arrSubWidgets) {
        // Without this, the sub-widget's destructor would later call RemoveSubWidget on a host
        // that may be gone.
        sub->m_ptrHost = nullptr;
        sub->m_blnVisible = false;
        sub->m_ptrImpl->ptrWidget->hide();
        // Cuts the Qt parent link so that deleting this Qt widget does not take the sub-widget's
        // along.
        sub->m_ptrImpl->ptrWidget->setParent(nullptr);
    }
    m_arrSubWidgets.clear();
}

void OxWidget::RemoveSubWidget(OxWidget* child) { EraseOne(m_arrSubWidgets, child); }

void OxWidget::Set_strText(const std::string& text) {
    m_strText = text;
    SetModified(true);
    QWidget* qt = m_ptrImpl->ptrWidget;
    if (qt->isWindow())
        qt->setWindowTitle(OxToQt(text));
    qt->update();
}

void OxWidget::Set_objFrame(OxRectI& frame) {
    AssignFrame(frame);
    SetModified(true);
}

// The copy is a non-const lvalue, so the call below picks the virtual overload instead of this one
// again, and an override that alters the frame cannot touch the caller's.
void OxWidget::Set_objFrame(const OxRectI& frame) {
    OxRectI copy = frame;
    Set_objFrame(copy);
}

void OxWidget::AssignFrame(const OxRectI& frame) {
    m_objFrame = frame;
    m_ptrImpl->ptrWidget->setGeometry(OxToQtGeometry(frame));
}

// The walk ends at the first parent that is not a widget, even if another widget sits further up.
OxWidget* OxWidget::GetRootWidget() {
    OxWidget* root = this;
    for (OxObject* parent = Get_ptrParent(); parent; parent = parent->Get_ptrParent()) {
        auto* widget = dynamic_cast<OxWidget*>(parent);
        if (!widget)
            break;
        root = widget;
    }
    return root;
}

OxApplication* OxWidget::GetEventManager() { return GetAppInstancePtr(); }

// A corner is added only once a parent widget is found, which leaves the root's frame out. For a
// button at (10, 5) in a panel at (100, 40) in a window, the result is (110, 45); for the window
// itself it is (0, 0).
OxPoint3DI OxWidget::RequestOffset() {
    int x = 0;
    int y = 0;
    for (OxWidget* widget = this;;) {
        auto* parent = dynamic_cast<OxWidget*>(widget->Get_ptrParent());
        if (!parent)
            break;
        x += widget->m_objFrame.Get_intLeft();
        y += widget->m_objFrame.Get_intTop();
        widget = parent;
    }
    return OxPoint3DI(x, y);
}

void OxWidget::PostPaint() {
    m_ptrImpl->ptrWidget->update();
    // A scrolling widget (tree, list) draws its contents in its viewport, which repaints on its own.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(m_ptrImpl->ptrWidget))
        area->viewport()->update();
}

void OxWidget::PostEvent(std::unique_ptr<OxEvent> event) {
    if (!event)
        return;
    // Queued on the Qt widget: if the widget goes first, Qt drops the call with it.
    std::shared_ptr<OxEvent> pending(std::move(event));
    // The lambda's shared pointer keeps the event alive until the queued call has run or been
    // dropped. The bare this holds because ~OxWidget deletes the Qt widget that the call is bound
    // to.
    QMetaObject::invokeMethod(
        m_ptrImpl->ptrWidget, [this, pending] { HandleEvent(pending.get()); }, Qt::QueuedConnection);
}

int OxWidget::OnPaint(OxPainter* painter) {
    if (!painter)
        return 0;
    if (m_objBackBrush.Get_enmStyle() != OX::OxCore::OxNoBrush)
        painter->OxFillRect(m_objFrame, m_objBackBrush);
    return 1;
}

void OxWidget::ClearFocus() { m_ptrImpl->ptrWidget->clearFocus(); }

void OxWidget::Hide() {
    m_blnVisible = false;
    m_ptrImpl->ptrWidget->hide();
}

// Unlike SetVisible, goes to Qt whatever the host and owner are, and does not raise the modified
// flag.
void OxWidget::Show() {
    m_blnVisible = true;
    m_ptrImpl->ptrWidget->show();
}

void OxWidget::Close() { m_ptrImpl->ptrWidget->close(); }

void OxWidget::ShowFullScreen() {
    m_blnVisible = true;
    m_ptrImpl->ptrWidget->showFullScreen();
}

void OxWidget::ShowMaximized() {
    m_blnVisible = true;
    m_ptrImpl->ptrWidget->showMaximized();
}

void OxWidget::ShowMinimized() {
    m_blnVisible = true;
    m_ptrImpl->ptrWidget->showMinimized();
}

void OxWidget::Update() {
    m_ptrImpl->ptrWidget->repaint();
    if (auto* area = qobject_cast<QAbstractScrollArea*>(m_ptrImpl->ptrWidget))
        area->viewport()->repaint();
}

// Follows Qt's child list because SetTopWidget changes only Qt's stacking; m_arrSubWidgets stays
// in the order added. Qt children that match no sub-widget are passed over.
OxWidget* OxWidget::SetFocusWidget(OxPoint3DI& point) {
    OxWidget* found = this;
    // Qt keeps its children bottom to top: walk them from the top.
    const QObjectList& stack = m_ptrImpl->ptrWidget->children();
    for (auto it = stack.rbegin(); it != stack.rend() && found == this; ++it) {
        for (OxWidget* sub : m_arrSubWidgets) {
            const OxRectI& frame = sub->m_objFrame;
            // Left and top edges belong to the frame, right and bottom do not: a frame from 10 to
            // 30 takes x = 10 and x = 29 but not 30, so widgets that merely touch do not both
            // claim a point.
            if (sub->m_ptrImpl->ptrWidget == *it && sub->m_blnVisible &&
                point.Get_intX() >= frame.Get_intLeft() && point.Get_intX() < frame.Get_intRight() &&
                point.Get_intY() >= frame.Get_intTop() && point.Get_intY() < frame.Get_intBottom()) {
                found = sub;
                break;
            }
        }
    }
    found->m_ptrImpl->ptrWidget->setFocus(Qt::MouseFocusReason);
    return found;
}

void OxWidget::SetVisible(bool visible) {
    m_blnVisible = visible;
    SetModified(true);
    // An owned widget without a host still waits for AddSubWidget, so it gets the flag alone.
    if (m_ptrHost || !m_ptrOwner)
        m_ptrImpl->ptrWidget->setVisible(visible);
}

void OxWidget::Set_objBackBrush(const OxBrush& brush) {
    m_objBackBrush = brush;
    SetModified(true);
    ApplyBackBrush();
}

void OxWidget::ApplyBackBrush() {
    QWidget* qt = m_ptrImpl->ptrWidget;
    const QPalette::ColorRole role = m_ptrImpl->enmBackRole;
    if (role != QPalette::NoRole) {
        QPalette palette = qt->palette();
        const QBrush brush = OxToQt(m_objBackBrush);
        // The palette still holds the previous brush, so having no brush means putting the default
        // palette's brush for the role back.
        if (brush.style() == Qt::NoBrush)
            palette.setBrush(role, QPalette().brush(role));
        else
            palette.setBrush(role, brush);
        qt->setPalette(palette);
        // Qt fills a child widget from its Window role only with this switch on; turning it off
        // for no brush lets the parent show through.
        if (role == QPalette::Window)
            qt->setAutoFillBackground(brush.style() != Qt::NoBrush);
    }
    qt->update();
}

// Walks the logical parents and then the hosts, since a widget can be shown inside one that is not
// its parent. If a window hosts a panel it did not create, adding the window to that panel is
// refused through the second loop. widget must not be null.
bool OxWidget::IsLogicalAncestorOf(const OxWidget* widget) const {
    for (const OxObject* parent = widget->Get_ptrParent(); parent; parent = parent->Get_ptrParent())
        if (parent == this)
            return true;
    for (const OxWidget* host = widget->m_ptrHost; host; host = host->m_ptrHost)
        if (host == this)
            return true;
    return false;
}

int OxWidget::AddSubWidget(OxWidget* child) {
    if (!child || child == this || child->IsLogicalAncestorOf(this))
        return 0;
    if (child->m_ptrHost != this) {
        if (child->m_ptrHost)
            child->m_ptrHost->RemoveSubWidget(child);
        m_arrSubWidgets.push_back(child);
        child->m_ptrHost = this;
    }
    QWidget* qt = child->m_ptrImpl->ptrWidget;
    if (qt->parentWidget() != m_ptrImpl->ptrWidget)
        qt->setParent(m_ptrImpl->ptrWidget);
    // Has to follow setParent, which moves the widget to (0, 0) in its new parent and hides it;
    // the show below is needed for the same reason.
    qt->setGeometry(OxToQtGeometry(child->m_objFrame));
    child->m_blnVisible = true;
    qt->show();
    return 1;
}

void OxWidget::SetTopWidget(OxWidget* child) {
    if (child && child->m_ptrHost == this)
        child->m_ptrImpl->ptrWidget->raise();
}

void OxWidget::Set_blnMouseTracking(bool track) { m_ptrImpl->ptrWidget->setMouseTracking(track); }

bool OxWidget::Get_blnMouseTracking() const { return m_ptrImpl->ptrWidget->hasMouseTracking(); }

void OxWidget::Set_blnFocusable(bool focusable) {
    m_ptrImpl->ptrWidget->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
}

bool OxWidget::HasFocus() const { return m_ptrImpl->ptrWidget->hasFocus(); }

void OxWidget::Set_enmCursor(OxCursorShape shape) {
    // The initial arrow counts as already set, so asking for it first does not reach Qt.
    if (shape == m_enmCursor)
        return;
    m_enmCursor = shape;
    m_ptrImpl->ptrWidget->setCursor(OxToQt(shape));
}

void OxWidget::ShowToolTip(const std::string& text, const OxPoint3DI& point) {
    // Going through HideToolTip also clears m_strToolTip, so Get_strToolTip does not report an old
    // text.
    if (text.empty()) {
        HideToolTip();
        return;
    }
    m_strToolTip = text;
    QWidget* qt = m_ptrImpl->ptrWidget;
    QToolTip::showText(qt->mapToGlobal(OxToQt(point)), OxToQt(text), qt);
}

void OxWidget::HideToolTip() {
    // Qt has one tooltip for the whole application; this test keeps a widget that asked for none
    // from hiding another widget's.
    if (m_strToolTip.empty())
        return;
    m_strToolTip.clear();
    QToolTip::hideText();
}

int OxWidget::RenderToPng(const std::string& path) {
    const QPixmap picture = m_ptrImpl->ptrWidget->grab();
    // A widget of zero size grabs as a null pixmap, which returns 0 without writing the file.
    return !picture.isNull() && picture.save(OxToQt(path), "PNG") ? 1 : 0;
}

QWidget* OxQtAccess::Widget(const OxWidget* widget) {
    return widget ? widget->m_ptrImpl->ptrWidget : nullptr;
}

// Adds child to the release list but sets no pointer back to owner. A child destroyed before its
// owner must therefore be taken off with Forget, or the owner would delete it again.
void OxQtAccess::Adopt(OxWidget* owner, OxObject* child) {
    if (owner && child)
        owner->m_arrOwned.push_back(child);
}

void OxQtAccess::Forget(OxWidget* owner, OxObject* child) {
    if (owner)
        EraseOne(owner->m_arrOwned, child);
}

// Updates the stored frame alone, without calling setGeometry. The top-left corner stays: with
// left 50 and width 200, right becomes 250.
void OxQtAccess::SetWindowSize(OxWidget* window, int width, int height) {
    if (!window)
        return;
    window->m_objFrame.Set_intRight(window->m_objFrame.Get_intLeft() + width);
    window->m_objFrame.Set_intBottom(window->m_objFrame.Get_intTop() + height);
}

} // namespace OX::OxGui
