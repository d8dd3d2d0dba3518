// The project-object registry: entering, re-keying and removing objects, with a registry of its own
// per test (plain project objects never register themselves), and the process-wide one of tasks.
#include "OxProjectObjectMap.h"
#include "OxProjectObject.h"
#include "OxProjectTask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

using OX::OxProject::OxProjectObject;
using OX::OxProject::OxProjectObjectMap;
using OX::OxProject::OxProjectTask;
using YON::YonGUID128;

namespace {

// What the registry holds, as a plain list of entries in entry order, changed by the rules of its
// operations: the reference the registry is compared with.
class ReferenceRegistry {
public:
    // 2 when the key existed (its value replaced in place), 1 when the entry was appended.
    int Insert(const YonGUID128& key, OxProjectObject* object) {
        const auto found = Find(key);
        if (found != m_arrEntries.end()) {
            // Replaced where it stands, so the entry keeps its place: with k1:a, k2:b, inserting c
            // under k1 gives k1:c, k2:b.
            found->second = object;
            return 2;
        }
        m_arrEntries.emplace_back(key, object);
        return 1;
    }
    void Erase(const YonGUID128& key) {
        const auto found = Find(key);
        // A missing key is left without effect; erasing at end() would be undefined.
        if (found != m_arrEntries.end())
            m_arrEntries.erase(found);
    }
    OxProjectObject* Get(const YonGUID128& key) {
        const auto found = Find(key);
        return found == m_arrEntries.end() ? nullptr : found->second;
    }
    // Moves the first entry in entry order that holds the object to the new key and gives 1. An
    // object without an entry is inserted under the key instead, and the result is 0.
    int ReKey(OxProjectObject* object, const YonGUID128& key) {
        const auto first = std::find_if(m_arrEntries.begin(), m_arrEntries.end(),
                                        [object](const auto& entry) { return entry.second == object; });
        if (first == m_arrEntries.end()) {
            Insert(key, object);
            return 0;
        }
        // A copy, not a reference: Insert may reallocate the list and Erase shifts it, and the old
        // key is still needed after either.
        const YonGUID128 oldKey = first->first;
        // With an unchanged key the erase has to come first: Insert would replace the entry in
        // place and Erase would then remove the only one. Done this way, the entry moves to the
        // end of the list.
        if (oldKey == key) {
            Erase(oldKey);
            Insert(key, object);
        } else {
            // A key already present is taken over in place, a new one goes to the end. From k1:a,
            // k2:b, moving a to k2 leaves k2:a, while moving it to k3 leaves k2:b, k3:a.
            Insert(key, object);
            Erase(oldKey);
        }
        return 1;
    }
    void Clear() { m_arrEntries.clear(); }
    const std::vector<std::pair<YonGUID128, OxProjectObject*>>& Entries() const { return m_arrEntries; }

private:
    // Searches linearly and gives end() for a missing key. One match is enough, because Insert
    // appends only after this search has failed.
    std::vector<std::pair<YonGUID128, OxProjectObject*>>::iterator Find(const YonGUID128& key) {
        return std::find_if(m_arrEntries.begin(), m_arrEntries.end(),
                            [&key](const auto& entry) { return entry.first == key; });
    }

    // The order of the vector is the entry order. A key stands here at most once, but one object
    // may stand under several keys.
    std::vector<std::pair<YonGUID128, OxProjectObject*>> m_arrEntries;
};

} // namespace

namespace {

YonGUID128 FreshGuid() {
    YonGUID128 guid;
    guid.newID();
    return guid;
}

} // namespace

TEST(OxProjectObjectMapTest, EmptyRegistryFindsNothing) {
    OxProjectObjectMap registry;
    const YonGUID128 guid = FreshGuid();
    EXPECT_EQ(registry.GetProjObjectPtr(guid), nullptr);
    EXPECT_FALSE(registry.DoesProjObjectExist(guid));
    EXPECT_EQ(registry.CountProjObjects(), 0u);
}

