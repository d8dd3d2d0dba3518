// Writing and parsing XDL text of an element tree shaped like a saved plan of 100,000 tasks, and the
// memory the tree takes; reading a generated plan's text into an element tree and walking it with the
// stream cursor, with the peak memory of each.

#include "OxPlanGenerator.h"
#include "OxProjectModel.h"
#include "OxProjectObject.h"
#include "OxProjectObjectMap.h"
#include "YonElement.h"
#include "YonElementIndex.h"
#include "YonGUID128.h"
#include "YonTextBuffer.h"
#include "YonXDLReader.h"
#include "YonXDLStreamCursor.h"
#include "YonXDLWriter.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

namespace {

using YON::YonElement;

constexpr int kTasks = 100000;

YonElement* Member(YonElement* parent, const char* name, const char* typeName, const char* typeTag) {
    YonElement* element = YON::GetOrMakeElement(parent, name);
    YON::SetAttribTypeInfo(element, typeName, typeTag);
    return element;
}

void ObjectPart(YonElement* element, const std::string& name) {
    YON::YonGUID128 guid;
    guid.newID();
    element->SetAttribute("G", guid.toStdString());
    element->SetAttribute("N", name);
}

void Date(YonElement* parent, const char* name, int year, int month, int day) {
    YonElement* date = Member(parent, name, "OxDateTime", "YON_BASE");
    Member(date, "m_intYear", "int", "CPP_INT")->Set_strValue(year);
    Member(date, "m_intMonth", "int", "CPP_INT")->Set_strValue(month);
    Member(date, "m_intDay", "int", "CPP_INT")->Set_strValue(day);
    Member(date, "m_intHour", "int", "CPP_INT")->Set_strValue(0);
    Member(date, "m_intMinute", "int", "CPP_INT")->Set_strValue(0);
}

void Collection(YonElement* element) {
    YON::SetAttribSubTypeInfo(element, "TObj", "YON_BASE_PTR", "1");
    YON::SetAttribIntNumDim(element, "1");
}

void Reference(YonElement* parent, const char* name) {
    YonElement* reference = Member(parent, name, "OxProjObjectAggPtr", "YON_BASE");
    YON::YonGUID128 guid;
    guid.newID();
    Member(reference, "m_objGUID", "YonGUID128", "YON_GUID128")->Set_strValue(guid.toStdString());
}

// One task: 25 elements, with one end-to-begin constraint.
void Task(YonElement* collection, int position) {
    const std::string name = "Task " + std::to_string(position);
    YonElement* task =
        Member(collection, ("IT_" + std::to_string(position)).c_str(), "OxProjectTask", "YON_BASE_PTR");
    ObjectPart(task, name);
    Member(task, "m_strName", "YonString", "YON_STRING")->Set_strValue(name);
    Member(task, "m_blnDerived", "bool", "CPP_BOOL")->Set_strValue(false);
    Date(task, "m_objStart", 2016 + position % 5, 1 + position % 12, 1 + position % 28);
    Date(task, "m_objEnd", 2017 + position % 5, 1 + position % 12, 1 + position % 28);
    Member(task, "m_objColor", "OxColor", "YON_BASE")->Set_strValue("0,0,255,255");
    Collection(Member(task, "m_arrSubTasks", "StlVector", "STL_CONTAINER"));
    YonElement* constraints = Member(task, "m_arrConstraints", "StlVector", "STL_CONTAINER");
    Collection(constraints);
    YonElement* constraint = Member(constraints, "IT_0", "OxProjectConstraint", "YON_BASE_PTR");
    ObjectPart(constraint, "");
    Member(constraint, "m_strName", "YonString", "YON_STRING")->Set_strValue("Constraint");
    Member(constraint, "m_enmConstraintType", "YonString", "YON_STRING")->Set_strValue("OxEndToBegin");
    Reference(constraint, "m_ptrTaskA");
    Reference(constraint, "m_ptrTaskB");
}

std::unique_ptr<YonElement> MakePlan() {
    auto root = std::make_unique<YonElement>("m_objProject");
    ObjectPart(root.get(), "Project");
    Date(root.get(), "m_objStart", 2016, 1, 1);
    Date(root.get(), "m_objEnd", 2021, 1, 1);
    YonElement* tasks = Member(root.get(), "m_arrTaskColl", "Yon1DList", "YON_CONTAINER");
    Collection(tasks);
    for (int i = 0; i < kTasks; ++i)
        Task(tasks, i);
    Collection(Member(root.get(), "m_arrConstraintColl", "Yon1DList", "YON_CONTAINER"));
    return root;
}

std::string PlanText() {
    auto plan = MakePlan();
    std::string text;
    YON::YonXDLWriter().SaveXDLTree(plan.get(), text, true);
    return text;
}

// Each save writes into a new string, as saving a plan does.
void BM_WritePlan(benchmark::State& state) {
    auto plan = MakePlan();
    YON::YonXDLWriter writer;
    std::size_t size = 0;
    for (auto _ : state) {
        std::string text;
        writer.SaveXDLTree(plan.get(), text, true);
        size = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(size));
}
BENCHMARK(BM_WritePlan)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ParsePlan(benchmark::State& state) {
    const std::string text = PlanText();
    YON::YonXDLReader reader;
    YON::YonElementIndex index;
    for (auto _ : state) {
        auto root = std::make_unique<YonElement>();
        if (reader.LoadXDLTree(root.get(), text, index) != 1)
            state.SkipWithError(reader.Get_strError().c_str());
        state.PauseTiming();
        root.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
    state.counters["elements"] = static_cast<double>(index.Get_intElementCount());
}
BENCHMARK(BM_ParsePlan)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The same with the text handed over, so that it is parsed where it lies.
void BM_ParsePlanHandedOver(benchmark::State& state) {
    const std::string text = PlanText();
    YON::YonXDLReader reader;
    YON::YonElementIndex index;
    for (auto _ : state) {
        state.PauseTiming();
        std::string copy = text;
        auto root = std::make_unique<YonElement>();
        state.ResumeTiming();
        if (reader.LoadXDLTree(root.get(), std::move(copy), index) != 1)
            state.SkipWithError(reader.Get_strError().c_str());
        state.PauseTiming();
        root.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParsePlanHandedOver)->Unit(benchmark::kMillisecond)->MinTime(3.0);

std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// plan-100000 as the program saves it (the generator's tree shape), made once.
const std::string& GeneratedPlanText() {
    static const std::string text = [] {
        OX::OxProject::OxProjectModel model;
        OX::OxProject::OxPlanGenerator(kTasks, OX::OxProject::OxPlanGenerator::Tree).BuildInto(model);
        YonElement root("m_objProject");
        model.Save(&root, "m_objProject", true);
        std::string written;
        YON::YonXDLWriter().SaveXDLTree(&root, written, true);
        model.DeleteAllSubTasks();
        OX::OxProject::OxProjectObject::GetProjObjRegistry()->ClearRegistry();
        return written;
    }();
    return text;
}

YON::YonTextBuffer BufferOf(const std::string& text) {
    YON::YonTextBuffer buffer;
    buffer.Reserve(text.size());
    std::copy(text.begin(), text.end(), buffer.Data());
    buffer.Resize(text.size());
    return buffer;
}

/// Starts the peak of resident memory anew (the kernel's high-water mark of this process).
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

/// The peak of resident memory since the last reset, in bytes; 0 when it cannot be read.
std::size_t PeakBytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            std::size_t kib = 0;
            status >> kib;
            return kib * 1024;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

// Reading plan-100000's text, handed over in its buffer as opening a plan does, into an element tree; the
// argument: whether line ends are read as if removed (1, as opening a plan reads them) or as blanks (0).
// peak_per_text_byte: the most memory the reading held at once (the text included), by the text's size.
void BM_ReadGeneratedPlanIntoTree(benchmark::State& state) {
    const std::string& text = GeneratedPlanText();
    YON::YonXDLReader reader;
    reader.Set_blnLineEndsRemoved(state.range(0) != 0);
    YON::YonElementIndex index;
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        YON::YonTextBuffer buffer = BufferOf(text);
        auto root = std::make_unique<YonElement>();
        const std::size_t before = ResidentBytes() - text.size();
        ResetPeak();
        state.ResumeTiming();
        if (reader.LoadXDLTree(root.get(), std::move(buffer), index) != 1)
            state.SkipWithError(reader.Get_strError().c_str());
        state.PauseTiming();
        peak = std::max(peak, static_cast<double>(PeakBytes() - before) / static_cast<double>(text.size()));
        root.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
    state.counters["elements"] = static_cast<double>(index.Get_intElementCount());
    state.counters["peak_per_text_byte"] = peak;
}
BENCHMARK(BM_ReadGeneratedPlanIntoTree)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The same text walked element by element with the stream cursor (every name, value and attribute looked
// at), as a reading routine that builds its objects straight from the text does, then finished; the
// argument as above.
void BM_WalkGeneratedPlanWithStreamCursor(benchmark::State& state) {
    const std::string& text = GeneratedPlanText();
    double peak = 0;
    std::size_t elements = 0;
    for (auto _ : state) {
        state.PauseTiming();
        YON::YonTextBuffer buffer = BufferOf(text);
        const std::size_t before = ResidentBytes() - text.size();
        ResetPeak();
        state.ResumeTiming();
        YON::YonXDLStreamCursor cursor(std::move(buffer), state.range(0) != 0);
        std::size_t bytes = 0;
        elements = 0;
        bool on = cursor.Begin();
        while (on || (cursor.Depth() > 0 && !cursor.Failed())) {
            if (!on) {
                on = cursor.Next(cursor.Depth());
                continue;
            }
            ++elements;
            bytes += cursor.Name().size() + cursor.Value().size();
            for (std::size_t i = 0; i < cursor.CountAttributes(); ++i)
                bytes += cursor.AttributeName(i).size() + cursor.AttributeValue(i).size();
            on = cursor.Down();
        }
        if (!cursor.Finish())
            state.SkipWithError(cursor.Get_strError().c_str());
        benchmark::DoNotOptimize(bytes);
        state.PauseTiming();
        peak = std::max(peak, static_cast<double>(PeakBytes() - before) / static_cast<double>(text.size()));
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
    state.counters["elements"] = static_cast<double>(elements);
    state.counters["peak_per_text_byte"] = peak;
}
BENCHMARK(BM_WalkGeneratedPlanWithStreamCursor)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Builds the tree through the element interface, as saving a plan does; reports the memory the standing
// tree takes per element (strings included), as growth of the resident set.
void BM_BuildPlan(benchmark::State& state) {
    double bytesPerElement = 0;
    for (auto _ : state) {
        const std::size_t before = ResidentBytes();
        auto plan = MakePlan();
        const std::size_t after = ResidentBytes();
        state.PauseTiming();
        std::string text;
        YON::YonXDLWriter().SaveXDLTree(plan.get(), text, false);
        YON::YonElementIndex index;
        YonElement counted;
        YON::YonXDLReader().LoadXDLTree(&counted, text, index);
        bytesPerElement =
            static_cast<double>(after - before) / static_cast<double>(index.Get_intElementCount());
        plan.reset();
        state.ResumeTiming();
    }
    state.counters["resident_bytes_per_element"] = bytesPerElement;
}
BENCHMARK(BM_BuildPlan)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
