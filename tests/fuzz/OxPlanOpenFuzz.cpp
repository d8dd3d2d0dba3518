// Drives the whole open path of the program with plans mutated in their element tree (OxPlanMutator): each
// input is written to a file and opened through the view's OPEN command (in half the runs twice), the view
// is painted offscreen, some rows are deleted through "Delete Task" (with now and then another edit, an undo
// or a redo between), the plan is saved through "SAVE" over the file it came from, and the saved file is
// opened again after NEW. The dialogs are played through the toolkit's modal hook. After each step: the
// tree's rows are the model's tasks in pre-order, every constraint reached from a row points at live tasks
// only, an opened plan's dates are the ruler's range, a refused file changed nothing, a plan opened twice is
// two independent copies, and a saved plan reopens to the same text. Any other outcome aborts.

#include "OxPlanMutator.h"

#include "OxAction.h"
#include "OxApplication.h"
#include "OxComboBox.h"
#include "OxDateRuler.h"
#include "OxFileDialog.h"
#include "OxHorizScrollBar.h"
#include "OxMessageBox.h"
#include "OxModalHook.h"
#include "OxPaintLog.h"
#include "OxPainter.h"
#include "OxPlanFile.h"
#include "OxPlanReading.h"
#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectObjectMap.h"
#include "OxProjectTask.h"
#include "OxProjectView.h"
#include "OxRectI.h"
#include "OxTreeModelIndex.h"
#include "OxTreeView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QtGlobal>

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using OX::OxCore::OxObject;
using OX::OxCore::OxRectI;
using OX::OxCore::OxTreeModelIndex;
using OX::OxGui::OxFileDialog;
using OX::OxGui::OxMessageBox;
using OX::OxProject::OxPlanFile;
using OX::OxProject::OxProjectConstraint;
using OX::OxProject::OxProjectModel;
using OX::OxProject::OxProjectObject;
using OX::OxProject::OxProjectTask;
using OX::OxProject::OxProjectView;

namespace fs = std::filesystem;

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "plan open fuzz check failed: %s\n", what);
        std::abort();
    }
}

