// Linked into the game's module (--js-library): the device pixel ratio the window layer sizes the
// canvas's backing store by, kept to a pixel budget. A phone at ratio 3 would otherwise fill some
// 3 million pixels a frame, a cost its GPU feels while the picture gains nothing a player sees;
// beyond the budget the ratio comes down (never below 1) so the backing store holds about
// 2.5 million pixels. A phone-sized page at ratio 2 stays well inside it.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio__sig: "d",
  emscripten_get_device_pixel_ratio: function () {
    var budget = 2.5e6;
    var ratio = (typeof devicePixelRatio == "number" && devicePixelRatio) || 1;
    var canvas = Module["canvas"];
    var w = (canvas && canvas.clientWidth) || innerWidth, h = (canvas && canvas.clientHeight) || innerHeight;
    if (w > 0 && h > 0 && ratio * ratio * w * h > budget) ratio = Math.max(1, Math.sqrt(budget / (w * h)));
    return ratio;
  },
});
