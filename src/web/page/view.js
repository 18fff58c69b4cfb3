// The page as a view of the session: each act of the user goes to the session, and the page shows
// what the session says. The only knowledge here is of the page's own elements.

// A label with its mnemonic ("&" before the letter) underlined, as the desktop draws it.
function showLabel(element, text) {
  const at = text.search(/&[^&]/);
  if (at < 0) {
    element.textContent = text;
    return;
  }
  const letter = document.createElement('u');
  letter.textContent = text[at + 1];
  element.replaceChildren(text.slice(0, at), letter, text.slice(at + 2));
}

export class View {
  // fileURL gives the address of a file of the site (see start.js).
  constructor(session, fileURL) {
    this.session = session;
    this.fileURL = fileURL;
    this.element = (id) => document.getElementById(id);
    this.messageQueue = Promise.resolve();
  }

  start() {
    const $ = this.element;
    this.tabs = [...document.querySelectorAll('[role="tab"]')];
    this.showOptions();
    this.tabs.forEach((tab, i) => {
      tab.addEventListener('click', () => this.selectTab(i));
      tab.addEventListener('keydown', (event) => this.onTabKey(event, i));
    });
    $('back').addEventListener('click', () => this.step(() => this.session.back()));
    $('forward').addEventListener('click', () => this.step(() => this.session.forward()));
    $('again').addEventListener('click', () => this.onAgain());
    $('copy').addEventListener('click', () => {
      this.copy(this.session.shownText(), $('copy').dataset.done);
    });
    $('link').addEventListener('click', () => this.copyLink());
    // A browser with a share sheet offers it in place of copying the link.
    if (navigator.share) {
      $('link').hidden = true;
      $('share').hidden = false;
      $('share').addEventListener('click', () => this.share());
    }
    $('more').addEventListener('click', () => this.moreOrLess());
    $('about').addEventListener('click', () => this.showAbout());
    $('count').addEventListener('input', () => this.saveOptions());
    $('caps').addEventListener('change', () => this.saveOptions());
    $('level').addEventListener('change', () => this.onLevelChanged());
    $('tooltips').addEventListener('change', () => this.onTooltipsToggled());
    $('default-tab').addEventListener('click', () => this.session.saveDefaultTab());
    $('data-file').addEventListener('change', (event) => {
      if (event.target.files[0]) this.openDataFile(event.target.files[0]);
      event.target.value = '';
    });
    this.acceptDrops();
    window.addEventListener('hashchange', () => this.followLink());

    this.session.selectStartStyle();
    this.showTabs();
    this.activateTooltips();
    if (!this.followLink()) this.showStyle();
  }

  // The options in force, in the controls.
  showOptions() {
    const $ = this.element;
    $('count').value = String(this.session.option('num'));
    $('caps').checked = this.session.option('caps') !== 0;
    $('level').selectedIndex = this.session.option('level');
    $('tooltips').checked = this.session.option('tooltips') !== 0;
  }

  // Hands the controls to the session; shows the count's message by its field, and returns it.
  exchange() {
    const $ = this.element;
    const field = $('count');
    const problem = this.session.exchange(field.value, {
      caps: $('caps').checked, level: $('level').selectedIndex, tooltips: $('tooltips').checked,
    });
    $('count-error').textContent = problem;
    field.setAttribute('aria-invalid', problem ? 'true' : 'false');
    return problem;
  }

  saveOptions() {
    this.exchange();
    this.session.saveOptions();
  }

  async onLevelChanged() {
    this.exchange();
    const warning = this.session.levelWarning();
    if (warning) await this.showMessage(warning);
    this.refreshStyles();
    this.session.saveOptions();
  }

  onTooltipsToggled() {
    this.exchange();
    this.activateTooltips();
    this.session.saveOption('tooltips');
  }

  // Tooltips are the controls' titles, there while the option is on.
  activateTooltips() {
    const on = this.session.option('tooltips') !== 0;
    for (const control of document.querySelectorAll('[data-tip]')) {
      if (on) control.title = control.dataset.tip;
      else control.removeAttribute('title');
    }
  }

