/*
 * Runs the core, UI, show/hide, widget and interface-piece registrations in that order; the flag,
 * set before the first, makes later or nested calls return at once.
 */
#include "ui/InterfaceTypes.h"

#include "core/CoreTypes.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/ui/UiTypes.h"
#include "ui/PieceTypes.h"
#include "ui/ShowHideTypes.h"
#include "ui/widget/WidgetTypes.h"

using namespace platform;

void RegisterInterfaceTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterCoreTypes();
    RegisterUiTypes();
    RegisterShowHideTypes();
    Pallix::Widget::RegisterWidgetTypes();
    RegisterInterfacePieceTypes();
}
