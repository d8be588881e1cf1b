// The shipped empty scene, loaded between contexts, unloads what only the scene before it held.
#include <gtest/gtest.h>

#include <memory>

#include "Application.h"
#include "ClientRegistration.h"
#include "GameObject.h"
#include "LogCapture.h"
#include "Prefab.h"
#include "Reflection.h"
#include "Resources.h"
#include "SceneManager.h"
#include "boot/UnloadUnusedAssets.h"

namespace {

// Has one reflected asset reference. Reflect gives the field the name m_text, which is how the
// prefab's JSON in the test can fill it.
class TextHolder : public rt::MonoBehaviour {
    RT_OBJECT(TextHolder, rt::MonoBehaviour, "Tests.TextHolder")
public:
    rt::Ref<rt::TextAsset> m_text;
    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_text", m_text);
    }
};
RT_OBJECT_JSON(TextHolder)

TEST(UnloadUnusedAssetsTest, TheEmptySceneFreesWhatOnlyTheLastSceneHeld) {
    rt::Application app;
    ProjectVantor::RegisterClientTypes();
    rt::TypeRegistry::Register(TextHolder::StaticType());
    rt::LogCapture log;
    rt::GameObject* holder = rt::Prefab::FromJson(
        rt::Json::parse(
            R"({"components": [{"$type": "Tests.TextHolder", "m_text": "Scenes/BuildSettings"}]})"),
        "test");
    ASSERT_TRUE(holder && holder->GetComponent<TextHolder>()->m_text);
    // A weak pointer to the asset's cell watches it without keeping it alive. It has to be taken
    // while holder still exists.
    std::weak_ptr<rt::ObjectCell> byField = holder->GetComponent<TextHolder>()->m_text->Cell();
    // This asset is held by a local Ref alone and by no component, so it has to outlive the scene
    // change.
    rt::Ref<rt::TextAsset> byCode(rt::Resources::Load<rt::TextAsset>("Scenes/EmptyScene"));
    ASSERT_TRUE(byCode);
    rt::DestroyImmediate(holder);

    ASSERT_TRUE(rt::SceneManager::LoadScene("EmptyScene"));
    app.Step(0.02f);
    rt::Scene scene = rt::SceneManager::GetSceneByName("EmptyScene");
    ASSERT_TRUE(scene.IsValid());
    EXPECT_NE(rt::FindObjectOfType<UnloadUnusedAssets>(), nullptr);
    // Either outcome counts as unloaded: the cell is gone, or something still keeps the cell but
    // its object is null.
    EXPECT_TRUE(byField.expired() || !byField.lock()->object);
    EXPECT_TRUE(byCode);
    EXPECT_EQ(log.CountOfType(rt::LogType::Warning), 0);
    rt::Resources::UnloadAll();
}

}  // namespace
