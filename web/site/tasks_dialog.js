// @ts-check
// "Zadania": the ready tasks, each a heading, its text, its questions with an
// answer shown on asking, and a button that loads its setup.  The tasks are
// the desktop's (tasks.json, written from lab_control/ready_tasks.h), shown
// in the page's language.  A main-screen task's sliders go to app.js, which
// moves them as a setup link does; a lab task's setup goes to the lab.
//
// A module, which the page loads only when "Zadania" is first chosen: the
// first frame does not wait for it.

/**
 * @typedef {{question: string, answer: string, value: number, decimals: number}} TaskQuestion
 * @typedef {{title: string, text: string, screen: 'main' | 'lab', sliders?: number[], labSetup?: string,
 *            questions: TaskQuestion[]}} ReadyTask
 * @typedef {{texts: Record<string, string>, tasks: ReadyTask[]}} TaskFile
 * @typedef {{text(polish: string, context?: string): string}} Language
 */

// Its own looks, with the module: the first visit's page does not carry them.
// The system's sans-serif face: the page's own faces are cut down to the
// texts they set, and the tasks' headings are none of those.
const kStyle = `
dialog.tasks { box-sizing: border-box; margin: 0; padding: 12px 16px; border: 1px solid #888; background: #f0f0f0; color: #000;
  font: 15px/1.4 system-ui, sans-serif; overflow: auto; }
dialog.tasks::backdrop { background: #0003; }
dialog.tasks h2 { margin: 0 32px 8px 0; font-size: 20px; outline: none; }
dialog.tasks h3 { margin: 12px 0 2px; font-size: 17px; }
dialog.tasks section + section { border-top: 1px solid #bbb; }
dialog.tasks p { margin: 4px 0; }
dialog.tasks .where { font-style: italic; }
dialog.tasks ol { margin: 4px 0; padding-left: 24px; }
dialog.tasks li { margin: 4px 0; }
dialog.tasks li button { display: block; margin: 4px 0; }
dialog.tasks .answer { background: #fff; padding: 4px 8px; border-left: 3px solid #36c; }
dialog.tasks button { font: inherit; min-height: 32px; padding: 2px 12px; }
dialog.tasks .ok { width: auto; height: auto; }
dialog.tasks .load { margin: 4px 0 10px; }
dialog.tasks .close { position: absolute; top: 8px; right: 8px; min-width: 32px; padding: 0; font-size: 20px; }
dialog.tasks .list-buttons { display: flex; justify-content: flex-end; margin-top: 8px; }
`;

export class TasksDialog {
  /**
   * @param {Language} language
   * @param {{separator: () => string, openSliders: (positions: number[]) => void,
   *   openLab: (setupFileText: string) => void}} page
   */
  constructor(language, page) {
    this.language = language;
    this.page = page;
    /** @type {TaskFile | null} */
    this.file = null;
    this.dialog = document.createElement('dialog');
    this.dialog.id = 'formZadania';
    this.dialog.className = 'tasks';
    this.dialog.setAttribute('aria-labelledby', 'zadaniaTitle');
    const style = document.createElement('style');
    style.textContent = kStyle;
    document.head.append(style);
    document.body.append(this.dialog);
    window.visualViewport?.addEventListener('resize', () => this.place());
    // Back to the command, or to the menu it sits in, closed by now.
    this.dialog.addEventListener('close', () => {
      // The event comes a task after the closing: a control the reader has
      // gone on to in between keeps the focus.
      const now = document.activeElement;
      if (now && now !== document.body && !this.dialog.contains(now)) return;
      const command = document.getElementById('Zadania1');
      (command?.offsetParent ? command : document.getElementById('Pomoc1'))?.focus();
    });
  }

  async open() {
    this.file ??= await fetch('tasks.json').then((response) => response.json());
    this.render();
    if (!this.dialog.open) this.dialog.showModal();
    this.place();
    /** @type {HTMLElement} */ (this.dialog.querySelector('h2')).focus();
  }

