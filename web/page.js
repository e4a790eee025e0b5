// The page around the game's canvas: the loading bar, sound after the first tap, the save written
// when the tab is hidden or closed, the save's export and import, and the offline copy (sw.js).
'use strict';

(function () {
  var build = window.RUVI_BUILD || {};
  var russian = /^ru\b/i.test((navigator.languages && navigator.languages[0]) || navigator.language || '');
  var TEXT = russian ? {
    wasm: 'Загрузка игры', data: 'Загрузка картинок и данных', save: 'Чтение сохранения', start: 'Запуск',
    exportSave: 'Выгрузить сохранение', importSave: 'Загрузить сохранение',
    exported: 'Сохранение выгружено в файл ', imported: 'Сохранение загружено; игра начинается заново.',
    importFailed: 'Файл не принят, сохранение не изменилось:\n', exportFailed: 'Сохранение не выгружено: ',
    storageFailed: 'Браузер не сохраняет прогресс: ', update: 'Доступна новая версия.', reload: 'Обновить',
    failed: 'Игра не запустилась: ',
    otherTab: 'Игра уже открыта в другой вкладке; здесь она начнётся, когда та закроется',
  } : {
    wasm: 'Loading the game', data: 'Loading the art and content', save: 'Reading your save', start: 'Starting',
    exportSave: 'Export the save', importSave: 'Import a save',
    exported: 'The save was exported to ', imported: 'The save was imported; the game starts again.',
    importFailed: 'The file was refused and your save is unchanged:\n', exportFailed: 'The save could not be exported: ',
    storageFailed: 'The browser does not keep your progress: ', update: 'A new version is ready.', reload: 'Reload',
    failed: 'The game could not start: ',
    otherTab: 'The game is open in another tab; it starts here once that one is closed',
  };
  document.documentElement.lang = russian ? 'ru' : 'en';

  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var bar = document.querySelector('#bar > div');
  var statusLine = document.getElementById('status');
  var notice = document.getElementById('notice');

  function showNotice(text, action) {
    notice.textContent = text;
    if (action) {
      var button = document.createElement('button');
      button.textContent = action.label;
      button.onclick = action.run;
      notice.appendChild(button);
    }
    notice.style.display = 'block';
    clearTimeout(showNotice.timer);
    if (!action) showNotice.timer = setTimeout(function () { notice.style.display = 'none'; }, 6000);
  }

  // The loading bar: the module's bytes, then the packed art and content, then the save.
  var sizes = build.sizes || {};
  var total = (sizes['ruvi.wasm'] || 0) + (sizes['ruvi.data'] || 0);
  var loaded = { wasm: 0, data: 0 };
  function showProgress(step) {
    var done = loaded.wasm + loaded.data;
    var fraction = total > 0 ? Math.min(1, done / total) : 0;
    if (step === 'save' || step === 'start' || step === 'otherTab') fraction = 1;
    bar.style.width = (fraction * 100).toFixed(1) + '%';
    loading.setAttribute('aria-valuenow', Math.round(fraction * 100));
    var mb = function (n) { return (n / 1048576).toFixed(1); };
    var bytes = total > 0 && fraction < 1 ? ' ' + mb(done) + ' / ' + mb(total) + ' MB' : '';
    statusLine.textContent = (TEXT[step] || step) + '…' + bytes;
  }
  var step = 'wasm';
  showProgress(step);

  // The module with a progress report of its download (instantiateStreaming keeps compiling as
  // the bytes come).
  function instantiateWasm(imports, receive) {
    fetch('ruvi.wasm', { credentials: 'same-origin' }).then(function (response) {
      if (!response.ok) throw new Error('ruvi.wasm: HTTP ' + response.status);
      var reader = response.body.getReader();
      var counted = new ReadableStream({
        pull: function (controller) {
          return reader.read().then(function (chunk) {
            if (chunk.done) { controller.close(); return; }
            loaded.wasm += chunk.value.byteLength;
            showProgress(step);
            controller.enqueue(chunk.value);
          });
        },
      });
      return WebAssembly.instantiateStreaming(new Response(counted, { headers: { 'Content-Type': 'application/wasm' } }), imports);
    }).then(function (result) {
      receive(result.instance, result.module);
    }).catch(function (error) {
      failed(error);
    });
    return {};
  }

  function failed(error) {
    loading.classList.remove('done');
    statusLine.textContent = TEXT.failed + error;
  }

  window.Module = {
    canvas: canvas,
    instantiateWasm: instantiateWasm,
    // The file packager reports "Downloading data... (loaded/total)"; the start-up names its steps.
    setStatus: function (text) {
      var match = /\((\d+)\/(\d+)\)/.exec(text || '');
      if (match) {
        step = 'data';
        loaded.data = Number(match[1]);
      } else if (text === 'save' || text === 'otherTab') {
        step = text;
      } else if (text === 'Running...') {
        step = 'start';
      }
      showProgress(step);
    },
    onFirstFrame: function () {
      window.ruvi.firstFrameAt = performance.now();
      loading.classList.add('done');
      canvas.focus();
    },
    onAbort: function (what) { failed(what); },
    printErr: function (text) {
      console.warn(text);
      // The game's own word on why it stopped before its first frame.
      if (window.ruvi.firstFrameAt === null && /^ruvi: /.test(text)) failed(text.slice(6));
    },
    ruviPage: { frames: 0, frameStart: 0, frameMs: [] },
  };

  // What the page's tests and the figures read of the running game.
  window.ruvi = {
    firstFrameAt: null,
    frames: function () { return Module.ruviPage.frames; },
    // The game's work in each of the last frames, in milliseconds (the browser's drawing after it
    // not counted).
    frameTimes: function () { return Module.ruviPage.frameMs.slice(); },
    keepFish: function (count) { return Module.ccall('ruvi_web_keep_fish', 'number', ['number'], [count]); },
    // A value a script's `print` names: "money", "level", "popup", …
    value: function (name) { return Module.ccall('ruvi_web_value', 'string', ['string'], [name]); },
    // The centre of a UI object in CSS pixels of the page, or null when it is not on screen.
    locate: function (name) {
      var answer = Module.ccall('ruvi_web_locate', 'string', ['string'], [name]);
      if (!answer) return null;
      var parts = answer.split(' ').map(Number);
      var box = canvas.getBoundingClientRect();
      return { x: box.left + parts[0] * box.width / canvas.width, y: box.top + parts[1] * box.height / canvas.height };
    },
    saveNow: saveNow,
  };

  // Sound: browsers start a page's audio only after the player's first gesture.
  function resumeAudio() {
    var sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
    window.addEventListener(type, resumeAudio, { capture: true, passive: true });
  });

  // Everything written now and handed to the browser's storage: the tab is hidden or closing.
  function saveNow(done) {
    if (!Module.calledRun || !Module.ruviStorage) { if (done) done(null); return; }
    Module.ccall('ruvi_web_save_now', null, [], []);
    Module.ruviStorage.flush(done);
  }
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') saveNow();
  });
  window.addEventListener('pagehide', function () { saveNow(); });

  // The save's export and import, in the format of `ruvi save export`.
  var menu = document.getElementById('menu');
  document.getElementById('menu-button').onclick = function () { menu.classList.toggle('open'); };
  var exportButton = document.getElementById('export-save');
  var importButton = document.getElementById('import-save');
  var importFile = document.getElementById('import-file');
  exportButton.textContent = TEXT.exportSave;
  importButton.textContent = TEXT.importSave;
  exportButton.onclick = function () {
    menu.classList.remove('open');
    var file = '/tmp/ruvi-save-export.json';
    var why = Module.ccall('ruvi_web_export', 'string', ['string'], [file]);
    if (why) { showNotice(TEXT.exportFailed + why); return; }
    var bytes = Module.FS.readFile(file);
    Module.FS.unlink(file);
    var name = 'ruvi-save-' + new Date().toISOString().slice(0, 19).replace(/[:T]/g, '-') + '.json';
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/json' }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
    showNotice(TEXT.exported + name);
  };
  importButton.onclick = function () { menu.classList.remove('open'); importFile.click(); };
  importFile.onchange = function () {
    var chosen = importFile.files[0];
    importFile.value = '';
    if (!chosen) return;
    chosen.arrayBuffer().then(function (buffer) {
      var file = '/tmp/ruvi-save-import.json';
      Module.FS.writeFile(file, new Uint8Array(buffer));
      var why = Module.ccall('ruvi_web_import', 'string', ['string'], [file]);
      Module.FS.unlink(file);
      if (why) { showNotice(TEXT.importFailed + why); return; }
      showNotice(TEXT.imported);
      Module.ruviStorage.flush(function () { location.reload(); });
    });
  };

  // The offline copy. A new version installs beside the old one and takes over when the player
  // says so (or at the next start once every tab of the old one is closed), so a page never mixes
  // the files of two versions.
  if ('serviceWorker' in navigator) {
    var reloading = false;
    navigator.serviceWorker.addEventListener('controllerchange', function () {
      if (reloading || !navigator.serviceWorker.controller) return;
      reloading = true;
      saveNow(function () { location.reload(); });
    });
    navigator.serviceWorker.register('sw.js').then(function (registration) {
      var offer = function (worker) {
        showNotice(TEXT.update, { label: TEXT.reload, run: function () { worker.postMessage('activate'); } });
      };
      if (registration.waiting && navigator.serviceWorker.controller) offer(registration.waiting);
      registration.addEventListener('updatefound', function () {
        var worker = registration.installing;
        worker.addEventListener('statechange', function () {
          if (worker.state === 'installed' && navigator.serviceWorker.controller) offer(worker);
        });
      });
    }).catch(function (error) { console.warn('no offline copy: ' + error); });
  }
})();
