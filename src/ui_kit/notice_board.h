#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/notice_sink.h"

namespace ruvi {

class GameObject;
class Scene;

// Short messages to the player over everything else ("No video is ready yet", "Progress cannot
// be saved: ..."): each shows for its time, then fades; the newest is at the bottom and at most
// MAX_SHOWN are on screen. Runs on real time, so notices also come and go while the game is
// paused. Every notice is logged too. The board is a scene service while it exists, as itself and
// as the scene's INoticeSink.
class NoticeBoard : public Component, public INoticeSink {
public:
    static constexpr int MAX_SHOWN = 3;
    static constexpr float FADE_TIME = 0.4f;

    static NoticeBoard* Find(const Scene& scene);

    void Post(const std::string& text, float seconds = 4) override;
    // The texts on screen now, oldest first.
    std::vector<std::string> Texts() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update(float dt) override;

private:
    struct Shown {
        Handle<GameObject> object;
        std::string text;
        float left;
    };
    void Restack();

    std::vector<Shown> shown_;
};

}  // namespace ruvi
