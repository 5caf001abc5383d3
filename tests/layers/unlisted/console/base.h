#pragma once
// A layer fixture: a source in a listed folder, so that the tree is checked at all.
