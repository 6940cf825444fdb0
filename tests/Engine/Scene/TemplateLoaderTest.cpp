// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Scene/TemplateLoader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Engine/Scene/CloneMap.h"
#include "Engine/Scene/LoadContext.h"
#include "Engine/Scene/World.h"

namespace {

using namespace Engine::Scene;

// Turns JSON text into object trees and checks either the tree or the reason for refusing it. The
// fixture registers this component under a type name, the loader creates it from that name and
// hands its properties to Load, and Load turns path strings into object pointers or reports a
// failure through the context. When a tree is instantiated, OnCloned redirects those pointers.
// Parsing gives a result that holds a root or an error, so the tests look at it before they touch
// the tree.
class Tag : public ComponentT<Tag> {
  public:
    std::string text;
    int count = 0;
    GameObject* target = nullptr;
    GameObject* other = nullptr;
    void Load(const nlohmann::json& p, LoadContext& ctx) override {
        text = p.value("text", std::string());
        // value() gives the default for an absent key but throws on a wrong type, which is how a
        // count of "x" ends as "bad properties".
        count = p.value("count", 0);
        if (count < 0) ctx.Fail("count must not be negative");
        // The key may be left out, leaving target null, but a path that is given must lead to an
        // object: "x/y" fails the load.
        if (auto t = p.find("target"); t != p.end()) target = ctx.RequireObject(t->get<std::string>());
        ctx.ReadObject(p, "other", other);
    }
    // Without this a copy would still point into the tree it was made from. Null pointers pass
    // through here too, as with the Tag on Exit, which names no objects.
    void OnCloned(const CloneMap& map) override {
        target = map.Map(target);
        other = map.Map(other);
    }
};

class TemplateLoaderTest : public ::testing::Test {
  protected:
    TemplateLoaderTest() { factory.Register<Tag>("Tag"); }
    // The name passed here is what each error message must begin with.
    TemplateResult Parse(const std::string& text) { return TemplateLoader(factory).Parse(text, "t.qobj"); }
    ComponentFactory factory;
};

TEST_F(TemplateLoaderTest, BuildsTheTreeWithComponentsAndReferences) {
    auto r = Parse(R"({
        "name": "Cabinet", "position": [1, 2], "scale": [2, 2, 1],
        "// note": "comments are skipped",
        "components": [ { "type": "Tag", "properties": { "text": "柜子", "count": 3, "target": "item/cell", "other": "Exit" } } ],
        "children": [
            { "name": "item", "active": false, "children": [ { "name": "cell" } ] },
            { "name": "Exit", "components": [ { "type": "Tag", "enabled": false } ] }
        ]
    })");
    ASSERT_TRUE(r) << r.error;
    GameObject& root = *r.root;
    EXPECT_EQ(root.Name(), "Cabinet");
    // The file gives only two numbers for the position, so z comes out as 0.
    EXPECT_EQ(root.LocalPosition(), (Vector3{1, 2, 0}));
    EXPECT_EQ(root.LocalScale(), (Vector3{2, 2, 1}));
    ASSERT_EQ(root.ChildCount(), 2u);
    EXPECT_FALSE(root.Child(0)->ActiveSelf());
    Tag* tag = root.GetComponent<Tag>();
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->text, "柜子");
    EXPECT_EQ(tag->count, 3);
    // The Tag on the root names objects listed further down in the file, so references can be
    // resolved only once the children exist. The path also leads through item, which is inactive.
    EXPECT_EQ(tag->target, root.Find("item/cell"));
    EXPECT_EQ(tag->other, root.Find("Exit"));
    EXPECT_FALSE(root.Find("Exit")->GetComponent<Tag>()->Enabled());
    EXPECT_EQ(tag->TypeName().empty(), false);

    World w;
    GameObject& copy = w.Instantiate(root);
    // The copy must point to its own cell, not to the one under root.
    EXPECT_EQ(copy.GetComponent<Tag>()->target, copy.Find("item/cell"));
}

TEST_F(TemplateLoaderTest, FaultyFilesFailWithAReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Each text has one fault and is paired with a fragment of the message expected. 1e300 is
    // valid JSON and is refused for its size, and "colour" is refused as unknown, unlike the "//
    // note" key above.
    const Case cases[] = {
        {"", "not valid JSON"},
        {"{\"name\": \"A\",", "not valid JSON"},
        {"[1, 2]", "must be a JSON object"},
        {"{}", "\"name\" must be a string"},
        {"{\"name\": 5}", "\"name\" must be a string"},
        {"{\"name\": \"A\", \"active\": 1}", "\"active\""},
        {"{\"name\": \"A\", \"position\": [1]}", "\"position\""},
        {"{\"name\": \"A\", \"position\": [1, \"x\"]}", "\"position\""},
        {"{\"name\": \"A\", \"scale\": [1e300, 1]}", "\"scale\""},
        {"{\"name\": \"A\", \"colour\": 1}", "unknown key 'colour'"},
        {"{\"name\": \"A\", \"children\": {}}", "\"children\" must be an array"},
        {"{\"name\": \"A\", \"children\": [3]}", "A: an object node"},
        {"{\"name\": \"A\", \"components\": [{\"type\": \"Nope\"}]}", "unknown component type 'Nope'"},
        {"{\"name\": \"A\", \"components\": [{}]}", "\"type\" must be a string"},
        {"{\"name\": \"A\", \"components\": [{\"type\": \"Tag\", \"properties\": []}]}", "\"properties\""},
        {"{\"name\": \"A\", \"components\": [{\"type\": \"Tag\", \"properties\": {\"count\": \"x\"}}]}",
         "bad properties"},
        {"{\"name\": \"A\", \"components\": [{\"type\": \"Tag\", \"properties\": {\"count\": -1}}]}",
         "count must not be negative"},
        {"{\"name\": \"A\", \"components\": [{\"type\": \"Tag\", \"properties\": {\"target\": \"x/y\"}}]}",
         "no object at path 'x/y'"},
        {"{\"name\": \"A\", \"components\": [{\"type\": \"Tag\", \"properties\": {\"other\": 5}}]}",
         "\"other\" must be a string"},
    };
    for (const Case& c : cases) {
        auto r = Parse(c.text);
        EXPECT_FALSE(r) << c.text;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.text << " -> " << r.error;
        // rfind from position 0 can match only at the very start, so this tests for a prefix.
        EXPECT_EQ(r.error.rfind("t.qobj: ", 0), 0u) << r.error;
    }
}

TEST_F(TemplateLoaderTest, DeepNestingIsRefusedNotRecursedInto) {
    // 10000 objects, each holding an array, around one leaf. The brackets balance, so depth is the
    // only reason to refuse the text; following it by recursion could exhaust the stack.
    std::string text;
    for (int i = 0; i < 10000; ++i)
        text += "{\"name\": \"n\", \"children\": [";
    text += "{\"name\": \"leaf\"}";
    for (int i = 0; i < 10000; ++i)
        text += "]}";
    auto r = Parse(text);
    EXPECT_FALSE(r);
    // Only the first 200 characters are printed, in case the message repeats the long path or
    // text.
    EXPECT_NE(r.error.find("nesting deeper"), std::string::npos) << r.error.substr(0, 200);
}

TEST_F(TemplateLoaderTest, MissingFileFails) {
    auto r = TemplateLoader(factory).LoadFile("/nonexistent/x.qobj");
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("cannot open"), std::string::npos);
}

} // namespace
