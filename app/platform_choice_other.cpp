// Windows and macOS have one platform and always a desktop: Qt chooses.
#include "app/platform_choice.h"

namespace app {

PlatformChoice ChoosePlatform(int, char**)
{
    return {};
}

}  // namespace app
