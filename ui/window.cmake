# Unit1: start-up, the main window and run control.