TEST(OxProjectObjectMapTest, RegisteringTwiceLeavesOneEntry) {
    OxProjectObjectMap registry;
    OxProjectObject object;
    EXPECT_EQ(registry.RegisterProjObject(&object), 1);
    // The repeat answers 1 as well, so the result tells that the object was accepted, not that an
    // entry was added.
    EXPECT_EQ(registry.RegisterProjObject(&object), 1);
    EXPECT_EQ(registry.CountProjObjects(), 1u);
    EXPECT_EQ(registry.GetProjObjectPtr(object.Get_objGUID()), &object);
    EXPECT_TRUE(registry.DoesProjObjectExist(object.Get_objGUID()));
}

TEST(OxProjectObjectMapTest, NullObjectsChangeNothing) {
    OxProjectObjectMap registry;
    const YonGUID128 guid = FreshGuid();
    EXPECT_EQ(registry.RegisterProjObject(nullptr), 0);
    EXPECT_EQ(registry.RegisterProjObject(nullptr, guid), 0);
    // The cast picks the overload that takes an object, as there is another that takes a GUID.
    EXPECT_EQ(registry.UnRegisterProjObject(static_cast<OxProjectObject*>(nullptr)), 0);
    // The order of the arguments chooses the operation: key first sets the object under that key,
    // object first moves the object's entry to the key.
    EXPECT_EQ(registry.UpdateProjObject(guid, nullptr), 0);
    EXPECT_EQ(registry.UpdateProjObject(nullptr, guid), 0);
    EXPECT_EQ(registry.CountProjObjects(), 0u);
}

TEST(OxProjectObjectMapTest, ReKeyingMovesTheEntry) {
    OxProjectObjectMap registry;
    OxProjectObject object;
    // Copied before the re-keying, so that the old key can still be looked up afterwards.
    const YonGUID128 g1 = object.Get_objGUID();
    const YonGUID128 g2 = FreshGuid();
    registry.RegisterProjObject(&object);
    EXPECT_EQ(registry.UpdateProjObject(&object, g2), 1);
    EXPECT_EQ(registry.GetProjObjectPtr(g1), nullptr);
    EXPECT_EQ(registry.GetProjObjectPtr(g2), &object);
    EXPECT_EQ(registry.CountProjObjects(), 1u);

    OxProjectObject unregistered;
    const YonGUID128 g3 = FreshGuid();
    // Here 0 does not mean that nothing happened, as it does for a null object: the entry is in
    // the registry afterwards.
    EXPECT_EQ(registry.UpdateProjObject(&unregistered, g3), 0) << "no entry to move: just inserted";
    EXPECT_EQ(registry.GetProjObjectPtr(g3), &unregistered);
}

TEST(OxProjectObjectMapTest, UpdatingByKeyTellsWhetherTheKeyExisted) {
    OxProjectObjectMap registry;
    OxProjectObject first;
    OxProjectObject second;
    registry.RegisterProjObject(&first);
    // The key is known, so its entry passes to the second object and the count stays at 1. The
    // fresh key below adds an entry, which leaves that object under two keys.
    EXPECT_EQ(registry.UpdateProjObject(first.Get_objGUID(), &second), 1);
    EXPECT_EQ(registry.GetProjObjectPtr(first.Get_objGUID()), &second);
    const YonGUID128 fresh = FreshGuid();
    EXPECT_EQ(registry.UpdateProjObject(fresh, &second), 0);
    EXPECT_EQ(registry.GetProjObjectPtr(fresh), &second);
    EXPECT_EQ(registry.CountProjObjects(), 2u);
}

TEST(OxProjectObjectMapTest, ReKeyingTakesTheFirstEntryOfAnObjectUnderSeveralKeys) {
    OxProjectObjectMap registry;
    OxProjectObject object;
    const YonGUID128 k1 = FreshGuid(), k2 = FreshGuid(), k3 = FreshGuid(), k4 = FreshGuid();
    registry.RegisterProjObject(&object, k1);
    registry.RegisterProjObject(&object, k2);
    // The keys in entry order go from k1, k2 to k2, k3 here, and to k3, k4 with the next
    // re-keying.
    EXPECT_EQ(registry.UpdateProjObject(&object, k3), 1);
    EXPECT_EQ(registry.GetProjObjectPtr(k1), nullptr) << "the first entry in entry order is the one moved";
    EXPECT_EQ(registry.GetProjObjectPtr(k2), &object);
    EXPECT_EQ(registry.UpdateProjObject(&object, k4), 1);
    EXPECT_EQ(registry.GetProjObjectPtr(k2), nullptr) << "k3 was appended after k2";
    EXPECT_EQ(registry.GetProjObjectPtr(k3), &object);
    EXPECT_EQ(registry.GetProjObjectPtr(k4), &object);
}

