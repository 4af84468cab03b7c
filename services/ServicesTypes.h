#pragma once

// Registers the services' components (adverts, rewards, analytics, rating, links) and the
// resets of their statics. Safe to call more than once.
void RegisterServicesTypes();