/// A fresh folder for the files of one run; the run removes it when it passes.
fs::path MakeFolder() {
    std::string pattern = (fs::temp_directory_path() / "ox-plan-fuzz-XXXXXX").string();
    Check(::mkdtemp(pattern.data()) != nullptr, "no scratch folder could be made");
    return pattern;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// FNV-1a of the input: the choices a run makes besides the plan itself.
std::uint64_t Hash(const std::uint8_t* data, std::size_t size) {
    std::uint64_t hash = 14695981039346656037ull;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 1099511628211ull;
    return hash;
}

/// One row of the tree, or one task of the model in pre-order: what a row must show of its task.
struct Row {
    const void* ptrTask = nullptr;
    std::string strName;
    int intLevel = 0;
    const void* ptrParentTask = nullptr;
    bool operator==(const Row&) const = default;
};

/// The model's tasks in pre-order, without recursion.
std::vector<Row> ModelRows(OxProjectModel& model) {
    std::vector<Row> rows;
    struct Pending {
        OxProjectTask* task;
        int level;
        OxProjectTask* parent;
    };
    std::vector<Pending> pending;
    for (int i = model.CountSubTasks() - 1; i >= 0; --i)
        pending.push_back({model.GetSubTaskPtr(i), 0, nullptr});
    while (!pending.empty()) {
        const Pending next = pending.back();
        pending.pop_back();
        Check(next.task != nullptr, "a task collection holds a null task");
        rows.push_back({next.task, next.task->Get_strName(), next.level, next.parent});
        for (int i = next.task->CountSubTasks() - 1; i >= 0; --i)
            pending.push_back({next.task->GetSubTaskPtr(i), next.level + 1, next.task});
    }
    return rows;
}

std::vector<Row> TreeRows(OX::OxGui::OxTreeView& tree) {
    std::vector<Row> rows;
    const unsigned count = tree.CountRows();
    for (unsigned row = 0; row < count; ++row) {
        const OxTreeModelIndex* cell = tree.GetCellPtr(row);
        Check(cell != nullptr, "a row of the tree has no index");
        const OxTreeModelIndex* parent = cell->Get_ptrParent();
        rows.push_back({cell->Get_ptrData(), cell->Get_strText(), cell->Get_intLevel(),
                        parent ? parent->Get_ptrData() : nullptr});
    }
    return rows;
}

/// The text the model saves to (the plan's whole state as a file holds it).
std::string PlanText(OxProjectModel& model) {
    std::string text;
    std::string error;
    Check(OxPlanFile::ToText(model, text, error), "the model could not be written as text");
    return text;
}

/// A one-to-one renaming of GUID texts, built up as pairs are seen.
class GuidRenaming {
public:
    /// Whether first may become second: neither was seen with another partner.
    bool Pair(const std::string& first, const std::string& second) {
        const auto to = m_mapForward.emplace(first, second).first;
        const auto from = m_mapBackward.emplace(second, first).first;
        return to->second == second && from->second == first;
    }

private:
    std::map<std::string, std::string> m_mapForward;
    std::map<std::string, std::string> m_mapBackward;
};

/// Whether the top-level tasks of text (a plan's text) are two copies of one plan: the second half is the
/// first with the tasks' GUIDs renamed one to one (their own and those the references name), as OPEN makes a
/// plan read beside a copy of itself. The constraints' own GUIDs, which nothing refers to, have a renaming
/// of their own.
bool HoldsTwoCopies(const std::string& text) {
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size()))
        return false;
    std::vector<pugi::xml_node> items;
    for (pugi::xml_node item : doc.document_element().child("m_arrTaskColl").children())
        items.push_back(item);
    if (items.size() % 2 != 0)
        return false;
    GuidRenaming tasks;
    GuidRenaming constraints;
    struct Pair {
        pugi::xml_node first, second;
        bool blnTop;
    };
    std::vector<Pair> pending;
    for (std::size_t i = 0; i < items.size() / 2; ++i)
        pending.push_back({items[i], items[i + items.size() / 2], true});
    while (!pending.empty()) {
        const Pair pair = pending.back();
        pending.pop_back();
        // Top-level items are numbered by their place in the collection.
        if (pair.first.type() != pair.second.type() ||
            (!pair.blnTop && std::string(pair.first.name()) != pair.second.name()) ||
            std::string(pair.first.value()) != pair.second.value())
            return false;
        const bool reference = std::string(pair.first.name()) == "m_objGUID";
        const bool constraint = std::string(pair.first.parent().name()) == "m_arrConstraints";
        pugi::xml_attribute a = pair.first.first_attribute();
        pugi::xml_attribute b = pair.second.first_attribute();
        for (; a && b; a = a.next_attribute(), b = b.next_attribute()) {
            const std::string name = a.name();
            if (name != b.name())
                return false;
            bool same = true;
            if (name == "G")
                same = (constraint ? constraints : tasks).Pair(a.value(), b.value());
            else if (reference && name == "v")
                same = tasks.Pair(a.value(), b.value());
            else
                same = std::string(a.value()) == b.value();
            if (!same)
                return false;
        }
        if (a || b)
            return false;
        pugi::xml_node x = pair.first.first_child();
        pugi::xml_node y = pair.second.first_child();
        for (; x && y; x = x.next_sibling(), y = y.next_sibling())
            pending.push_back({x, y, false});
        if (x || y)
            return false;
    }
    return true;
}

unsigned RegistrySize() {
    OX::OxProject::OxProjectObjectMap* registry = OxProjectObject::GetProjObjRegistry();
    return registry ? registry->CountProjObjects() : 0;
}

/// Plays the user's part: a file dialog chooses the path set last, a message box is read and closed.
class User {
public:
    User() {
        OX::OxGui::OxSetModalHook([this](OxObject* dialog) {
            ++m_intDialogs;
            if (auto* file = dynamic_cast<OxFileDialog*>(dialog)) {
                file->ChooseFile(m_strPath);
                return file->Get_intResult();
            }
            if (auto* box = dynamic_cast<OxMessageBox*>(dialog)) {
                m_arrMessages.push_back(box->Get_strText());
                box->Accept();
                return box->Get_intResult();
            }
            Check(false, "a dialog other than a file dialog or a message opened");
            return 0;
        });
    }
    ~User() { OX::OxGui::OxClearModalHook(); }
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    void Choose(const fs::path& path) { m_strPath = path.string(); }
    /// Number of modal dialogs opened so far.
    int Get_intDialogs() const { return m_intDialogs; }
    /// The messages shown since the last call.
    std::vector<std::string> TakeMessages() { return std::exchange(m_arrMessages, {}); }

private:
    std::string m_strPath;
    std::vector<std::string> m_arrMessages;
    int m_intDialogs = 0;
};

