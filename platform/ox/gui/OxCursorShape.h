#pragma once
// OxCursorShape: the shapes of the mouse pointer a widget can ask for while the pointer is over it.

namespace OX::OxGui {

enum OxCursorShape : int {
    OxArrowCursor = 0,
    /// Dragging an edge left or right.
    OxSizeHorCursor,
    /// Something that can be picked up and moved.
    OxOpenHandCursor,
    /// Something being moved.
    OxClosedHandCursor,
    /// Drawing a link from one place to another.
    OxCrossCursor
};

} // namespace OX::OxGui
