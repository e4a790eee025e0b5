// The game module's settings, run inside ruvi.js before it starts (not in its worker threads):
// the command line, and the save read back from the browser's storage before main() runs.
if (typeof document !== 'undefined') {
  Module['arguments'] = ['--content', '/game/content', '--assets', '/game/assets', '--data-dir', '/save'];
  Module['preRun'] = [].concat(Module['preRun'] || [], [function () {
    addRunDependency('ruvi-save');
    if (Module['setStatus']) Module['setStatus']('save');
    Module['ruviStorage'].load(function (error) {
      if (error) err('the save could not be read from the browser (' + error + '); playing without one');
      removeRunDependency('ruvi-save');
    });
  }]);
}
