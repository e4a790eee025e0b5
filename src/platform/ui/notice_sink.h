#pragma once

#include <string>

namespace ruvi {

// Where short messages to the player go (a purchase that failed, a reminder that fell due): the
// UI kit's NoticeBoard is one and offers itself as this scene service, so the outside services
// post without knowing the widget.
class INoticeSink {
public:
    virtual ~INoticeSink() = default;
    virtual void Post(const std::string& text, float seconds) = 0;
};

}  // namespace ruvi
