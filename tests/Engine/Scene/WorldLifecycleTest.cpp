// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Scene/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Scene/CloneMap.h"

namespace {

using namespace Engine::Scene;

using Journal = std::vector<std::string>;

// Writes every notification it receives into a shared journal, tagged with its name.
class Probe : public ComponentT<Probe> {
  public:
    // Leaves the journal null, so a probe made without arguments notes nothing; the routine tests
    // need only a component to own their routines.
    Probe() = default;
    Probe(Journal* j, std::string tag) : journal(j), tag(std::move(tag)) {}
    // Borrowed, not owned. A world still sends OnDisable and OnDestroy while it is torn down, so a
    // test declares its Journal before its World and the journal is destroyed after it.
    Journal* journal = nullptr;
    std::string tag;
    int updates = 0;

  protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update(float) override {
        ++updates;
        Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    // Joins tag and notification into one entry: a probe tagged "a" that receives Awake writes
    // "a.Awake". The tests compare whole journals, so a missing, repeated or misplaced
    // notification fails them.
    void Note(const char* what) {
        if (journal) journal->push_back(tag + "." + what);
    }
};

// Runs one whole frame by hand: updates come before routines, and EndOfFrame comes last because it
// carries out the queued destructions. An object passed to Destroy before this call is therefore
// still there during the updates.
void Frame(World& w, float dt = 1.0f / 30.0f) {
    w.BeginFrame(dt);
    w.UpdateComponents();
    w.ResumeRoutines();
    w.EndOfFrame();
}

TEST(WorldLifecycle, NotificationsFollowTheLifeOfAComponent) {
    Journal j;
    World w;
    GameObject& go = w.CreateObject("A");
    go.AddComponent<Probe>(&j, "a");
    // Awake and OnEnable arrive inside AddComponent when the object is active; Start waits for the
    // first frame and comes just before the first Update.
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable"}));
    Frame(w);
    Frame(w);
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
    j.clear();
    // Two frames follow but only one Update is expected: the frame run while the object is
    // inactive must add nothing.
    go.SetActive(false);
    Frame(w);
    go.SetActive(true);
    Frame(w);
    EXPECT_EQ(j, (Journal{"a.OnDisable", "a.OnEnable", "a.Update"})) << "Start and Awake run once only";
    j.clear();
    w.Destroy(go);
    EXPECT_TRUE(j.empty()) << "destruction waits for the end of the frame";
    EXPECT_EQ(w.Roots().size(), 1u);
    // Calls only the last step of a frame, so no Update can slip in between the request and the
    // destruction.
    w.EndOfFrame();
    EXPECT_EQ(j, (Journal{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_TRUE(w.Roots().empty());
}

TEST(WorldLifecycle, InactiveObjectsWaitForActivationBeforeAwake) {
    Journal j;
    World w;
    GameObject& parent = w.CreateObject("P");
    // Switched off before the child exists, so the probe is added under an inactive parent and
    // even its Awake is held back, although the child itself is set active.
    parent.SetActive(false);
    GameObject& child = parent.CreateChild("C");
    child.AddComponent<Probe>(&j, "c");
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    Frame(w);
    EXPECT_TRUE(j.empty());
    // The held-back Awake and OnEnable come within this call, in that order and without a frame in
    // between.
    parent.SetActive(true);
    EXPECT_EQ(j, (Journal{"c.Awake", "c.OnEnable"}));
    EXPECT_TRUE(child.ActiveInHierarchy());
}

TEST(WorldLifecycle, DisabledComponentStartsOnlyOnceEnabled) {
    Journal j;
    World w;
    GameObject& go = w.CreateObject("A");
    auto& p = go.AddComponent<Probe>(&j, "a");
    // Disabling before any frame has run gives an OnDisable with no Start before it. Start remains
    // owed and comes in the first frame after enabling, while Awake is not repeated.
    p.SetEnabled(false);
    Frame(w);
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    j.clear();
    p.SetEnabled(true);
    Frame(w);
    EXPECT_EQ(j, (Journal{"a.OnEnable", "a.Start", "a.Update"}));
}

TEST(WorldLifecycle, DestroyingAParentTearsDownTheWholeSubtreeOnce) {
    Journal j;
    World w;
    GameObject& root = w.CreateObject("R");
    GameObject& child = root.CreateChild("C");
    root.AddComponent<Probe>(&j, "r");
    child.AddComponent<Probe>(&j, "c");
    Frame(w);
    j.clear();
    w.Destroy(child); // queued below a queued parent: must not be freed twice
    w.Destroy(root);
    w.EndOfFrame();
    // Teardown makes two passes over the subtree, parent before child in both: everything is
    // disabled before anything receives OnDestroy.
    EXPECT_EQ(j, (Journal{"r.OnDisable", "c.OnDisable", "r.OnDestroy", "c.OnDestroy"}));
    EXPECT_TRUE(w.Roots().empty());
}

// A component that destroys a sibling object from its own Update, immediately.
class Killer : public ComponentT<Killer> {
  public:
    GameObject* victim = nullptr;

  protected:
    void Update(float) override {
        if (victim) GetWorld()->DestroyImmediate(*victim);
        // Cleared after one use, since the object is gone and the next Update would otherwise pass
        // a dangling pointer.
        victim = nullptr;
    }
};

TEST(WorldLifecycle, ImmediateDestructionDuringUpdatesSkipsTheVictim) {
    Journal j;
    World w;
    GameObject& a = w.CreateObject("A");
    GameObject& b = w.CreateObject("B");
    // The killer is added before the probe and so updates first; the victim's own turn is still to
    // come when it is destroyed.
    auto& k = a.AddComponent<Killer>();
    b.AddComponent<Probe>(&j, "b");
    Frame(w);
    j.clear();
    k.victim = &b;
    Frame(w);
    // No "b.Update" may appear: the victim was due later in the same round of updates and has to
    // be passed over.
    EXPECT_EQ(j, (Journal{"b.OnDisable", "b.OnDestroy"}));
    EXPECT_EQ(w.Roots().size(), 1u);
}

TEST(WorldLifecycle, ReparentingUnderAnInactiveParentDisables) {
    Journal j;
    World w;
    GameObject& off = w.CreateObject("Off");
    off.SetActive(false);
    GameObject& go = w.CreateObject("Go");
    go.AddComponent<Probe>(&j, "g");
    // Drops the Awake and OnEnable from AddComponent, leaving only what the change of parent
    // causes.
    j.clear();
    EXPECT_TRUE(go.SetParent(&off));
    EXPECT_EQ(j, (Journal{"g.OnDisable"}));
    EXPECT_EQ(off.Child(0), &go);
    EXPECT_EQ(w.Roots().size(), 1u);
    EXPECT_FALSE(off.SetParent(&go)) << "a parent cannot move below its child";
}

TEST(WorldLifecycle, ReparentingKeepsTheWorldPositionWhenAsked) {
    World w;
    GameObject& parent = w.CreateObject("P");
    parent.SetLocalPosition({10, 5});
    parent.SetLocalScale({2, 2, 1});
    GameObject& go = w.CreateObject("Go");
    go.SetLocalPosition({4, 1});
    // Keeping the world position means solving for the local one: (4 - 10) / 2 = -3 and (1 - 5) /
    // 2 = -2. The scale is divided likewise, 1 / 2 = 0.5, with z left at 1.
    go.SetParent(&parent, true);
    EXPECT_EQ(go.Position(), (Vector3{4, 1, 0}));
    EXPECT_EQ(go.LocalPosition(), (Vector3{-3, -2, 0}));
    EXPECT_EQ(go.LocalScale(), (Vector3{0.5f, 0.5f, 1}));
    GameObject& other = w.CreateObject("O");
    other.SetLocalPosition({1, 1});
    // Here the local position is kept and the object moves: 10 + 2 * 1 = 12 and 5 + 2 * 1 = 7.
    other.SetParent(&parent, false);
    EXPECT_EQ(other.Position(), (Vector3{12, 7, 0}));
}

TEST(WorldLifecycle, ChildrenAreFoundByNameIndexAndPath) {
    World w;
    GameObject& root = w.CreateObject("Root");
    GameObject& a = root.CreateChild("A");
    GameObject& b = root.CreateChild("B");
    GameObject& deep = b.CreateChild("Deep");
    EXPECT_EQ(root.Child(0), &a);
    EXPECT_EQ(root.Child(1), &b);
    EXPECT_EQ(root.Child(2), nullptr);
    EXPECT_EQ(root.FindChild("B"), &b);
    EXPECT_EQ(root.FindChild("Deep"), nullptr) << "direct children only";
    EXPECT_EQ(root.Find("B/Deep"), &deep);
    EXPECT_EQ(root.Find("B/Nope"), nullptr);
    // A path given to the world begins with the name of the root, whereas one given to an object
    // begins with its child.
    EXPECT_EQ(w.Find("Root/B/Deep"), &deep);
    b.SetSiblingIndex(0);
    EXPECT_EQ(root.Child(0), &b);
    EXPECT_EQ(a.SiblingIndex(), 1u);
    // An index beyond the end means the last place, here 1 of two children.
    a.SetSiblingIndex(99);
    EXPECT_EQ(root.Child(1), &a);
}

// Never ends by itself, so the count stands still only once the routine is stopped. It holds a
// reference, so the counter must live as long as the routine can be resumed.
Routine Count(int& n) {
    for (;;) {
        ++n;
        co_await NextFrame{};
    }
}

TEST(WorldLifecycle, RoutinesStopWhenTheirOwnerLeavesTheActiveHierarchy) {
    World w;
    GameObject& parent = w.CreateObject("P");
    GameObject& go = parent.CreateChild("Go");
    auto& p = go.AddComponent<Probe>();
    int byComponent = 0, byObject = 0;
    EXPECT_NE(p.StartRoutine(Count(byComponent)), 0u);
    EXPECT_NE(go.StartRoutine(Count(byObject)), 0u);
    Frame(w);
    // One count comes from starting the routine and one from the frame that resumed it.
    EXPECT_EQ(byComponent, 2);
    parent.SetActive(false);
    Frame(w);
    EXPECT_EQ(byComponent, 2);
    EXPECT_EQ(byObject, 2);
    // The routines are removed, not paused: nothing is left that activating the parent again could
    // resume.
    EXPECT_EQ(w.Routines().Count(), 0u);
    parent.SetActive(true);
    // Must exist before the refused start below, so that the error it logs is caught and can be
    // checked.
    Engine::Log::Capture capture;
    parent.SetActive(false);
    EXPECT_EQ(p.StartRoutine(Count(byComponent)), 0u) << "no routine on an inactive object";
    EXPECT_TRUE(capture.HasError("StartRoutine"));
}

TEST(WorldLifecycle, RoutinesStopWhenTheComponentIsDestroyed) {
    World w;
    GameObject& go = w.CreateObject("Go");
    auto& p = go.AddComponent<Probe>();
    int n = 0;
    p.StartRoutine(Count(n));
    w.Destroy(p);
    Frame(w);
    EXPECT_EQ(go.GetComponent<Probe>(), nullptr);
    // Compares with the count after the destroying frame instead of a fixed number, because only
    // growth after the component is gone matters here.
    const int after = n;
    Frame(w);
    EXPECT_EQ(n, after);
}

struct Base : ComponentT<Base> {};
struct Derived : ComponentT<Derived, Base> {};

struct Sibling : ComponentT<Sibling, Base> {};
struct Listener {
    // Makes the interface polymorphic, which a dynamic_cast from it requires.
    virtual ~Listener() = default;
    int heard = 0;
};
// The interface is not the first base: its part lies away from the component's address.
struct Heard : ComponentT<Heard>, Listener {};

TEST(WorldLifecycle, GetComponentFindsDerivedClasses) {
    World w;
    GameObject& go = w.CreateObject("Go");
    GameObject& child = go.CreateChild("C");
    auto& d = child.AddComponent<Derived>();
    EXPECT_EQ(go.GetComponent<Base>(), nullptr);
    EXPECT_EQ(go.GetComponentInChildren<Base>(), &d);
    EXPECT_EQ(child.GetComponentInParent<Derived>(), &d);
    child.SetActive(false);
    // Inactive children are skipped unless the argument asks for them, as the next line does.
    EXPECT_EQ(go.GetComponentInChildren<Base>(), nullptr);
    EXPECT_EQ(go.GetComponentInChildren<Base>(true), &d);
}

// The look-up remembers per class what it found; asked again, and for other classes on other
// objects, it must give what a dynamic_cast gives.
TEST(WorldLifecycle, LookUpByTypeAnswersAsADynamicCastForEveryClassAndInterface) {
    World w;
    GameObject& a = w.CreateObject("A");
    auto& derived = a.AddComponent<Derived>();
    auto& heard = a.AddComponent<Heard>();
    GameObject& b = w.CreateObject("B");
    auto& sibling = b.AddComponent<Sibling>();
    auto& probe = b.AddComponent<Probe>();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(a.GetComponent<Base>(), &derived);
        EXPECT_EQ(a.GetComponent<Derived>(), &derived);
        EXPECT_EQ(a.GetComponent<Sibling>(), nullptr);
        // The expected pointer is that of the Listener part, which differs from the address of the
        // component; returning the unadjusted address would fail here.
        EXPECT_EQ(a.GetComponent<Listener>(), static_cast<Listener*>(&heard));
        EXPECT_EQ(b.GetComponent<Base>(), &sibling);
        EXPECT_EQ(b.GetComponent<Derived>(), nullptr);
        EXPECT_EQ(b.GetComponent<Listener>(), nullptr);
        EXPECT_EQ(b.GetComponent<Probe>(), &probe);
        const GameObject& constA = a;
        EXPECT_EQ(constA.GetComponent<const Listener>(), static_cast<const Listener*>(&heard));
        std::vector<Base*> bases;
        // GetComponents appends without clearing, so the two calls together gather one match from
        // each object.
        a.GetComponents(bases);
        b.GetComponents(bases);
        EXPECT_EQ(bases, (std::vector<Base*>{&derived, &sibling}));
    }
    a.GetComponent<Listener>()->heard = 3;
    EXPECT_EQ(heard.heard, 3);
}

// Components without an Update of their own leave the frame's list after their first frame;
// those with one keep being called in enable order, also across disabling and cloning.
TEST(WorldLifecycle, OnlyComponentsWithAnUpdateAreCalledEachFrame) {
    Journal j;
    World w;
    GameObject& go = w.CreateObject("Go");
    for (int i = 0; i < 50; ++i)
        go.CreateChild("Idle").AddComponent<Derived>();
    auto& first = go.AddComponent<Probe>(&j, "a");
    auto& idle = go.AddComponent<Heard>();
    go.AddComponent<Probe>(&j, "b");
    // 50 idle children, two probes and one Heard make 53.
    EXPECT_EQ(w.UpdatingComponents(), 53u) << "the first frame finds out";
    Frame(w);
    EXPECT_EQ(w.UpdatingComponents(), 2u);
    idle.SetEnabled(false);
    idle.SetEnabled(true);
    // Enabling again puts this probe at the end of the order, behind "b".
    first.SetEnabled(false);
    first.SetEnabled(true);
    w.Instantiate(go, nullptr);
    Frame(w);
    EXPECT_EQ(w.UpdatingComponents(), 4u) << "a copy of an idle component is known to be idle";
    j.clear();
    Frame(w);
    // The first two entries are the originals, with "a" moved behind "b"; the last two are the
    // copies, enabled in the order of their components. The copies write to the same journal under
    // the same tags.
    EXPECT_EQ(j, (Journal{"b.Update", "a.Update", "a.Update", "b.Update"})) << "enable order";
}

// Holds a reference to another object; the clone must point at its own copy.
class Link : public ComponentT<Link> {
  public:
    GameObject* target = nullptr;
    Probe* probe = nullptr;
    // Map gives the copy of an object or component inside the cloned tree, and returns a pointer
    // to anything outside it unchanged. Without this step the clone would go on pointing into its
    // template.
    void OnCloned(const CloneMap& map) override {
        target = map.Map(target);
        probe = map.Map(probe);
    }
};

TEST(WorldLifecycle, CloneIsDeepAndRemapsInnerReferences) {
    Journal j;
    World w;
    GameObject& outside = w.CreateObject("Outside");
    auto tmpl = GameObject::Create("Item");
    GameObject& inner = tmpl->CreateChild("Inner");
    inner.SetLocalPosition({1, 2, 3});
    // Keeps the copied probe silent after Instantiate, so that its Awake can be seen to wait for
    // the activation at the end of the test.
    inner.SetActive(false);
    auto& probe = inner.AddComponent<Probe>(&j, "p");
    auto& link = tmpl->AddComponent<Link>();
    link.target = &inner;
    link.probe = &probe;
    // A second Link on the same object, pointing outside the template, covers the reference that
    // must not be remapped.
    tmpl->AddComponent<Link>().target = &outside;
    EXPECT_TRUE(j.empty()) << "a detached template gets no notifications";

    GameObject& copy = w.Instantiate(*tmpl, &outside);
    EXPECT_EQ(copy.Name(), "Item");
    EXPECT_EQ(copy.Parent(), &outside);
    GameObject* copiedInner = copy.FindChild("Inner");
    ASSERT_NE(copiedInner, nullptr);
    EXPECT_NE(copiedInner, &inner);
    EXPECT_EQ(copiedInner->LocalPosition(), (Vector3{1, 2, 3}));
    EXPECT_FALSE(copiedInner->ActiveSelf());
    std::vector<Link*> links;
    copy.GetComponents(links);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0]->target, copiedInner);
    EXPECT_EQ(links[0]->probe, copiedInner->GetComponent<Probe>());
    EXPECT_EQ(links[1]->target, &outside) << "references outside the tree stay";
    EXPECT_EQ(copiedInner->GetComponent<Probe>()->tag, "p");
    EXPECT_TRUE(j.empty()) << "the inner object is inactive";
    copiedInner->SetActive(true);
    // The copy took over the journal pointer as well as the tag, so its notifications arrive here.
    EXPECT_EQ(j, (Journal{"p.Awake", "p.OnEnable"}));
}

// A scene object that destroys another object from its OnDestroy, while the world tears down.
class Chain : public ComponentT<Chain> {
  public:
    GameObject* other = nullptr;