  // In the part of the page the reader sees: on a phone the page is wider
  // than the screen (its picture keeps whole pixels), and a dialog centred
  // on the page would run off the screen's edge.
  place() {
    if (!this.dialog.open) return;
    const view = window.visualViewport ?? {width: innerWidth, height: innerHeight, offsetLeft: 0, offsetTop: 0};
    const style = this.dialog.style;
    const width = Math.min(560, view.width - 16);
    style.width = `${width}px`;
    style.maxHeight = `${view.height - 16}px`;
    style.left = `${view.offsetLeft + (view.width - width) / 2}px`;
    style.top = `${view.offsetTop + Math.max(8, (view.height - this.dialog.offsetHeight) / 2)}px`;
  }

  // After a switch of language: written again, the answers asked for still shown.
  retranslate() {
    if (this.file && this.dialog.open) this.render();
  }

  /** @param {string} polish */
  text(polish) {
    return this.language.text(polish, 'Tasks');
  }

  /** @param {string} polish @param {string | number} value */
  format(polish, value) {
    return this.text(polish).replace('%1', String(value));
  }

  render() {
    const file = /** @type {TaskFile} */ (this.file);
    const t = file.texts;
    const shown = new Set([...this.dialog.querySelectorAll('.answer:not([hidden])')].map((answer) => answer.id));
    const heading = element('h2', this.text(t.title));
    heading.id = 'zadaniaTitle';
    heading.tabIndex = -1;
    const close = element('button', '×');
    close.className = 'close';
    close.setAttribute('aria-label', this.text(t.close));
    close.addEventListener('click', () => this.dialog.close());
    const list = element('div');
    list.className = 'task-list';
    file.tasks.forEach((task, i) => list.append(this.renderTask(task, i + 1, t, shown)));
    const done = element('button', this.text(t.close));
    done.id = 'zamknijZadania';
    done.className = 'ok';
    done.addEventListener('click', () => this.dialog.close());
    const buttons = element('div');
    buttons.className = 'list-buttons';
    buttons.append(done);
    this.dialog.replaceChildren(heading, close, list, buttons);
  }

  /**
   * @param {ReadyTask} task @param {number} n @param {Record<string, string>} t
   * @param {Set<string>} shown the answers asked for so far
   */
  renderTask(task, n, t, shown) {
    const section = element('section');
    section.id = `zadanie${n}`;
    section.setAttribute('aria-labelledby', `zadanieTytul${n}`);
    const title = element('h3', this.text(task.title));
    title.id = `zadanieTytul${n}`;
    const where = element('p', this.text(task.screen === 'main' ? t.onMainScreen : t.inTheLab));
    where.className = 'where';
    const questions = element('ol');
    task.questions.forEach((question, q) => {
      const id = `odpowiedz${n}_${q + 1}`;
      const item = element('li', this.text(question.question));
      const answer = element('p', this.format(question.answer,
          question.value.toFixed(question.decimals).replace('.', this.page.separator())));
      answer.id = id;
      answer.className = 'answer';
      answer.tabIndex = -1;
      answer.hidden = !shown.has(id);
      const ask = element('button', this.text(t.showAnswer));
      ask.id = `pokazOdpowiedz${n}_${q + 1}`;
      ask.setAttribute('aria-label', this.format(t.showAnswerNamed, q + 1));
      ask.hidden = !answer.hidden;
      ask.addEventListener('click', () => {
        answer.hidden = false;
        ask.hidden = true;
        answer.focus();
      });
      item.append(ask, answer);
      questions.append(item);
    });
    const load = element('button', this.text(t.load));
    load.id = `wczytajZadanie${n}`;
    load.className = 'load';
    load.setAttribute('aria-label', this.format(t.loadNamed, this.text(task.title)));
    load.addEventListener('click', () => {
      this.dialog.close();
      if (task.screen === 'main') {
        this.page.openSliders(/** @type {number[]} */ (task.sliders));
      } else {
        this.page.openLab(/** @type {string} */ (task.labSetup));
      }
    });
    section.append(title, where, element('p', this.text(task.text)), questions, load);
    return section;
  }
}

/** @param {string} tag @param {string} [text] */
function element(tag, text) {
  const made = document.createElement(tag);
  if (text !== undefined) made.textContent = text;
  return made;
}
