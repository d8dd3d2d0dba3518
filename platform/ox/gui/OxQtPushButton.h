#pragma once
// OxQtPushButton (internal to the toolkit): the Qt push button behind OxButton. A button that was given a
// solid back brush shows that brush's colour itself on its whole face, inside the style's frame, instead of
// the style's shading of it, so that a button standing for a colour shows exactly that colour. The owner
// (not owned) is read while painting; OxWidget deletes this button before the owner's parts go.

#include <QPushButton>

namespace OX::OxGui {

class OxWidget;

class OxQtPushButton : public QPushButton {
public:
    explicit OxQtPushButton(const OxWidget* owner) : m_ptrOwner(owner) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const OxWidget* m_ptrOwner; ///< not owned
};

} // namespace OX::OxGui
