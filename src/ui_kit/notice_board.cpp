/*
 * Keeps a list of the notices on screen, oldest first, and runs their whole life from it. Post
 * makes room, builds a box with a label and appends it; Update counts each entry down, fades it
 * and drops it when its time is up. Restack follows either change and works out the positions from
 * the list order alone. The entries are handles, so one whose object was destroyed elsewhere reads
 * as null and is skipped.
 */
#include "ui_kit/notice_board.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

namespace {

constexpr float WIDTH = 940;
constexpr float HEIGHT = 104;
constexpr float BOTTOM = 250;  // above the HUD's main buttons
constexpr float GAP = 14;

}  // namespace

NoticeBoard* NoticeBoard::Find(const Scene& scene) {
    return scene.FindService<NoticeBoard>();
}

void NoticeBoard::Awake() {
    GetScene().SetService<NoticeBoard>(this);
    GetScene().SetService<INoticeSink>(this);
}

void NoticeBoard::OnDestroy() {
    // If another board has registered since, its registration must stay, so only the current one
    // clears the two services.
    if (NoticeBoard::Find(GetScene()) != this) return;
    GetScene().SetService<NoticeBoard>(nullptr);
    GetScene().SetService<INoticeSink>(nullptr);
}

void NoticeBoard::Post(const std::string& text, float seconds) {
    spdlog::info("notice: {}", text);
    // Room is made before the new notice is added, so the count ends at MAX_SHOWN at most; the
    // oldest leaves without a fade.
    while (static_cast<int>(shown_.size()) >= MAX_SHOWN) {
        if (GameObject* old = shown_.front().object.Get()) {
            old->SetActive(false);
            GetScene().Destroy(*old);
        }
        shown_.erase(shown_.begin());
    }
    Image& back = UiImage(GetGameObject(), "Notice", {{0.5f, 0}, {0, BOTTOM}, {WIDTH, HEIGHT}}, "",
                          HudColors::BACKING.WithAlpha(0.92f), HEIGHT / 2);
    // Taps go through to whatever lies under the notice. Update fades box and label together
    // through this group's alpha.
    back.GetGameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
    ShadowText& label = UiLabel(back.GetGameObject(), "Text", {{0.5f, 0.5f}, {0, 0}, {WIDTH - 40, HEIGHT}}, 36,
                                TextAlignment::MiddleCenter, HudColors::GOLD_LIGHT);
    label.wrap = true;
    label.SetText(text);
    // A notice posted with 0 seconds still lasts FADE_TIME, which gives it one whole fade.
    shown_.push_back({&back.GetGameObject(), text, std::max(seconds, FADE_TIME)});
    Restack();
}

std::vector<std::string> NoticeBoard::Texts() const {
    std::vector<std::string> texts;
    for (const Shown& s : shown_) texts.push_back(s.text);
    return texts;
}

void NoticeBoard::Update(float /*dt*/) {
    const float real = GetScene().Time().unscaledDeltaTime;
    bool gone = false;
    for (Shown& s : shown_) {
        s.left -= real;
        GameObject* object = s.object.Get();
        if (object == nullptr) continue;
        if (s.left <= 0) {
            object->SetActive(false);
            GetScene().Destroy(*object);
            gone = true;
        } else if (s.left < FADE_TIME) {
            // With 0.1 s left of 0.4 the alpha is 0.25.
            object->GetComponent<CanvasGroup>()->alpha = s.left / FADE_TIME;
        }
    }
    if (!gone) return;
    // Erased after the loop, since erasing inside it would invalidate its iterators.
    std::erase_if(shown_, [](const Shown& s) { return s.left <= 0 || !s.object; });
    Restack();
}

void NoticeBoard::Restack() {
    // The newest at the bottom, the older ones pushed up above it.
    float y = BOTTOM;
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
        if (GameObject* object = it->object.Get()) object->GetComponent<RectTransform>()->SetAnchoredPosition({0, y});
        // Each step is 118 units: the newest sits at 250, the next at 368, the oldest of three at
        // 486.
        y += HEIGHT + GAP;
    }
}

}  // namespace ruvi
