# Unit2 and Unit3: the about and description dialogs.