TEST(OxProjectObjectMapTest, AnEntryTakenOverByAnotherObjectNoLongerCountsForTheFirst) {
    OxProjectObjectMap registry;
    OxProjectObject first;
    OxProjectObject second;
    const YonGUID128 key = FreshGuid();
    registry.RegisterProjObject(&first, key);
    // Takes the entry over in place. The registry must also forget that the first object stood
    // under this key, or re-keying that object would move an entry that now belongs to the second.
    registry.RegisterProjObject(&second, key);
    EXPECT_EQ(registry.UpdateProjObject(&first, FreshGuid()), 0) << "first lost its only entry";
    EXPECT_EQ(registry.GetProjObjectPtr(key), &second);
    const YonGUID128 moved = FreshGuid();
    EXPECT_EQ(registry.UpdateProjObject(&second, moved), 1);
    EXPECT_EQ(registry.GetProjObjectPtr(key), nullptr);
    EXPECT_EQ(registry.GetProjObjectPtr(moved), &second);
}

TEST(OxProjectObjectMapTest, UnRegistering) {
    OxProjectObjectMap registry;
    OxProjectObject object;
    registry.RegisterProjObject(&object);
    EXPECT_EQ(registry.UnRegisterProjObject(FreshGuid()), 1) << "a missing key is no failure";
    EXPECT_EQ(registry.CountProjObjects(), 1u);
    EXPECT_EQ(registry.UnRegisterProjObject(object.Get_objGUID()), 1);
    EXPECT_EQ(registry.GetProjObjectPtr(object.Get_objGUID()), nullptr);
    // Entered again, because the call by GUID has just removed the entry that the call by object
    // needs.
    registry.RegisterProjObject(&object);
    EXPECT_EQ(registry.UnRegisterProjObject(&object), 1);
    EXPECT_EQ(registry.CountProjObjects(), 0u);
}

TEST(OxProjectObjectMapTest, UnRegisteringATwinLeavesTheLiveObject) {
    // Two objects with one GUID: the one registered last holds the entry; the other one going must
    // not take the entry with it.
    OxProjectObjectMap registry;
    OxProjectObject first;
    // The copy shares the GUID of its source. The whole test rests on this, hence the assertion
    // that follows.
    OxProjectObject twin(first);
    ASSERT_EQ(twin.Get_objGUID(), first.Get_objGUID());
    registry.RegisterProjObject(&first);
    registry.RegisterProjObject(&twin);
    // Gives 1 although no entry goes: the one under this GUID holds the twin by now.
    EXPECT_EQ(registry.UnRegisterProjObject(&first), 1);
    EXPECT_EQ(registry.GetProjObjectPtr(first.Get_objGUID()), &twin);
    EXPECT_EQ(registry.UnRegisterProjObject(&twin), 1);
    EXPECT_EQ(registry.GetProjObjectPtr(first.Get_objGUID()), nullptr);
}

TEST(OxProjectObjectMapTest, ClearingForgetsEveryEntryAndKeepsTheObjects) {
    OxProjectObjectMap registry;
    OxProjectObject a;
    OxProjectObject b;
    registry.RegisterProjObject(&a);
    registry.RegisterProjObject(&b);
    registry.ClearRegistry();
    EXPECT_EQ(registry.GetProjObjectPtr(a.Get_objGUID()), nullptr);
    EXPECT_EQ(registry.GetProjObjectPtr(b.Get_objGUID()), nullptr);
    EXPECT_EQ(registry.UpdateProjObject(&a, FreshGuid()), 0) << "the reverse index was emptied too";
    // Clearing drops pointers only, so the object can still be changed and read.
    a.Set_strName("still alive");
    EXPECT_EQ(a.Get_strName(), "still alive");
}

