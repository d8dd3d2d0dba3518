#pragma once
// OxWidget: the toolkit widget. It owns one Qt widget (hidden behind a pimpl) and keeps the state that
// callers read back: its frame (in its parent's coordinates), text, back brush and visible flag.
//
// Ownership: a widget or action created with a parent widget is owned by that parent and released by the
// parent's destructor or DeleteAllSubWidgets, children (last created first) before the parent's Qt
// widget. A child that is destroyed first unregisters itself, so it is never released twice. A parent
// that is an OxObject but not a widget owns nothing. Set_ptrParent after construction changes the
// logical parent only and never transfers ownership. The toolkit never deletes a widget on its own.
//
// Display: a widget is shown inside another only after AddSubWidget; one created with a parent but never
// added stays hidden (and is still released by its parent). A widget without a parent is a window that
// Show (or SetVisible(true)) puts on screen.
//
// Painting: a widget that Qt does not paint as a native control has its OnPaint called from Qt's paint
// event, with a painter whose origin is the parent's origin, so the widget draws at its own frame.
// An application (OxApplicationInit) must exist before the first widget is made.

#include "OxBrush.h"
#include "OxCursorShape.h"
#include "OxEvent.h"
#include "OxObject.h"
#include "OxPoint3DI.h"
#include "OxRectI.h"

#include <memory>
#include <string>
#include <vector>

namespace OX::OxGui {

class OxApplication;
class OxPainter;
struct OxQtAccess;
struct OxQtBacking;

class OxWidget : public OX::OxCore::OxObject {
public:
    /// parent: the logical parent; a parent widget also becomes the owner. May be null (a window).
    explicit OxWidget(OX::OxCore::OxObject* parent = nullptr);
    /// Releases every owned child (last created first), then the Qt widget.
    ~OxWidget() override;
    // A copy would share the Qt widget and the owned children: widgets are never copied.
    OxWidget(const OxWidget&) = delete;
    OxWidget& operator=(const OxWidget&) = delete;

    /// The widget text; shown by native controls, as the window title of a window, and by frames that
    /// draw their frame text.
    virtual void Set_strText(const std::string& text);
    /// Places the widget: frame in the parent's coordinates (for a window: screen coordinates). Qt's
    /// geometry follows; an extent below 0 shows as 0.
    virtual void Set_objFrame(OX::OxCore::OxRectI& frame);
    /// The outermost widget on the chain of logical parents (this when the parent is not a widget).
    virtual OxWidget* GetRootWidget();
    /// The application that delivers this widget's events; null without one.
    virtual OxApplication* GetEventManager();
    /// The top-left corner of this widget in its root widget's coordinates (sum of the frames' left and
    /// top edges up the chain of logical parents, the root's own frame excluded).
    virtual OX::OxCore::OxPoint3DI RequestOffset();
    /// Asks for a repaint from the event loop (coalesced with other requests).
    virtual void PostPaint();
    /// Delivers event to HandleEvent later, from the event loop; the widget owns the event until then.
    /// An event still pending when the widget is destroyed is dropped. A null event is ignored.
    virtual void PostEvent(std::unique_ptr<OX::OxCore::OxEvent> event);
    /// Paints the widget's own picture. The base fills the frame with the back brush (when its style is
    /// not OxNoBrush) and returns 1. Native controls are painted by Qt; an owner that calls their OnPaint
    /// gets only that background.
    virtual int OnPaint(OxPainter* painter);
    /// Takes the keyboard focus away from this widget.
    virtual void ClearFocus();
    virtual void Hide();
    virtual void Show();
    /// Closes the widget as the user would (a dialog is rejected); the widget itself stays alive.
    virtual void Close();
    virtual void ShowFullScreen();
    virtual void ShowMaximized();
    virtual void ShowMinimized();
    /// Repaints at once (a hidden widget paints nothing).
    virtual void Update();
    /// The topmost visible sub-widget whose frame contains point (in this widget's coordinates), or this
    /// when there is none; the widget found gets the keyboard focus. Called on every mouse press.
    virtual OxWidget* SetFocusWidget(OX::OxCore::OxPoint3DI& point);

