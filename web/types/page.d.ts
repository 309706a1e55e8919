// What the page's scripts share: the WebAssembly core's functions (web/
// kolidar_web.cpp; strings and pictures are addresses in its memory), the
// numbers the site's build writes (tools/page_data/export_page_constants.cpp),
// and the globals the scripts and the page's head set for each other.

interface KolidarCore {
  _kolidar_add_translation(context: number, polish: number, text: number): void;
  _kolidar_clear_translations(): void;
  _kolidar_create(decimalSeparator: number): void;
  _kolidar_start(): number;
  _kolidar_stop(): number;
  _kolidar_restart(): number;
  _kolidar_tick(): number;
  _kolidar_speed_changed(position: number): number;
  _kolidar_mass_changed(position: number): number;
  _kolidar_impact_changed(position: number): number;
  _kolidar_timer_on(): number;
  _kolidar_sliders_enabled(): number;
  _kolidar_hit(): number;
  _kolidar_status(): number;
  _kolidar_speed_label(): number;
  _kolidar_mass_label(): number;
  _kolidar_impact_label(): number;
  _kolidar_picture_words(): number;
  _kolidar_picture_description(): number;
  _kolidar_announcement(): number;
  _kolidar_frame(): number;
  _kolidar_step(): number;
  _kolidar_step_back(): number;
  _kolidar_to_contact(): number;
  _kolidar_go_to_tick(tick: number): number;
  _kolidar_set_tempo(index: number): number;
  _kolidar_timer_interval(): number;
  _kolidar_ticks(): number;
  _kolidar_ticks_reached(): number;
  _kolidar_timeline_every(): number;
  _kolidar_time_commands(): number;
  _kolidar_panel_changes(): number;
  _kolidar_prediction_state(): number;
  _kolidar_prediction_field(field: number): number;
  _kolidar_prediction_valid(field: number, text: number, length: number): number;
  _kolidar_prediction_problem(field: number): number;
  _kolidar_prediction_type(text: number, length: number): number;
  _kolidar_prediction_tip(ball: number, dx: number, dy: number): number;
  _kolidar_prediction_nudge(ball: number, tenths: number, hundredths: number): number;
  _kolidar_prediction_clear(): number;
  _kolidar_prediction_errors(): number;
  _kolidar_prediction_picture(selected: number): number;
  _kolidar_prediction_centre(ball: number, coordinate: number): number;
  _kolidar_prediction_texts(): number;
  _kolidar_values_table(): number;
  _kolidar_angle_between(): number;
  _kolidar_run_count(): number;
  _kolidar_runs_tsv(): number;
  _kolidar_runs_csv(): number;
  _kolidar_text_length(): number;
  _kolidar_clear_runs(): number;
  _kolidar_undo_clear(): number;
  _kolidar_can_undo_clear(): number;
  _kolidar_pause_at_contact(pause: number): number;
  _kolidar_pauses_at_contact(): number;
  _kolidar_runs_store(): number;
  _kolidar_runs_changed(): number;
  _kolidar_restore_runs(text: number, length: number): number;
  _kolidar_runs_kept(refused: number): void;
  _kolidar_runs_message(): number;
  _kolidar_printout_heading(year: number, month: number, day: number): number;
  _kolidar_printed_runs_note(): number;
  _kolidar_printed_runs_at_most(): number;
  _kolidar_momentum_picture(): number;
  _kolidar_energy_picture(): number;
  _kolidar_scattering_picture(): number;
  _kolidar_momentum_labels(): number;
  _kolidar_energy_labels(): number;
  _kolidar_scattering_labels(): number;
  _kolidar_time_text(): number;
  _kolidar_units_text(): number;
  _kolidar_run_fingerprint(speed: number, mass: number, impact: number): number;
  _kolidar_setup_link(): number;
  _kolidar_read_setup_link(link: number, length: number): number;
  _kolidar_link_position(which: number): number;
  _malloc(bytes: number): number;
  _free(pointer: number): void;
  HEAPU8: Uint8Array;
  UTF8ToString(pointer: number): string;
  stringToUTF8(text: string, pointer: number, bytes: number): void;
  lengthBytesUTF8(text: string): number;
}

