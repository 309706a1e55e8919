// The narrow picture down the left edge of both help dialogs.
#pragma once

#include <QPixmap>

namespace kolidar {

// The 60 x 330 banner from the resources (decoded by Qt's JPEG plugin); a
// null pixmap if that plugin is missing.
QPixmap BannerPicture();

}  // namespace kolidar
