#pragma once
// OxPrintPreview: the pages a printer would print, shown small one after another. They come from a render
// function that draws them onto the printer's page device; the preview calls it whenever it needs the pages
// anew (when shown, on UpdatePreview). The printer is not owned and must outlive the preview; ownership
// of the widget as for every OxWidget.

#include "OxWidget.h"

#include <functional>
#include <string>

namespace OX::OxGui {

class OxPageDevice;
class OxPrinter;

class OxPrintPreview : public OxWidget {
public:
    /// Draws every page onto pages; 1 when done, 0 with the reason in error.
    using RenderFunction = std::function<int(OxPageDevice& pages, std::string& error)>;

    OxPrintPreview(OxPrinter& printer, OX::OxCore::OxObject* parent = nullptr);

    void Set_fnRender(RenderFunction render);
    /// Draws the pages anew now.
    void UpdatePreview();
    /// The number of pages drawn the last time.
    int CountPages() const;

private:
    /// The preview asks for its pages: they are drawn onto the printer.
    void Render();

    OxPrinter* m_ptrPrinter; ///< not owned
    RenderFunction m_fnRender;
};

} // namespace OX::OxGui
