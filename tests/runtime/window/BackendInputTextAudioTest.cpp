// The window backend's glue without a display: real font metrics in the layout, SDL events reaching the
// event system, and sounds recorded without a device.
#include <SDL.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "LogCapture.h"
#include "Paths.h"
#include "RectTransform.h"
#include "WindowFixture.h"
#include "audio/AudioEngine.h"
#include "input/Input.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/ContentSizeFitter.h"
#include "ui/EventSystem.h"
#include "ui/FontFace.h"
#include "ui/GraphicRaycaster.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "window/SdlAudio.h"
#include "window/SdlInput.h"

namespace {

using rt::GameObject;
using rt::RectTransform;

// Every character as wide as its size, for one test.
struct SquareMetrics : rt::GlyphMetrics {
    // Installs itself as the metrics that text layout measures with everywhere, so it must stay
    // alive while anything is laid out. The destructor passes null, which puts the shipped font
    // back and leaves no pointer to a dead object.
    SquareMetrics() { rt::TextLayout::SetGlyphMetrics(this); }
    ~SquareMetrics() override { rt::TextLayout::SetGlyphMetrics(nullptr); }
    float Advance(char32_t, float size, bool) const override { return size; }
};

TEST(FontFace, GivesStablePositiveAdvancesThatScaleWithTheSize) {
    std::string why;
    auto font = rt::FontFace::OpenDefault(&why);
    ASSERT_NE(font, nullptr) << why << " (tools/install-deps.sh installs fonts-dejavu-core)";
    float w = font->Advance('W', 20, false), i = font->Advance('i', 20, false);
    EXPECT_GT(i, 0);
    EXPECT_GT(w, i);  // a proportional font, unlike the deterministic metric
    EXPECT_FLOAT_EQ(font->Advance('W', 20, false), w);
    // Holds only if advances are never rounded to whole pixels: 19.6 rounded to 20 would double to
    // 40, while 39.2 at the larger size would round to 39.
    EXPECT_FLOAT_EQ(font->Advance('W', 40, false), 2 * w);
    // Not strictly greater, as a bold glyph may keep the regular width.
    EXPECT_GE(font->Advance('W', 20, true), w);
    EXPECT_GT(font->Ascent(20), 0);
    const rt::GlyphBitmap* glyph = font->Glyph('W', 20, false);
    ASSERT_NE(glyph, nullptr);
    EXPECT_GT(glyph->width, 5);
    // A space has no pixels, so null here means nothing to draw rather than a failure; callers
    // have to check for it.
    EXPECT_EQ(font->Glyph(' ', 20, false), nullptr);
    // A font that cannot be opened gives null, and the reason names the path.
    EXPECT_EQ(rt::FontFace::Open("/nonexistent/font.ttf", "", &why), nullptr);
    EXPECT_NE(why.find("/nonexistent/font.ttf"), std::string::npos);
}

class BackendGlueTest : public rt_test::WindowTest {};

TEST_F(BackendGlueTest, TheLayoutSizesTextWithTheShippedFontWithoutAnyBackend) {
    const rt::FontFace* font = rt::FontFace::Shipped();
    ASSERT_NE(font, nullptr);
    // The layout measures with this very object, which is why the expected widths below can be
    // computed from its advances.
    EXPECT_EQ(rt::TextLayout::GetGlyphMetrics(), font);
    auto* canvas = GameObject::Create("Canvas")->AddComponent<rt::Canvas>();
    auto* row = GameObject::Create("Row")->AddComponent<RectTransform>();
    row->SetParent(canvas->GetRectTransform(), false);
    row->GetGameObject()->AddComponent<rt::HorizontalLayoutGroup>();
    auto* fitter = row->GetGameObject()->AddComponent<rt::ContentSizeFitter>();
    fitter->SetHorizontalFit(rt::ContentSizeFitter::FitMode::PreferredSize);
    auto makeText = [&](const char* s) {
        auto* rect = GameObject::Create(s)->AddComponent<RectTransform>();
        rect->SetParent(row, false);
        auto* text = rect->GetGameObject()->AddComponent<rt::Text>();
        text->SetText(s);
        text->SetFontSize(20);
        text->SetHorizontalOverflow(rt::HorizontalWrapMode::Overflow);
        return text;
    };
    rt::Text* wide = makeText("WWW");
    rt::Text* narrow = makeText("iii");
    Step();
    // Plain sums of single advances: the layout may add no kerning between letters, and the row no
    // spacing between its two children, or the widths below would miss by more than 1e-3.
    const float w = 3 * font->Advance('W', 20, false), i = 3 * font->Advance('i', 20, false);
    EXPECT_GT(w, 2 * i);  // proportional widths, not one width for every character
    EXPECT_NEAR(wide->GetPreferredWidth(), w, 1e-3);
    EXPECT_NEAR(narrow->GetPreferredWidth(), i, 1e-3);
    // The layout group and the fitter use the same widths.
    EXPECT_NEAR(wide->GetRectTransform()->GetRect().width, w, 1e-3);
    EXPECT_NEAR(row->GetRect().width, w + i, 1e-3);

    {
        SquareMetrics square;
        // The string ends as it began, so the new width can come only from the swapped metrics: 3
        // characters * 20 = 60.
        wide->SetText("WWW ");
        wide->SetText("WWW");  // a change re-measures
        Step();
        EXPECT_FLOAT_EQ(wide->GetPreferredWidth(), 60);
    }
    // The square metrics went out of scope above. The text still has to be changed and set back,
    // since swapping metrics does not by itself measure a text again.
    wide->SetText("WWW ");
    wide->SetText("WWW");
    Step();
    EXPECT_NEAR(wide->GetPreferredWidth(), w, 1e-3);
}

TEST_F(BackendGlueTest, SdlMouseEventsClickAButtonAndKeysReachInput) {
    // Only the event queue is started. No window exists, so the test pushes each event itself.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    auto* canvas = GameObject::Create("Canvas")->AddComponent<rt::Canvas>();
    canvas->GetGameObject()->AddComponent<rt::GraphicRaycaster>();
    GameObject::Create("EventSystem")->AddComponent<rt::EventSystem>();
    auto* rect = GameObject::Create("Button")->AddComponent<RectTransform>();
    rect->SetParent(canvas->GetRectTransform(), false);
    rect->SetSizeDelta({100, 40});
    rect->SetPosition({100, 250, 0});  // screen x 50..150, y 230..270: window y 30..70
    rect->GetGameObject()->AddComponent<rt::Image>();
    auto* button = rect->GetGameObject()->AddComponent<rt::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    // SDL_PushEvent copies the event and returns 1 once it is queued, 0 if a filter dropped it.
    // The ASSERT leaves only this lambda, not the test.
    auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); };
    auto pump = [&] {
        // Events are pumped before the frame that should see them. The height passed here turns
        // SDL's y, counted from the top, into one counted from the bottom: 300 - 45 = 255.
        rt::SdlInput::Pump(400, 300);
        Step();
    };
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 110;
    e.motion.y = 45;
    push(e);
    pump();
    EXPECT_EQ(rt::Input::GetMousePosition().x, 110);
    EXPECT_EQ(rt::Input::GetMousePosition().y, 255);
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 110;
    e.button.y = 45;
    push(e);
    pump();
    // The press alone is no click; the count rises when the button is released over the same
    // control.
    EXPECT_EQ(clicks, 0);
    // Only the type changes, so the release keeps the left button and the position of the press.
    e.type = SDL_MOUSEBUTTONUP;
    push(e);
    pump();
    EXPECT_EQ(clicks, 1);

    e = {};
    e.type = SDL_KEYDOWN;
    // Just the key symbol is filled in and the scancode stays zero, so the mapping has to go by
    // the symbol.
    e.key.keysym.sym = SDLK_ESCAPE;
    push(e);
    rt::SdlInput::Pump(400, 300);
    app_->Step(1.0f / 60);
    EXPECT_TRUE(rt::Input::GetKeyDown(rt::KeyCode::Escape));  // the back key

    e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = 640;
    e.window.data2 = 480;
    push(e);
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(e);
    // One pump takes both window events, and their effect is there without a frame. The screen
    // size comes from the event's 640 x 480, not from the arguments.
    rt::SdlInput::Pump(400, 300);
    EXPECT_EQ(rt::Screen::GetWidth(), 640);
    EXPECT_EQ(rt::Screen::GetHeight(), 480);
    EXPECT_FALSE(rt::Application::IsFocused());
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// A quick flick: the button goes down and the pointer moves on before the frame ends. The frame sees the
// press where the button went down (on the card the player grabbed), the move comes with the next frame.
TEST_F(BackendGlueTest, APressIsSeenWhereTheButtonWentDownEvenWhenThePointerMovedOnInTheSameFrame) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); };
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 110;
    e.button.y = 45;
    push(e);
    e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 300;
    e.motion.y = 200;
    push(e);
    // Both events are in the queue, but this pump stops at the press and holds the move back.
    rt::SdlInput::Pump(400, 300);
    app_->Step(1.0f / 60);
    EXPECT_TRUE(rt::Input::GetMouseButtonDown(0));
    EXPECT_EQ(rt::Input::GetMousePosition().x, 110) << "the press was taken where the frame ended";
    EXPECT_EQ(rt::Input::GetMousePosition().y, 255);
    // Nothing new was pushed: this pump delivers the move held from the last frame, with the
    // button still down.
    rt::SdlInput::Pump(400, 300);
    app_->Step(1.0f / 60);
    EXPECT_TRUE(rt::Input::GetMouseButton(0));
    EXPECT_EQ(rt::Input::GetMousePosition().x, 300) << "the move was lost";
    e = {};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 300;
    e.button.y = 200;
    push(e);
    // The press was dealt with two frames ago, so the release is seen at once.
    rt::SdlInput::Pump(400, 300);
    app_->Step(1.0f / 60);
    EXPECT_TRUE(rt::Input::GetMouseButtonUp(0)) << "the release waited behind the press";
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(SdlInput, MapsKeysToTheRuntimeCodes) {
    EXPECT_EQ(rt::SdlInput::ToKeyCode(SDLK_a), rt::KeyCode::A);
    EXPECT_EQ(rt::SdlInput::ToKeyCode(SDLK_7), rt::KeyCode::Alpha7);
    EXPECT_EQ(rt::SdlInput::ToKeyCode(SDLK_RETURN), rt::KeyCode::Return);
    // Android's back button arrives as this key and shares a code with Escape.
    EXPECT_EQ(rt::SdlInput::ToKeyCode(SDLK_AC_BACK), rt::KeyCode::Escape);
    EXPECT_EQ(rt::SdlInput::ToKeyCode(SDLK_F5), rt::KeyCode::F5);
    EXPECT_EQ(rt::SdlInput::ToKeyCode(SDLK_LEFT), rt::KeyCode::LeftArrow);
    EXPECT_EQ(rt::SdlInput::ToKeyCode(SDLK_RSHIFT), rt::KeyCode::RightShift);
    // A key without a counterpart gives None.
    EXPECT_EQ(rt::SdlInput::ToKeyCode(SDLK_CAPSLOCK), rt::KeyCode::None);
}

