/*
 * Switches the quick-access bar between its tabs. SetTab changes only the title and the lit head,
 * while Open also swaps the pages through navigation. The index is remembered so that a language
 * change can rewrite the title.
 */
#include "screens/settings/ankor_menu.h"

#include "localization/localization.h"
#include "platform/core/game_object.h"
#include "platform/ui/navigation_service.h"
#include "platform/ui/text.h"
#include "screens/common/screen_context.h"

namespace ruvi {

void AnkorMenu::OnEnable() {
    Localization::AddObserver(this);
}

void AnkorMenu::OnDisable() {
    Localization::RemoveObserver(this);
}

void AnkorMenu::Localize() {
    SetTab(active_);
}

void AnkorMenu::SetTab(int index) {
    if (index < 0 || index >= TAB_COUNT) return;
    active_ = index;
    if (Text* text = title.Get()) text->SetText(Localization::GetString(titleStrings[index]));
    for (int i = 0; i < TAB_COUNT; ++i) {
        if (GameObject* head = tabs[i].Get()) head->SetActive(i == index);
    }
}

void AnkorMenu::Open(int index) {
    if (index < 0 || index >= TAB_COUNT) return;
    SetTab(index);
    // Hides every other page, as SetTab has already overwritten the previous index.
    for (int i = 0; i < TAB_COUNT; ++i) {
        if (i != index) navigation->Hide(ANKOR_CATEGORY, pageNames[i]);
    }
    navigation->Show(ANKOR_CATEGORY, pageNames[index]);
}

void AnkorMenu::SetFirst() {
    Open(0);
}

void AnkorMenu::Hide() {
    navigation->Hide(FISHER_CATEGORY, ELEMENT_NAME);
}

}  // namespace ruvi