    /// Non-virtual convenience for temporaries and const frames; dispatches to the virtual one.
    void Set_objFrame(const OX::OxCore::OxRectI& frame);
    OX::OxCore::OxRectI Get_objFrame() const { return m_objFrame; }
    std::string Get_strText() const { return m_strText; }
    /// Stores the flag; Qt shows or hides the widget when it is a sub-widget or a window. A widget that
    /// has an owner but was never added stays hidden whatever the flag says.
    void SetVisible(bool visible);
    bool Get_blnVisible() const { return m_blnVisible; }
    void Set_objBackBrush(const OX::OxCore::OxBrush& brush);
    OX::OxCore::OxBrush Get_objBackBrush() const { return m_objBackBrush; }

    /// Shows child inside this widget at the child's frame and sets its visible flag. Adding a widget
    /// again keeps one entry; a widget shown elsewhere moves here. Returns 1, or 0 for a null child, this
    /// widget itself, or one of its logical ancestors.
    int AddSubWidget(OxWidget* child);
    /// The sub-widgets in the order added (not owned through this list).
    const std::vector<OxWidget*>& GetSubWidgets() const { return m_arrSubWidgets; }
    /// Releases every child this widget owns (last created first, added or not) and takes the remaining
    /// sub-widgets (owned elsewhere) out of this widget without deleting them.
    void DeleteAllSubWidgets();
    /// Raises child above its siblings; nothing for a null child or one that is not a sub-widget here.
    void SetTopWidget(OxWidget* child);

    /// Whether moves of the pointer with no button held reach HandleEvent (as OxMouseEvent moves); off at
    /// construction. Moves with a button held after a press on the widget always do.
    void Set_blnMouseTracking(bool track);
    bool Get_blnMouseTracking() const;
    /// Whether a click or the Tab key gives the widget the keyboard focus, so that key presses reach its
    /// HandleEvent; off at construction for widgets that paint themselves.
    void Set_blnFocusable(bool focusable);
    /// True while the widget has the keyboard focus.
    bool HasFocus() const;
    /// The shape of the pointer while it is over the widget; the arrow at construction.
    void Set_enmCursor(OxCursorShape shape);
    OxCursorShape Get_enmCursor() const { return m_enmCursor; }
    /// Shows text in a tooltip at point (in the widget's own coordinates), in place of any tooltip shown;
    /// an empty text hides it.
    void ShowToolTip(const std::string& text, const OX::OxCore::OxPoint3DI& point);
    /// Hides the tooltip this widget shows, if any.
    void HideToolTip();
    /// The text this widget last asked a tooltip to show and has not hidden since; empty when none.
    std::string Get_strToolTip() const { return m_strToolTip; }

    /// Renders the widget (with its sub-widgets) into a PNG file at its frame's size. Returns 1 when the
    /// file was written, 0 otherwise.
    int RenderToPng(const std::string& path);

protected:
    /// For subclasses backed by another Qt widget class (see OxQtBacking, internal to the toolkit).
    OxWidget(OX::OxCore::OxObject* parent, const OxQtBacking& backing);

    /// Stores frame and moves the Qt widget there without raising the modified flag; for Set_objFrame
    /// overrides that assign the frame themselves.
    void AssignFrame(const OX::OxCore::OxRectI& frame);
    /// Stores text without passing it to Qt, for controls whose text is changed by the user.
    void AssignText(const std::string& text) { m_strText = text; }
    /// Stores the visible flag without touching Qt, for windows that Qt shows and hides itself.
    void AssignVisible(bool visible) { m_blnVisible = visible; }

private:
    friend struct OxQtAccess;
    struct Impl;

    void Construct(OX::OxCore::OxObject* parent, const OxQtBacking& backing);
    void ReleaseOwnedChildren();
    void RemoveSubWidget(OxWidget* child);
    void ApplyBackBrush();
    bool IsLogicalAncestorOf(const OxWidget* widget) const;

    OX::OxCore::OxRectI m_objFrame;
    std::string m_strText;
    OX::OxCore::OxBrush m_objBackBrush;
    bool m_blnVisible = false;
    OxCursorShape m_enmCursor = OxArrowCursor;
    std::string m_strToolTip;
    OxWidget* m_ptrOwner = nullptr;                ///< releases this widget; not owned
    OxWidget* m_ptrHost = nullptr;                 ///< shows this widget as a sub-widget; not owned
    std::vector<OX::OxCore::OxObject*> m_arrOwned; ///< owned, in creation order
    std::vector<OxWidget*> m_arrSubWidgets;        ///< not owned through this list
    std::unique_ptr<Impl> m_ptrImpl;               ///< the Qt widget
};

} // namespace OX::OxGui
