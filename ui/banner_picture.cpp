#include "ui/banner_picture.h"

#include <QString>

// The resources live in a static library, where nothing else references
// their registration; it must be pulled in by name, from the global namespace.
static void RegisterDialogResources() { Q_INIT_RESOURCE(dialogs); }

namespace kolidar {

QPixmap BannerPicture() {
    static const bool registered = (RegisterDialogResources(), true);
    (void)registered;
    return {QStringLiteral(":/dialogs/banner.jpg")};
}

}  // namespace kolidar
