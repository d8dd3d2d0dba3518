// Scale of the foundation templates: the registry-sized GUID map (100,000 inserts, then a look-up of
// every key, and its memory per entry), reading a list of 100,000 items by position, writing a list of
// 100,000 pointer items into an element (the collection's side of saving a large plan), and one
// emission of a signal with 1,000 to 64,000 connections.

#include "Yon1DList.h"
#include "YonBase.h"
#include "YonElement.h"
#include "YonGUID128.h"
#include "YonHasSlots.h"
#include "YonListMap.h"
#include "YonSignal00.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>
#include <vector>

namespace {

constexpr int kEntries = 100000;

/// Stands in for a project object held by pointer in the registry.
struct SomeObject {
    int m_intValue = 0;
};

std::vector<YON::YonGUID128> MakeGuids() {
    std::vector<YON::YonGUID128> ids(kEntries);
    for (YON::YonGUID128& id : ids)
        id.newID();
    return ids;
}

void BM_GuidMapInsertThenFind(benchmark::State& state) {
    const std::vector<YON::YonGUID128> ids = MakeGuids();
    SomeObject object;
    for (auto _ : state) {
        YON::YonListMap<YON::YonGUID128, 29, SomeObject*, 23> map;
        for (const YON::YonGUID128& id : ids)
            map.insert(id, &object);
        for (const YON::YonGUID128& id : ids)
            benchmark::DoNotOptimize(map.find(id));
    }
    state.SetItemsProcessed(state.iterations() * kEntries * 2);
}
BENCHMARK(BM_GuidMapInsertThenFind)->Unit(benchmark::kMillisecond);

void BM_GuidMapBytesPerEntry(benchmark::State& state) {
    const std::vector<YON::YonGUID128> ids = MakeGuids();
    SomeObject object;
    double bytesPerEntry = 0;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        auto* map = new YON::YonListMap<YON::YonGUID128, 29, SomeObject*, 23>;
        for (const YON::YonGUID128& id : ids)
            map->insert(id, &object);
        bytesPerEntry = static_cast<double>(mallinfo2().uordblks - before) / kEntries;
        delete map;
    }
    state.counters["bytes_per_entry"] = bytesPerEntry;
}
BENCHMARK(BM_GuidMapBytesPerEntry)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ListReadByPosition(benchmark::State& state) {
    std::vector<SomeObject> objects(kEntries);
    YON::Yon1DList<SomeObject*, 21> list;
    for (SomeObject& object : objects)
        list.Append(&object);
    for (auto _ : state) {
        for (unsigned int position = 0; position < static_cast<unsigned int>(kEntries); ++position)
            benchmark::DoNotOptimize(list.At(position));
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_ListReadByPosition)->Unit(benchmark::kMillisecond);

/// A pointer item that writes one int member, standing in for a task.
class SavedItem : public YON::YonBase {
public:
    SavedItem() { Set_strType("SavedItem"); }
    int Write(YON::YonElementSink& sink, const std::string& name, bool contents) override {
        return YonBase::Write(sink, name, contents) & YON::YonWriteMember(sink, "m_intValue", 7, contents);
    }
};

void BM_ListSaveIntoElement(benchmark::State& state) {
    std::vector<SavedItem> items(kEntries);
    YON::Yon1DList<SavedItem*, 21> list;
    for (SavedItem& item : items)
        list.Append(&item);
    for (auto _ : state) {
        YON::YonElement root("m_objProject");
        benchmark::DoNotOptimize(YON::YonWriteMember(&root, "m_arrTaskColl", list, true));
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_ListSaveIntoElement)->Unit(benchmark::kMillisecond);

/// A slot owner whose slot counts its calls.
class CountingSlots : public YON::YonHasSlots {
public:
    void OnFired() { ++m_intCalls; }

    long m_intCalls = 0;
};

/// One Emit over state.range(0) connections: the time per emission grows with the count, not its
/// square.
void BM_SignalEmit(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<CountingSlots> owners(count);
    YON::YonSignal00 signal;
    for (CountingSlots& owner : owners)
        signal.Connect(&owner, &CountingSlots::OnFired);
    for (auto _ : state)
        signal.Emit();
    benchmark::DoNotOptimize(owners.front().m_intCalls);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SignalEmit)->Unit(benchmark::kMicrosecond)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(64000);

} // namespace

BENCHMARK_MAIN();
