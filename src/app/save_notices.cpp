/*
 * Turns changes in the watched SaveHealth into notices on the scene's board. Update returns early
 * while the version is unchanged, and remembers what it has already told.
 */
#include "app/save_notices.h"

#include <cassert>

#include "localization/localization.h"
#include "ui_kit/notice_board.h"

namespace ruvi {
void SaveNotices::Update(float) {
    assert(health != nullptr);
    if (health->version == seenVersion_) return;
    NoticeBoard* board = NoticeBoard::Find(GetScene());
    if (board == nullptr) return;  // told once the board is there
    seenVersion_ = health->version;
    for (; keptAsideShown_ < health->keptAside.size(); ++keptAsideShown_) {
        board->Post(Localization::GetStringWithString("saveKeptAsideNotice", health->keptAside[keptAsideShown_]),
                    NOTICE_SECONDS);
    }
    // wasSaving_ starts true, so a first failure is told, while a healthy start posts no restored
    // notice.
    if (wasSaving_ && !health->saving)
        board->Post(Localization::GetStringWithString("saveFailedNotice", health->reason), NOTICE_SECONDS);
    if (!wasSaving_ && health->saving) board->Post(Localization::GetString("saveRestoredNotice"), NOTICE_SECONDS);
    wasSaving_ = health->saving;
}

}  // namespace ruvi
