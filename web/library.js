// The page's side of the calls the game's web start-up makes (linked into ruvi.js).
mergeInto(LibraryManager.library, {
  // After each frame: the frame's work time for the figures, the first frame shown, and what the
  // frame wrote handed on to the browser's storage (module.js).
  // Also what SDL2's own JavaScript calls: the audio's resume after a gesture, its callbacks.
  ruvi_page_frame_done__deps: ['$RuviStorage', '$autoResumeAudioContext', '$dynCall'],
  ruvi_page_frame_done: function () {
    var page = Module['ruviPage'];
    page.frames++;
    page.frameMs.push(performance.now() - page.frameStart);
    if (page.frameMs.length > 600) page.frameMs.shift();
    if (page.frames === 1 && Module['onFirstFrame']) Module['onFirstFrame']();
    RuviStorage.flush();
  },
  ruvi_page_frame_start: function () {
    Module['ruviPage'].frameStart = performance.now();
  },

  // The game decodes its pictures on as many threads as this says and a thread may start more;
  // in a page a thread starts only when the page's event loop is free, which a decoding frame's
  // wait for its helpers would never let happen. So the page decodes on the frame's own thread
  // (the sound synthesis and the font lookup still run beside it).
  emscripten_num_logical_cores: function () {
    return 1;
  },

  // The save folder in IndexedDB. Every write, rename or removal under it marks it changed;
  // after the frame, one synchronisation (a single IndexedDB transaction: the whole set of
  // changes or none) hands it on. A change during a synchronisation waits for the next one.
  $RuviStorage__deps: ['$FS', '$IDBFS'],
  $RuviStorage__postset: 'RuviStorage.watch();',
  $RuviStorage: {
    folder: '/save',
    changed: false,
    busy: false,
    waiters: [],
    failure: null,
    watch: function () {
      var inFolder = function (path) {
        return typeof path === 'string' && (path === RuviStorage.folder || path.indexOf(RuviStorage.folder + '/') === 0);
      };
      var wrap = function (name, pathOf) {
        var original = FS[name];
        FS[name] = function () {
          if (inFolder(pathOf.apply(null, arguments))) RuviStorage.changed = true;
          return original.apply(FS, arguments);
        };
      };
      var first = function (path) { return path; };
      wrap('write', function (stream) { return stream && stream.path; });
      wrap('rename', first);
      wrap('unlink', first);
      wrap('rmdir', first);
      wrap('mkdir', first);
      wrap('truncate', first);
      Module['ruviStorage'] = RuviStorage;
    },
    // Reads the save back from IndexedDB before the game starts.
    load: function (done) {
      FS.mkdir(RuviStorage.folder);
      FS.mount(IDBFS, {}, RuviStorage.folder);
      FS.syncfs(true, function (error) {
        RuviStorage.changed = false;
        done(error);
      });
    },
    // Hands the changes on; `done` (optional) is called once everything written so far is stored.
    flush: function (done) {
      if (done) RuviStorage.waiters.push(done);
      if (RuviStorage.busy) return;
      if (!RuviStorage.changed) {
        var waiting = RuviStorage.waiters.splice(0);
        waiting.forEach(function (w) { w(RuviStorage.failure); });
        return;
      }
      RuviStorage.changed = false;
      RuviStorage.busy = true;
      var waiting = RuviStorage.waiters.splice(0);
      FS.syncfs(false, function (error) {
        RuviStorage.busy = false;
        RuviStorage.failure = error || null;
        if (error) {
          RuviStorage.changed = true;
          err('the save could not be stored in the browser: ' + error);
        }
        waiting.forEach(function (w) { w(RuviStorage.failure); });
        // A failed one is tried again after the next frame, not at once.
        if (!error && (RuviStorage.changed || RuviStorage.waiters.length)) RuviStorage.flush();
      });
    },
  },
});
