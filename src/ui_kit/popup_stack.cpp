/*
 * Tracks popups through handles and owns none of them, so one destroyed without leaving the stack
 * reads as null and is passed over.
 */
#include "ui_kit/popup_stack.h"

#include <algorithm>

#include "platform/core/scene.h"
#include "ui_kit/popup_frame.h"

namespace ruvi {

PopupStack* PopupStack::Find(const Scene& scene) {
    return scene.FindService<PopupStack>();
}

void PopupStack::Push(PopupFrame& frame) {
    // Taking the frame out first means that pushing an open popup again moves it to the top
    // without a duplicate.
    Remove(frame);
    open_.emplace_back(&frame);
}

void PopupStack::Remove(const PopupFrame& frame) {
    // Handles whose popup is gone are swept out on the same pass.
    std::erase_if(open_, [&frame](const Handle<PopupFrame>& h) { return h.Get() == &frame || h.Get() == nullptr; });
}

bool PopupStack::CloseTop() {
    PopupFrame* top = Top();
    if (top == nullptr) return false;
    top->Close();
    return true;
}

bool PopupStack::AnyOpen() const {
    return Top() != nullptr;
}

PopupFrame* PopupStack::Top() const {
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
        // A popup already closing is passed over, so CloseTop reaches the one below it.
        if (PopupFrame* frame = it->Get(); frame != nullptr && !frame->IsClosing()) return frame;
    }
    return nullptr;
}

// Unlike Top, this includes popups that are still closing.
std::vector<PopupFrame*> PopupStack::Open() const {
    std::vector<PopupFrame*> frames;
    for (const Handle<PopupFrame>& h : open_) {
        if (PopupFrame* frame = h.Get()) frames.push_back(frame);
    }
    return frames;
}

}  // namespace ruvi