/// One run: the view, the user and the checks between the steps.
class Run {
public:
    explicit Run(std::uint64_t seed) : m_intChoices(seed) {
        m_objView.Set_objFrame(OxRectI(0, 900, 0, 650));
        m_objView.Show();
        // The window is exposed (and so paints when asked) once the platform's events are delivered.
        QCoreApplication::processEvents();
        Check(m_objView.GetModelPtr() && m_objView.Get_ptrTreeView() && m_objView.Get_ptrDateRuler(),
              "the view lacks its model, tree or ruler");
    }

    /// A number from 0 to count - 1, the next of the run's choices (splitmix64 of its seed).
    unsigned Choose(unsigned count) {
        std::uint64_t z = m_intChoices += 0x9e3779b97f4a7c15ull;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return static_cast<unsigned>((z ^ (z >> 31)) % count);
    }

    /// OPEN of path through the menu. Returns whether the plan was read; a refusal must change nothing
    /// and say why, naming the file.
    bool Open(const fs::path& path) {
        const std::string textBefore = PlanText(Model());
        const std::vector<Row> rowsBefore = TreeRows(Tree());
        const std::string pathBefore = m_objView.Get_strFilePath();
        const unsigned registryBefore = RegistrySize();
        const OX::OxProject::OxDateRuler& ruler = *m_objView.Get_ptrDateRuler();
        const OX::OxProject::OxDateTime rulerStart = ruler.Get_dtStart();
        const OX::OxProject::OxDateTime rulerEnd = ruler.Get_dtEnd();
        m_objUser.Choose(path);
        m_objView.Get_ptrActFileOpen()->Trigger();
        const std::vector<std::string> messages = m_objUser.TakeMessages();
        Check(messages.size() <= 1, "OPEN showed more than one message");
        if (!messages.empty()) {
            Check(messages[0].find(path.filename().string()) != std::string::npos,
                  "a refused file's message does not name it");
            Check(PlanText(Model()) == textBefore, "a refused file changed the plan");
            Check(TreeRows(Tree()) == rowsBefore, "a refused file changed the tree");
            Check(m_objView.Get_strFilePath() == pathBefore, "a refused file changed the path");
            Check(RegistrySize() == registryBefore, "a refused file changed the registry");
            Check(ruler.Get_dtStart().IsSameValue(rulerStart) && ruler.Get_dtEnd().IsSameValue(rulerEnd),
                  "a refused file changed the ruler's range");
            return false;
        }
        Check(m_objView.Get_strFilePath() == path.string(), "an opened file did not become the path");
        Check(ruler.Get_dtStart().IsSameValue(Model().Get_objStart()) &&
                  ruler.Get_dtEnd().IsSameValue(Model().Get_objEnd()),
              "the ruler's range is not the dates of the plan opened");
        CheckRows();
        return true;
    }

