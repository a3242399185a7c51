#pragma once

// Makes the kit's drawn controls known to assistive technology (screen
// readers): each gets a name, role, state and actions. Call once the
// application object exists; later calls do nothing.
void InstallAccessFactory();
