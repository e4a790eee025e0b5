// The game module's settings, run inside ruvi.js before it starts (not in its worker threads):
// the command line, and, before main() runs, the save's tab lock taken and the save read back
// from the browser's storage.
if (typeof document !== 'undefined') {
  Module['arguments'] = ['--content', '/game/content', '--assets', '/game/assets', '--data-dir', '/save'];
  Module['preRun'] = [].concat(Module['preRun'] || [], [function () {
    addRunDependency('ruvi-save');
    var status = function (step) { if (Module['setStatus']) Module['setStatus'](step); };
    var start = function () {
      status('save');
      Module['ruviStorage'].load(function (error) {
        if (error) err('the save could not be read from the browser (' + error + '); playing without one');
        removeRunDependency('ruvi-save');
      });
      // Held for the page's life: the browser lets it go when the tab closes or crashes.
      return new Promise(function () {});
    };
    // One tab at a time plays on the save, as one game at a time on the desktop's data folder: two
    // would each write their own progress over the other's. A second tab waits for the first.
    if (!navigator.locks) { start(); return; }
    navigator.locks.request('ruvi-save', { ifAvailable: true }, function (lock) {
      if (lock) return start();
      status('otherTab');
      navigator.locks.request('ruvi-save', start);
    });
  }]);
}
