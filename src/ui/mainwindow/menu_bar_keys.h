#pragma once

class QMenuBar;

// Alt and the first letter of each menu-bar caption opens that menu (or runs
// that item, for an entry without a menu), as a mnemonic would, while the
// captions stay as they are written: no '&', no underlined letter.
void addMenuBarKeys(QMenuBar& bar);
