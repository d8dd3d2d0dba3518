#pragma once
// OxQtPainted<QtBase> (internal to the toolkit): the Qt widget behind Ox widgets that paint themselves
// (plain widgets, frames, dialogs, main windows). Its paint event runs the owner's OnPaint with a painter
// whose origin is the owner's parent's origin; mouse presses go to the owner's SetFocusWidget and, with
// releases, double clicks, moves and the pointer leaving, to its HandleEvent as OxMouseEvent; wheel turns
// go there as OxWheelEvent and key presses as OxKeyEvent (a non-zero result consumes the event; 0 lets Qt
// pass it on to the parent widget, and lets a dialog take a key itself); a window's resize updates the
// owner's frame size. The owner (not owned) is cut off by OxWidget's destructor before anything is
// released.

#include "OxKeyEvent.h"
#include "OxMouseEvent.h"
#include "OxPainter.h"
#include "OxQtConvert.h"
#include "OxQtPaintDevice.h"
#include "OxWheelEvent.h"
#include "OxWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>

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

    void mouseMoveEvent(QMouseEvent* event) override {
        QtBase::mouseMoveEvent(event);
        Deliver(OxMouseEvent::OxMouseMove, event);
    }

    void leaveEvent(QEvent* event) override {
        QtBase::leaveEvent(event);
        if (!m_ptrOwner)
            return;
        OxMouseEvent leave(OxMouseEvent::OxMouseLeave, OX::OxCore::OxPoint3DI(), OxMouseEvent::OxNoButton);
        m_ptrOwner->HandleEvent(&leave);
    }

    void wheelEvent(QWheelEvent* event) override {
        if (m_ptrOwner) {
            OxWheelEvent wheel(OxFromQt(event->position().toPoint()), event->angleDelta().x(),
                               event->angleDelta().y(), OxFromQtModifiers(event->modifiers()));
            if (m_ptrOwner->HandleEvent(&wheel)) {
                event->accept();
                return;
            }
        }
        QtBase::wheelEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (m_ptrOwner) {
            OxKeyEvent key(OxFromQtKey(event->key()), OxFromQtModifiers(event->modifiers()));
            if (m_ptrOwner->HandleEvent(&key)) {
                event->accept();
                return;
            }
        }
        QtBase::keyPressEvent(event);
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
        OxMouseEvent mouse(type, OxFromQt(event->position().toPoint()), OxFromQtButtons(event->button()),
                           OxFromQtButtons(event->buttons()), OxFromQtModifiers(event->modifiers()));
        if (m_ptrOwner->HandleEvent(&mouse))
            event->accept();
    }
};

} // namespace OX::OxGui
