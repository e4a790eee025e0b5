#pragma once

#include <cstddef>

#include "platform/core/component.h"
#include "platform/stores/save_health.h"

namespace ruvi {

// Tells the player, through the scene's NoticeBoard, what the stores report: once when progress
// stops reaching the disk (and why), once when it is saved again, and each save file kept aside
// as damaged. The stores log the same on stderr.
class SaveNotices : public Component {
public:
    static constexpr float NOTICE_SECONDS = 8;

    // The health watched; it must outlive the component.
    const SaveHealth* health = nullptr;

protected:
    void Update(float dt) override;

private:
    unsigned seenVersion_ = 0;
    bool wasSaving_ = true;
    std::size_t keptAsideShown_ = 0;
};

}  // namespace ruvi
