#pragma once

#include <QString>

namespace cindral {

// The copyright warning of the splash window and the About box.
inline QString LegalNotice() {
    return QStringLiteral(
        "Warning: this computer program is protected by copyright law and international treaties. "
        "Unauthorized reproduction or distribution of this program, or any portion of it, may "
        "result in severe civil and criminal penalties, and will be prosecuted to the maximum "
        "extent possible under the law.");
}

}  // namespace cindral
