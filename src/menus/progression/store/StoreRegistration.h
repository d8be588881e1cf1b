// The store's types, its service and the methods its buttons call.
#pragma once

void RegisterMenusStoreTypes();