    /// The tree's rows are the model's tasks; every constraint a row's task holds points at live tasks.
    void CheckRows() {
        const std::vector<Row> rows = ModelRows(Model());
        Check(TreeRows(Tree()) == rows, "the tree's rows are not the model's tasks");
        std::unordered_set<const void*> live;
        for (const Row& row : rows)
            live.insert(row.ptrTask);
        Check(live.size() == rows.size(), "a task appears twice in the task tree");
        Check(RegistrySize() <= rows.size(), "the registry holds more entries than there are tasks");
        for (const Row& row : rows) {
            auto* task = static_cast<OxProjectTask*>(const_cast<void*>(row.ptrTask));
            Check(OxProjectObject::Get_ProjRefPtr(task->Get_objGUID()) == task,
                  "a live task is not the one its GUID finds");
            const int count = task->CountConstraints();
            for (int i = 0; i < count; ++i) {
                OxProjectConstraint* constraint = task->GetConstPtr(i);
                Check(constraint != nullptr, "a task holds a null constraint");
                Check(constraint->Get_ptrOwnerTask() == task,
                      "a constraint's owner is not the task holding it");
                OxProjectObject* a = constraint->GetTaskAPtr();
                OxProjectObject* b = constraint->GetTaskBPtr();
                Check(!a || live.count(a), "a constraint's task A is not a live task");
                Check(!b || live.count(b), "a constraint's task B is not a live task");
                Check(a == task, "a constraint's task A is not the task holding it");
            }
        }
        Check(Model().CountConstraints() == 0, "the model holds project-level constraints after reading");
    }

    /// Paints the view offscreen through the toolkit, at a scale and scroll position of the run's choice,
    /// and once more into a paint log, after which each row's task carries the shown flag of its row.
    void Paint() {
        OX::OxProject::OxDateRuler* ruler = m_objView.Get_ptrDateRuler();
        if (ruler->Get_ptrSelMode() && Choose(2) == 0)
            ruler->Get_ptrSelMode()->ChooseIndex(static_cast<int>(Choose(3)));
        if (OX::OxGui::OxHorizScrollBar* scroll = m_objView.Get_ptrHorizScroll())
            scroll->Set_intValue(static_cast<int>(std::int64_t{scroll->Get_intMax()} * Choose(4) / 3));
        m_objView.Update();
        OX::OxGui::OxPaintLog log;
        OX::OxGui::OxPainter painter(log);
        Check(m_objView.OnPaint(&painter) == 1, "the chart was not painted");
        const unsigned count = Tree().CountRows();
        for (unsigned row = 0; row < count; ++row) {
            const OxTreeModelIndex* cell = Tree().GetCellPtr(row);
            const auto* task = static_cast<const OxProjectTask*>(cell->Get_ptrData());
            Check(task->Get_blnVisible() == cell->Get_blnVisible(), "a task's shown flag is not its row's");
        }
        CheckRows();
    }

    /// Deletes the task of a row of the run's choice through "Delete Task", a few times; sometimes adds a
    /// subtask through "Add SubTask", deletes everything through "Delete ALL Tasks", or takes a step back or
    /// forth through "Undo" and "Redo" instead.
    void EditRows() {
        const unsigned edits = Choose(5);
        for (unsigned i = 0; i < edits; ++i) {
            const unsigned rows = Tree().CountRows();
            const unsigned action = Choose(10);
            if (action == 0) {
                m_objView.Get_ptrActTaskDeleteAll()->Trigger();
                Check(Tree().CountRows() == 0 && Model().CountSubTasks() == 0, "Delete ALL Tasks left tasks");
            } else if (action == 1 || action == 2) {
                (action == 1 ? m_objView.Get_ptrActTaskUndo() : m_objView.Get_ptrActTaskRedo())->Trigger();
            } else if (rows > 0) {
                Check(Tree().SelectRow(Choose(rows)) == 1, "a row could not be selected");
                (action == 3 ? m_objView.Get_ptrActTaskAddSubTask() : m_objView.Get_ptrActTaskDelete())
                    ->Trigger();
            }
            CheckRows();
            Paint();
        }
    }

    /// SAVE through the menu: to the file opened last without a dialog, or, when an undone OPEN took the
    /// path back, to path as SAVE AS. The file must hold the plan's text.
    std::string Save(const fs::path& path) {
        const int dialogs = m_objUser.Get_intDialogs();
        const bool asked = m_objView.Get_strFilePath().empty();
        m_objUser.Choose(path);
        m_objView.Get_ptrActFileSave()->Trigger();
        Check(m_objUser.Get_intDialogs() == dialogs + (asked ? 1 : 0),
              asked ? "SAVE without a path did not ask for one" : "SAVE to the opened file asked for a path");
        Check(m_objUser.TakeMessages().empty(), "SAVE reported a failure");
        Check(m_objView.Get_strFilePath() == path.string(), "SAVE wrote elsewhere than the file opened");
        const std::string saved = ReadFile(path);
        Check(saved == PlanText(Model()), "the saved file is not the plan's text");
        return saved;
    }

