#pragma once

class QWidget;

// Gives the captioned buttons, links and check boxes of AWindow access keys
// (see access_keys.h), after its texts are set; call it again after every
// change of language. The pages of a stack share the letters of what lies
// around them but not each other's, since only one of them shows at a time.
// A caption that marks its own letter keeps it; a caption that is the same
// as at the last call keeps its letter where it can.
void AssignAccessKeys(QWidget* AWindow);
