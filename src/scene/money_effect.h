#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace ruvi {

class Text;

// The money fly-up: a label and its shadow showing the same amount.
class MoneyEffect : public Component {
public:
    Handle<Text> label;
    Handle<Text> shadow;
};

}  // namespace ruvi
