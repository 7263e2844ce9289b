// Written into a test copy of the world's web page: lists the elements that the window cuts,
// for the narrow-screen check. An element is cut when it runs past the window's edges, or past
// the box of an ancestor that clips what runs over (an <svg>, overflow: hidden), unless an
// ancestor lets it scroll into view (overflow: auto or scroll): a table that scrolls inside its
// section is whole.
function cutElements(doc, win) {
  const width = win.innerWidth;
  const slack = 0.5; // of a pixel, for rounding

  function enclosing(element) {
    for (let up = element.parentElement; up && up !== doc.body && up !== doc.documentElement;
         up = up.parentElement) {
      const overflow = win.getComputedStyle(up).overflowX;
      if (overflow !== 'visible') {
        return {box: up.getBoundingClientRect(), scrolls: overflow === 'auto' || overflow === 'scroll'};
      }
    }
    return null;
  }

  function describe(element, box) {
    const classes = element.getAttribute('class');
    const text = (element.textContent || '').trim().replace(/\s+/g, ' ').slice(0, 40);
    return element.tagName.toLowerCase() + (classes ? '.' + classes.split(/\s+/).join('.') : '') +
        ' from ' + Math.round(box.left) + ' to ' + Math.round(box.right) + ' px: "' + text + '"';
  }

  const cut = [];
  for (const element of doc.body.querySelectorAll('*')) {
    const box = element.getBoundingClientRect();
    if (box.width === 0 && box.height === 0) continue;
    const around = enclosing(element);
    if (around && around.scrolls) continue;
    const left = around ? around.box.left : 0;
    const right = around ? around.box.right : width;
    if (box.left < left - slack || box.right > right + slack) cut.push(describe(element, box));
  }
  return {window: width, page: doc.documentElement.scrollWidth, cut: cut};
}
