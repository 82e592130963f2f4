#pragma once

class MainActions;
class QMainWindow;

// The main window's menu tree and toolbar, each item wired to its action.
// The two switch items mnuStartup and mnuSystem are made checkable and left
// for the main window to wire.
void buildMainMenus(QMainWindow& window, MainActions& actions);
void buildToolbar(QMainWindow& window, MainActions& actions);