  // The tabs of the styles the session offers, the selected one marked.
  showTabs() {
    const count = this.session.styleCount();
    const selected = this.session.selected();
    this.tabs.forEach((tab, i) => {
      tab.hidden = i >= count;
      tab.setAttribute('aria-selected', i === selected ? 'true' : 'false');
      tab.tabIndex = i === selected ? 0 : -1;
    });
    this.element('page').setAttribute('aria-labelledby', `tab-${selected}`);
  }

  // After a change of level: the tabs it offers, and the first style where the selected one went.
  refreshStyles() {
    const hadFocus = this.tabs.indexOf(document.activeElement);
    const dropped = this.session.dropUnofferedStyle();
    this.showTabs();
    if (dropped) {
      this.showStyle();
      if (hadFocus >= 0) this.tabs[this.session.selected()].focus();
    }
  }

  selectTab(index) {
    if (index === this.session.selected()) return;
    this.session.select(index);
    this.showTabs();
    this.showStyle();
  }

  // The tab pattern: the arrow keys, Home and End move to another tab and select it.
  onTabKey(event, index) {
    const count = this.session.styleCount();
    const moves = {ArrowRight: index + 1, ArrowLeft: index - 1 + count, Home: 0, End: count - 1};
    if (!(event.key in moves)) return;
    event.preventDefault();
    const next = moves[event.key] % count;
    this.selectTab(next);
    this.tabs[next].focus();
  }

  // The selected style's picture and label, and its text (shown, given by a link, or new).
  showStyle(text = null) {
    const $ = this.element;
    const style = this.session.selected();
    const picture = $('picture');
    picture.src = this.fileURL(this.session.pictureFile(style));
    picture.alt = this.session.pictureDescription(style);
    this.exchange();
    $('label').textContent = this.session.combinationLabel();
    this.showText(text ?? this.session.showStyle());
  }

  // Shows text, the session's current one, with the history's buttons.
  showText(text) {
    const $ = this.element;
    const box = $('insult');
    box.value = text;
    box.scrollTop = this.session.showsLastLines() ? box.scrollHeight : 0;
    this.updateHistoryButtons();
    $('announce').textContent = text;
  }

  step(move) {
    this.exchange();
    this.showText(move());
  }

  async onAgain() {
    const problem = this.exchange();
    if (problem) await this.showMessage(problem);
    this.showText(this.session.generate());
  }

  // A button that loses its use while it has the focus hands the focus to its partner, or to
  // "Again please!" when neither can step.
  updateHistoryButtons() {
    const $ = this.element;
    const back = $('back');
    const forward = $('forward');
    const focused = document.activeElement;
    back.disabled = !this.session.canGoBack();
    forward.disabled = !this.session.canGoForward();
    if (focused === back || focused === forward) {
      if (!focused.disabled) return;
      const partner = focused === back ? forward : back;
      (partner.disabled ? $('again') : partner).focus();
    }
  }

  moreOrLess() {
    const $ = this.element;
    const options = $('options');
    const more = $('more');
    if (!options.hidden && options.contains(document.activeElement)) more.focus();
    options.hidden = !options.hidden;
    showLabel(more, options.hidden ? more.dataset.more : more.dataset.less);
    more.setAttribute('aria-expanded', options.hidden ? 'false' : 'true');
  }

