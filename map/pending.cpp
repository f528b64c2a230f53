// Bodies for the names of map modules that are not built yet, one block per
// owner header. No stand-in logic: a module that lands deletes its block.