  protected:
    void OnDestroy() override {
        // Runs in the middle of another object's destruction, so the world has to cope with its
        // objects changing under it. The target must still be alive at this point.
        if (other) GetWorld()->DestroyImmediate(*other);
    }
};

TEST(WorldLifecycle, DestroyCallbacksThatDestroyOthersAreSafe) {
    Journal j;
    {
        // Lives in an inner scope so that its teardown has finished when the journal is checked
        // after it.
        World w;
        GameObject& a = w.CreateObject("A");
        GameObject& b = w.CreateObject("B");
        b.AddComponent<Probe>(&j, "b");
        a.AddComponent<Chain>().other = &b;
        w.Destroy(a);
        w.EndOfFrame();
        EXPECT_TRUE(w.Roots().empty());
        // Only "b" carries a probe; its OnDisable and OnDestroy come from the callback of "a", as
        // nothing else asked for its destruction.
        EXPECT_EQ(j, (Journal{"b.Awake", "b.OnEnable", "b.OnDisable", "b.OnDestroy"}));
        GameObject& c = w.CreateObject("C");
        GameObject& d = w.CreateObject("D");
        c.AddComponent<Probe>(&j, "c");
        d.AddComponent<Chain>().other = &c; // world teardown destroys D first (last root)
        // From here to the end of the scope only the world's teardown can write to the journal.
        j.clear();
    }
    // "c" is both a root of the world and the target of the callback, yet it must be notified just
    // once.
    EXPECT_EQ(j, (Journal{"c.OnDisable", "c.OnDestroy"}));
    {}
}

} // namespace