  // The page's address with the link that shows the current text again; null when it has none.
  linkAddress() {
    const link = this.session.currentLink();
    return link ? location.href.replace(/#.*$/, '') + link : null;
  }

  copyLink() {
    const address = this.linkAddress();
    if (address) this.copy(address, this.session.linkCopiedNotice(address));
  }

  // Hands the shown text and its link to the system's share sheet.
  async share() {
    const shared = {text: this.session.shownText()};
    const address = this.linkAddress();
    if (address) shared.url = address;
    try {
      await navigator.share(shared);
    } catch {
      // Dismissed, or refused by the system: nothing to tell.
    }
  }

  async copy(text, done) {
    try {
      await navigator.clipboard.writeText(text);
    } catch {
      // Without the Clipboard API (a page from file:// in some browsers), the older way, which
      // needs the text selected in a field for a moment; the focus then goes back.
      const returnTo = document.activeElement;
      const scratch = document.createElement('textarea');
      scratch.value = text;
      document.body.append(scratch);
      scratch.select();
      document.execCommand('copy');
      scratch.remove();
      returnTo.focus();
    }
    this.element('announce').textContent = done;
  }

  // Shows the text the address names; where its style is not offered, the level's warning
  // first, and until it is read what the page would show without the link. False when the
  // address names none.
  followLink() {
    const action = this.session.followLink(location.hash);
    if (action === 'none') return false;
    if (action === 'warnFirst') {
      this.showStyle();
      this.showMessage(this.session.modernWarning()).then(() => {
        this.session.acceptPendingLink();
        this.showOptions();
        this.showTabs();
        this.showStyle(this.session.shownText());
      });
    } else {
      this.showTabs();
      this.showStyle(this.session.shownText());
    }
    return true;
  }

  // A modal message with an OK button, as the desktop's message boxes; resolves when it is
  // dismissed, the focus back where it was. Messages wait for the one shown before.
  showMessage(text) {
    const show = () => new Promise((resolve) => {
      const dialog = this.element('message');
      const returnTo = document.activeElement;
      // Paragraphs at its blank lines, each reflowed; the blank lines stay in its text.
      this.element('message-text').replaceChildren(...text.split('\n\n').flatMap((part, i) => {
        const paragraph = document.createElement('p');
        paragraph.textContent = part;
        return i === 0 ? [paragraph] : ['\n\n', paragraph];
      }));
      dialog.addEventListener('close', () => {
        if (returnTo && returnTo.isConnected && !returnTo.disabled) returnTo.focus();
        resolve();
      }, {once: true});
      dialog.showModal();
      this.element('message-ok').focus();
    });
    this.messageQueue = this.messageQueue.then(show);
    return this.messageQueue;
  }

  showAbout() {
    const dialog = this.element('about-box');
    const returnTo = document.activeElement;
    // The browser gives the focus back as the box closes; the close event comes a task later,
    // when the user may have moved it on, so only a focus left nowhere is put back.
    dialog.addEventListener('close', () => {
      if (document.activeElement === document.body) returnTo.focus();
    }, {once: true});
    dialog.showModal();
    this.element('about-text').scrollTop = 0;
    this.element('about-ok').focus();
  }

  acceptDrops() {
    const body = document.body;
    body.addEventListener('dragover', (event) => {
      if (![...event.dataTransfer.types].includes('Files')) return;
      event.preventDefault();
      body.classList.add('dropping');
    });
    body.addEventListener('dragleave', () => body.classList.remove('dropping'));
    body.addEventListener('drop', (event) => {
      body.classList.remove('dropping');
      const file = event.dataTransfer.files[0];
      if (!file) return;
      event.preventDefault();
      this.openDataFile(file);
    });
  }

  // Loads the user's data file, or packs the user's word-list file into one first and offers
  // that for saving; a refused file gets pack's or the session's messages, and the page keeps
  // the lists it had.
  async openDataFile(file) {
    let name = file.name;
    let bytes = new Uint8Array(await file.arrayBuffer());
    let packed = null;
    if (this.session.isWordList(bytes)) {
      // Fetched the first time it is needed: what a first visit waits for stays small.
      const packer = new URL(this.fileURL('scornsmith-pack.js'), document.baseURI).href;
      let packWordList;
      try {
        ({packWordList} = await import(packer));
      } catch {
        await this.showMessage(this.element('data-file').dataset.unavailable);
        return;
      }
      packed = await packWordList(name, bytes);
      if (packed.message) {
        await this.showMessage(packed.message);
        return;
      }
      ({name, bytes} = packed);
    }
    const outcome = this.session.load(name, bytes);
    if (!outcome.loaded) {
      for (const message of outcome.messages) await this.showMessage(message);
      return;
    }
    this.offerDataFile(packed);
    this.showStyle();
    this.element('announce').textContent =
        `${this.session.loadedNotice(name)}\n${this.session.shownText()}`;
  }

  // The packed data file, offered for saving under its name; nothing for a file that was a data
  // file already.
  offerDataFile(packed) {
    const save = this.element('save-data');
    if (save.href) URL.revokeObjectURL(save.href);
    save.hidden = !packed;
    if (!packed) {
      save.removeAttribute('href');
      return;
    }
    save.href = URL.createObjectURL(new Blob([packed.bytes], {type: 'application/octet-stream'}));
    save.download = packed.name;
  }

  // The messages of the data file the page started with.
  tell(messages) {
    for (const message of messages) this.showMessage(message);
  }
}
