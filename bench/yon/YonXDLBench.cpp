// Writing and parsing XDL text of an element tree shaped like a saved plan of 100,000 tasks, and the
// memory the tree takes.

#include "YonElement.h"
#include "YonElementIndex.h"
#include "YonGUID128.h"
#include "YonXDLReader.h"
#include "YonXDLWriter.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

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
