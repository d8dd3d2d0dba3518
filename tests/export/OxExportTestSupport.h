#pragma once
// Helpers of the export tests: a small plan of three rows, the output of a command (poppler's pdfinfo and
// pdftotext), the pixels of a PDF page, and a page device that records what is drawn on each page.

#include "OxPageDevice.h"
#include "OxPaintLog.h"
#include "OxPainter.h"
#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectTask.h"
#include "OxTestDate.h"
#include "OxTestPicture.h"

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace OxExportTest {

/// "Alpha" (with its subtask "Alpha one") and "Beta"; Alpha one ends on 4 January, Beta begins on the
/// 7th, and an end-to-begin constraint joins them. At the day scale from 1 January 2016 (x = 250 + 50 per
/// day) and rows of 24 pixels below a 50 pixel ruler, the bars are Alpha (300, 500, 55, 69), Alpha one
/// (300, 400, 79, 93) and Beta (550, 800, 103, 117), and the line runs from (400, 93) to (550, 117).
struct SmallPlan {
    OX::OxProject::OxProjectModel ownModel{nullptr};
    OX::OxProject::OxProjectModel& model;
    OX::OxProject::OxProjectTask* alpha = nullptr;
    OX::OxProject::OxProjectTask* alphaOne = nullptr;
    OX::OxProject::OxProjectTask* beta = nullptr;

    /// The plan in a model of its own, or in into (a view's model).
    SmallPlan() : SmallPlan(ownModel) {}
    explicit SmallPlan(OX::OxProject::OxProjectModel& into) : model(into) {
        alpha = model.CreateSubTask("Alpha");
        alphaOne = alpha->CreateSubTask("Alpha one");
        beta = model.CreateSubTask("Beta");
        Dates(alpha, OxTest::Date(2016, 1, 2), OxTest::Date(2016, 1, 6));
        Dates(alphaOne, OxTest::Date(2016, 1, 2), OxTest::Date(2016, 1, 4));
        Dates(beta, OxTest::Date(2016, 1, 7), OxTest::Date(2016, 1, 12));
        Link(alphaOne, beta, OX::OxProject::OxEndToBegin);
        model.UpdateSyncModel();
    }
    static void Dates(OX::OxProject::OxProjectTask* task, const OX::OxProject::OxDateTime& start,
                      const OX::OxProject::OxDateTime& end) {
        task->Set_objStart(start);
        task->Set_objEnd(end);
    }
    static void Link(OX::OxProject::OxProjectTask* from, OX::OxProject::OxProjectTask* to,
                     OX::OxProject::OxProjTaskConstType type) {
        auto* constraint = new OX::OxProject::OxProjectConstraint(nullptr);
        from->AddConstraint(constraint);
        constraint->SetTaskBPtr(to);
        constraint->Set_enmConstraintType(type);
    }
};

/// What command writes on its standard output (empty when it cannot run).
inline std::string Output(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return out;
    char buffer[4096];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0)
        out.append(buffer, read);
    return out;
}

/// The number after "Pages:" in pdfinfo's report of pdf; -1 when there is none.
inline int PdfPages(const std::filesystem::path& pdf) {
    const std::string info = Output("pdfinfo '" + pdf.string() + "' 2>/dev/null");
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

/// The text of page (from 1) of pdf as pdftotext reads it, in the order it was drawn.
inline std::string PdfText(const std::filesystem::path& pdf, int page) {
    const std::string number = std::to_string(page);
    return Output("pdftotext -raw -f " + number + " -l " + number + " '" + pdf.string() + "' - 2>/dev/null");
}

/// Page (from 1) of pdf as pixels at 96 per inch (the chart's own unit, so 1:1 inside the margins).
inline OxTest::OxTestPicture PdfPage(const std::filesystem::path& pdf, int page) {
    const std::filesystem::path prefix = std::filesystem::path(pdf).replace_extension("");
    const std::string number = std::to_string(page);
    Output("pdftoppm -f " + number + " -l " + number + " -r 96 -png -singlefile '" + pdf.string() + "' '" +
           prefix.string() + "'");
    return OxTest::OxTestPicture::FromPng(prefix.string() + ".png");
}

/// A page device that records every page's drawing calls; it wants the pages in wanted (all when empty).
class LogPages : public OX::OxGui::OxPageDevice {
public:
    LogPages(int width, int height, std::set<int> wanted = {})
        : m_intWidth(width), m_intHeight(height), m_arrWanted(std::move(wanted)) {}
    int PageWidth() const override { return m_intWidth; }
    int PageHeight() const override { return m_intHeight; }
    OX::OxGui::OxPainter* Painter() override { return &m_objPainter; }
    int NewPage() override {
        m_arrStarts.push_back(m_objLog.Get_arrCalls().size());
        return 1;
    }
    bool WantsPage(int page) const override { return m_arrWanted.empty() || m_arrWanted.count(page) > 0; }

    /// The number of pages drawn.
    std::size_t CountPages() const { return m_arrStarts.size(); }
    /// The calls of page (from 0 among those drawn), in order.
    std::vector<OX::OxGui::OxPaintLog::Call> Calls(std::size_t page) const {
        const auto& calls = m_objLog.Get_arrCalls();
        const std::size_t end = page + 1 < m_arrStarts.size() ? m_arrStarts[page + 1] : calls.size();
        return {calls.begin() + static_cast<std::ptrdiff_t>(m_arrStarts[page]),
                calls.begin() + static_cast<std::ptrdiff_t>(end)};
    }
    /// The texts drawn on page.
    std::vector<std::string> Texts(std::size_t page) const {
        std::vector<std::string> texts;
        for (const auto& call : Calls(page))
            if (call.enmKind == OX::OxGui::OxPaintLog::KindText)
                texts.push_back(call.strText);
        return texts;
    }

private:
    int m_intWidth;
    int m_intHeight;
    std::set<int> m_arrWanted;
    OX::OxGui::OxPaintLog m_objLog;
    OX::OxGui::OxPainter m_objPainter{m_objLog};
    std::vector<std::size_t> m_arrStarts{0};
};

} // namespace OxExportTest
