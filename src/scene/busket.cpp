/*
 * Publishes the most recently awakened basket in a static pointer and forwards a catch to its
 * animator, if any.
 */
#include "scene/busket.h"

#include "platform/render/animator.h"

namespace ruvi {

Busket* Busket::instance = nullptr;

void Busket::Awake() { instance = this; }

void Busket::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Busket::Catch() {
    if (auto* animator = GetComponent<Animator>()) animator->SetTrigger("catch");
}

}  // namespace ruvi
