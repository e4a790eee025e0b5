/*
 * Registers its own stack with the scene on Awake and withdraws it on destruction, unless another
 * stack has been registered since.
 */
#include "screens/common/popup_stack_host.h"

#include "platform/core/scene.h"

namespace ruvi {

void PopupStackHost::Awake() {
    GetScene().SetService<PopupStack>(&stack);
}

void PopupStackHost::OnDestroy() {
    if (PopupStack::Find(GetScene()) == &stack) GetScene().SetService<PopupStack>(nullptr);
}

}  // namespace ruvi