// A short 8-bit mono WAV.
std::string Wav() {
    // 800 samples at 8000 a second last a tenth of a second.
    const uint32_t samples = 800, rate = 8000;
    std::string b = "RIFF";
    auto u32 = [&](uint32_t v) {
        // WAV numbers are little-endian, lowest byte first: 8000 (0x1F40) is written as 40 1F 00
        // 00.
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        for (int i = 0; i < 2; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
    };
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36, plus 800
    // samples makes 836.
    u32(36 + samples);
    b += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    // The byte rate equals the sample rate because one mono 8-bit sample is one byte.
    u32(rate);
    u16(1);
    u16(8);
    b += "data";
    u32(samples);
    // 8-bit WAV samples are unsigned with silence at 128, so 200 and 56 swing 72 either way; a
    // period of 16 samples gives a 500 Hz square wave.
    for (uint32_t i = 0; i < samples; ++i) b.push_back(static_cast<char>(i % 16 < 8 ? 200 : 56));
    return b;
}

TEST_F(BackendGlueTest, EventsPlayTheirWavClipsAndAreRecordedWithoutADevice) {
    namespace fs = std::filesystem;
    // The assets root is shared by the whole process, so it is kept here and put back at the end.
    const std::string saved = rt::Paths::AssetsRoot();
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("vantor-audio-" + std::to_string(::getpid()));
    fs::create_directories(root / "Audio");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // audio code reads it.
    std::ofstream(root / "Audio" / "Play_Click.wav", std::ios::binary) << Wav();
    std::ofstream(root / "Audio" / "Play_Broken.wav", std::ios::binary) << "RIFF....";
    rt::Paths::SetAssetsRoot(root.string());
    {
        rt::SdlAudio audio(true);
        EXPECT_FALSE(audio.HasDevice());
        rt::AudioEngine::Initialize();
        auto* go = GameObject::Create("Source");
        rt::LogCapture log;
        // Posting returns a nonzero id whether or not a clip can be played, so the id says nothing
        // about sound.
        EXPECT_NE(rt::AudioEngine::PostEvent("Play_Click", go), 0u);
        EXPECT_NE(rt::AudioEngine::PostEvent("Play_Missing", go), 0u);
        EXPECT_NE(rt::AudioEngine::PostEvent("Play_Broken", go), 0u);
        EXPECT_NE(rt::AudioEngine::PostEvent("../../etc/passwd", go), 0u);
        // Four posts but three records: the name that is a path is refused before it is recorded,
        // while missing and broken clips are still listed.
        ASSERT_EQ(audio.GetPlayed().size(), 3u);
        EXPECT_EQ(audio.GetPlayed()[0].event, "Play_Click");
        EXPECT_TRUE(audio.GetPlayed()[0].clipFound);
        EXPECT_FALSE(audio.GetPlayed()[0].audible);
        EXPECT_FALSE(audio.GetPlayed()[1].clipFound);
        EXPECT_FALSE(audio.GetPlayed()[2].clipFound);
        // A clip that simply is not there is no warning.
        EXPECT_EQ(log.CountOfType(rt::LogType::Warning), 2);  // the broken file and the path
    }
    // Once the audio object is gone the engine must hold no output, or the next post would reach a
    // destroyed object.
    EXPECT_EQ(rt::AudioEngine::GetOutput(), nullptr);

    // With SDL's dummy device the clip reaches the mixer.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        rt::SdlAudio audio(false);
        // Where SDL cannot open even the dummy driver, this part is skipped rather than failed.
        if (audio.HasDevice()) {
            rt::AudioEngine::Initialize();
            rt::AudioEngine::PostEvent("Play_Click", GameObject::Create("Source"));
            ASSERT_EQ(audio.GetPlayed().size(), 1u);
            EXPECT_TRUE(audio.GetPlayed()[0].audible);
            rt::AudioEngine::StopAll();
            // Stopping takes effect at once: no voice is left to fade or finish.
            EXPECT_EQ(audio.GetVoiceCount(), 0);
        }
    }
    ::unsetenv("SDL_AUDIODRIVER");
    rt::Paths::SetAssetsRoot(saved);
    fs::remove_all(root);
}

}  // namespace
