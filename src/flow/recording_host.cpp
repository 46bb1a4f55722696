// The recording host: the record first, then the screen, at every presentation.
#include "flow/recording_host.hpp"

#include "console/screen.hpp"

namespace vellumore {

void RecordingHost::present(const Screen& screen)
{
    record_.record(screen.log());
    shown_.present(screen);
}

}  // namespace vellumore
