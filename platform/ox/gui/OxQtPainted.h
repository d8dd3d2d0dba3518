#pragma once
// OxQtPainted<QtBase> (internal to the toolkit): the Qt widget behind Ox widgets that paint themselves
// (plain widgets, frames, dialogs, main windows). Its paint event runs the owner's OnPaint with a painter
// whose origin is the owner's parent's origin; mouse presses go to the owner's SetFocusWidget and, with
// releases and double clicks, to its HandleEvent as OxMouseEvent (a non-zero result consumes the event;
// 0 lets Qt pass it on to the parent widget); a window's resize updates the owner's frame size. The owner
// (not owned) is cut off by OxWidget's destructor before anything is released.

#include "OxMouseEvent.h"
#include "OxPainter.h"
#include "OxQtConvert.h"
#include "OxQtPaintDevice.h"
#include "OxWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace OX::OxGui {

/// The part of every painted adapter that OxWidget talks to, whatever the Qt base class.
class OxQtPaintedLink {
public:
    explicit OxQtPaintedLink(OxWidget* owner) : m_ptrOwner(owner) {}
    virtual ~OxQtPaintedLink() = default;
    void Detach() { m_ptrOwner = nullptr; }

protected:
    /// Size changes of a window, reported to the owner (frame and, for dialogs, OnResizeWindow).
    static void ReportWindowResize(OxWidget* owner, int width, int height);

    OxWidget* m_ptrOwner; ///< not owned; null once the owner is being destroyed
};

template <typename QtBase> class OxQtPainted : public QtBase, public OxQtPaintedLink {
public:
    explicit OxQtPainted(OxWidget* owner) : QtBase(nullptr), OxQtPaintedLink(owner) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QtBase::paintEvent(event);
        if (!m_ptrOwner)
            return;
        QPainter qpainter(this);
        const OX::OxCore::OxRectI frame = m_ptrOwner->Get_objFrame();
        qpainter.translate(-frame.Get_intLeft(), -frame.Get_intTop());
        OxQtPaintDevice device(qpainter);
        OxPainter painter(device);
        m_ptrOwner->OnPaint(&painter);
    }

    void mousePressEvent(QMouseEvent* event) override {
        QtBase::mousePressEvent(event);
        if (!m_ptrOwner)
            return;
        OX::OxCore::OxPoint3DI point = OxFromQt(event->position().toPoint());
        m_ptrOwner->SetFocusWidget(point);
        Deliver(OxMouseEvent::OxMousePress, event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        QtBase::mouseReleaseEvent(event);
        Deliver(OxMouseEvent::OxMouseRelease, event);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        QtBase::mouseDoubleClickEvent(event);
        Deliver(OxMouseEvent::OxMouseDoubleClick, event);
    }

    void resizeEvent(QResizeEvent* event) override {
        QtBase::resizeEvent(event);
        if (m_ptrOwner && this->isWindow())
            ReportWindowResize(m_ptrOwner, event->size().width(), event->size().height());
    }

private:
    void Deliver(int type, QMouseEvent* event) {
        if (!m_ptrOwner)
            return;
        OxMouseEvent mouse(type, OxFromQt(event->position().toPoint()), static_cast<int>(event->button()));
        if (m_ptrOwner->HandleEvent(&mouse))
            event->accept();
    }
};

} // namespace OX::OxGui