TEST(OxProjectObjectMapTest, TasksAreFoundByGuidAndTextWhileTheyLive) {
    // Declared outside the block, so that the key outlives the task and can be looked up after its
    // destruction.
    YonGUID128 guid;
    {
        // No registering call follows: constructing the task is enough to enter it in the
        // process-wide registry.
        OxProjectTask task;
        guid = task.Get_objGUID();
        EXPECT_EQ(OxProjectObject::Get_ProjRefPtr(guid), &task);
        EXPECT_EQ(OxProjectObject::Get_ProjRefPtr(guid.toStdString()), &task);
        EXPECT_EQ(OxProjectObject::GetProjObjRegistry(), OxProjectObject::GetProjObjRegistry());
    }
    EXPECT_EQ(OxProjectObject::Get_ProjRefPtr(guid), nullptr) << "a deleted task is no longer found";
    // Text that is no GUID finds nothing and gives null.
    EXPECT_EQ(OxProjectObject::Get_ProjRefPtr(std::string("not a guid")), nullptr);
}

TEST(OxProjectObjectMapTest, EveryMixOfOperationsKeepsTheEntriesOfTheRules) {
    // Few keys and objects, so that keys are taken over, objects stand under several keys and twins share
    // a GUID; re-keying by object starts at a different moment for each seed, and clearing comes in
    // between, so that every operation runs both before and after the first re-keying by object.
    for (const unsigned int seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        std::vector<YonGUID128> keys(6);
        for (YonGUID128& key : keys)
            key = FreshGuid();
        // Sized once and never grown, so the pointers to its elements held by both registries stay
        // valid.
        std::vector<OxProjectObject> objects(4);
        // Objects 1 and 2 become twins whose GUID is also one of the keys drawn below; 0 and 3
        // keep the GUIDs they were made with.
        objects[1].Set_objGUID(keys[0]);
        objects[2].Set_objGUID(keys[0]);
        OxProjectObjectMap registry;
        ReferenceRegistry reference;
        // Runs from step 40 for seed 1 to step 320 for seed 8, which leaves at least 80 of the 400
        // steps with re-keying by object.
        const int firstReKey = static_cast<int>(seed) * 40;
        for (int step = 0; step < 400; ++step) {
            const YonGUID128& key = keys[random() % keys.size()];
            OxProjectObject* object = &objects[random() % objects.size()];
            // Before that step the remainder is 0 to 4, so the default case, re-keying by object,
            // cannot come up.
            const unsigned int operation = random() % (step < firstReKey ? 5 : 6);
            switch (operation) {
            case 0:
                EXPECT_EQ(registry.RegisterProjObject(object, key), 1);
                reference.Insert(key, object);
                break;
            case 1:
                // The reference tells replaced (2) from appended (1), the registry existing (1)
                // from new (0). The macro evaluates its arguments once, so the reference changes
                // once per step.
                EXPECT_EQ(registry.UpdateProjObject(key, object), reference.Insert(key, object) == 2 ? 1 : 0);
                break;
            case 2:
                EXPECT_EQ(registry.UnRegisterProjObject(key), 1);
                reference.Erase(key);
                break;
            case 3:
                EXPECT_EQ(registry.UnRegisterProjObject(object), 1);
                // Only an entry under the object's own GUID that still holds this very object
                // goes. A twin's entry stays, and so do the object's entries under other keys.
                if (reference.Get(object->Get_objGUID()) == object)
                    reference.Erase(object->Get_objGUID());
                break;
            case 4:
                // Clears in about one of 25 draws of this case; clearing each time would empty the
                // registry so often that few entries could build up.
                if (random() % 25 == 0) {
                    registry.ClearRegistry();
                    reference.Clear();
                }
                break;
            default:
                EXPECT_EQ(registry.UpdateProjObject(object, key), reference.ReKey(object, key));
                break;
            }
            const auto& entries = reference.Entries();
            // Stops at the first difference, before the loop below could ask the registry for
            // positions it doesn't have.
            ASSERT_EQ(registry.CountProjObjects(), entries.size()) << "step " << step;
            // Compares position by position, so a wrong entry order fails too, even where the
            // contents agree.
            for (unsigned int position = 0; position < entries.size(); ++position) {
                ASSERT_EQ(registry.GetEntryKey(position), entries[position].first) << "step " << step;
                ASSERT_EQ(registry.GetEntryObject(position), entries[position].second) << "step " << step;
            }
            // Lookup by key is checked apart from the positions, and for absent keys as well,
            // where both sides must give null.
            for (const YonGUID128& each : keys)
                ASSERT_EQ(registry.GetProjObjectPtr(each), reference.Get(each)) << "step " << step;
        }
    }
}