    /// NEW, then OPEN of the file saved: it must be read, to the same text.
    void Reopen(const fs::path& path, const std::string& saved) {
        m_objView.Get_ptrActFileNew()->Trigger();
        Check(Tree().CountRows() == 0 && RegistrySize() == 0, "NEW left tasks or registry entries");
        Check(Open(path), "a saved plan was refused");
        Check(PlanText(Model()) == saved, "a saved plan reopened to another text");
    }

    OxProjectModel& Model() { return *m_objView.GetModelPtr(); }
    OX::OxGui::OxTreeView& Tree() { return *m_objView.Get_ptrTreeView(); }

private:
    std::uint64_t m_intChoices; ///< the state of Choose
    User m_objUser;
    OxProjectView m_objView{nullptr};
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The offscreen platform says on every dialog shown that it cannot raise windows or grab the keyboard.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (!message.startsWith(QLatin1String("This plugin does not support")))
            std::fprintf(stderr, "Qt %d: %s\n", static_cast<int>(type), qPrintable(message));
    });
    Check(OX::OxGui::OxApplicationInit(0) == 1, "the toolkit application could not be made");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path folder = MakeFolder();
    const fs::path input = folder / "plan.xml";
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        Check(out.good(), "the input could not be written");
    }
    {
        // Read as it goes, and through an element tree, the file gives the same model or the same refusal.
        const std::string difference =
            OxTest::OxPlanReading::Difference(OxTest::OxPlanReading::ThroughOpen(input.string()),
                                              OxTest::OxPlanReading::ThroughElementTree(input.string()),
                                              std::string(reinterpret_cast<const char*>(data), size));
        Check(difference.empty(),
              ("reading as it goes and through an element tree differ: " + difference).c_str());
    }
    {
        Run run(Hash(data, size));
        const bool twice = run.Choose(2) == 1;
        const bool read = run.Open(input);
        const int tasks = run.Model().CountSubTasks();
        if (twice) {
            const std::string once = PlanText(run.Model());
            Check(run.Open(input) == read, "the same file was read once and refused once");
            Check(run.Model().CountSubTasks() == 2 * tasks, "a second OPEN did not append the plan's tasks");
            if (read && tasks > 0) {
                // The tasks open before are written as they were, up to the end of their collection.
                const std::string both = PlanText(run.Model());
                const std::size_t end = once.rfind("</m_arrTaskColl>");
                Check(end != std::string::npos && both.compare(0, end, once, 0, end) == 0,
                      "a second OPEN changed the tasks already open");
                Check(HoldsTwoCopies(both), "the plan opened twice is not two copies of one plan");
            }
        }
        run.Paint();
        // A refused file leaves an empty plan: editing and saving it would add nothing to the run.
        if (read) {
            run.EditRows();
            const std::string saved = run.Save(input);
            run.Reopen(input, saved);
            run.Paint();
        }
    }
    // What the toolkit posted (repaints, objects Qt deletes later) is delivered as the event loop would.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    Check(RegistrySize() == 0, "the registry holds entries after the view is gone");
    fs::remove_all(folder);
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    // Mostly structural; a few byte-level changes keep the refusal of damaged text in the runs.
    OxFuzz::OxPlanMutator mutator(seed);
    std::string text(reinterpret_cast<const char*>(data), size);
    if (seed % 16 != 0 && mutator.Mutate(text) && text.size() <= maxSize) {
        std::copy(text.begin(), text.end(), data);
        return text.size();
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data1, std::size_t size1,
                                                 const std::uint8_t* data2, std::size_t size2,
                                                 std::uint8_t* out, std::size_t maxOutSize,
                                                 unsigned int seed) {
    OxFuzz::OxPlanMutator mutator(seed);
    std::string text(reinterpret_cast<const char*>(data1), size1);
    const std::string other(reinterpret_cast<const char*>(data2), size2);
    if (!mutator.CrossOver(text, other) || text.size() > maxOutSize)
        return 0;
    std::copy(text.begin(), text.end(), out);
    return text.size();
}
