/*
 * Searches twice by type name, for the first match and for all, replacing the results of earlier
 * calls.
 */
#include "game/flow/DemoScript1.h"

#include "core/BroadexMethodLibrary/BroadexMethod.h"

void DemoScript1::GetComponentList() {
    current = BroadexMethodLibrary::BroadexMethod::GetComponentInChildren(gameObject(), targetTypeName, includeInactive);
    list = BroadexMethodLibrary::BroadexMethod::GetComponentsInChildren(gameObject(), targetTypeName, includeInactive);
}
