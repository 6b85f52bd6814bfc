/*
 * Makes the settings on the first call and hands every caller that same object.
 */
#include "templates/QORIDocExternalView.h"

QORExternalViewSettings& QORExternalViewSettings::Current() {
    static QORExternalViewSettings settings;
    return settings;
}
