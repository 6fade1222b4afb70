// The game's data folder in the browser: an IDBFS mount, so the save file is kept in the
// page's IndexedDB. It is loaded before main starts (the game reads its save at start) and
// written through by Module.clackworksSyncSaves after each save (see save_sync.h).
// Module.clackworksSavesSynced counts the times IndexedDB caught up with every save asked for.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var root = '/saves';
  ENV['XDG_DATA_HOME'] = root;  // the data folder becomes /saves/clackworks
  FS.mkdir(root);
  FS.mount(IDBFS, {}, root);
  addRunDependency('saves');
  FS.syncfs(true, function (error) {
    if (error) console.warn('clackworks: the saved game could not be read (' + error + '); starting fresh');
    removeRunDependency('saves');
  });

  var running = false, again = false;
  Module['clackworksSavesSynced'] = 0;
  Module['clackworksSyncSaves'] = function () {
    if (running) { again = true; return; }
    running = true;
    FS.syncfs(false, function (error) {
      running = false;
      if (error) console.warn('clackworks: the game could not be saved in the browser (' + error + ')');
      if (again) { again = false; Module['clackworksSyncSaves'](); }
      else if (!error) Module['clackworksSavesSynced']++;
    });
  };
});
