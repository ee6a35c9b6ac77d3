// Not built: a file for the include-rule check to find.
