#pragma once

#include "platform/core/component.h"

namespace ruvi {

// Sorts the renderers of its object and descendants as one unit: against other units by
// sortingOrder and then depth, and only among themselves inside it.
class SortingGroup : public Component {
public:
    SortingGroup() : Component(MARK_SORTING_GROUP) {}
    int sortingOrder = 0;
};

}  // namespace ruvi