interface KolidarSize {
  width: number;
  height: number;
}

interface KolidarSliderRange {
  min: number;
  max: number;
  start: number;
  line: number;
  page: number;
  ticks: number;
}

interface KolidarConstants {
  frame: KolidarSize;
  client: KolidarSize;
  tickMs: number;
  sliders: {suwakv1: KolidarSliderRange; suwakm1: KolidarSliderRange; suwakb: KolidarSliderRange};
  pictures: {momentum: KolidarSize; energy: KolidarSize; scattering: KolidarSize; prediction: KolidarSize};
  outcome: {
    redraw: number; runState: number; status: number; sliders: number; timeline: number; tempo: number;
    ended: number; announcement: number; measurements: number;
  };
  panel: {values: number; plot: number; runs: number; prediction: number};
  predictionState: {entered: number; locked: number; checked: number};
  timeCommands: {canStepBack: number; canStep: number; canGoToContact: number};
  // Polish keys of texts the page composes (appearance/measurements_texts.h).
  texts: {tickOfTicks: string; runsFileName: string; copied: string; copyRefused: string};
}

// A language file's texts: {context: {polish: text}} (web/make_language_files.py).
type KolidarTexts = Record<string, Record<string, string>>;

// One of the page's own Polish words as index.html has them: a text node, or
// a naming attribute of an element.
type KolidarTextSource =
  | {node: Node; element?: undefined; attribute?: undefined; polish: string}
  | {node?: undefined; element: Element; attribute: string; polish: string};

// The page's language as its views use it (web/site/language.js).
interface KolidarWording {
  text(polish: string, context?: string): string;
  format(polish: string, ...values: (string | number)[]): string;
}

// What "Pomiary"'s controls ask of the run control, and layout(), which
// places the window and the panel anew (web/site/app.js).
interface KolidarPanelCommands {
  step(): void;
  stepBack(): void;
  toContact(): void;
  goToTick(tick: number): void;
  tempo(index: number): void;
  clearRuns(): void;
  undoClear(): void;
  pauseAtContact(pause: boolean): void;
  layout(): void;
}

declare function createKolidar(options: object): Promise<KolidarCore>;

declare var kolidarConstants: KolidarConstants;
declare var kolidarFirstFrames: Record<string, string> | undefined;
declare var kolidarDecimalSeparator: string | undefined;
declare var kolidarModule: Promise<WebAssembly.Module>;
declare var kolidarTest: object | undefined;
// What the lab's view (lab_route.js) takes from the main screen (app.js).
declare var kolidarLabPage: {language: any, manualClock: boolean, testHooks: boolean, separator: () => string,
  relayout: () => void} | undefined;
declare var kolidarLabTest: object | undefined;
// The lab's module, compiling since the page's head when it was opened at #lab.
declare var kolidarLabModule: Promise<WebAssembly.Module> | undefined;
// The lab's style sheet's load (or failure), linked by the page's head at #lab.
declare var kolidarLabStyled: Promise<unknown> | undefined;
// What first_frame.js leaves for app.js: the window's fit, a promise kept
// once the first frame is on the screen, and the stored frames' painter.
declare var kolidarStart: {
  fit: InstanceType<typeof import('../site/fit.js').WindowFit>;
  shown: Promise<unknown>;
  showStoredFrame(sign: string | null): void;
};
declare var KolidarLanguage: any;
declare var KolidarHelpDialogs: any;
declare var KolidarHelpMenu: any;
declare var KolidarScaledPicture: typeof import('../site/scaled_picture.js');
declare var KolidarStoredFrame: typeof import('../site/stored_frame.js');
declare var KolidarFit: any;
