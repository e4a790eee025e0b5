/*
 * Creates two root objects, the popup stack's host and a canvas with the notice board. They have
 * to exist before a popup opens, because a popup frame joins the stack only if it finds one when
 * enabled.
 */
#include "screens/common/common_screens.h"

#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "screens/common/popup_stack_host.h"
#include "screens/common/screen_context.h"
#include "ui_kit/notice_board.h"

namespace ruvi {

namespace {

// Over the popups' canvas.
constexpr int NOTICE_SORTING_ORDER = 200;

}  // namespace

void BuildCommonScreens(const ScreenContext& context) {
    context.scene.CreateObject("PopupStack", nullptr, [](GameObject& o) { o.AddComponent<PopupStackHost>(); });
    context.scene.CreateObject("NoticeCanvas", nullptr, [](GameObject& o) {
        o.AddComponent<Canvas>().sortingOrder = NOTICE_SORTING_ORDER;
        o.AddComponent<NoticeBoard>();
    });
}

}  // namespace ruvi
