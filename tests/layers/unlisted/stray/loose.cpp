// A layer fixture: a folder of sources that no layer names.
